// The end of a match on the Chắn table: the host's call answered with "", the coin effects, the
// banner and the chat line of the winner, the result popup 3000 ms later and the deal button
// 3000 ms after that, the previous-result button, the host's after-match events and "gecr".
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/HiddenNames.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "kit/events/KickUserEvent.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using namespace chantest;
using danhchan::CompoMatchResultDC;

const std::vector<int> HAND = {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29, 32, 33, 36, 37};

class EndOfMatchTest : public TableFixture {
  protected:
    EndOfMatchTest() {
        fourPlayerMatch("1,3,", 3, {2, 3, 6});
        for (int pn = 1; pn <= 4; ++pn)
            play().mainBoard.getUserByPlayerNo(pn)->nickName = pn == 1 ? "an" : "u" + std::to_string(pn);
        host->global->dealerId = ME;
        host->addEventListener(kit::KickUserEvent::BLACK_LIST, [this](runtime::Event&) { ++blackLists; });
        host->addEventListener(kit::KickUserEvent::STAND_UP, [this](runtime::Event&) { ++standUps; });
    }
    void won(int pn) {
        send({{"cmd", 53}, {"pn", pn}, {"lc", HAND}, {"cbu", {36, 37}}});
        loop.advance(1500);
    }
    // Records: user id, player number, ..., field 8 báo, 9 stayed, 10 won.
    std::string end(const json& rd, const std::string& records, const std::string& cuocPart) {
        return host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, records + "@" + cuocPart);
    }
    CompoMatchResultDC& popup() { return *table().compoMatchResult(); }
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (const auto& row : popup().rows())
            out.push_back(row->getChildByName<runtime::TextField>("ten")->text() + " " +
                          row->getChildByName<runtime::TextField>("gold")->text() + " " +
                          row->getChildByName<runtime::TextField>("note")->text());
        return out;
    }
    std::string title() {
        auto t = popup().txtXuong->getChildByName<runtime::TextField>("userXuongCuoc");
        return popup().txtXuong->visible() && t ? t->text() : "";
    }
    int gecr() {
        int n = 0;
        for (const auto& f : server.frames(0))
            if (f.content.is_object() && f.content.value("c", "") == "gecr") ++n;
        return n;
    }
    std::vector<danhchan::ActionSound::Played> played() {
        return table().soundController().actionSound.played();
    }
    int blackLists = 0, standUps = 0;
};

const json RD = {{1001, -200, 0, 0, 0, "an"},
                 {1002, -100, 0, 0, 0, "u2"},
                 {1003, 1500000, 0, 0, 0, "u3"},
                 {1004, -100, 0, 0, 0, "x,y|z"}};
const std::string RECORDS =
    "1001,1,,0,0,0,0,0,1,1,0|1002,2,,0,3,1,0,0,0,0,0|1003,3,,0,0,0,0,0,0,1,1|1004,4,,0,0,0,0,0,0,1,0";

TEST_F(EndOfMatchTest, AWonMatchShowsTheCuocThenThePopupThenTheDealButton) {
    host->global->isStandUpAfterPlaying = true;
    won(3);
    table().showThongBaoKhiVaoGa().showThongBao("u3 đã Ù quân", false);
    EXPECT_EQ(end(RD, RECORDS, "5*Chì sai;1_2;0;6"), "");
    // At once: the match is over, the winner named on the banner and in his balloon.
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_TRUE(play().isEndMatch());
    EXPECT_FALSE(table().actionButtonsBaiXoe()->visible());
    EXPECT_TRUE(table().showThongBaoKhiVaoGa().items().empty());
    EXPECT_TRUE(table().cuocBanner()->visible());
    EXPECT_EQ(table().cuocBanner()->txtName->text(), "u3 xướng cước:");
    EXPECT_EQ(table().cuocBanner()->txtCuocSai->text(), "Chì sai");
    EXPECT_EQ(support::lastChatLine(dynamic_cast<host::CompoUserInfoPlay*>(panel(3).get())), "Xuông, Thông");
    EXPECT_EQ(play().mainBoard.diemCuocXuong, 6);
    EXPECT_EQ(play().playerU, 0);
    EXPECT_TRUE(table().btKetQuaVanTruoc()->visible());
    // The host's steps: the black list, the stand-up asked for, the board's state again.
    EXPECT_EQ(blackLists, 1);
    EXPECT_EQ(standUps, 1);
    loop.runUntil([&] { return gecr() > 0; }, 2000);
    EXPECT_EQ(gecr(), 1);
    EXPECT_FALSE(popup().visible());

    loop.advance(3000);
    EXPECT_TRUE(popup().visible());
    EXPECT_FALSE(table().cuocBanner()->visible());
    EXPECT_EQ(title(), "u3 xướng:");
    EXPECT_EQ(popup().cuocText(), "Xuông - Thông = 6 điểm");
    // The winner first, the local player last; a nick holding "," and "|" is kept whole.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"u3: 1.500.000 ", "u2: -100 Gà Nhái:2;Thoát",
                                                    "x,y|z: -100 ", "an: -200 Báo"}));
    // The owner's deal button with the popup; 3000 ms later the dealer the host names.
    EXPECT_TRUE(table().dealCards_btn()->visible());
    host->global->dealerId = 1002;
    loop.advance(3000);
    EXPECT_FALSE(table().dealCards_btn()->visible());
    EXPECT_EQ(play().dealerId, 1002);

    // The previous-result button closes the popup, then opens it again as it was, the
    // winner's fan with it.
    pointer.tap(*table().btKetQuaVanTruoc());
    EXPECT_FALSE(popup().visible());
    pointer.tap(*table().btKetQuaVanTruoc());
    EXPECT_TRUE(popup().visible());
    auto head = popup().result_mc->getChildByName<runtime::MovieClip>("headMc");
    EXPECT_EQ(head->currentFrame(), 1);
    EXPECT_TRUE(table().boxCardUForMR().Box->visible());
    EXPECT_EQ(table().boxCardUForMR().Box->parent(), &popup());
    pointer.tap(*popup().CloseBt);
    EXPECT_FALSE(popup().visible());
}

TEST_F(EndOfMatchTest, CoinsAndCodesBeyondAnyIntegerEndTheMatchAtTheLargestThatCanShow) {
    won(3);
    const json rd = {{ME, -1e308, 0, 0, 0, "an"},
                     {1002, 0, 0, 0, 0, "u2"},
                     {1003, 1e308, 0, 0, 0, "u3"},
                     {1004, 0, 0, 0, 0, "u4"}};
    EXPECT_EQ(end(rd, RECORDS, "5;1e300_1_4294967297;0;3"), "");
    loop.advance(3000);
    ASSERT_TRUE(popup().visible());
    EXPECT_EQ(rowTexts().front(), "u3: 9.223.372.036.854.775.807 ");
    EXPECT_EQ(rowTexts().back(), "an: -9.223.372.036.854.775.808 Báo");
    // The codes no cước can have are none; Xuông is what was declared.
    EXPECT_EQ(popup().cuocText(), "Xuông = 3 điểm");
}

TEST_F(EndOfMatchTest, ADrawnMatchAndAWinByALeaverNameNoCuoc) {
    EXPECT_EQ(end(RD, RECORDS, "0*"), "");
    EXPECT_EQ(played().back().id, danhchan::ActionKeys::HOA_CA_LANG);
    EXPECT_FALSE(table().cuocBanner() && table().cuocBanner()->visible());
    loop.advance(3000);
    EXPECT_EQ(popup().txtXuong->currentFrame(), 2);
    EXPECT_TRUE(popup().txtXuong->visible());
    EXPECT_EQ(popup().cuocText(), "");
    // The rows right under the title, the background right under the rows: no empty band.
    const auto& rows = *popup().resultPanel_mc;
    const double titleBottom = popup().txtXuong->y() + popup().txtXuong->height();
    EXPECT_GE(rows.y(), titleBottom);
    EXPECT_LE(rows.y(), titleBottom + 10);
    EXPECT_EQ(popup().backgroundHeight(), rows.y() + 4 * 30 + 10);
    // No winner: the biggest coin first, the local player last.
    EXPECT_EQ(rowTexts().front(), "u3: 1.500.000 ");
    EXPECT_EQ(rowTexts().back(), "an: -200 Báo");
    // No winner's fan in a drawn match's popup.
    EXPECT_FALSE(table().hasBoxCardUForMR() && table().boxCardUForMR().Box->parent() == &popup());
    // A deal within the popup's wait skips it.
    play().clearForStartMatch();
    end(RD, RECORDS, "0*");
    play().clearForStartMatch();
    loop.advance(6000);
    EXPECT_FALSE(popup().visible());

    // Won by a player leaving: no title, the names without points, no cước voice.
    won(3);
    const size_t lines = played().size();
    end(RD, RECORDS, "1;1_2;0;6");
    loop.advance(3000);
    EXPECT_FALSE(popup().txtXuong->visible());
    EXPECT_EQ(popup().cuocText(), "Xuông - Thông");
    EXPECT_EQ(played().size(), lines);
}

TEST_F(EndOfMatchTest, TheLocalWinnerComesFirstAndNicksAreWhole) {
    won(1);
    const std::string longest = "Nguyễn Văn Hùng Mạnh 1990";
    const json rd = {{ME, 500, 0, 0, 0, "an"},
                     {1002, 900, 0, 0, 0, "Máy Hùng 59"},
                     {1003, -700, 0, 0, 0, "abcdefghij"},
                     {1004, -700, 0, 0, 0, longest}};
    end(rd, RECORDS, "5;1;0;3");
    // The winner's own rows again at the end, centred.
    EXPECT_EQ(table().boxCardU().Box->y(), 262);
    EXPECT_NEAR(table().boxCardU().Box->x(), (1280 - table().boxCardU().Box->width()) / 2, 1);
    loop.advance(3000);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"an: 500 Báo", "Máy Hùng 59: 900 Gà Nhái:2;Thoát",
                                                    "abcdefghij: -700 ", longest + ": -700 "}));
    // A nick too long for its box is set smaller until it fits, never cut.
    for (const auto& row : popup().rows()) {
        auto ten = row->getChildByName<runtime::TextField>("ten");
        EXPECT_LE(ten->textWidth(), ten->width()) << ten->text();
        EXPECT_EQ(ten->getTextFormat().size.value_or(0) < 16, ten->text() == longest + ":");
    }
    EXPECT_EQ(title(), "an xướng:");
    // Leaving the board hides the popup and the button and shows the popup again next time.
    popup().showResultAgaint->setSelected(true);
    popup().showagaint = false;
    host->goToLobbyScreen();
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(popup().showagaint);
    EXPECT_FALSE(popup().showResultAgaint->selected());
    EXPECT_FALSE(table().btKetQuaVanTruoc()->visible());
}

// Chắn tells the hidden players apart by their player numbers.
TEST_F(EndOfMatchTest, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    won(1);
    const std::vector<hiddennames::Row> rows = {{ME, 500, "an", "an"},
                                                {1002, 900, "u2", "Tivon_2"},
                                                {1003, -700, "u3", "Tivon_3"},
                                                {1004, -600, "u4", "Tivon_4"}};
    json rd = json::array();
    for (const auto& r : rows) rd.push_back({r.userId, r.coin, 0, 0, 0, r.sent});
    end(rd, RECORDS, "5;1;0;3");
    loop.advance(3000);
    std::map<std::string, std::string> shown;
    std::string where;
    for (const auto& row : popup().rows()) {
        auto nick = row->getChildByName<runtime::TextField>("ten")->text();
        if (!nick.empty() && nick.back() == ':') nick.pop_back();
        shown[row->getChildByName<runtime::TextField>("gold")->text()] = nick;
        where += nick + ";";
    }
    hiddennames::expectShown(rows, shown, where);
}

}  // namespace
