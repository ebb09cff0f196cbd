// The match drawn again from the server's snapshot after a reconnect, by either road.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "games/phom/match/ButtonActionHandler.h"
#include "host/board/CompoMatchResult.h"

namespace {

using namespace phomtest;
using u::Cards;

// Nine cards with no complete meld. The pair 9S 9C is there so that a third nine can be eaten or a
// lay-down can be prepared.
const Cards MINE = cards("3S 7H 4D 9S 9C 2H JD QS 5C");

// Feeds a snapshot to the table either under the name "recodt" or as a move message with cmd 17,
// then reads the rows, the state and the buttons back.
class ReconnectTest : public TableFixture {
  protected:
    explicit ReconnectTest(int myPosition = 1) : TableFixture(myPosition) {}
    // Four players; the local player (1) holds MINE and has discarded KC; 2 laid down.
    static json snapshot(int next, int current = 1, json extra = json::object()) {
        json upi = players();
        upi[0]["cr"] = MINE;
        upi[0]["csd"] = cards("KC");
        upi[0]["pl"] = json::array();
        for (int i = 1; i < 4; ++i) {
            // The other hands are nine backs, id 52: their size is known but their faces are not.
            upi[i]["cr"] = Cards(9, 52);
            upi[i]["csd"] = json::array();
        }
        upi[1]["csd"] = cards("8H");
        upi[1]["idowned"] = true;
        upi[1]["pl"] = {{{"id", 3}, {"eac", -1}, {"pn", 2}, {"lc", cards("TS TC TH")}}};
        // The last card and its discarder have to agree with the rows above: 8H is the one discard
        // of player 2.
        json mt = {{"upi", upi}, {"rct", 20}, {"ri", 2}, {"nch", 1}, {"na", next},
                   {"cp", current}, {"lcard", card("8H")}, {"prp", 2}, {"st", "555"}};
        // Merged last, so an extra field can add to the match data or replace one of the defaults.
        for (const auto& [k, v] : extra.items()) mt[k] = v;
        return {{"mt", mt}, {"dl", false}, {"isp", true}};
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    // Takes a copy, so the row under test keeps its own order. It serves the checks where that
    // order does not matter.
    static Cards sorted(Cards c) {
        std::sort(c.begin(), c.end());
        return c;
    }
};

TEST_F(ReconnectTest, AtTheEatOrDrawTurnTheTableAndTheDrawComeBack) {
    // A table that was in another state before: it is cleared first.
    pm({{"cmd", 0}, {"upi", players()}, {"lc", cards("AS AC AD AH 2S 2C 2D 2H 3C 3D")},
        {"pgf", 1}, {"aw", false}, {"st", "1"}, {"pst", false}});
    // Gives the deal time on the loop's clock, so that ten other cards are on the table when the
    // snapshot arrives.
    loop.advance(1600);
    pm(snapshot(90), "recodt");
    EXPECT_EQ(game->table().MPlayerNo, 1);
    EXPECT_EQ(sorted(own().Cards_), sorted(MINE));
    // The player's record keeps the order the server sent, whereas the drawn row is compared only
    // after sorting.
    EXPECT_EQ(state().getUserByPlayerNo(1)->listCardPlay, MINE);
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("KC"));
    EXPECT_EQ(seat(2)->getBoxCardsDown()->Cards_, cards("8H"));
    EXPECT_EQ(seat(3)->getBoxCards()->TotalCard, 9);
    EXPECT_EQ(seat(2)->getBoxCardsPhom()->listPhoms.size(), 1u);
    EXPECT_TRUE(seat(1)->star_mc()->visible());
    EXPECT_EQ(state().currentPlayer, 1);
    EXPECT_EQ(state().previousCard, card("8H"));
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_TRUE(controls().nhanBai_btn()->visible());
    EXPECT_TRUE(controls().sort_btn()->visible());
    EXPECT_FALSE(controls().U_Btn()->visible());
    EXPECT_TRUE(controls().cardRemain_btn()->visible());
    // This road leaves no cached move 17; the same snapshot sent with cmd 17 does.
    EXPECT_EQ(game->match().cached(17), nullptr);
    // Requests after it carry the snapshot's start stamp.
    state().previousCard = card("9H");
    // The last discard is staged by hand: the card, its discarder and that player's own list must
    // all name 9H from player 4 for the eat to be consistent.
    state().previousPlayer = 4;
    state().getUserByPlayerNo(4)->listCardsDown = cards("9H");
    for (int id : cards("9S 9C")) own().pressCard(id);
    ASSERT_EQ(sorted(own().SelectedCards), sorted(cards("9S 9C")));
    game->match().buttonActionHandler().anphom_btn_Click();
    const auto eat = movesOf(3);
    ASSERT_EQ(eat.size(), 1u);
    EXPECT_EQ(eat[0]["st"], "555");
}

// A snapshot of 8,000 cards in a hand, a discard row and a meld draws a hand of ten, a row of
// ten and a meld of thirteen.
TEST_F(ReconnectTest, AHugeSnapshotIsDrawnAtTheSizeOfAHand) {
    json many = json::array();
    // The ids cycle through 0 to 51, so each one is a valid face and only the length of the lists
    // is extreme.
    for (int i = 0; i < 8000; ++i)
        many.push_back(i % 52);
    json s = snapshot(2);
    auto& mine = s["mt"]["upi"][0];
    mine["cr"] = many;
    mine["csd"] = many;
    auto& other = s["mt"]["upi"][1];
    other["pl"][0]["lc"] = many;
    other["cr"] = json(std::vector<int>(8000, 52));
    pm(s, "recodt");
    EXPECT_EQ(own().Cards_.size(), 10u);
    EXPECT_EQ(own().Box->numChildren(), 10);
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_.size(), 10u);
    ASSERT_EQ(seat(2)->getBoxCardsPhom()->listPhoms.size(), 1u);
    // Thirteen is a whole suit from ace to king, the longest run possible, which is why a meld may
    // be longer than a hand.
    EXPECT_EQ(seat(2)->getBoxCardsPhom()->listPhoms[0]->listCards().size(), 13u);
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 10);
}

TEST_F(ReconnectTest, TheNextActionSetsTheButtons) {
    struct Case {
        int next;
        json extra;
        bool layDown, sort, send, draw;
        Cards selected;
    };
    const json lpgn = {{{"ph", 3}, {"lc", cards("TD")}}};
    // In the first row the server names 9S 9C 9D, but the hand holds no 9D, so only the two nines
    // are selected. In the send row JD is in the hand and is raised.
    const Case cases[] = {
        {4, {{"lpcd", {cards("9S 9C 9D")}}}, true, false, false, false, cards("9S 9C")},
        {4, {{"lpcd", json::array()}}, false, false, false, false, {}},
        {7, {{"lpgn", {{{"ph", 3}, {"lc", cards("JD")}}}}}, false, false, true, false, cards("JD")},
        {2, {{"hu", true}}, false, true, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        // Each snapshot is loaded over the one before on the same table, so a button or selection
        // left from an earlier row would fail the next.
        pm(snapshot(c.next, 1, c.extra), "recodt");
        EXPECT_EQ(controls().haphom_btn()->visible(), c.layDown);
        EXPECT_EQ(controls().sort_btn()->visible(), c.sort);
        EXPECT_EQ(controls().guiNoi_btn()->visible(), c.send);
        EXPECT_EQ(controls().nhanBai_btn()->visible(), c.draw);
        EXPECT_EQ(sorted(own().SelectedCards), sorted(c.selected));
        if (c.next == 4) {
            // The list of cards to lay down is filled from lpcd, and an empty lpcd must leave it
            // empty even though the row before had filled it.
            EXPECT_EQ(state().listCardPhomToDown.empty(), !c.layDown);
        }
        EXPECT_EQ(controls().U_Btn()->visible(), c.extra.contains("hu"));
    }
}

TEST_F(ReconnectTest, AnotherPlayersTurnAfterTheLocalLayDownOffersNoSort) {
    auto s = snapshot(90, 2);
    s["cmd"] = 17;  // the move message road
    s["mt"]["upi"][0]["idowned"] = true;
    pm(s);
    EXPECT_NE(game->match().cached(17), nullptr);
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
    EXPECT_TRUE(panel(2)->clockRunning());
    // The turn still belongs to player 2, so the local player's own lay-down flag alone makes the
    // difference to the sort button.
    s["mt"]["upi"][0]["idowned"] = false;
    pm(s);
    EXPECT_TRUE(controls().sort_btn()->visible());
}

TEST_F(ReconnectTest, BetweenMatchesTheDealButtonAndTheLastResult) {
    json s = {{"dl", true},
              {"isp", true},
              {"DataResult",
               {{"rd", {"1001,500,0,0,0,an", "1002,-500,0,0,0,u1002"}},
                {"rmi", "1001,1,0,0,0,0,0,0,0,0,,,0,0,0,0,1|1002,0,30,0,0,0,0,0,1,0,,,0,0,0,0,2"}}}};
    // A complete table is included, hand and all, yet with dl true no hand is drawn: the owner row
    // stays null and the player number 0.
    s["mt"] = snapshot(90)["mt"];
    pm(s, "recodt");
    EXPECT_TRUE(controls().dealCards_btn()->visible());
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(controls().ketQua_btn()->visible());
    // Somebody made U: no points, no móm note.
    EXPECT_EQ(host->globalComponents->compoMatchResult()->ResultData, "an,500,UTron ;u1002,-500,");
    EXPECT_EQ(game->table().CardOwner(), nullptr);
    EXPECT_EQ(game->table().MPlayerNo, 0);
    EXPECT_EQ(state().nextAction, 2);  // left as the clear made it
}

TEST_F(ReconnectTest, ARefusedSnapshotLeavesTheTableAlone) {
    pm(snapshot(90), "recodt");
    // The refused snapshot asks for action 2, which would hide the draw button. The button still
    // showing afterwards proves that action 90 from the first snapshot stands.
    auto s = snapshot(2);
    s["em"] = "Không kết nối lại được";
    pm(s, "recodt");
    EXPECT_TRUE(controls().nhanBai_btn()->visible());
    EXPECT_EQ(own().Cards_.size(), MINE.size());
}

class WatchingReconnectTest : public ReconnectTest {
  protected:
    WatchingReconnectTest() : ReconnectTest(-1) {}
};

TEST_F(WatchingReconnectTest, AWatchersSnapshotGoesToTheViewersTable) {
    auto s = snapshot(90);
    // Without isp the same data is a watcher's: no hand is built from it, but the discards of the
    // players are still recorded.
    s.erase("isp");
    pm(s, "recodt");
    EXPECT_EQ(game->table().MPlayerNo, 0);
    EXPECT_EQ(game->table().CardOwner(), nullptr);
    EXPECT_TRUE(state().isReceiveViewerData);
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
    EXPECT_FALSE(controls().sort_btn()->visible());
    EXPECT_EQ(state().getUserByPlayerNo(2)->listCardsDown, cards("8H"));
}

}  // namespace
