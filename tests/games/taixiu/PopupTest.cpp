// From a tap on the board to the bet popup, the popup's amounts and confirm, and the panels of
// the history and the room's users.
#include "TaiXiuFixture.h"
#include "games/taixiu/view/Panels.h"
#include "runtime/display/ClipLibrary.h"

namespace {

using namespace taixiutest;

class TaiXiuPopup : public TableFixture {
  protected:
    explicit TaiXiuPopup(const std::string& boardName = "Ban default 1", double gold = 5000000,
                         json vars = json::object())
        : TableFixture(boardName, gold, vars) {}
    taixiu::PopupCuoc& popup() { return table().popupCuoc(); }
    void press(const std::string& name) {
        auto control = popup().popupCuoc_mc->getChildByName(name);
        ASSERT_NE(control, nullptr) << name;
        pointer.tap(*control);
    }
    // A tap on the cell and the server's list reply.
    void open(int cell, json users = json::array()) {
        const size_t before = moves().size();
        tapCell(cell);
        waitMoves(before + 1);
        pm(listReply(users));
    }
    std::string field() { return popup().betInput_txt->text(); }
};

TEST_F(TaiXiuPopup, ATapOpensThePopupForItsCellWithItsTotalAndBettors) {
    pm(start(25));
    // Two taps before the reply send one request.
    tapCell(21);
    tapCell(22);
    auto sent = waitMoves(1);
    loop.advance(50);
    EXPECT_EQ(moves().size(), 1u);
    EXPECT_EQ(sent[0], json({{"cmd", 1}}));
    pm(listReply({{{"nn", "binh"}, {"cif", {{{"cid", 21}, {"bco", 5000}}, {{"cid", 3}, {"bco", 9000}}}}},
                  {{"nn", "an"}, {"cif", {{{"cid", 21}, {"bco", 1500000}}, {{"cid", 21}, {"bco", 2000}}}}}}));
    ASSERT_TRUE(popup().visible());
    EXPECT_EQ(popup().cuocId, 21);
    EXPECT_FALSE(board().enableBetGroup);
    EXPECT_EQ(popup().betInfo->txbTotalBetCoin->text(), "G 1.507.000");
    EXPECT_EQ(popup().betInfo->txbRateInfo->text(), "1:5");
    auto& rows = popup().LisUserCuoc().rows;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[2]->visible());
    EXPECT_FALSE(rows[3]->visible());
    EXPECT_EQ(rows[1]->getChildByName<runtime::TextField>("txbUserName")->text(), "an");
    EXPECT_EQ(rows[1]->getChildByName<runtime::TextField>("txbGold")->text(), "1.500.000");
    // A cell nobody bet on: G 0 and no row.
    press("closeBtn_mc");
    EXPECT_TRUE(board().enableBetGroup);
    open(30);
    EXPECT_EQ(popup().betInfo->txbTotalBetCoin->text(), "G 0");
    EXPECT_TRUE(popup().LisUserCuoc().rows.empty());
}

TEST_F(TaiXiuPopup, ButtonsBuildTheAmountAndAConfirmSendsIt) {
    pm(start(25));
    open(7);
    // 5,000,000 gold: the million unit.
    EXPECT_DOUBLE_EQ(popup().rate(), 1000000);
    press("ckbThousand");
    press("betCoin_5x");
    press("betCoin_5x");
    EXPECT_EQ(field(), "10.000");
    press("betCoin_100x");
    EXPECT_EQ(field(), "110.000");
    press("betBtn_mc");
    const auto sent = waitMoves(2);
    EXPECT_EQ(sent.back(), json({{"cmd", 0}, {"cid", 7}, {"bco", 110000}}));
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(board().enableBetGroup);
    EXPECT_DOUBLE_EQ(flow().mainBoard.tienDaDat, 0);  // shown when the server broadcasts it

    // A refused confirm keeps the popup open with the board enabled.
    open(8);
    popup().betInput_txt->setText("");
    press("betBtn_mc");
    EXPECT_EQ(notice(), "Tiền cược ít nhất là 1.000");
    EXPECT_TRUE(popup().visible());
    EXPECT_TRUE(board().enableBetGroup);
    hideNotice();
    popup().betInput_txt->setText("9.000.000");
    press("betBtn_mc");
    EXPECT_EQ(notice(), "Tiền cược tối đa của bạn là 5.000.000");
    EXPECT_TRUE(popup().visible());
    // Typing is read without its dots and sent as typed.
    popup().betInput_txt->setText("1500");
    popup().typed();
    EXPECT_EQ(field(), "1.500");
    press("betBtn_mc");
    EXPECT_EQ(waitMoves(4).back(), json({{"cmd", 0}, {"cid", 8}, {"bco", 1500}}));
}

// A tap on the amount field is for typing: it takes the keys and sends nothing. Once the popup
// closes the keys go nowhere, so nothing typed then shows in the next popup.
TEST_F(TaiXiuPopup, ATapOnTheFieldTakesTheKeysOnlyWhileThePopupShows) {
    pm(start(25));
    open(7);
    press("ckbThousand");
    press("betCoin_5x");
    pointer.tap(*popup().betInput_txt);
    loop.advance(50);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(moves().size(), 1u);  // the list request only
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(stage->focus(), popup().betInput_txt);
    stage->textInput("0");
    EXPECT_EQ(field(), "50.000");
    press("betBtn_mc");
    EXPECT_EQ(waitMoves(2).back(), json({{"cmd", 0}, {"cid", 7}, {"bco", 50000}}));
    EXPECT_NE(stage->focus(), popup().betInput_txt);
    stage->textInput("123");
    open(8);
    EXPECT_EQ(field(), "0");
    // A close by the button gives up the keys too.
    pointer.tap(*popup().betInput_txt);
    press("closeBtn_mc");
    EXPECT_NE(stage->focus(), popup().betInput_txt);
}

// Betting closes with the popup open: it closes, with the notice, and a list reply that comes
// later opens nothing until the next match starts.
TEST_F(TaiXiuPopup, ThePopupClosesWhenBettingCloses) {
    const json closings[] = {closeBets(), {{"cmd", 6}}};  // the dice, or the match cancelled
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.dump());
        pm(start(25));
        open(7);
        ASSERT_TRUE(popup().visible());
        pm(closing);
        EXPECT_FALSE(popup().visible());
        EXPECT_EQ(notice(), "Đã hết thời gian đặt cược");
        EXPECT_TRUE(board().enableBetGroup);
        hideNotice();
        // A tap before the close, answered after it.
        pm(start(25));
        const size_t before = moves().size();
        tapCell(8);
        waitMoves(before + 1);
        pm(closing);
        EXPECT_EQ(notice(), "");
        pm(listReply());
        EXPECT_FALSE(popup().visible());
        EXPECT_EQ(notice(), "Đã hết thời gian đặt cược");
        hideNotice();
    }
    pm(start(25));
    open(8);
    EXPECT_TRUE(popup().visible());
}

// 2,493,000 gold: an amount past the gold, built with the buttons or typed, is refused with the
// notice and the field keeps what it showed; the max button gives all the gold.
class TaiXiuPopupOfLittleGold : public TaiXiuPopup {
  protected:
    TaiXiuPopupOfLittleGold() : TaiXiuPopup("Ban default 1", 2493000) {}
};

TEST_F(TaiXiuPopupOfLittleGold, AnAmountPastTheGoldIsRefusedWithAWord) {
    const std::string refusal = "Tiền cược tối đa của bạn là 2.493.000";
    pm(start(25));
    open(7);
    EXPECT_DOUBLE_EQ(popup().rate(), 1000000);
    press("betCoin_1x");
    press("betCoin_2x");
    EXPECT_EQ(field(), "1.000.000");
    EXPECT_EQ(notice(), refusal);
    hideNotice();
    pointer.tap(*popup().betInput_txt);
    stage->textInput("0");  // 10.000.000
    EXPECT_EQ(field(), "1.000.000");
    EXPECT_EQ(notice(), refusal);
    hideNotice();
    press("betCoin_maxx");
    EXPECT_EQ(field(), "2.493.000");
    EXPECT_EQ(notice(), "");
    press("betBtn_mc");
    EXPECT_EQ(waitMoves(2).back(), json({{"cmd", 0}, {"cid", 7}, {"bco", 2493000}}));
}

// A drawn popup with "checkBox" check boxes: the unit ticks the box of its rate, and the amount
// buttons step by the first ticked box.
TEST_F(TaiXiuPopup, CheckBoxesFollowTheUnitAndSetTheButtonsStep) {
    std::shared_ptr<runtime::MovieClip> checkers[2];
    const char* names[] = {"checkBox1k", "checkBox1m"};
    for (int i = 0; i < 2; ++i) {
        auto box = std::make_shared<runtime::MovieClip>();
        box->setName(names[i]);
        checkers[i] = runtime::ClipLibrary::create("TXUnitMark_mc");
        checkers[i]->setName("checker");
        box->addChild(checkers[i]);
        popup().popupCuoc_mc->addChild(box);
    }
    pm(start(25));
    open(7);  // 5,000,000 gold: the million unit
    EXPECT_EQ(checkers[0]->currentFrame(), 1);
    EXPECT_EQ(checkers[1]->currentFrame(), 2);
    popup().tapped("checkBox1k");
    EXPECT_DOUBLE_EQ(popup().rate(), 1000);
    EXPECT_EQ(checkers[0]->currentFrame(), 2);
    EXPECT_EQ(checkers[1]->currentFrame(), 1);
    press("betCoin_2x");
    EXPECT_EQ(field(), "2.000");
    // Ticked by its own drawing, the million box sets the step though the unit is a thousand.
    checkers[0]->gotoAndStop(1);
    checkers[1]->gotoAndStop(2);
    press("betCoin_1x");
    EXPECT_EQ(field(), "1.002.000");
    // Closing resets the unit to a thousand, and its box with it.
    press("deny_btn");
    EXPECT_EQ(checkers[0]->currentFrame(), 2);
    EXPECT_EQ(checkers[1]->currentFrame(), 1);
}

TEST_F(TaiXiuPopup, TheListReplyOpensNothingWithoutGoldOrBesideTheCells) {
    pm(start(25));
    tapCell(7);
    waitMoves(1);
    board().onTap("groupDoiXiNgau");  // a tap beside the cells, answered later
    pm(listReply());
    EXPECT_TRUE(popup().visible());  // the first tap's reply opened cell 7
    press("deny_btn");
    board().onTap("groupDoiXiNgau");
    waitMoves(2);
    pm(listReply());
    EXPECT_FALSE(popup().visible());
    EXPECT_EQ(notice(), "");
}

class TaiXiuBrokePopup : public TaiXiuPopup {
  protected:
    TaiXiuBrokePopup() : TaiXiuPopup("Ban default 2", 0) {}
};

TEST_F(TaiXiuBrokePopup, NoGoldNoPopup) {
    pm(start(25));
    open(7);
    EXPECT_EQ(notice(), "Bạn không còn tiền để đặt cược");
    EXPECT_FALSE(table().hasPopupCuoc() && popup().visible());
}

// A board that is not a system board, owned by the player himself.
class TaiXiuOwnBoard : public TaiXiuPopup {
  protected:
    TaiXiuOwnBoard() : TaiXiuPopup("Ban 9", 5000000, {{"mb", 10000000}}) { room->setOwnerId(ME); }
};

TEST_F(TaiXiuOwnBoard, TheBankerCannotBetAndIsToldWhenTheBankerLeft) {
    const std::pair<double, const char*> cases[] = {
        {ME, "Bạn là nhà cái, không thể đặt cược!"},
        {-1, "Bạn là nhà cái, không thể đặt cược!"},
        {BANKER, "Nhà cái đã thoát ra, vui lòng đặt ván sau!"},
    };
    for (const auto& [oid, text] : cases) {
        pm(start(25, oid));
        open(7);
        EXPECT_EQ(notice(), text) << oid;
        hideNotice();
    }
    pm(start(25, ME));
    game->userLeaveGame(ME, 1);
    EXPECT_TRUE(flow().mainBoard.isNhaCaiLeave);
    open(7);
    EXPECT_EQ(notice(), "Nhà cái đã thoát ra, vui lòng đặt ván sau!");
}

// Another player's board with a limit of 10,000,000 a match.
class TaiXiuLimitedBoard : public TaiXiuPopup {
  protected:
    TaiXiuLimitedBoard() : TaiXiuPopup("Ban 9", 50000000, {{"mb", 10000000}}) {}
};

TEST_F(TaiXiuLimitedBoard, TheRoomLimitAndTheBankersGoldCapTheButtons) {
    pm(start(25, BANKER));
    pm(bet(7, ME, 8000000));
    open(7);
    press("betCoin_10x");
    EXPECT_EQ(field(), "2.000.000");
    press("deny_btn");
    pm(bet(7, ME, 2000000));
    open(7);
    EXPECT_EQ(notice(), "Bạn không thể đặt cược được vì trong 1 ván chỉ được cược Max 10.000.000 gold");
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(board().enableBetGroup);
    hideNotice();
    // A banker who holds little caps everything; one under 1,000 keeps the popup closed.
    pm(start(25, 1003));
    room->getUserById(1003)->setVariables(hosttest::HostFixture::vars({{"c", 500000}}));
    open(8);
    press("betCoin_maxx");
    EXPECT_EQ(field(), "500.000");
    press("deny_btn");
    room->getUserById(1003)->setVariables(hosttest::HostFixture::vars({{"c", 999}}));
    open(8);
    EXPECT_EQ(notice(), "Hiện tại Gold trả cược nhà cái = 0 Gold sẽ không đủ để trả cho bạn. Vui lòng đặt cược lần sau");
    EXPECT_FALSE(popup().visible());
}

TEST_F(TaiXiuPopup, TheHistoryPanelAndTheRoomsUsers) {
    pm({{"cmd", 99}, {"l5rr", {"49,11|1,2,6|40", "48,38,38|1,3,3|41"}}});
    ASSERT_EQ(flow().mainBoard.history.listHistoryResult().size(), 2u);
    EXPECT_EQ(flow().mainBoard.history.listHistoryResult()[0].matchId, 41);
    EXPECT_EQ(flow().mainBoard.history.listHistoryResult()[0].listCuoc, (std::vector<std::string>{"Xỉu", "Đôi 3-3"}));
    pm(start(1));
    pm(closeBets("1,2,3"));
    loop.advance(1);
    em("1001,an,2000000000,0,1:1000@2:1000@3:1000@4:1000@5:1000@6:1000@7:1000@8:1000@9:1000#1#1,2,3#42");
    loop.advance(7400);
    pointer.tap(table().lichSuCuoc_btn());
    auto& panel = table().compoHistoryBet();
    ASSERT_TRUE(panel.visible());
    ASSERT_EQ(panel.betRows.size(), 1u);
    EXPECT_EQ(panel.betRows[0]->getChildByName<runtime::TextField>("amount")->text(), "+2.00Ty");
    EXPECT_DOUBLE_EQ(taixiu::CompoHistoryBet::rowHeight(9), 90);
    EXPECT_EQ(panel.resultRows.size(), 3u);
    EXPECT_TRUE(panel.resultRows[2]->visible());
    frames(2);
    snapshot("taixiu-history");
    pointer.tap(*panel.closeBtn);
    EXPECT_FALSE(panel.visible());

    pointer.tap(table().txtOnline());
    EXPECT_EQ(waitMoves(1).back(), json({{"cmd", 10}}));
    pm({{"cmd", 10}, {"aru", {{{"nn", "nho"}, {"c", 5000}}, {{"nn", "giau"}, {"c", 12000000}}}}});
    auto& users = table().compoListUserInBoard();
    ASSERT_TRUE(users.visible());
    ASSERT_EQ(users.rows.size(), 7u);
    EXPECT_EQ(users.rows[0]->getChildByName<runtime::TextField>("txbUserName")->text(), "giau");
    EXPECT_EQ(users.rows[0]->getChildByName<runtime::TextField>("txbGold")->text(), "G 12.00T");
    EXPECT_EQ(users.rows[1]->getChildByName<runtime::TextField>("txbGold")->text(), "G 5.000");
    EXPECT_FALSE(users.rows[2]->visible());
    frames(2);
    snapshot("taixiu-users");
    pointer.tap(*users.closeBtn);  // the panel lies over the whole table
    EXPECT_FALSE(users.visible());
    EXPECT_EQ(moves().size(), 1u);
}

}  // namespace
