// The turn flow: a table of next-action codes for the local player and for another, with and
// without the bao lock, bỏ ù and a room of type 1; selections through the rule gates; each
// button's request, sent once; the draw button; the clock of the turn.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/shared/table/TurnPrompt.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/text/TextField.h"

namespace {

using namespace chantest;
using Bar = danhchan::ActionButtonsController;

class TurnFlowTest : public TableFixture {
  protected:
    TurnFlowTest() { start("1,2,3,", 3); }
    void start(const std::string& rules, int roomType) {
        room->setVariables(vars({{"rules", rules}, {"rti", roomType}}));
        play().clearForStartMatch();
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
        play().initBoxCardOwner();
        play().CardOwner->AddCards({0, 1, 3, 9, 36, 40, 68});
        play().CardOwner->SortManually();
        play().CardOwner->Defragment();
        for (int id : play().CardOwner->Cards) play().CardOwner->GetCard(id)->setVisible(true);
    }
    Bar& bar() { return *table().actionButtonsBaiXoe(); }
    // The five move buttons shown: Chíu, Ăn, Đánh, Dưới, Trả cửa as letters.
    std::string shown() {
        std::string out;
        const char* letters = "CADWT";
        for (int i = 0; i < 5; ++i)
            if (bar().isOn(i)) out += letters[i];
        return out;
    }
    std::string notice() {
        auto n = table().getChildByName<runtime::TextField>("TextNotice");
        return n && n->alpha() > 0 ? n->text() : "";
    }
    void select(int id) {
        play().mainBoard.currentPlayer = 1;
        play().CardOwner->SelectCard(play().CardOwner->GetCard(id));
    }
};

struct Turn {
    int code;
    bool mine;
    const char* buttons;
    bool draw, duoi, chiu;
    const char* notice;
    bool clock;
};

TEST_F(TurnFlowTest, EachNextActionSetsButtonsFlagsNoticeAndClock) {
    const std::string canChiu = "Bạn có thể chíu";
    for (const auto& t : {Turn{90, true, "", true, false, false, "", true},
                          Turn{92, true, "W", false, true, false, "", true},
                          Turn{2, true, "", false, false, false, "", true},
                          Turn{94, true, "C", false, false, true, "Bạn có thể chíu", true},
                          Turn{89, true, "CW", false, true, true, "Bạn có thể chíu", true},
                          Turn{88, true, "C", true, false, true, "Bạn có thể chíu", true},
                          Turn{6, true, "", false, false, false, "", true},
                          Turn{77, true, "", false, false, false, "", true},
                          Turn{92, false, "", false, false, false, "", true},
                          Turn{94, false, "", false, false, false, "", false}}) {
        play().ShowPlayingNotice("");
        play().mainBoard.setCurrentAction(2);
        const int next = t.mine ? 1 : 3;
        play().processNextAction(next, t.code, 15);
        const std::string what = std::to_string(t.code) + (t.mine ? " mine" : " other");
        EXPECT_EQ(shown(), t.buttons) << what;
        EXPECT_EQ(table().BocNoc_mc()->enableBocnoc(), t.draw) << what;
        EXPECT_EQ(play().isCanDuoi, t.duoi) << what;
        EXPECT_EQ(play().isCanChiu, t.chiu) << what;
        EXPECT_EQ(notice(), t.notice) << what;
        EXPECT_EQ(play().mainBoard.currentPlayer, next) << what;
        // Another player's turn and an unknown code leave the local code as it was.
        const bool known = t.mine && t.code != 77;
        EXPECT_EQ(play().mainBoard.currentAction(), known ? t.code : 2) << what;
        EXPECT_EQ(panel(next)->clockRunning(), t.clock) << what;
        for (int p = 1; p <= 4; ++p) {
            if (p != next) {
                EXPECT_FALSE(panel(p)->clockRunning()) << what << " seat " << p;
            }
        }
    }
}

TEST_F(TurnFlowTest, TheBaoLockKeepsTheOfferedChiuButNotTheOthers) {
    play().isBao = true;
    for (const auto& [code, chiu] : {std::pair{94, true}, std::pair{89, true}, std::pair{88, false}}) {
        play().processNextAction(1, code);
        EXPECT_EQ(bar().isOn(Bar::CHIU), chiu) << code;
        EXPECT_NE(bar().uLook(), 2) << code;
    }
}

TEST_F(TurnFlowTest, TheUButtonByRuleAndRoomType) {
    // Bỏ ù in a room of type 3: coloured on the own turn of 90.
    play().processNextAction(1, 90);
    EXPECT_EQ(bar().uLook(), 2);
    // Without bỏ ù it turns grey at the end of the arranging and stays so.
    start("1,3,", 3);
    play().showHetLuotXepBai(false);
    EXPECT_EQ(bar().uLook(), 1);
    play().enableButtonU(true);
    EXPECT_EQ(bar().uLook(), 1);
    // In a room of type 1 there is no Ù at all.
    start("1,2,3,", 1);
    play().showHetLuotXepBai(false);
    play().processNextAction(1, 90);
    EXPECT_EQ(bar().uLook(), 0);
}

TEST_F(TurnFlowTest, ASelectionGoesThroughTheGates) {
    // A discard: card 0 is free; after the hand's owner let card 1 go (its chắn), it is refused.
    play().processNextAction(1, 2);
    select(0);
    EXPECT_EQ(shown(), "D");
    play().mainBoard.getUserByPlayerNo(1)->ListCardsCantDown.push_back(9);
    select(9);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(notice(), "Không được đánh quân này");
    play().CardOwner->UnSelectCard();
    EXPECT_EQ(shown(), "");
    // Eating: the card in play is 2 (a chắn of 0); 40 makes neither pair.
    play().mainBoard.previousCard = 2;
    play().processNextAction(1, 90);
    select(0);
    EXPECT_EQ(shown(), "A");
    select(40);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(notice(), "Quân này không ăn được quân trên bàn");
    // In state 94 a selection hides only the discard button.
    play().processNextAction(1, 94);
    select(0);
    EXPECT_EQ(shown(), "C");
}

// A refused card always says why, also where the configuration has no text for the check's
// notice: a discard, an eat and a give-back.
TEST_F(TurnFlowTest, ARefusedSelectionNamesItsReasonWithoutAConfiguredText) {
    game->setGameConfig(json::object());
    play().mainBoard.getUserByPlayerNo(1)->ListCardsCantDown.push_back(9);
    play().mainBoard.previousCard = 2;
    struct Case {
        int action, card;
        const char* reason;
    };
    for (const auto& c : {Case{2, 9, "Không được đánh quân này"},
                          Case{90, 40, "Quân này không ăn được quân trên bàn"},
                          Case{6, 9, "Không được trả cửa quân này"}}) {
        play().processNextAction(1, c.action);
        select(c.card);
        EXPECT_EQ(shown(), "") << c.action;
        EXPECT_EQ(notice(), c.reason) << c.action;
    }
}

TEST_F(TurnFlowTest, TheOwnClockRunningOutPutsTheRaisedCardDownAndSaysSo) {
    play().processNextAction(1, 2);
    auto card = play().CardOwner->GetCard(0);
    const runtime::Point down{card->x(), card->y()};
    // Pressed where it shows under the others: its name.
    pointer.tap(*card->fanName());
    ASSERT_TRUE(card->isSelected);
    ASSERT_NE(card->y(), down.y);
    ASSERT_EQ(shown(), "D");
    kit::TimeOverEvent own(kit::TimeOverEvent::TIME_OUT, json{{"playerNo", 1}});
    game->dispatchEvent(own);
    EXPECT_FALSE(card->isSelected);
    EXPECT_NEAR(card->x(), down.x, 1e-9);
    EXPECT_NEAR(card->y(), down.y, 1e-9);
    EXPECT_FALSE(play().CardOwner->selectedCard);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(table().turnPrompt().shown(), "Hết thời gian, bàn đã đi thay bạn.");
}

TEST_F(TurnFlowTest, EachPressSendsItsRequestOnce) {
    auto tap = [&](const std::shared_ptr<runtime::SimpleButton>& b) {
        ASSERT_TRUE(b->visible());
        pointer.tap(*b);
        pointer.tap(*b);
    };
    play().processNextAction(1, 2);
    select(0);
    tap(bar().baiXoeButtons->btnDanh);
    ASSERT_EQ(movesOf(2).size(), 1u);
    EXPECT_EQ(movesOf(2)[0], json({{"cmd", 2}, {"c", 0}}));
    play().mainBoard.previousCard = 2;
    play().mainBoard.previousPlayer = 4;
    play().processNextAction(1, 92);
    select(0);
    tap(bar().baiXoeButtons->btnAn);
    EXPECT_EQ(movesOf(3).size(), 1u);
    play().processNextAction(1, 92);
    tap(bar().baiXoeButtons->btnDuoi);
    ASSERT_EQ(movesOf(5).size(), 1u);
    EXPECT_EQ(movesOf(5)[0].value("c", -1), 2);
    // Chíu on 2: the hand holds the group's other three copies.
    play().processNextAction(1, 94);
    tap(bar().baiXoeButtons->btnChiu);
    ASSERT_EQ(movesOf(8).size(), 1u);
    // The draw button: two presses, one request.
    play().processNextAction(1, 90);
    auto& draw = *table().BocNoc_mc();
    draw.setVisible(true);
    pointer.tap(*draw.bocNoc_btn);
    pointer.tap(*draw.bocNoc_btn);
    EXPECT_EQ(movesOf(4).size(), 1u);
    // Ù: one press, one claim.
    play().processNextAction(1, 90);
    tap(bar().baiXoeButtons->btnU);
    EXPECT_EQ(movesOf(98).size(), 1u);
}

TEST_F(TurnFlowTest, AChiuPressWithoutTheCardsClearsTheSelectionAndSendsNothing) {
    play().mainBoard.previousCard = 20;
    play().processNextAction(1, 94);
    select(40);
    play().sendChiu();
    EXPECT_EQ(play().CardOwner->selectedCard, nullptr);
    EXPECT_TRUE(movesOf(8).empty());
}

TEST_F(TurnFlowTest, AStartOfMatchHidesTheMovesAndColoursTheU) {
    play().processNextAction(1, 89);
    room->setVariables(vars({{"rules", "1,2,3,"}, {"rti", 3}}));
    play().clearForStartMatch();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(play().isCanChiu);
    EXPECT_EQ(bar().uLook(), 2);
}

}  // namespace
