// The chi-by-chi reveal and the end of the match: the steps and their timing, the seat texts,
// the own-result panel, the result rows and the end-of-match sequence.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "games/HiddenNames.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "host/board/CompoMatchResult.h"
#include "kit/events/KickUserEvent.h"

namespace {

using namespace binhtest;
using R = binh::XapXamRule;

// Each test starts with the own player and two others seated and dealt. A test that needs another
// table seats and deals again itself, as the two-player one does.
class MatchRevealTest : public MatchFixture {
  protected:
    // Three players at positions 1 (the own), 2 and 3.
    MatchRevealTest() {
        seatBoard(1, {2, 3}, {{"ttp", 3}});
        dealt(handOf(0), 0, 3);
        // With this flag set the dialog is still closed when a reveal has ended, so a tap on the
        // results button can be seen to open it.
        host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(true);
    }
    int step() { return gui().mainBoard.sttChi; }
    // A row counts as opened when both the row and the whole panel around it are visible. Chi
    // numbers run from 1 to 3; any other number reads the third row.
    int opened(int position, int chi) {
        auto s = seat(position);
        auto& up = *s->boBaiXoChi;
        const auto* row = chi == 1 ? up.chi1.get() : chi == 2 ? up.chi2.get() : up.chi3.get();
        return row->visible() && up.visible();
    }
    std::vector<std::string> kicks;
};

// The steps fall at about 3, 7 and 11 seconds and the end at 15, so the clock is stopped about 100
// ms past each one. The counts of the three players add up to zero in every chi: 3 - 1 - 2 in the
// first.
TEST_F(MatchRevealTest, ThreeChiStepsFourSecondsApartThenTheEnd) {
    pm(viewAll({{handOf(0), true, 0, 0, 0, 0, 3, -1, -2},
                {handOf(1), true, 0, 0, 0, 0, -1, 2, 1},
                {handOf(2), true, 0, 0, 0, 0, -2, -1, 1}}));
    EXPECT_TRUE(gui().comparingCardUser);
    EXPECT_EQ(soundCount(R::SO_CHI), 1);
    EXPECT_FALSE(game->binhXong_btn()->visible());
    loop.advance(2900);
    EXPECT_FALSE(opened(2, 1));
    loop.advance(200);
    EXPECT_TRUE(opened(2, 1));
    EXPECT_FALSE(opened(2, 2));
    EXPECT_TRUE(seat(2)->TypeCard1_mc->visible());
    EXPECT_DOUBLE_EQ(seat(2)->TypeCard1_mc->scaleX(), binh::layout::LABEL_SCALE);
    EXPECT_EQ(ownRow(1), "Ăn 3 chi");
    // The total is the running sum of the own rows: 3, then 3 - 1 = 2, then 2 - 2 = 0. A total of
    // zero reads as a gain, while the text of a single zero row reads as a loss.
    EXPECT_EQ(ownTotal(), "Ăn 3 chi");
    EXPECT_EQ(notice(2), "Thua 1 chi");
    EXPECT_TRUE(game->ketQua3Chi_mc()->visible());
    EXPECT_EQ(game->ketQua3Chi_mc()->currentFrame(), 1);
    loop.advance(4000);
    EXPECT_TRUE(opened(2, 2));
    EXPECT_EQ(ownRow(2), "Thua 1 chi");
    EXPECT_EQ(ownTotal(), "Ăn 2 chi");
    EXPECT_EQ(notice(3), "Thua 1 chi");
    // The end message comes between the second and the third step. It must not cut the reveal
    // short: the match stays in play until the remaining steps have run.
    endOfMatch({{ME, 200, 0, 0, 0, "an"}, {1002, -100, 0, 0, 0, "u2"}, {1003, -100, 0, 0, 0, "u3"}},
               rmi({{ME, 0, "B"}, {1002, 2, "B"}, {1003, -2, "B"}}));
    loop.advance(4000);
    EXPECT_TRUE(opened(2, 3));
    EXPECT_EQ(ownRow(3), "Thua 2 chi");
    EXPECT_EQ(ownTotal(), "Ăn 0 chi");
    EXPECT_TRUE(host->global->isPlaying());
    loop.advance(4000);
    // The end: the match flag off, the results button back, the dealer's button, "gecr".
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(game->ketQua_btn()->visible());
    EXPECT_FALSE(gui().revealClockRunning());
    EXPECT_EQ(soundCount(R::THANG), 1);
    // Sent on the socket: it reaches the server a moment later.
    EXPECT_TRUE(loop.runUntil([&] {
        for (const auto& f : server.frames(0))
            if (f.content.is_object() && f.content.value("c", "") == "gecr") return true;
        return false;
    }));
    // The results button opens this match's rows in the host's dialog.
    auto dialog = host->globalComponents->compoMatchResult();
    ASSERT_FALSE(dialog->visible());
    pointer.tap(*game->ketQua_btn());
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->ResultData, gui().resultText);
}

// The rows are sent as A, B, C but the text lists A, C, B: the coins decide first, and of the two
// at -100 the one sent later comes first here. In the review B stays at index 1.
TEST_F(MatchRevealTest, ResultRowsGoFromTheLargestGainToTheLargestLoss) {
    endOfMatch({{ME, 200, 0, 0, 0, "A"}, {1002, -100, 0, 0, 0, "B;x,y"}, {1003, -100, 0, 0, 0, "C"}},
               rmi({{ME, 7, "B"}, {1002, -7, "T"}, {1003, 0, ""}}));
    const auto& text = gui().resultText;
    // Semicolons separate the rows and commas the fields, so both are escaped inside a nick. Left
    // as they are, they would split this one nick into an extra row and an extra field.
    EXPECT_EQ(text, "A,200,Ăn 7 chi;C,-100,Thua 0 chi;B%3Bx%2Cy,-100,Thua 7 chi");
    EXPECT_EQ(host->globalComponents->compoMatchResult()->ResultData, text);
    const auto& review = game->compoReviewMatch()->ResultData;
    ASSERT_EQ(review.size(), 3u);
    EXPECT_EQ(review[1].nick, "B;x,y");
    EXPECT_EQ(review[1].cards, binh::Cards(13, 53));
    EXPECT_EQ(review[0].cards, (binh::Cards{1, 2, 3}));
    EXPECT_EQ(review[1].status, "T");
    EXPECT_EQ(ownTotal(), "Ăn 7 chi");
    EXPECT_EQ(gui().rowChiText(-7), "Thua 7 chi");
    EXPECT_EQ(gui().rowChiText(0), "Thua 0 chi");
}

// Player 1002 has coins but no record. Its count field is then empty, not a count of zero, and the
// review shows thirteen cards face down.
TEST_F(MatchRevealTest, ARowWithoutItsRecordKeepsItsCoins) {
    endOfMatch({{ME, 50, 0, 0, 0, "A"}, {1002, -50, 0, 0, 0, "B"}}, rmi({{ME, 1, "B"}}));
    EXPECT_EQ(gui().resultText, "A,50,Ăn 1 chi;B,-50,");
    ASSERT_EQ(gui().reviewRows.size(), 2u);
    EXPECT_EQ(gui().reviewRows[1].coin, -50);
    EXPECT_EQ(gui().reviewRows[1].cards, binh::Cards(13, 53));
}

// Sharing the largest gain is enough to win: 150 for the own player and 150 for 1002. The 16
// seconds run past the end at 15.
TEST_F(MatchRevealTest, ATieForTheLargestGainStillSoundsTheWin) {
    pm(viewAll({{handOf(0)}, {handOf(1)}, {handOf(2)}}));
    endOfMatch({{ME, 150, 0, 0, 0, "A"}, {1002, 150, 0, 0, 0, "B"}, {1003, -300, 0, 0, 0, "C"}},
               rmi({{ME, 2, "B"}, {1002, 2, "B"}, {1003, -4, "B"}}));
    loop.advance(16000);
    EXPECT_EQ(soundCount(R::THANG), 1);
    EXPECT_EQ(soundCount(R::THUA), 0);
}

// Sap ham and ach each add a step of four seconds, so the end moves from 15 to 23 seconds. The own
// loss grows from 1 + 1 + 1 = 3 to 3 + 6 = 9 and then 9 + 1 = 10, which matches the -10 of the end
// message.
TEST_F(MatchRevealTest, SapHamAndAchAfterTheEndMessageUseTheFinalCount) {
    pm(viewAll({{handOf(0), true, 0, 0, -1, -6, -1, -1, -1},
                {handOf(1), true, 0, 0, 1, 3, 1, 1, 1},
                {handOf(2), true, 0, 0, 0, 3, 0, 0, 0}}));
    endOfMatch({{ME, -1000, 0, 0, 0, "A"}, {1002, 700, 0, 0, 0, "B"}, {1003, 300, 0, 0, 0, "C"}},
               rmi({{ME, -10, "B"}, {1002, 7, "B"}, {1003, 3, "B"}}));
    loop.advance(11100);
    EXPECT_EQ(ownTotal(), "Thua 3 chi");
    loop.advance(4000);
    EXPECT_EQ(ownTotal(), "Thua 9 chi");
    EXPECT_EQ(seat(1)->sapHam_mc->curFrame, 2);
    EXPECT_EQ(soundCount(R::SAP_HAM_SOUND), 1);
    EXPECT_EQ(notice(2), "Ăn Sập hầm 3 chi");
    loop.advance(4000);
    EXPECT_EQ(ownRow(4), "Thua 1 Ách");
    EXPECT_EQ(ownTotal(), "Thua 10 chi");
    EXPECT_EQ(notice(2), "Ăn 1 Ách");
    EXPECT_TRUE(host->global->isPlaying());
    loop.advance(4000);
    EXPECT_FALSE(host->global->isPlaying());
}

// Without an end message the total has to come from the comparison alone: 3 lost chi and the 6 of
// sap ham make 9, the same figure as in the test above.
TEST_F(MatchRevealTest, SapHamBeforeTheEndMessageAddsItsOwnCount) {
    pm(viewAll({{handOf(0), true, 0, 0, 0, -6, -1, -1, -1},
                {handOf(1), true, 0, 0, 0, 3, 1, 1, 1},
                {handOf(2), true, 0, 0, 0, 3, 0, 0, 0}}));
    loop.advance(15100);
    EXPECT_EQ(ownTotal(), "Thua 9 chi");
}

// Between two players an automatic win settles the match, so the step counter starts at 4, past
// the three chi. The win shows at 3 seconds and the end follows at 7 instead of 15.
TEST_F(MatchRevealTest, AnInstantWinWithTwoPlayersSkipsTheChiSteps) {
    seatBoard(1, {2}, {{"ttp", 2}});
    dealt(handOf(0), 0, 2);
    pm(viewAll({{handOf(0), true, 0, 0, 0, 0, 0, 0, 0}, {handOf(1), true, 12, 18, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(step(), 4);
    loop.advance(3100);
    EXPECT_TRUE(seat(2)->mauBinh_mc->visible());
    EXPECT_EQ(seat(2)->mauBinh_mc->curFrame, 3);
    EXPECT_TRUE(opened(1, 1) && opened(1, 3));
    EXPECT_EQ(notice(2), "Thắng trắng lục phé bôn Ăn 18 chi");
    EXPECT_FALSE(game->ketQua3Chi_mc()->visible());
    endOfMatch({{1002, 100, 0, 0, 0, "u2"}, {ME, -100, 0, 0, 0, "an"}}, rmi({{ME, -18, "B"}, {1002, 18, "B"}}));
    loop.advance(4000);
    EXPECT_FALSE(host->global->isPlaying()) << "the end follows the automatic-win step";
}

// The own 6 is what the two others lose, 3 each. All chi counts are zero, so the total must still
// be 6 after the later steps; adding the win twice would give 12.
TEST_F(MatchRevealTest, AnOwnAutomaticWinEntersTheTotalOnceWhateverItsKind) {
    pm(viewAll({{handOf(0), true, R::_WINTUQUI, 6, 0, 0, 0, 0, 0},
                {handOf(1), true, 0, -3, 0, 0, 0, 0, 0},
                {handOf(2), true, 0, -3, 0, 0, 0, 0, 0}}));
    loop.advance(3100);
    EXPECT_EQ(ownTotal(), "Ăn 6 chi");
    loop.advance(12000);
    EXPECT_EQ(ownTotal(), "Ăn 6 chi");
    EXPECT_EQ(soundCount(R::MAU_BINH_SOUND), 1);
}

// With no hand submitted there is nothing to compare, so the first step at 3 seconds is also the
// end and the chi rows stay closed.
TEST_F(MatchRevealTest, NobodySubmittedEndsAtTheFirstStep) {
    pm(viewAll({{handOf(0), false}, {handOf(1), false}, {handOf(2), false}}));
    EXPECT_TRUE(gui().TatCaChuaBinh);
    EXPECT_EQ(seat(2)->thoat_mc->currentFrame(), 2);
    EXPECT_TRUE(seat(2)->thoat_mc->visible());
    // The own cards face up, small, where the own chi rows stand.
    EXPECT_DOUBLE_EQ(gui().CardOwner->Box->scaleX(), binh::layout::UNSUBMITTED_SCALE);
    EXPECT_TRUE(gui().CardOwner->Box->visible());
    endOfMatch({{ME, 0, 0, 0, 0, "A"}}, rmi({{ME, 0, "T"}}));
    loop.advance(3100);
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_FALSE(opened(2, 1));
}

// The steps are over at 15 seconds, but the match stays in play until the end message arrives. It
// then ends without another advance of the clock, and the black-list event comes with that end,
// once.
TEST_F(MatchRevealTest, TheEndWaitsForItsEndMessageAtMostTenSeconds) {
    host->addEventListener(kit::KickUserEvent::BLACK_LIST, [this](runtime::Event&) { kicks.push_back("black"); });
    pm(viewAll({{handOf(0)}, {handOf(1)}, {handOf(2)}}));
    loop.advance(15100);
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_TRUE(kicks.empty());
    // The end message comes late: the end runs with its coins.
    endOfMatch({{ME, 100, 0, 0, 0, "A"}, {1002, -100, 0, 0, 0, "B"}}, rmi({{ME, 1, "B"}, {1002, -1, "B"}}));
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_EQ(kicks.size(), 1u);
    EXPECT_EQ(soundCount(R::THANG), 1);
}

TEST_F(MatchRevealTest, NoEndMessageWithinTenSecondsEndsWithoutCoins) {
    pm(viewAll({{handOf(0)}, {handOf(1)}, {handOf(2)}}));
    // The wait starts at the last step, near 15 seconds, and so runs out near 25. At 24.1 seconds
    // the match is still in play, and at 25.3 it is over.
    loop.advance(15100 + 9000);
    EXPECT_TRUE(host->global->isPlaying());
    loop.advance(1200);
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_EQ(soundCount(R::THANG) + soundCount(R::THUA), 0);
    // A late end message after that belongs to no reveal any more.
    endOfMatch({{ME, 100, 0, 0, 0, "A"}}, rmi({{ME, 1, "B"}}));
    EXPECT_EQ(soundCount(R::THANG), 0);
}

TEST_F(MatchRevealTest, AFailedEndOnTheHostEndsTheRevealWithoutCoins) {
    pm(viewAll({{handOf(0)}, {handOf(1)}, {handOf(2)}}));
    // The host leaves the match while the reveal is still running. The reveal must then close at
    // 15 seconds without the ten-second wait, since the clock is already expected to be stopped at
    // 15.1.
    host->global->setIsPlaying(false);
    loop.advance(15100);
    EXPECT_FALSE(gui().revealClockRunning());
    EXPECT_TRUE(game->ketQua_btn()->visible());
    EXPECT_EQ(soundCount(R::THANG) + soundCount(R::THUA), 0);
}

// The results outlive their match so that they can still be opened, and the next deal clears them.
// The assertion before the deal proves that there was something to clear.
TEST_F(MatchRevealTest, ResultsOfTheLastMatchGoAtTheNextDeal) {
    endOfMatch({{ME, 100, 0, 0, 0, "A"}}, rmi({{ME, 1, "B"}}));
    ASSERT_FALSE(gui().arrWin.empty());
    pm(deal(handOf(0), 0, 3));
    EXPECT_TRUE(gui().arrWin.empty());
    EXPECT_TRUE(gui().reviewRows.empty());
}

// One entry arrives for three seated players. The 30 seconds cover the steps and the ten-second
// wait, so the later steps also run with two entries absent.
TEST_F(MatchRevealTest, ShortArraysAndMissingRecordsAreSkipped) {
    pm(viewAll({{handOf(0), true, 0, 0, 1, 0, 1, 1, 1}}));
    loop.advance(30000);
    EXPECT_EQ(ownRow(1), "Ăn 1 chi");
}

// Chi counts and coins no integer holds: each count is held within a million chi and the coins
// at the largest whole number, so the reveal's sums and signs stay whole, never overflow.
TEST_F(MatchRevealTest, CountsAndCoinsBeyondAnyIntegerAreHeld) {
    // The first chi is the smallest 32-bit integer, whose magnitude does not fit an int, and the
    // second is far beyond any integer type. Held at -1000000 and 1000000, they add up to the
    // total of 0 checked below.
    const json rs = {{0, 0, 0, 0, 0, 0, -2147483648.0, 1e300, 0},
                     {0, 0, 0, 0, 0, 0, 2147483647, -1e300, 0},
                     {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    pm({{"cmd", 4}, {"lc", {handOf(0), handOf(1), handOf(2)}}, {"rul", {true, true, true}}, {"rs", rs}});
    loop.advance(3100);
    EXPECT_EQ(ownRow(1), "Thua 1000000 chi");
    EXPECT_EQ(notice(2), "Ăn 1000000 chi");
    loop.advance(4000);
    EXPECT_EQ(ownRow(2), "Ăn 1000000 chi");
    EXPECT_EQ(ownTotal(), "Ăn 0 chi");
    endOfMatch({{ME, 1e308, 0, 0, 0, "an"}, {1002, -1e308, 0, 0, 0, "u2"}, {1003, 0, 0, 0, 0, "u3"}},
               "x1001_1,2,3_99999999999_0_0_0_0_0_0_0_B@1002_1,2,3_-99999999999_0_0_0_0_0_0_0_B");
    // The coins stop at the two ends of the signed 64-bit range. The player u3 has no record in
    // the text above, so its count field stays empty.
    EXPECT_EQ(gui().resultText,
              "an,9223372036854775807,Ăn 1000000 chi;u3,0,;u2,-9223372036854775808,Thua 1000000 chi");
    EXPECT_EQ(ownTotal(), "Ăn 1000000 chi");
    loop.advance(9000);
    EXPECT_FALSE(host->global->isPlaying());
}

class ViewerRevealTest : public MatchFixture {
  protected:
    // Position -1 means that the client has no seat, so the tests of this class seat only other
    // players.
    ViewerRevealTest() : MatchFixture(-1) { myPosition_ = -1; }
};

TEST_F(ViewerRevealTest, AViewerNeverSeesTheOwnResultPanel) {
    seatBoard(-1, {1, 2});
    // A viewer holds no hand, so the deal carries an empty card list. The seat notices must still
    // appear while the own panel stays hidden.
    pm({{"cmd", 0}, {"upi", {{{"uid", 1002}, {"pn", 1}, {"pos", 1}}, {{"uid", 1003}, {"pn", 2}, {"pos", 2}}}},
        {"lc", json::array()}, {"mbt", 0}});
    loop.advance(2000);
    pm(viewAll({{handOf(0), true, 0, 0, 0, 0, 1, 1, 1}, {handOf(1), true, 0, 0, 0, 0, -1, -1, -1}}));
    loop.advance(3100);
    EXPECT_FALSE(game->notice3Chi_mc()->visible());
    EXPECT_EQ(notice(1), "Ăn 1 chi");
}

// The result dialog and the match review both name the players.
TEST_F(MatchRevealTest, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    // Every row needs coins of its own, because the review map below is keyed by them and equal
    // coins would merge two players. The last field is the nick expected on screen; the own one
    // stays as sent.
    const std::vector<hiddennames::Row> rows = {
        {ME, 200, "an", "an"}, {1002, -150, "B", "Tivon"}, {1003, -50, "C", "Tivon"}};
    json rd = json::array();
    for (const auto& r : rows) rd.push_back({r.userId, r.coin, 0, 0, 0, r.sent});
    endOfMatch(rd, rmi({{ME, 7, "B"}, {1002, -7, "T"}, {1003, 0, ""}}));
    hiddennames::expectShownInDialog(rows, *host->globalComponents->compoMatchResult());
    std::map<std::string, std::string> review;
    std::string where;
    for (const auto& r : game->compoReviewMatch()->ResultData) {
        review[std::to_string(static_cast<long long>(r.coin))] = r.nick;
        where += r.nick + ";";
    }
    hiddennames::expectShown(rows, review, "the review " + where);
}

}  // namespace
