// The own hand with a real pointer: the classic rows (swap by dragging) and the one-row hand
// (taps, automatic selection, drags that come back).
#include <gtest/gtest.h>

#include "BinhCards.h"
#include "TableFixture.h"
#include "games/maubinh/rules/XapXamRule.h"

namespace {

using namespace binhtest;
using binh::BoxCardsOwner;

// Holds one hand in a box on the stage and records what it reports through its hooks:
// arrangements, sounds and updates of the chi buttons. Tests drive it with the pointer and then
// read cards and records.
class HandTest : public ModuleFixture {
  protected:
    HandTest() {
        shell::DynamicAssetsManager::loadResourceByGameID("34");
        box = std::make_shared<runtime::Sprite>();
        // The offset makes stage and hand coordinates differ, so pointer positions must go through
        // localToGlobal, while card positions are checked relative to the box.
        box->setX(100);
        box->setY(200);
        stage->addChild(box);
    }

    BoxCardsOwner& make(bool sorted = true) {
        binh::OwnerHooks hooks;
        hooks.playerNo = [] { return 1; };
        // Reads the field at each call, so the order in force is the one set by the latest make.
        hooks.isSorted = [this, sorted] { return sortedBySuit; };
        sortedBySuit = sorted;
        hooks.sendArrangement = [this](const std::string& t) { sent.push_back(t); };
        hooks.playSound = [this](int f) { sounds.push_back(f); };
        hooks.setStatusChiButtons = [this] { ++chiButtonUpdates; };
        hooks.pointerArea = [this]() -> runtime::EventDispatcher* { return stage.get(); };
        // Replaces the former hand, which is destroyed once the new one is built. References
        // returned by an earlier make, classic or row are then dangling.
        hand = std::make_unique<BoxCardsOwner>(box, 48, &pool, 1, std::move(hooks));
        return *hand;
    }
    // A classic hand of 13 in rows of 3, 5 and 5, 90 apart across and 130 down.
    BoxCardsOwner& classic(const binh::Cards& ids) {
        auto& h = make();
        h.WCARD = 80;
        h.HCARD = 110;
        h.BMSpace = 90;
        h.BHSpace = 130;
        // Size and spacing are set first because AddCards already places the cards. It leaves them
        // hidden, hence ShowAll.
        h.AddCards(ids, true);
        h.ShowAll();
        return h;
    }
    BoxCardsOwner& row(const binh::Cards& ids, bool sorted = true) {
        auto& h = make(sorted);
        h.WCARD = 105;
        h.HCARD = 140;
        // A step of 40 is less than the width of 105, so each card covers much of the one before
        // it.
        h.BMSpace = 40;
        h.AddCardsHorizontal(ids);
        h.ShowAll();
        return h;
    }
    runtime::Point middle(int id) {
        auto card = hand->cardMc(id);
        return card->localToGlobal({card->NATURAL_WIDTH / 2, card->NATURAL_HEIGHT / 2});
    }
    // A point on the strip of a row card that the next card does not cover.
    runtime::Point strip(int id) {
        auto card = hand->cardMc(id);
        return card->localToGlobal({10, card->NATURAL_HEIGHT / 2});
    }
    // Presses, moves in four equal steps and releases. The last step already reaches the target,
    // so the hand has seen the final position before the release.
    void drag(runtime::Point from, runtime::Point to) {
        pointer.press(from);
        for (int i = 1; i <= 4; ++i)
            pointer.move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        pointer.release(to);
    }
    binh::Cards raised() { return hand->getListSelectedCard(); }

    std::shared_ptr<runtime::Sprite> box;
    binh::CardPool pool;
    std::unique_ptr<BoxCardsOwner> hand;
    bool sortedBySuit = true;
    std::vector<std::string> sent;
    std::vector<int> sounds;
    int chiButtonUpdates = 0;
};

// Index i holds 51 - 4 * i. Id 35 is therefore index 4, the second card of the middle row.
const binh::Cards HAND = {51, 47, 43, 39, 35, 31, 27, 23, 19, 15, 11, 7, 3};

TEST_F(HandTest, RowsOfThreeFiveAndFive) {
    auto& h = make();
    h.BMSpace = 30;
    h.BHSpace = 53;
    h.AddCards(HAND, true);
    const double want[13][2] = {{0, 0},   {30, 0},  {60, 0},   {0, 53},  {30, 53},
                                {60, 53}, {90, 53}, {120, 53}, {0, 106}, {30, 106},
                                {60, 106}, {90, 106}, {120, 106}};
    for (size_t i = 0; i < HAND.size(); ++i) {
        auto card = h.cardMc(HAND[i]);
        EXPECT_EQ(card->x(), want[i][0]) << i;
        EXPECT_EQ(card->y(), want[i][1]) << i;
        EXPECT_FALSE(card->visible());
    }
    // Three rows of 53: PosY ends at the height where a further row would start.
    EXPECT_EQ(h.PosY, 159);
    EXPECT_EQ(h.getListCardBinh(), "51,47,43-39,35,31,27,23-19,15,11,7,3");
    h.RemoveAll();
    // PosY has moved down with the rows, so both positions go back to zero before the next hand.
    h.PosX = h.PosY = 0;
    h.AddCards({10, 11, 12, 13}, true);
    // Commas split cards and hyphens split rows. Four cards fill the first row and one place of
    // the second; the hyphen before the empty third row stays.
    EXPECT_EQ(h.getListCardBinh(), "10,11,12-13-");
    h.RemoveAll();
    EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(HandTest, DraggingACardOntoAnotherSwapsThemAndSendsOnce) {
    auto& h = classic(HAND);
    drag(middle(51), middle(35));
    // Only the two cards change places, 35 to index 0 and 51 to index 4, and they take over each
    // other's position as well.
    EXPECT_EQ(h.Cards[0], 35);
    EXPECT_EQ(h.Cards[4], 51);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "35,47,43-39,51,31,27,23-19,15,11,7,3");
    EXPECT_EQ(sounds, std::vector<int>{binh::XapXamRule::DOI_BAI});
    EXPECT_EQ(h.cardMc(35)->x(), 0);
    EXPECT_EQ(h.cardMc(35)->y(), 0);
    EXPECT_EQ(h.cardMc(51)->x(), 90);
    EXPECT_EQ(h.cardMc(51)->y(), 130);
    EXPECT_FALSE(h.cardMc(51)->borderShown());
}

TEST_F(HandTest, ADraggedCardLiftsTheCardUnderIt) {
    auto& h = classic(HAND);
    pointer.press(middle(51));
    pointer.move(middle(47));
    // The card under the pointer shifts by 10 to the left and up from its home at 90, 0 and gets a
    // border.
    EXPECT_EQ(h.cardMc(47)->x(), 90 - 10);
    EXPECT_EQ(h.cardMc(47)->y(), -10);
    EXPECT_TRUE(h.cardMc(47)->borderShown());
    // Over the next card the first one must drop back and lose its border, so that only the
    // current target is marked.
    pointer.move({middle(43).x, middle(43).y + 5});
    EXPECT_EQ(h.cardMc(47)->x(), 90);
    EXPECT_FALSE(h.cardMc(47)->borderShown());
    pointer.release(pointer.stage.pointerPosition());
}

TEST_F(HandTest, ReleasingOverNothingOrOffTheHandPutsTheCardBack) {
    auto& h = classic(HAND);
    // The first drag ends on the stage but away from the cards, the second outside the stage.
    // Neither counts as a change, so nothing is sent.
    drag(middle(39), {1000, 150});
    drag(middle(3), {-40, -40});
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(h.Cards, HAND);
    EXPECT_EQ(h.cardMc(39)->x(), 0);
    EXPECT_EQ(h.cardMc(39)->y(), 130);
    // Id 3 is the fifth card of the last row: 4 * 90 = 360.
    EXPECT_EQ(h.cardMc(3)->x(), 360);
}

TEST_F(HandTest, ALockedClassicHandTakesNoDragWhileTheRowStillSelects) {
    auto& h = classic(HAND);
    h.enableArrangeCards(false);
    drag(middle(51), middle(35));
    EXPECT_EQ(h.Cards, HAND);
    EXPECT_TRUE(sent.empty());
    // Takes the classic cards out of the box, which the row is about to share. The call to row
    // then ends the hand behind h, so h must not be used after it.
    box->removeChildren();
    auto& r = row(HAND, false);
    r.enableArrangeCards(false);
    pointer.tap(strip(47));
    EXPECT_EQ(raised(), binh::Cards{47});
}

TEST_F(HandTest, TapsRaiseAndLowerARowCard) {
    // Ordered by value, every value once: a tap selects only that card.
    row(HAND, false);
    pointer.tap(strip(43));
    EXPECT_EQ(raised(), binh::Cards{43});
    // A raised card moves up by 18 and keeps its x, 2 * 40 = 80 for index 2.
    EXPECT_EQ(hand->cardMc(43)->y(), -18);
    EXPECT_GT(chiButtonUpdates, 0);
    pointer.tap(strip(43));
    EXPECT_TRUE(raised().empty());
    EXPECT_EQ(hand->cardMc(43)->y(), 0);
    EXPECT_EQ(hand->cardMc(43)->x(), 80);
}

TEST_F(HandTest, AMoveOfSevenPixelsComesBackHome) {
    row(HAND, false);
    const auto from = strip(47);
    // Seven pixels is past the limit for a tap, so this is a drag: the card returns to its place
    // and is not raised.
    drag(from, {from.x + 7, from.y});
    EXPECT_TRUE(raised().empty());
    EXPECT_EQ(hand->cardMc(47)->x(), 40);
    EXPECT_EQ(hand->cardMc(47)->y(), 0);
    // Within 6 pixels it is a tap.
    drag(from, {from.x + 5, from.y + 3});
    EXPECT_EQ(raised(), binh::Cards{47});
    EXPECT_EQ(hand->cardMc(47)->x(), 40);
}

// One case: the hand in row order, the order it is sorted by, the card tapped and the cards
// expected to be up, in any order.
struct Selection {
    const char* hand;
    bool bySuit;
    const char* tapped;
    const char* raised;
};

class AutoSelectionTest : public HandTest, public ::testing::WithParamInterface<Selection> {};

// By suit, the tap raises five cards of that suit. From the hearts K 9 8 7 6 5, 7h gives the
// straight 9 to 5, while Kh gives K 9 8 7 6, because the tapped card must be included. By value,
// 7s raises the three sevens.
TEST_P(AutoSelectionTest, ATapRaisesALikelyChi) {
    const auto& c = GetParam();
    const auto ids = cards(c.hand);
    row(ids, c.bySuit);
    pointer.tap(strip(cards(c.tapped)[0]));
    auto want = cards(c.raised);
    auto got = raised();
    // Both lists are sorted because only the set of raised cards matters.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, AutoSelectionTest,
    ::testing::Values(
        Selection{"Kh 9h 8h 7h 6h 5h As Qs 10c 4c 3d 2d Jd", true, "7h", "9h 8h 7h 6h 5h"},
        Selection{"Kh 9h 8h 7h 6h 5h As Qs 10c 4c 3d 2d Jd", true, "Kh", "Kh 9h 8h 7h 6h"},
        Selection{"Kh 9h 8h 7h 6h 5h As Qs 10c 4c 3d 2d Jd", true, "5h", "9h 8h 7h 6h 5h"},
        // A suit of fewer than five cards raises nothing more.
        Selection{"Kh 9h 8h 7h 6h 5h As Qs 10c 4c 3d 2d Jd", true, "Qs", "Qs"},
        Selection{"7h 7s 7d Kh 9c 8h 6h 5h As Qs 10c 4c 3d", false, "7s", "7h 7s 7d"}));

TEST_F(HandTest, NoAutomaticSelectionOnceAnotherCardIsRaised) {
    row(cards("Kh 9h 8h 7h 6h 5h As Qs 10c 4c 3d 2d Jd"), true);
    pointer.tap(strip(cards("Qs")[0]));
    // Alone, this tap would raise five hearts; with Qs already up it adds just 7h.
    pointer.tap(strip(cards("7h")[0]));
    auto got = raised();
    std::sort(got.begin(), got.end());
    auto want = cards("Qs 7h");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

TEST_F(HandTest, RemovingRaisedCardsKeepsTheOthersInOrderHidden) {
    auto& r = row(HAND, false);
    r.selectCardsForMove({47, 23});
    r.removeCards(r.getListSelectedCard());
    EXPECT_EQ(r.Cards, (binh::Cards{51, 43, 39, 35, 31, 27, 19, 15, 11, 7, 3}));
    // The remaining cards are laid out again but stay hidden until they are shown. Id 43 moves
    // from index 2 to index 1, so its x is 40.
    EXPECT_FALSE(r.cardMc(43)->visible());
    EXPECT_EQ(r.cardMc(43)->x(), 40);
    EXPECT_EQ(r.getListUnSelectedCard().size(), 11u);
}

TEST_F(HandTest, SuitGroupsOfTheRowAreSpreadApart) {
    auto& r = row(cards("Ah Kh As Ks Ad Ac"), true);
    r.defragmentHorizontal();
    // Hearts stay; diamonds, clubs and spades move right by 5, 13 and 21.
    EXPECT_EQ(r.cardMc(cards("Kh")[0])->x(), 40);
    EXPECT_EQ(r.cardMc(cards("Ad")[0])->x(), 4 * 40 + 5);
    EXPECT_EQ(r.cardMc(cards("Ac")[0])->x(), 5 * 40 + 13);
    // The shift is added to the place a card already has, and the order stays: As is at index 2,
    // so 80 + 21 = 101, left of Ad at 165.
    EXPECT_EQ(r.cardMc(cards("As")[0])->x(), 2 * 40 + 21);
}

}  // namespace
