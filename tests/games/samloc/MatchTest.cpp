// The turns of a match as the server's messages drive them: plays, passes, the next turn, a
// leaver, sâm, chops and cóng heo.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/match/SamLocController.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/SoundController.h"
#include "host/session/GlobalComponents.h"
#include "host/social/CompoChat.h"
#include "host/api/StringUtils.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/text/TextField.h"

namespace {

using namespace samloctest;
using samloc::CardList;
using C = samloc::SamLocConstants;
using samloc::ButtonActionHandler;

const CardList HAND = cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c");

class MatchTest : public TableFixture {
  protected:
    const std::vector<int>& played() { return table().soundController().played(); }
    bool heard(int id) { return std::count(played().begin(), played().end(), id) > 0; }
    void play(int pn, const CardList& c, json extra = json::object()) {
        json m = {{"cmd", 2}, {"pn", pn}, {"lc", c}};
        m.update(extra);
        pm(m);
        loop.advance(400);
    }
};

TEST_F(MatchTest, TheDealGivesTheHandStrongestFirstAndAsksForSam) {
    pm(deal(HAND, 2));
    // Every card of the local player uncovers the next card of the hand.
    loop.advance(600);
    int shown = 0;
    for (int id : hand().cards()) shown += hand().getCardMC(id)->visible();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    loop.advance(1400);
    EXPECT_EQ(hand().cards(), cards("2d Kc Js 9h 8c 7d 6s 5c 4h 3s"));
    for (int id : hand().cards()) EXPECT_TRUE(hand().getCardMC(id)->visible());
    EXPECT_TRUE(controls().compoBaoSam()->visible());
    EXPECT_FALSE(controls().dealShowing());
    EXPECT_EQ(seat(3)->getBoxCards()->totalCard, 10);
    EXPECT_TRUE(seat(3)->numCardOnBox()->visible());
    EXPECT_EQ(match().startMatchTime, "1700000000123");
    EXPECT_TRUE(host->global->isPlaying());
}

TEST_F(MatchTest, AThreePlayerDealHasThreeRecordsFromTheBottomRound) {
    seatBoard(1, 4);
    host->gameScreen->userLeaveGame(1003, 3);
    json m = deal(HAND, 1, 1, false, 3);
    m["upi"] = json::array({{{"uid", 1001}, {"pn", 1}, {"pos", 1}},
                            {{"uid", 1002}, {"pn", 2}, {"pos", 2}},
                            {{"uid", 1004}, {"pn", 3}, {"pos", 4}}});
    pm(m);
    const auto path = match().dealPath(1);
    const auto records = host::StringUtils::split(path, '|');
    ASSERT_EQ(records.size(), 3u);
    std::vector<int> indexes;
    for (const auto& r : records) indexes.push_back(std::stoi(host::StringUtils::split(r, ',')[8]));
    EXPECT_EQ(indexes, (std::vector<int>{1, 4, 2}));
    // The local player's cards fly to the hand, twice as big.
    const auto mine = host::StringUtils::split(records[0], ',');
    EXPECT_EQ(mine[3], "1");
    EXPECT_EQ(mine[4], "2");
    EXPECT_EQ(mine[6], "30");
}

TEST_F(MatchTest, AnInstantWinAtTheDealAsksNothingAndShowsTheDeck) {
    pm(deal(HAND, 1, 1, true));
    loop.advance(2000);
    EXPECT_FALSE(controls().compoBaoSam()->visible());
    loop.advance(2100);
    EXPECT_TRUE(controls().dealShowing());
}

TEST_F(MatchTest, AViewerSeesTheDealButNoHand) {
    seatBoard(-1, 4);
    pm(deal({}, 1));
    loop.advance(2000);
    EXPECT_EQ(table().MPlayerNo, 0);
    EXPECT_EQ(table().getBoxCardOwner(), nullptr);
    EXPECT_FALSE(controls().compoBaoSam()->visible());
    EXPECT_EQ(seat(2)->getBoxCards()->totalCard, 10);
    EXPECT_FALSE(seat(2)->numCardOnBox()->visible());
}

TEST_F(MatchTest, PlaysAndTheHeap) {
    dealt(HAND, 2);
    turn(2);
    play(2, cards("4s"));
    EXPECT_TRUE(onTable(card("4s")));
    EXPECT_EQ(seat(2)->getBoxCards()->totalCard, 9);
    EXPECT_TRUE(heard(C::SOUND_DOWN_CARD2) || heard(C::SOUND_DOWN_CARD3));
    play(3, cards("8s"));
    EXPECT_EQ(tableCards().listCardsThrew, cards("4s"));
    // The same player twice: no heap.
    play(3, cards("9s"));
    EXPECT_TRUE(tableCards().listCardsThrew.empty());
    EXPECT_EQ(mainBoard().currentCards, cards("9s"));
    // The local player's play echoed while the hand lacks its cards: nothing moves, the rest
    // goes on.
    turn(1);
    play(1, cards("Qs"));
    EXPECT_EQ(hand().cards().size(), 10u);
    EXPECT_EQ(mainBoard().currentCards, cards("Qs"));
    EXPECT_EQ(tableCards().listCardsThrew, cards("9s"));
    // Echoed with cards the hand holds: they leave it.
    play(1, cards("Kc"));
    EXPECT_EQ(hand().cards().size(), 9u);
    EXPECT_TRUE(onTable(card("Kc")));
}

TEST_F(MatchTest, ChopsTheirSoundsAndTheirCoins) {
    dealt(HAND, 2);
    struct Case {
        const char* what;
        const char* table;
        const char* play;
        bool chop, tuQuyText;
    } cases[] = {
        {"a four on a 2", "2s", "9s 9c 9d 9h", true, true},
        {"two fours on 2s", "2s 2c", "10s 10c 10d 10h Qs Qc Qd Qh", true, false},
        {"a four on a four", "6s 6c 6d 6h", "Qs Qc Qd Qh", true, true},
        {"five on five", "3s 4s 5s 6c 7c", "4c 5h 6h 7h 8h", true, false},
        {"three on three", "3s 4s 5s", "6c 7h 8h", false, false},
    };
    for (const auto& c : cases) {
        table().soundController();
        mainBoard().currentCards = cards(c.table);
        const size_t before = played().size();
        play(3, cards(c.play));
        const std::vector<int> now(played().begin() + static_cast<long>(before), played().end());
        EXPECT_EQ(std::count(now.begin(), now.end(), C::SOUND_CHAT_DUNG_LAI) > 0, c.chop) << c.what;
        EXPECT_EQ(chat(3) == "Tứ quý!", c.tuQuyText) << c.what;
        if (auto p = panel(3); p && p->tooltipChat_mc) p->tooltipChat_mc->setVisible(false);
        loop.advance(2000);
    }
    // The coins of a chop go to the panels by seat.
    pm({{"cmd", 8}, {"cuter", 3}, {"cutee", 2}, {"cwi", 2000}, {"clo", -2000}});
    EXPECT_TRUE(panel(3)->main_movie->thang_mc->visible());
    EXPECT_TRUE(panel(2)->main_movie->thua_mc->visible());
}

TEST_F(MatchTest, PassesTurnsAndTheEndOfARound) {
    dealt(HAND, 2);
    turn(2);
    play(2, cards("4s"));
    turn(3);
    pm({{"cmd", 3}, {"pn", 3}, {"ier", false}});
    EXPECT_TRUE(heard(C::SOUND_BO_QUA));
    EXPECT_EQ(chat(3), "Bỏ lượt");
    // The next turn is the local player's: the pass button shows as a play lies there.
    turn(1);
    EXPECT_TRUE(controls().pass_btn()->visible());
    EXPECT_TRUE(heard(C::SOUND_TOI_LUOT));
    EXPECT_TRUE(panel(1)->clockRunning());
    // A next turn that ends the round empties the table's list, leaving the cards.
    turn(2, true);
    EXPECT_TRUE(mainBoard().currentCards.empty());
    EXPECT_TRUE(onTable(card("4s")));
    // A pass that ends the round takes them off.
    play(2, cards("8s"));
    pm({{"cmd", 3}, {"pn", 4}, {"ier", true}});
    EXPECT_FALSE(onTable(card("8s")));
    EXPECT_TRUE(tableCards().listCardsThrew.empty());
    // The leader of a round has no pass button.
    turn(1, true);
    EXPECT_FALSE(controls().pass_btn()->visible());
}

TEST_F(MatchTest, TheOwnTurnShowsThePlayButtonBeforeACardIsPicked) {
    dealt(HAND, 1);
    const auto& button = controls().play_btn();
    const auto notices = host->globalComponents->compoChat()->entries().size();
    // The free lead: the line says so, the button shows at once, dimmed, and a press does
    // nothing.
    turn(1);
    EXPECT_EQ(prompt().shown(), ButtonActionHandler::LEAD_PROMPT);
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(playOffered());
    EXPECT_DOUBLE_EQ(button->alpha(), samloc::DisplayController::UNPLAYABLE_ALPHA);
    click(*button);
    EXPECT_EQ(host->globalComponents->compoChat()->entries().size(), notices);
    pointer.tap(on(card("3s")));
    EXPECT_TRUE(playOffered());
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    pointer.tap(on(card("3s")));
    EXPECT_TRUE(button->visible() && !playOffered());
    pointer.tap(on(card("3s")));
    click(*button);
    const auto sent = waitMoves(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["c"], json(cards("3s")));
    EXPECT_FALSE(button->visible());
    play(1, cards("3s"));
    turn(2);
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(prompt().shown(), "");
    // A single picked against a pair: the turn asks for more, or a pass.
    play(2, cards("5s 5h"));
    pointer.tap(on(card("Js")));
    turn(1);
    EXPECT_EQ(prompt().shown(), ButtonActionHandler::ANSWER_PROMPT);
    EXPECT_FALSE(playOffered());
    // The round ends with the own lead: the single is judged against the free table.
    turn(1, true);
    EXPECT_EQ(prompt().shown(), ButtonActionHandler::LEAD_PROMPT);
    EXPECT_TRUE(playOffered());
}

// The server plays or passes for a player whose clock ran out: the line says so for a while,
// also into the next player's turn; a player who moved in time is told nothing.
TEST_F(MatchTest, ATurnThatRunsOutSaysSo) {
    dealt(HAND, 1);
    const double turnMs = host->global->betTime * 1000.0;
    struct Case {
        const char* what;
        bool ranOut;
        bool pass;
    } cases[] = {{"a lead played for him", true, false},
                 {"an answer passed for him", true, true},
                 {"a play in time", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.pass) play(2, cards("2s"));
        turn(1, !c.pass);
        loop.advance(c.ranOut ? turnMs + 10 : turnMs - 1000);
        const int lowest = hand().cards().back();
        if (c.pass)
            pm({{"cmd", 3}, {"pn", 1}, {"ier", false}});
        else
            play(1, {lowest});
        turn(2);
        EXPECT_EQ(prompt().shown(), c.ranOut ? games::TurnPrompt::TIME_RAN_OUT : "");
        loop.advance(games::TurnPrompt::TELL_MS + 10);
        EXPECT_EQ(prompt().shown(), "");
    }
}

TEST_F(MatchTest, ALeaverOnTurnMovesTheClock) {
    dealt(HAND, 2);
    turn(2);
    pm({{"cmd", 4}, {"pn", 2}, {"np", 3}, {"ier", false}, {"iir", true}});
    EXPECT_EQ(mainBoard().currentPlayer, 3);
    EXPECT_TRUE(panel(3)->clockRunning());
    // Off turn: the clock stays.
    pm({{"cmd", 4}, {"pn", 4}, {"np", 3}, {"ier", false}, {"iir", true}});
    EXPECT_TRUE(panel(3)->clockRunning());
    EXPECT_EQ(mainBoard().previousPlayer, 4);
}

TEST_F(MatchTest, SamAndItsRefusal) {
    dealt(HAND, 2);
    click(*controls().compoBaoSam()->sam_btn());
    pm({{"cmd", 11}, {"pn", 3}, {"em", "Đã có người báo <b>Sâm</b>"}});
    EXPECT_EQ(mainBoard().samUserNo, -1);
    auto notify = host->globalComponents->compoNotify();
    EXPECT_TRUE(notify->visible());
    auto text = notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Đã có người báo <b>Sâm</b>");  // shown as typed, not as markup
    pm({{"cmd", 11}, {"pn", 3}});
    EXPECT_EQ(mainBoard().samUserNo, 3);
    EXPECT_TRUE(seat(3)->effectShown("HieuUngSam_mc"));
    EXPECT_FALSE(controls().TimerSam()->visible());
    // With a sâm declared nobody's last card shows the báo mark.
    turn(2);
    play(2, cards("4s"), {{"ib", true}});
    EXPECT_FALSE(seat(2)->effectShown("Bao_mc"));
}

TEST_F(MatchTest, BaoAndCongHeo) {
    dealt(HAND, 2);
    turn(2);
    play(2, cards("4s"), {{"ib", true}});
    EXPECT_TRUE(seat(2)->effectShown("Bao_mc"));
    // After cóng heo the selection no longer moves the play button.
    turn(1);
    pm({{"cmd", 13}});
    EXPECT_TRUE(mainBoard().getUserByPlayerNo(1)->isChetUng);
    pointer.tap(on(card("Js")));
    EXPECT_FALSE(playOffered());
}

TEST_F(MatchTest, ARefusedPlayIsToldAndOfferedAgain) {
    dealt(HAND, 1);
    turn(1);
    pointer.tap(on(card("Js")));
    click(*controls().play_btn());
    ASSERT_EQ(waitMoves(1).size(), 1u);
    EXPECT_FALSE(controls().play_btn()->visible());
    play(1, cards("Js"), {{"em", "Chưa tới lượt <i>bạn</i>"}, {"ec", "1"}});
    // The table is as it was; the player is told and may play again.
    EXPECT_FALSE(onTable(card("Js")));
    EXPECT_TRUE(mainBoard().currentCards.empty());
    EXPECT_EQ(hand().cards().size(), 10u);
    const auto& lines = host->globalComponents->compoChat()->entries();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "Chưa tới lượt &lt;i&gt;bạn&lt;/i&gt;");
    EXPECT_TRUE(playOffered());
    // Only a code: the configured text.
    play(1, cards("Js"), {{"ec", "2"}});
    EXPECT_EQ(host->globalComponents->compoChat()->entries().back().text, "Bài không hợp lệ");
}

TEST_F(MatchTest, CommandsWithoutAHandlerChangeNothing) {
    dealt(HAND, 2);
    const auto before = mainBoard().currentPlayer;
    for (int cmd : {1, 9, 12, 999}) pm({{"cmd", cmd}, {"pn", 3}, {"lc", cards("4s")}});
    pm({{"pn", 3}});
    EXPECT_EQ(mainBoard().currentPlayer, before);
    EXPECT_FALSE(onTable(card("4s")));
    // A second message of a command reuses its handler.
    turn(2);
    auto* first = match().listHandler.cached(10);
    turn(3);
    EXPECT_EQ(match().listHandler.cached(10), first);
}

}  // namespace
