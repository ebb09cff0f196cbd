// A match at the table as the local player sees it, through the host and the loopback server.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/TableLayout.h"
#include "host/seat/CompoClock.h"
#include "support/LayoutCheck.h"

namespace {

using namespace tlmntest;
using tlmn::Cards;
using C = tlmn::TLMNConstants;

const Cards HAND = cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S");

class MatchTest : public TableFixture {};

TEST_F(MatchTest, DealSortsTheHandAndStartsTheLeadersClock) {
    pm({{"cmd", 102}});
    pm(deal(HAND, 1, 0));
    // The stake leaves every seat once, at the deal.
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(panel(p)->NoPlayer() == p);
    EXPECT_TRUE(table().compoChiaBai()->visible());
    EXPECT_EQ(hand().cards(), HAND);  // in the server's order, hidden until dealt
    EXPECT_FALSE(hand().getCardMC(HAND[12])->visible());
    // The leader of the board's first match must open with the 3 of spades.
    EXPECT_TRUE(gui().mainBoard.getUserByPlayerNo(1)->isFirstPlay);
    loop.advance(2500);
    EXPECT_FALSE(table().compoChiaBai()->visible());
    EXPECT_TRUE(hand().getCardMC(HAND[12])->visible());
    Cards desc = HAND;
    std::sort(desc.rbegin(), desc.rend());
    EXPECT_EQ(hand().cards(), desc);
    for (size_t i = 0; i < desc.size(); ++i)
        EXPECT_DOUBLE_EQ(hand().getCardMC(desc[i])->x(), 93.0 * static_cast<double>(i));
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_FALSE(panel(2)->clockRunning());
    // Three face-down cards at most on every other seat.
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(seat(p)->getBoxCards()->cards(), Cards(3, 53));
    EXPECT_EQ(gui().dealEnds(), 1);
    loop.advance(5000);
    EXPECT_EQ(gui().dealEnds(), 1);
}

TEST_F(MatchTest, DealPathWalksTheSeatsFromTheBottomClockwise) {
    pm(deal(HAND, 3));
    const auto path = gui().dealPath(3);
    std::vector<std::string> seats;
    std::string piece;
    for (std::istringstream in(path); std::getline(in, piece, '|');) seats.push_back(piece.substr(piece.rfind(',') + 1));
    EXPECT_EQ(seats, (std::vector<std::string>{"1", "4", "3", "2"}));
    // The own seat's cards land where the hand then shows them, at the size it shows them.
    std::vector<double> f;
    std::istringstream own(path.substr(0, path.find('|')));
    for (std::string field; std::getline(own, field, ',');) f.push_back(std::stod(field));
    ASSERT_EQ(f.size(), 9u);
    loop.advance(2500);
    const auto dealt = hand().cards();
    for (size_t k : {size_t{0}, dealt.size() - 1}) {
        const auto box = support::LayoutCheck::shownBox(*hand().getCardMC(dealt[k]));
        EXPECT_NEAR(box.x, f[0] + (static_cast<double>(k) - 1) * f[6], 0.5) << k;
        EXPECT_NEAR(box.y, f[1], 0.5) << k;
        EXPECT_NEAR(box.width, 67.95 * f[4], 0.5) << k;
        EXPECT_NEAR(box.height, 90 * f[5], 0.5) << k;
    }
    // A seat without its panel writes no segment; the others keep their order.
    table().removeChild(panel(4));
    EXPECT_EQ(gui().dealPath(3).find(",4|"), std::string::npos);
}

TEST_F(MatchTest, PlayPassAndTheTablePile) {
    dealt(HAND);
    // A tap raises a card; Play goes beside it and the move reaches the server at once.
    tapCard(card("3S"));
    EXPECT_DOUBLE_EQ(hand().getCardMC(card("3S"))->y(), -17);
    EXPECT_TRUE(table().cancel_btn()->visible());
    ASSERT_TRUE(table().play_btn()->visible());
    click(*table().play_btn());
    auto sent = waitMoves(1);
    EXPECT_EQ(sent[0].dump(), R"({"c":[0],"cmd":2,"pn":1,"st":"1700000000123"})");
    EXPECT_TRUE(onTable(card("3S")));
    EXPECT_EQ(hand().cards().size(), 12u);
    EXPECT_TRUE(gui().hasPendingPlay());
    pm({{"cmd", 2}, {"pn", 1}, {"lc", {card("3S")}}});
    EXPECT_FALSE(gui().hasPendingPlay());
    EXPECT_EQ(gui().previousCardsDown, Cards{card("3S")});
    pm({{"cmd", 10}, {"pn", 2}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    EXPECT_TRUE(panel(2)->clockRunning());
    EXPECT_FALSE(panel(1)->clockRunning());
    // Another player's set lands on the table; the one before goes into the pile.
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("5S")}});
    EXPECT_EQ(gui().listCardsThrew, Cards{card("3S")});
    EXPECT_EQ(table().soundsPlayed.back(), C::DOWN_CARD_1);
    pm({{"cmd", 10}, {"pn", 3}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    pm({{"cmd", 3}, {"pn", 3}, {"ier", false}, {"np", 4}});
    EXPECT_EQ(chat(3), "Bỏ lượt");
    EXPECT_FALSE(seat(3)->checkInRound());
    pm({{"cmd", 10}, {"pn", 4}, {"ier", false}, {"iir", true}, {"li", {1, 2, 4}}});
    pm({{"cmd", 2}, {"pn", 4}, {"lc", cards("6S")}});
    // The pile holds one set: the 3 left the table.
    EXPECT_FALSE(onTable(card("3S")));
    EXPECT_EQ(gui().listCardsThrew, cards("5S"));
    pm({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}, {"li", {1, 2, 4}}});
    EXPECT_TRUE(table().pass_btn()->visible());
    EXPECT_DOUBLE_EQ(table().pass_btn()->x(), tlmn::layout::PASS.x);
    loop.advance(800);
    EXPECT_EQ(table().soundsPlayed.back(), C::TOI_LUOT);
    click(*table().pass_btn());
    sent = waitMoves(2);
    EXPECT_EQ(sent[1].dump(), R"({"cmd":3,"pn":1,"st":"1700000000123"})");
    EXPECT_FALSE(table().pass_btn()->visible());
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(1)->isInRound);
    // The next seat in the round shows its clock before the server names it.
    EXPECT_TRUE(panel(2)->clock_mc->visible());
    pm({{"cmd", 3}, {"pn", 1}, {"ier", false}, {"np", 2}});
    // After the own pass the table is silent for the local player until the round ends.
    const size_t heard = table().soundsPlayed.size();
    pm({{"cmd", 10}, {"pn", 2}, {"ier", false}, {"iir", true}, {"li", {2, 4}}});
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("7C")}});
    EXPECT_EQ(table().soundsPlayed.size(), heard);
    pm({{"cmd", 3}, {"pn", 4}, {"ier", true}, {"np", 2}});
    EXPECT_TRUE(gui().mainBoard.currentCards.empty());
    EXPECT_TRUE(gui().listCardsThrew.empty());
    EXPECT_FALSE(hand().isPassPlay);
}

TEST_F(MatchTest, TheLocalCheckRefusesBeforeAnythingIsSent) {
    dealt(HAND, 1, 0);
    gui().mainBoard.getUserByPlayerNo(1)->cardFirstPlay = card("3S");
    // A pair that is no pair.
    tapCard(card("4C"));
    click(*table().play_btn());
    EXPECT_TRUE(moves().empty());
    EXPECT_TRUE(hand().selectedCards.empty());
    // A valid single without the 3 of spades shows where the first play must start.
    EXPECT_NE(hand().getCardMC(card("3S"))->getChildByName("CardMustDown_mc"), nullptr);
    EXPECT_EQ(hand().cards().size(), 13u);
}

TEST_F(MatchTest, ARefusedPlayGoesBackAndTheSetToBeatShowsAgain) {
    dealt(HAND, 2);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("4S")}});
    pm({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    tapCard(card("5D"));
    click(*table().play_btn());
    waitMoves(1);
    EXPECT_TRUE(onTable(card("5D")));
    EXPECT_EQ(gui().listCardsThrew, cards("4S"));
    EXPECT_FALSE(panel(1)->clockRunning());
    pm({{"cmd", 2}, {"pn", 1}, {"lc", cards("5D")}, {"em", "Bài không hợp lệ"}, {"ec", "12"}});
    EXPECT_FALSE(onTable(card("5D")));
    EXPECT_TRUE(hand().hasTheseCards(cards("5D")));
    EXPECT_TRUE(hand().getCardMC(card("5D"))->visible());
    EXPECT_EQ(hand().cards().size(), 13u);
    // The 4 is the set to beat again, on the table rather than in the pile.
    EXPECT_TRUE(onTable(card("4S")));
    EXPECT_TRUE(gui().listCardsThrew.empty());
    EXPECT_EQ(gui().mainBoard.currentCards, cards("4S"));
    EXPECT_TRUE(table().pass_btn()->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_FALSE(gui().hasPendingPlay());
}

// A refusal brings back the play under way, once, and nothing else: not another player's set,
// not a card the player never had.
TEST_F(MatchTest, ARefusalMovesOnlyThePlayUnderWay) {
    dealt(HAND, 2);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("4S")}});
    // No play under way: the set on the table stays there.
    for (const json& lc : {json(cards("4S")), json::array()}) {
        pm({{"cmd", 2}, {"pn", 1}, {"lc", lc}, {"ec", "12"}});
        EXPECT_TRUE(onTable(card("4S")));
        EXPECT_FALSE(hand().hasTheseCards(cards("4S")));
        EXPECT_EQ(hand().cards().size(), 13u);
        EXPECT_EQ(gui().mainBoard.currentCards, cards("4S"));
    }
    pm({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    tapCard(card("5D"));
    click(*table().play_btn());
    waitMoves(1);
    // A refusal that leaves the play out, naming a card never the player's, changes nothing.
    pm({{"cmd", 2}, {"pn", 1}, {"lc", cards("3C")}, {"em", "Bài không hợp lệ"}});
    EXPECT_TRUE(onTable(card("5D")));
    EXPECT_FALSE(hand().hasTheseCards(cards("3C")));
    EXPECT_EQ(hand().cards().size(), 12u);
    EXPECT_TRUE(gui().hasPendingPlay());
    // The refusal of the play and of a card beside it (the 2 of hearts, never the player's)
    // brings back the play alone; a second one finds nothing to bring.
    for (int i = 0; i < 2; ++i) {
        pm({{"cmd", 2}, {"pn", 1}, {"lc", cards("5D 2H")}, {"em", "Bài không hợp lệ"}});
        EXPECT_TRUE(hand().hasTheseCards(cards("5D"))) << i;
        EXPECT_FALSE(hand().hasTheseCards(cards("2H"))) << i;
        EXPECT_EQ(hand().cards().size(), 13u) << i;
        EXPECT_FALSE(onTable(card("5D"))) << i;
        EXPECT_FALSE(onTable(card("2H"))) << i;
        EXPECT_FALSE(gui().hasPendingPlay()) << i;
        EXPECT_TRUE(onTable(card("4S"))) << i;
        EXPECT_TRUE(panel(1)->clockRunning()) << i;
    }
}

// Numbers past the range of an int name no player and no command: read as ints they would wrap
// onto small ones (2^32 + 2 onto 2).
TEST_F(MatchTest, NumbersPastTheIntRangeNameNobody) {
    dealt(HAND);
    pm({{"cmd", 10}, {"pn", 4294967298}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    EXPECT_NE(gui().mainBoard.currentPlayer, 2);
    EXPECT_FALSE(panel(2)->clockRunning());
    pm({{"cmd", 2}, {"pn", 4294967299}, {"lc", cards("4S")}});
    EXPECT_FALSE(onTable(card("4S")));
    pm({{"cmd", 4294967298}, {"pn", 3}, {"lc", cards("5S")}});
    EXPECT_FALSE(onTable(card("5S")));
}

TEST_F(MatchTest, APendingPlayIsUndoneWhenTheConnectionDrops) {
    dealt(HAND, 2);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("4S")}});
    pm({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    tapCard(card("6H"));
    click(*table().play_btn());
    waitMoves(1);
    ASSERT_TRUE(gui().hasPendingPlay());
    auto& client = sorv::SorvClient::getInstance();
    server.close(0);
    ASSERT_TRUE(loop.runUntil([&] { return !client.isConnected(server.socketKey()); }, 5000));
    EXPECT_FALSE(gui().hasPendingPlay());
    EXPECT_FALSE(onTable(card("6H")));
    EXPECT_TRUE(hand().hasTheseCards(cards("6H")));
    EXPECT_TRUE(onTable(card("4S")));
    // Played while the connection is down: nothing goes out and the card stays in the hand.
    tapCard(card("7S"));
    click(*table().play_btn());
    EXPECT_TRUE(hand().hasTheseCards(cards("7S")));
    EXPECT_FALSE(onTable(card("7S")));
    EXPECT_FALSE(gui().hasPendingPlay());
    // A pass that cannot go out leaves the turn with the local player.
    ASSERT_TRUE(table().pass_btn()->visible());
    click(*table().pass_btn());
    EXPECT_TRUE(table().pass_btn()->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_TRUE(gui().mainBoard.getUserByPlayerNo(1)->isInRound);
    EXPECT_EQ(moves().size(), 1u);
}

TEST_F(MatchTest, OneEndOfDealWhenAFinishStopsTheAnimation) {
    pm(deal(HAND, 1, 1, true));
    loop.advance(300);
    pm({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 3}, {"lc", json::array()}});
    EXPECT_FALSE(table().compoChiaBai()->visible());
    loop.advance(2000);
    EXPECT_EQ(gui().dealEnds(), 0);
    loop.advance(3000);  // 5000 ms after the deal
    EXPECT_EQ(gui().dealEnds(), 1);
    EXPECT_TRUE(hand().getCardMC(HAND[12])->visible());
    EXPECT_TRUE(panel(1)->clockRunning());
    const auto sent = waitMoves(1);
    loop.advance(6000);
    EXPECT_EQ(gui().dealEnds(), 1);
    EXPECT_EQ(moves().size(), 1u);
    EXPECT_EQ(sent[0].dump(), R"({"cmd":1})");
}

TEST_F(MatchTest, UnknownCommandsAreOnlyLogged) {
    dealt(HAND);
    for (int cmd : {9, 999}) pm({{"cmd", cmd}});
    pm(json::array());
    EXPECT_EQ(hand().cards().size(), 13u);
}

}  // namespace
