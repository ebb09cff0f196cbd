// The arranging actions of the classic hand: sort, swap chi, submit and its checks, take back,
// declare; and the server's answers.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "kit/popups/CompoNotify.h"

namespace {

using namespace binhtest;
using R = binh::XapXamRule;

class MatchActionsTest : public MatchFixture {
  protected:
    void arrange(const binh::Cards& ids) {
        gui().CardOwner->Cards = ids;
        gui().CardOwner->Defragment();
    }
    void press(const std::shared_ptr<runtime::MovieClip>& button) {
        ASSERT_TRUE(button->visible()) << button->name();
        pointer.tap(*button);
        loop.advance(600);
    }
    std::string notifyText() {
        auto n = host->globalComponents->_compoNotify();
        auto t = n && n->visible() ? n->mainMovie->getChildByName<runtime::TextField>("txt_Notify") : nullptr;
        return t ? t->text() : "";
    }
};

TEST_F(MatchActionsTest, BinhLungIsRefusedWithItsSoundAndNothingSent) {
    dealt(handOf(0));
    for (const char* hand : {"As Ah 2c Ks Kh 3d 4c 9h 5s 5h 6s 6d Jc",
                             "As Ah 2c Ks Kh 3d 4c 9h 5s 6s 8d Jc Qh"}) {
        arrange(cards(hand));
        press(game->binhXong_btn());
        EXPECT_TRUE(movesOf(1).empty()) << hand;
        EXPECT_TRUE(game->binhLung()->visible());
        EXPECT_TRUE(game->binhXong_btn()->visible());
    }
    EXPECT_EQ(soundCount(R::BINH_LUNG_SOUND), 2);
    // A hand in order goes, and the warning of the earlier one goes with it.
    arrange(cards("2s 3c 4d 10h Jh 5s 5c 7d 8h 9s Ks Kc Kd"));
    press(game->binhXong_btn());
    EXPECT_EQ(movesOf(1).size(), 1u);
    EXPECT_FALSE(game->binhLung()->visible());
}

TEST_F(MatchActionsTest, SwappingChiTwoAndThreeMakesTheHandSubmittable) {
    dealt(handOf(0));
    // Middle three kings, back a pair of fives: the middle beats the back.
    arrange(cards("2s 3c 4d Ks Kc Kd 10h Jh 5s 5c 7d 8h 9s"));
    const size_t before = movesOf(8).size();
    press(game->doiChi_btn());
    const auto reports = movesOf(8);
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.back().at("c"), binh::GUIProcess::arrangementText(gui().CardOwner->Cards));
    press(game->binhXong_btn());
    ASSERT_EQ(movesOf(1).size(), 1u);
}

TEST_F(MatchActionsTest, TwoSortsGroupBySuitThenOrderByValueAndEachIsReported) {
    dealt(handOf(0));
    const size_t before = movesOf(8).size();
    press(game->sapXep_btn());
    const auto grouped = gui().CardOwner->Cards;
    EXPECT_EQ(grouped, R::SortStyle(handOf(0), false));
    press(game->sapXep_btn());
    auto desc = handOf(0);
    R::XepGiam(desc);
    EXPECT_EQ(gui().CardOwner->Cards, desc);
    EXPECT_EQ(movesOf(8).size(), before + 2);
}

TEST_F(MatchActionsTest, ASubmissionThenATakeBack) {
    dealt(handOf(0));
    arrange(handOf(0));
    const size_t reports = movesOf(8).size();
    press(game->binhXong_btn());
    ASSERT_EQ(movesOf(1).size(), 1u);
    EXPECT_EQ(movesOf(1)[0], json({{"cmd", 1}, {"pn", 1}, {"c", handOf(0)}, {"st", ""}}));
    // The arrangement goes just before the submission.
    EXPECT_EQ(movesOf(8).size(), reports + 1);
    EXPECT_EQ(movesOf(8).back().at("c"), binh::GUIProcess::arrangementText(handOf(0)));
    EXPECT_TRUE(game->doiBai_btn()->visible());
    EXPECT_FALSE(game->binhXong_btn()->visible());
    EXPECT_FALSE(gui().CardOwner->isEnableArrangeCard);
    press(game->doiBai_btn());
    ASSERT_EQ(movesOf(2).size(), 1u);
    EXPECT_EQ(movesOf(2)[0], json({{"cmd", 2}, {"pn", 1}, {"st", ""}}));
    EXPECT_EQ(gui().CardOwner->Cards, handOf(0));
    EXPECT_TRUE(gui().CardOwner->isEnableArrangeCard);
    EXPECT_TRUE(game->binhXong_btn()->visible());
    // After the comparison began a take-back only hides the button.
    press(game->binhXong_btn());
    gui().comparingCardUser = true;
    press(game->doiBai_btn());
    EXPECT_EQ(movesOf(2).size(), 1u);
    EXPECT_FALSE(game->doiBai_btn()->visible());
}

// The server's taking of the own hand is told on the own seat, with the take-back offered,
// until the player takes it back, a refusal reopens it or the comparison begins.
TEST_F(MatchActionsTest, ATakenHandIsToldUntilTakenBackOrCompared) {
    const auto told = [&] { return seat(1)->playingNotice_mc->visible() ? seat(1)->noticeText()->text() : ""; };
    dealt(handOf(0));
    arrange(handOf(0));
    press(game->binhXong_btn());
    EXPECT_EQ(told(), "");  // not before the server took it
    pm({{"cmd", 1}, {"pn", 3}});
    EXPECT_EQ(told(), "");
    pm({{"cmd", 1}, {"pn", 1}});
    EXPECT_EQ(told(), "Đã binh xong");
    EXPECT_TRUE(game->doiBai_btn()->visible());
    press(game->doiBai_btn());
    EXPECT_EQ(told(), "");
    // An answer that names no player answers the own submit; a refusal reopens the hand.
    press(game->binhXong_btn());
    pm({{"cmd", 1}});
    EXPECT_EQ(told(), "Đã binh xong");
    pm({{"cmd", 1}, {"ec", 1}, {"em", "Bài không hợp lệ"}});
    EXPECT_EQ(told(), "");
    press(game->binhXong_btn());
    pm({{"cmd", 1}, {"pn", 1}});
    pm(viewAll({{handOf(0)}, {handOf(1)}, {handOf(2)}, {handOf(3)}}));
    EXPECT_EQ(told(), "");
}

TEST_F(MatchActionsTest, RefusalTexts) {
    dealt(handOf(0));
    arrange(handOf(0));
    press(game->binhXong_btn());
    for (const char* quiet : {"Ván chơi chưa bắt đầu!", "Người chơi đã binh rồi"}) {
        pm({{"cmd", 1}, {"ec", 1}, {"em", quiet}});
        EXPECT_EQ(notifyText(), "") << quiet;
        EXPECT_TRUE(game->doiBai_btn()->visible());
    }
    // Any other refusal is shown and the hand opens again, without a take-back request.
    pm({{"cmd", 1}, {"ec", 1}, {"em", "Bài không hợp lệ"}});
    EXPECT_EQ(notifyText(), "Bài không hợp lệ");
    EXPECT_TRUE(game->binhXong_btn()->visible());
    EXPECT_TRUE(gui().CardOwner->isEnableArrangeCard);
    EXPECT_TRUE(movesOf(2).empty());
    // An accepted answer, also another player's, changes nothing.
    pm({{"cmd", 1}, {"pn", 3}});
    EXPECT_TRUE(game->binhXong_btn()->visible());
    pm({{"cmd", 2}, {"ec", 1}, {"em", "Ván chơi chưa bắt đầu!"}});
    pm({{"cmd", 2}, {"ec", 1}, {"em", "Không đổi được"}});
    EXPECT_EQ(notifyText(), "Không đổi được");
    EXPECT_TRUE(game->chiBtn(1)->visible());
}

TEST_F(MatchActionsTest, DeclaringSixPairs) {
    const auto hand = cards("2s 2c 3s 3c 4s 4c 5s 5c 6s 6c 7s 7c Ah");
    dealt(hand, R::_6DOI);
    ASSERT_TRUE(game->mauBinh_btn()->visible());
    press(game->mauBinh_btn());
    ASSERT_EQ(movesOf(3).size(), 1u);
    EXPECT_EQ(movesOf(3)[0].at("c"), json(hand));
    EXPECT_EQ(movesOf(3)[0].at("pn"), 1);
    auto desc = hand;
    R::XepGiam(desc);
    EXPECT_EQ(gui().CardOwner->Cards, desc);
    EXPECT_EQ(movesOf(8).back().at("c"), binh::GUIProcess::arrangementText(desc));
    auto mark = seat(1)->mauBinh_mc;
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->curFrame, 3);
    EXPECT_DOUBLE_EQ(mark->scaleX(), 1.5);
    EXPECT_TRUE(gui().getKindMauBinh());
    EXPECT_FALSE(game->mauBinh_btn()->visible());
    EXPECT_FALSE(game->binhXong_btn()->visible());
}

TEST_F(MatchActionsTest, AnAcceptedDeclarationCountsOnlyForItsPlayer) {
    dealt(handOf(0), R::_6DOI);
    pm({{"cmd", 3}, {"pn", 3}});
    EXPECT_FALSE(gui().isSendedMauBinh);
    pm({{"cmd", 3}, {"pn", 1}});
    EXPECT_TRUE(gui().isSendedMauBinh);
    pm({{"cmd", 3}, {"ec", 1}, {"em", "Không phải mậu binh"}});
    EXPECT_FALSE(gui().isSendedMauBinh);
    EXPECT_TRUE(game->binhXong_btn()->visible());
    pm({{"cmd", 3}});
    EXPECT_TRUE(gui().isSendedMauBinh);
}

TEST_F(MatchActionsTest, TheSubmitAndChangeButtonsRestForHalfASecond) {
    dealt(handOf(0));
    arrange(handOf(0));
    pointer.tap(*game->binhXong_btn());
    pointer.tap(*game->doiBai_btn());
    EXPECT_TRUE(movesOf(2).empty());
    loop.advance(600);
    pointer.tap(*game->doiBai_btn());
    loop.advance(100);
    EXPECT_EQ(movesOf(2).size(), 1u);
}

}  // namespace
