// The seat view: its counters, its effects and their pictures, and the deal animation.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/shared/table/CompoChiaBai.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace samloctest;
using C = samloc::SamLocConstants;
using samloc::NumberStyleController;

// Uses the fixture's defaults: the local user at seat 1 of a four-seat board, so seats 2 to 4
// belong to other players.
class SeatViewTest : public TableFixture {};

TEST_F(SeatViewTest, Counters) {
    auto clip = runtime::ClipLibrary::create("NumberSam_mc");
    auto tens = clip->getChildByName<runtime::MovieClip>("hangchuc");
    auto units = clip->getChildByName<runtime::MovieClip>("hangdonvi");
    // A digit of -1 marks a clip that the row doesn't check, because it is hidden.
    struct Case {
        int n;
        bool shown, tensShown;
        int tensDigit, unitsDigit;
    } cases[] = {{7, true, false, -1, 7}, {10, true, true, 1, 0}, {105, true, true, 0, 5},
                 {0, false, false, -1, -1}};
    // All rows run on one clip, in order, so 10 after 7 also checks that the tens clip comes back
    // once it has been hidden.
    for (const auto& c : cases) {
        // Shown again before each call, so that at 0 only the call itself can have hidden the
        // clip.
        clip->setVisible(true);
        NumberStyleController::showNumberOf(clip.get(), c.n, true);
        EXPECT_EQ(clip->visible(), c.shown) << c.n;
        if (!c.shown) continue;
        EXPECT_EQ(tens->visible(), c.tensShown) << c.n;
        if (c.tensShown) {
            // Frames count from 1, so digit 0 stands on frame 1. For 105 only the last two digits
            // show: tens on frame 1, units on frame 6.
            EXPECT_EQ(tens->currentFrame(), c.tensDigit + 1) << c.n;
        }
        EXPECT_EQ(units->currentFrame(), c.unitsDigit + 1) << c.n;
    }
    // One digit centred: the units clip moves left by half its width.
    NumberStyleController::showNumberOf(clip.get(), 7, true);
    EXPECT_DOUBLE_EQ(units->x(), -units->width() / 2);
    EXPECT_EQ(NumberStyleController::getNumberInSpit(105), (std::vector<int>{1, 0, 5}));
}

TEST_F(SeatViewTest, TheRowsCountIsShownWhereItDrops) {
    // The own hand is empty here, while inMatch gives each of the other seats ten cards, which is
    // where the count of 10 comes from.
    inMatch({}, 1);
    tableCards().showNumCardOnBoxOfAllUser();
    ASSERT_TRUE(seat(2)->numCardOnBox()->visible());
    EXPECT_EQ(seat(2)->getBoxCards()->totalCard, 10);
    // A face-down row shows three backs whatever it holds.
    int shown = 0;
    for (int i = 0; i < seat(2)->boxCards_mc->numChildren(); ++i)
        shown += seat(2)->boxCards_mc->getChildAt(i)->visible();
    EXPECT_EQ(shown, 3);
    seat(2)->getBoxCards()->removeNumCard(3);
    // Asking for more cards than the row holds takes none: 10 less 3 leaves 7, and the request for
    // 20 changes nothing.
    seat(2)->getBoxCards()->removeNumCard(20);
    EXPECT_EQ(seat(2)->getBoxCards()->totalCard, 7);
    // Cards left at the end hide the count.
    seat(2)->showNumRemainCard(3, 2, false);
    EXPECT_FALSE(seat(2)->numCardOnBox()->visible());
    EXPECT_TRUE(seat(2)->numCardRemain()->visible());
    // In VIP rooms, and in A rooms where the rows never drop, no count shows at all.
    for (int type : {3, 2}) {
        // Set before inMatch, so that the match is laid out with the room type already in place.
        room->setVariable("rti", type);
        inMatch({}, 1);
        tableCards().showNumCardOnBoxOfAllUser();
        // The count of seat 2 was hidden by showNumRemainCard above; seat 3 had no such call, so
        // it tells more about the room type.
        EXPECT_FALSE(seat(3)->numCardOnBox()->visible()) << type;
    }
}

TEST_F(SeatViewTest, EffectsAndTheirPictures) {
    inMatch({}, 1);
    auto own = seat(1);
    auto other = seat(3);
    // The local seat shows the big pictures, the others the small ones.
    own->playEffectWin(1, true);
    other->playEffectWin(3, false);
    EXPECT_EQ(own->effectFrame("HieuUngThang_mc"), 0);
    EXPECT_EQ(other->effectFrame("HieuUngThang_mc"), 1);
    // The winner's seat lies above the others.
    EXPECT_EQ(table().getChildIndex(panel(3).get()), table().numChildren() - 1);
    // The frames shown down the nesting of an effect, and the names of the effects shown.
    auto shown = [&](const char* effect, std::vector<int>& frames, std::vector<std::string>& names) {
        // Follows the first child at each level until there is none or it isn't a sprite sheet
        // movie. An effect that isn't there leaves both lists empty, which then fails the
        // comparison.
        auto movie = other->getChildByName<kit::VTSpriteSheetMovie>(effect);
        for (auto* m = movie.get(); m;
             m = m->numChildren() ? dynamic_cast<kit::VTSpriteSheetMovie*>(m->getChildAt(0).get())
                                  : nullptr) {
            frames.push_back(m->curFrame);
            names.push_back(m->name());
        }
    };
    // The frames run from the outer clip inwards. The first depends on the kind; where there are
    // three, the middle one is the colour or rich value less 1: colour 2 gives {3, 1, 1} and
    // HU_10do, colour 1 gives {3, 0, 1} and HU_10den.
    struct Case {
        int kind, colour, rich;
        std::vector<int> frames;
        std::vector<std::string> names;
    } cases[] = {
        {C::ALL_CARD_SAME_COLOR, 2, 1, {3, 1, 1}, {"HieuUngAutoWin", "HU_CungMau", "HU_10do"}},
        {C::ALL_CARD_SAME_COLOR, 1, 1, {3, 0, 1}, {"HieuUngAutoWin", "HU_CungMau", "HU_10den"}},
        {C::SAM_NGHEO_SAM_GIAU, 1, 2, {0, 1, 1},
         {"HieuUngAutoWin", "HU_SamGiauSamNgheo", "HU_samgiau"}},
        {C::SAM_NGHEO_SAM_GIAU, 1, 1, {0, 0, 1},
         {"HieuUngAutoWin", "HU_SamGiauSamNgheo", "HU_samngheo"}},
        {C::NAM_DOI, 1, 1, {1, 1}, {"HieuUngAutoWin", "HU_5doi"}},
        {C::BA_XAM_CO, 1, 1, {2, 1}, {"HieuUngAutoWin", "HU_3xamco"}},
        {C::TU_QUY_2, 1, 1, {4, 1}, {"HieuUngAutoWin", "HU_tuquy2"}},
        {C::SANH_RONG, 1, 1, {5, 1}, {"HieuUngAutoWin", "HU_sanhrong"}}};
    for (const auto& c : cases) {
        // The rows replay on one seat with no reset between them, so each call must put its
        // pictures in place of the previous row's.
        other->playEffectAutoWin(c.kind, 3, false, c.colour, c.rich);
        // Fresh lists for each row, because shown() appends to what it is given.
        std::vector<int> frames;
        std::vector<std::string> names;
        shown("HieuUngAutoWin", frames, names);
        EXPECT_EQ(frames, c.frames) << c.kind << " " << c.colour << " " << c.rich;
        EXPECT_EQ(names, c.names) << c.kind << " " << c.colour << " " << c.rich;
    }
    for (int result : {C::SAM_THANH_CONG, C::SAM_THAT_BAI}) {
        other->playEffectResultSam(result, 3, false);
        std::vector<int> frames;
        std::vector<std::string> names;
        shown("HieuUngResultSam", frames, names);
        // The outer frame is the result less 1: SAM_THANH_CONG (1) shows frame 0, SAM_THAT_BAI (2)
        // frame 1.
        EXPECT_EQ(frames, (std::vector<int>{result - 1, 1})) << result;
        EXPECT_EQ(names, (std::vector<std::string>{
                             "HieuUngResultSam",
                             result == C::SAM_THANH_CONG ? "HU_thangsam" : "HU_thuasam"}))
            << result;
    }
    // The marks: báo never at the own seat; a reset keeps them, the result's clearing does not.
    own->playEffectSam_Bao_Cong(C::BAO, 1, true);
    EXPECT_FALSE(own->effectShown("Bao_mc"));
    other->playEffectSam_Bao_Cong(C::BAO, 3, false);
    other->playEffectSam_Bao_Cong(C::SAM, 3, false);
    // The winner's effect played on this seat earlier goes with the reset, while the two marks
    // stay until removeEffectNotUseInShowResult.
    other->reset();
    EXPECT_TRUE(other->effectShown("Bao_mc"));
    EXPECT_TRUE(other->effectShown("HieuUngSam_mc"));
    EXPECT_FALSE(other->effectShown("HieuUngThang_mc"));
    other->removeEffectNotUseInShowResult();
    EXPECT_FALSE(other->effectShown("Bao_mc"));
    EXPECT_FALSE(other->effectShown("HieuUngSam_mc"));
}

TEST_F(SeatViewTest, TheDealLandsFortyCardsThenEndsOnce) {
    auto& deal = *controls().compoChiaBai();
    int landed = 0, ended = 0;
    // Indexed by seat, 1 to 4, so entry 0 must stay at zero.
    std::vector<int> rounds(5, 0);
    // The callbacks write to the locals above, so the group is declared after them and is
    // destroyed first.
    runtime::ListenerGroup on;
    on += table().addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH,
                                                     [&](kit::DealCardEvent& e) {
                                                         ++landed;
                                                         ++rounds[e.data()["UserIndex"].get<int>()];
                                                     });
    on += table().addEventListener(kit::DealCardEvent::FINISH_ALL, [&](runtime::Event&) { ++ended; });
    // Four seat records separated by "|", one for each seat to be dealt to.
    const std::string seats = "100,600,0,1,2,2.1,30,0,1|40,300,-90,4,1.05,1.05,0,-15,4|"
                              "600,100,-180,3,1.05,1.05,15,0,3|1200,300,-90,2,1.05,1.05,0,15,2";
    // Cards for each seat: 10 for four seats makes the 40 landings expected below. It is set once,
    // and the later deals still use it.
    deal.NumCards(10);
    deal.LoadData(seats);
    deal.DealCards();
    loop.advance(3000);
    EXPECT_EQ(landed, 40);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rounds, (std::vector<int>{0, 10, 10, 10, 10}));
    // A stop in the middle: nothing more lands while it stays stopped; the next deal starts over.
    landed = ended = 0;
    deal.LoadData(seats);
    deal.DealCards();
    // Long enough to be under way but too short to finish, so the stop falls inside the deal.
    loop.advance(400);
    const int before = landed;
    deal.stopDealCards();
    loop.advance(3000);
    // Stopping freezes the count and doesn't pass for an end: FINISH_ALL must not fire for a deal
    // that was cut off.
    EXPECT_EQ(landed, before);
    EXPECT_EQ(ended, 0);
    deal.LoadData(seats);
    deal.DealCards();
    loop.advance(3000);
    // landed still holds the cards of the stopped deal, so a full new deal adds 40 to it. Resuming
    // the old one would have added only the remainder.
    EXPECT_EQ(landed, before + 40);
    EXPECT_EQ(ended, 1);
}

}  // namespace
