// A claim of ù and its confirmation on every client: the notice, the voice and the claimer's
// clock; the winner's hand laid out 1500 ms later; the declaration board of the winner, by hand
// and pre-filled in room type 1, sent once by the button or at the end of the clock.
#include <gtest/gtest.h>

#include "ChanCards.h"
#include "TableFixture.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/XuongCuocConstant.h"
#include "games/chan/rules/utils/CardGroups.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "host/session/GlobalComponents.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using namespace chantest;
using danhchan::DanhChanRule;
using X = danhchan::XuongCuocConstant;

// The winner's twenty: five chắn pairs, a cạ pair and a cạ of three, and the two Ù cards.
const std::vector<int> HAND = {V(2, 1), V(2, 2),  V(3, 1), V(3, 2),  V(4, 1),  V(4, 2), V(5, 1),
                               V(5, 2), V(6, 1),  V(6, 2), VN(7, 1), S(7, 1),  VN(8, 1), S(8, 1),
                               V(8, 3), VN(9, 1), S(9, 1), V(9, 3),  V(7, 1),  V(7, 2)};
const std::vector<int> U_CARDS = {V(7, 1), V(7, 2)};

class WinTest : public TableFixture {
  protected:
    explicit WinTest(int roomType = 3) { fourPlayerMatch("1,3,", roomType, {0, 1, 3, 9, 36, 40, 68}); }
    std::vector<danhchan::ActionSound::Played> played() {
        return table().soundController().actionSound.played();
    }
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& item : table().showThongBaoKhiVaoGa().items()) out.push_back(item->txtThongBao->text());
        return out;
    }
    void confirm(int pn, json csl = json::array()) {
        send({{"cmd", 53}, {"pn", pn}, {"lc", HAND}, {"cbu", U_CARDS}, {"csl", csl}, {"ty", 1}});
        loop.advance(1500);
    }
    danhchan::BangXuongCuocHandler& board() { return table().compoBangXuongCuoc().bangXuongCuoc(); }
    // A tap on an item by its child name, or on the remove button inside it.
    void tap(int id) { board().tapped(danhchan::CuocBoard::artName(id)); }
    std::vector<json> listCuocSent() {
        std::vector<json> out;
        for (const auto& m : moves())
            if (m.value("cmd", 0) == 96) out.push_back(m);
        return out;
    }
};

TEST_F(WinTest, AClaimIsToldToEveryClientAndStartsOnlyTheLocalPlayersClock) {
    table().soundController().random = [] { return 0.0; };
    panel(2)->StartClock(20);
    send({{"cmd", 99}, {"uid", ME}, {"c", 60}, {"to", 8}});
    EXPECT_EQ(notices(), (std::vector<std::string>{"Bạn đã Ù quân " + DanhChanRule::getCardName(60)}));
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_FALSE(panel(2)->clockRunning());
    ASSERT_EQ(play().listUserU.size(), 1u);
    // The claim's line now, the card's name in the next slot.
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].id, danhchan::ActionKeys::U_KHONG_PHAI_CUA_CHI);
    loop.advance(1500);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].id, *danhchan::ActionKeys::cardLine(60));

    // Another player's claim of a cửa chì ù, without a clock: his nick, and the 'đã ù' line.
    panel(1)->StopClock();
    send({{"cmd", 99}, {"uid", 1003}, {"c", 44}, {"iuct", true}});
    EXPECT_EQ(notices().back(), "u3 đã Ù quân " + DanhChanRule::getCardName(44));
    EXPECT_FALSE(panel(1)->clockRunning());
    loop.advance(1500);
    EXPECT_EQ(played()[2].id, danhchan::ActionKeys::DA_U);
}

TEST_F(WinTest, ARefusedClaimGoesToTheNotifyPopupAndOffersTheUAgain) {
    room->setVariables(vars({{"rules", "2,"}, {"rti", 3}}));
    play().mainBoard.previousCard = 44;
    play().processNextAction(2, 90);
    play().enableButtonU(true);
    auto& bar = *table().actionButtonsBaiXoe();
    ASSERT_EQ(bar.uLook(), 2);
    play().onActionButton("btnU");
    EXPECT_EQ(bar.uLook(), 1);
    send({{"cmd", 99}, {"uid", ME}, {"c", 44}, {"em", "Bạn chưa <b>Ù</b> được."}});
    auto notify = host->globalComponents->compoNotify();
    EXPECT_TRUE(notify->visible());
    auto text = notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Bạn chưa <b>Ù</b> được.");
    EXPECT_EQ(bar.uLook(), 2);
    EXPECT_TRUE(play().listUserU.empty());
}

TEST_F(WinTest, AnotherPlayersWinIsLaidOutForEverybody1500msLater) {
    seat(3)->boxCuaChi->AddCardCuaChi(44, 0, false, panel(3)->IndexStartFromMe);
    send({{"cmd", 53}, {"pn", 3}, {"lc", HAND}, {"cbu", U_CARDS}, {"csl", {1}}});
    // A second confirmation within the wait runs on its own values.
    loop.advance(500);
    send({{"cmd", 53}, {"pn", 2}, {"lc", {4, 5}}, {"cbu", json::array()}});
    loop.advance(999);
    EXPECT_EQ(play().playerU, 0);
    EXPECT_EQ(seat(3)->boxCuaChi->TotalCard, 1);
    loop.advance(1);
    EXPECT_EQ(play().playerU, 3);
    EXPECT_EQ(seat(3)->boxCuaChi->TotalCard, 0);
    EXPECT_TRUE(seat(3)->effectU->visible());
    EXPECT_TRUE(seat(3)->effectDangXuongCuoc->visible());
    EXPECT_TRUE(panel(3)->clockRunning());
    EXPECT_FALSE(table().actionButtonsBaiXoe()->visible());
    EXPECT_EQ(play().CardOwner->TotalCard, 0);
    auto& hand = table().boxCardU();
    EXPECT_EQ(hand.Cards.size(), 20u);
    EXPECT_EQ(hand.Box->parent(), &table());
    // Rows: chắn pairs at 0, cạ at 58, the Ù cards highlighted at 116, centred between the seats.
    std::vector<int> rest = HAND;
    danhchan::CardGroups::GetListChan2(rest);
    const auto ca = danhchan::CardGroups::GetListCa(rest);
    ASSERT_FALSE(ca.empty());
    EXPECT_EQ(hand.GetCard(V(2, 1))->y(), 0);
    EXPECT_EQ(hand.GetCard(ca[0][0])->y(), 58);
    EXPECT_EQ(hand.GetCard(U_CARDS[0])->y(), 116);
    EXPECT_TRUE(hand.GetCard(U_CARDS[1])->highlighted());
    EXPECT_FALSE(hand.GetCard(V(2, 1))->highlighted());
    EXPECT_NEAR(hand.Box->x(), (1280 - hand.Box->width()) / 2, 1);
    // No board on a client that did not win; the popup's copy is a fan of 20 at 0.55.
    EXPECT_FALSE(table().hasCompoBangXuongCuoc());
    auto& fan = table().boxCardUForMR();
    EXPECT_EQ(fan.arrRotation.front(), -106);
    EXPECT_NEAR(fan.Box->getChildAt(0)->rotation(), -106 + 0.55, 1e-9);
    // The second confirmation's own step.
    loop.advance(500);
    EXPECT_EQ(play().playerU, 2);
    EXPECT_EQ(table().boxCardU().Cards, (std::vector<int>{4, 5}));
}

TEST_F(WinTest, AConfirmationStillWaitingEndsWithTheNextDeal) {
    send({{"cmd", 53}, {"pn", 1}, {"lc", HAND}, {"cbu", U_CARDS}});
    play().clearForStartMatch();
    loop.advance(3000);
    EXPECT_EQ(play().playerU, 0);
    EXPECT_TRUE(table().boxCardU().Cards.empty());
    EXPECT_FALSE(table().hasCompoBangXuongCuoc());
    EXPECT_FALSE(play().mainBoard.isDangXuongCuoc);
}

TEST_F(WinTest, TheWinnerDeclaresByHandAndSendsOnce) {
    confirm(1);
    EXPECT_TRUE(play().mainBoard.isDangXuongCuoc);
    EXPECT_FALSE(seat(1)->effectDangXuongCuoc->visible());
    ASSERT_TRUE(table().hasCompoBangXuongCuoc());
    auto& b = board();
    EXPECT_TRUE(b.visible());
    EXPECT_TRUE(b.bangXuongCuoc->visible());
    // The winner's own hand lies where everybody sees it, clear of the board's list.
    EXPECT_NEAR(table().boxCardU().Box->x(), (1280 - table().boxCardU().Box->width()) / 2, 1);
    const auto send = table().compoBangXuongCuoc().xuongCuocBtn();
    EXPECT_FALSE(send->visible());

    // Five taps on Tôm: 1 to 4, then out; each count its line.
    const size_t before = played().size();
    for (int i = 0; i < 5; ++i) tap(X::TOM_ID);
    std::vector<int> lines;
    for (size_t i = before; i < played().size(); ++i) lines.push_back(played()[i].id);
    EXPECT_EQ(lines, (std::vector<int>{70, 41, 47, 52}));
    EXPECT_EQ(b.item(X::TOM_ID)->currentFrame(), 1);
    EXPECT_EQ(b.bangXuongCuoc->getChildByName<runtime::TextField>("tomCount_txt")->text(), "");
    // A label flies 0.5 s, then the chosen line shows with the send button.
    tap(X::XUONG_ID);
    tap(X::TOM_ID);
    tap(X::TOM_ID);
    EXPECT_GT(b.flyingLabels(), 0);
    loop.advance(520);
    EXPECT_EQ(b.flyingLabels(), 0);
    EXPECT_EQ(b.cuoc_txt->text(), "Xuông - 2 Tôm");
    EXPECT_TRUE(send->visible());
    EXPECT_EQ(b.bangXuongCuoc->getChildByName<runtime::TextField>("tomCount_txt")->text(), "2");
    // The remove button takes an item out at once; the last one out hides the send button.
    b.tapped("remove", danhchan::CuocBoard::artName(X::TOM_ID));
    EXPECT_EQ(b.cuoc_txt->text(), "Xuông");
    tap(X::XUONG_ID);
    EXPECT_EQ(b.cuoc_txt->text(), "");
    EXPECT_FALSE(send->visible());
    // Địa Ù with Chíu Ù, sent by a press: two entries; the board goes, the clock stops.
    tap(X::DIA_U_ID);
    tap(X::CHIU_U_ID);
    loop.advance(520);
    EXPECT_EQ(b.cuoc_txt->text(), "Địa Chíu Ù");
    pointer.tap(*send);
    const auto sent = listCuocSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["csl"], json({4, 5}));
    EXPECT_EQ(sent[0]["pn"], 1);
    EXPECT_FALSE(table().hasCompoBangXuongCuoc());
    EXPECT_FALSE(play().mainBoard.isDangXuongCuoc);
    EXPECT_FALSE(panel(1)->clockRunning());
    // No second declaration at the end of the clock.
    loop.advance(61000);
    EXPECT_EQ(listCuocSent().size(), 1u);
}

TEST_F(WinTest, TheEndOfTheClockSendsXuongWhenNothingIsChosen) {
    confirm(1);
    tap(X::TOM_ID);
    tap(X::TOM_ID);
    tap(X::TOM_ID);
    tap(X::TOM_ID);
    tap(X::TOM_ID);  // out again
    loop.advance(61000);
    const auto sent = listCuocSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["csl"], json({1}));
    EXPECT_FALSE(table().hasCompoBangXuongCuoc());
}

class PrefilledWinTest : public WinTest {
  protected:
    PrefilledWinTest() : WinTest(1) {}
};

TEST_F(PrefilledWinTest, TheBoardOpensFilledAndSendsWhatItShows) {
    // Xuông, Địa Chíu Ù and a cước gà, which has no item.
    confirm(1, {1, 39, 28});
    auto& b = board();
    EXPECT_TRUE(b.visible());
    EXPECT_FALSE(b.bangXuongCuoc->visible());
    EXPECT_FALSE(b.backListXuong->visible());
    EXPECT_TRUE(b.subBG->visible());
    EXPECT_EQ(b.cuoc_txt->text(), "Xuông - Địa Chíu Ù");
    EXPECT_TRUE(table().compoBangXuongCuoc().xuongCuocBtn()->visible());
    // No voice and no flight for the filled items.
    EXPECT_EQ(b.flyingLabels(), 0);
    table().compoBangXuongCuoc().pressSend();
    auto sent = listCuocSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["csl"], json({1, 4, 5}));
}

TEST_F(PrefilledWinTest, TheEndOfTheClockSendsTheFilledListOnce) {
    confirm(1, {1, 10});
    loop.advance(61000);
    auto sent = listCuocSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["csl"], json({1, 10}));
    EXPECT_FALSE(table().hasCompoBangXuongCuoc());
    // An empty list from the server gives Xuông.
    play().clearForStartMatch();
    playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
    play().initBoxCards();
    confirm(1);
    loop.advance(61000);
    sent = listCuocSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["csl"], json({1}));
}

}  // namespace
