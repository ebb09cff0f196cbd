// The menu's leaderboards against the stand-in: each tab fetched once and then served from
// memory, the rows reused and filled by each tab's reading, the per-game menu of the players
// tab, failed and lost fetches, and taps on rows (a drag opens nothing).
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/format/Format.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "shell/services/URLGamePath.h"
#include "shell/leaderboard/CompoLeaderBoard.h"
#include "shell/leaderboard/MenuItem.h"
#include "shell/leaderboard/DataParser.h"
#include "shell/leaderboard/ItemLoaderBoard.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/screens/menu/SocialPanels.h"
#include "shell/screens/guild/AssInfo.h"

using shell::CompoLeaderBoard;
using shell::PreLoader;

namespace {

struct LeaderBoard : shelltest::ShellFlow {
    CompoLeaderBoard& board() { return *preloader->menuGame()->compoLeaderBoard(); }
    void open() {
        preloader->menuGame()->showMenuFunction(shell::URLGamePath::XEP_HANG);
        ASSERT_TRUE(until([&] { return !board().isLoading(); }));
    }
    void tap(int tab) {
        click(board().tab(tab));
        ASSERT_TRUE(until([&] { return !board().isLoading(); }));
    }
    std::string cell(size_t row, int column) {
        return board().rows().at(row)->column(column)->text();
    }
    std::vector<std::string> line(size_t row) {
        return {cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)};
    }
};

}  // namespace

TEST(LeaderBoardParsers, EachTabReadsItsOwnColumnsAndRoundsGoldHalfUp) {
    shell::DataParserBangHoi guild;
    guild.init({{"assid", "77"}, {"assname", "Rồng Vàng"}, {"member", 12}, {"level", 3}});
    EXPECT_EQ(guild.id(), 77);
    EXPECT_EQ(guild.text2(), "Rồng Vàng");
    EXPECT_EQ(guild.text3(), "12 thành viên");
    EXPECT_EQ(guild.text4(), "Cấp bậc 3");
    shell::DataParserUser user;
    user.init({{"uid", 5}, {"nickname", "VuaBai"}, {"gold", "1234567.5"}, {"level", 12}});
    EXPECT_EQ(user.id(), 5);
    EXPECT_EQ(user.text3(), "G 1.234.568");
    EXPECT_EQ(user.text4(), "Cấp bậc 12");
    shell::DataParserDaiGia rich;
    rich.init({{"uid", 9}, {"nickname", "ThanTai"}, {"gold", 999.49}});
    EXPECT_EQ(rich.text3(), "");
    EXPECT_EQ(rich.text4(), "G 999");
    // A missing or unreadable gold reads as none, not as a crash or a huge figure.
    EXPECT_EQ(shell::DataParser::goldText(nullptr), "G 0");
    EXPECT_EQ(shell::DataParser::goldText(1e300), "G 0");
}

TEST_F(LeaderBoard, EachTabIsFetchedOnceAndItsRowsAreReusedFromOneFillingToTheNext) {
    ASSERT_TRUE(signIn());
    open();
    // The first opening asks for the richest only, the top 20.
    EXPECT_EQ(board().selectedTab(), CompoLeaderBoard::TAB_DAIGIA);
    EXPECT_EQ(count("getTopDaiGia"), 1u);
    EXPECT_EQ(lastRequest("getTopDaiGia").field("count"), "20");
    EXPECT_EQ(count("getTopAssociation") + count("topuserbygame"), 0u);
    EXPECT_EQ(board().tab(CompoLeaderBoard::TAB_DAIGIA)->currentFrame(), 2);
    EXPECT_EQ(board().tab(CompoLeaderBoard::TAB_BANGHOI)->currentFrame(), 1);
    EXPECT_TRUE(board().arrow()->visible());
    // 25 players: six rows made up front, nineteen more.
    ASSERT_EQ(board().rows().size(), 25u);
    EXPECT_EQ(board().shownRows(), 25u);
    EXPECT_EQ(line(0), (std::vector<std::string>{"1.", "DaiGiaSaiGon", "", "G 1.234.568"}));
    EXPECT_EQ(cell(24, 0), "25.");
    EXPECT_DOUBLE_EQ(board().rows()[24]->y(), 98.0 * 24);
    EXPECT_TRUE(board().rows()[0]->isExpanded());
    stage->render();
    snapshot("leaderboard-richest");
    for (int t :
         {CompoLeaderBoard::TAB_BANGHOI, CompoLeaderBoard::TAB_USER, CompoLeaderBoard::TAB_DAIGIA})
        expectReachable(board().tab(t));
    expectReachable(board().rows()[0]);
    expectReachable(preloader->menuGame()->btnClose);

    // The guilds: five rows shown, the rest hidden and kept.
    tap(CompoLeaderBoard::TAB_BANGHOI);
    EXPECT_EQ(count("getTopAssociation"), 1u);
    EXPECT_EQ(board().rows().size(), 25u);
    EXPECT_EQ(board().shownRows(), 5u);
    EXPECT_EQ(line(0), (std::vector<std::string>{"1.", "Rồng Vàng", "40 thành viên", "Cấp bậc 5"}));
    // A tap on the selected tab does nothing.
    tap(CompoLeaderBoard::TAB_BANGHOI);
    EXPECT_EQ(count("getTopAssociation"), 1u);

    // Back to a fetched tab: its rows at once, from the top, with no request.
    tap(CompoLeaderBoard::TAB_DAIGIA);
    EXPECT_EQ(board().shownRows(), 25u);
    EXPECT_DOUBLE_EQ(board().rowList()->y(), board().scrollArea()->zero().y);
    // Closed and opened again on the richest tab: the same rows, nothing asked.
    click(preloader->menuGame()->btnClose);
    EXPECT_FALSE(board().parent());
    open();
    EXPECT_TRUE(board().parent() && board().visible());
    EXPECT_EQ(board().shownRows(), 25u);
    EXPECT_EQ(count("getTopDaiGia"), 1u);
    tap(CompoLeaderBoard::TAB_BANGHOI);
    EXPECT_EQ(count("getTopAssociation"), 1u);
    EXPECT_EQ(board().shownRows(), 5u);
}

TEST_F(LeaderBoard, ThePlayersTabShowsEachGamesPlayersBesideItsMenuOfGames) {
    ASSERT_TRUE(signIn());
    open();
    tap(CompoLeaderBoard::TAB_USER);
    auto& menu = board().menu();
    // Every game played at a table has its top players.
    ASSERT_EQ(menu.items().size(), 7u);
    EXPECT_TRUE(board().menuContainer()->visible());
    EXPECT_EQ(menu.items()[6]->gamename(), "Phỏm");
    EXPECT_EQ(menu.items()[6]->gameid, "41");
    EXPECT_EQ(menu.items()[5]->gamename(), "Chắn");
    // The first game of the reply, selected, with its players in the narrow form.
    EXPECT_EQ(menu.currentselected(), menu.items()[0]);
    EXPECT_EQ(menu.items()[0]->itemMenu()->currentFrame(), 2);
    EXPECT_EQ(board().shownRows(), 3u);
    EXPECT_EQ(line(0), (std::vector<std::string>{"1.", "VuaBai", "G 85.000.000", "Cấp bậc 12"}));
    EXPECT_FALSE(board().rows()[0]->isExpanded());
    // Presses on the menu do not drag the list.
    EXPECT_DOUBLE_EQ(board().scrollArea()->x(), 300);
    stage->render();
    snapshot("leaderboard-players");
    for (const auto& item : menu.items())
        expectReachable(item);
    expectReachable(board().rows()[0]);

    click(menu.items()[6]);
    EXPECT_EQ(menu.currentselected(), menu.items()[6]);
    EXPECT_EQ(menu.items()[0]->itemMenu()->currentFrame(), 1);
    EXPECT_EQ(board().shownRows(), 2u);
    EXPECT_EQ(cell(0, 1), "UPhom");
    click(menu.items()[5]);
    EXPECT_EQ(board().shownRows(), 3u);
    EXPECT_EQ(cell(0, 1), "ChiChi");
    click(menu.items()[6]);
    EXPECT_EQ(board().shownRows(), 2u);
    EXPECT_EQ(count("topuserbygame"), 1u);

    // The other tabs take the whole width again and hide the menu; the menu keeps its choice.
    tap(CompoLeaderBoard::TAB_DAIGIA);
    EXPECT_FALSE(board().menuContainer()->visible());
    EXPECT_DOUBLE_EQ(board().scrollArea()->x(), 0);
    EXPECT_TRUE(board().rows()[0]->isExpanded());
    tap(CompoLeaderBoard::TAB_USER);
    EXPECT_EQ(menu.currentselected(), menu.items()[6]);
    EXPECT_EQ(cell(0, 1), "UPhom");
    EXPECT_EQ(menu.items().size(), 7u);
}

TEST_F(LeaderBoard, AFailedOrLostFetchOpensTheTabsAgainEmptiesTheRowsAndIsAskedAgainLater) {
    ASSERT_TRUE(signIn());
    open();
    ASSERT_EQ(board().shownRows(), 25u);

    // A refusal: nothing stored or shown, no message; asked again at the next selection.
    server->queueStatus("getTopAssociation", 0);
    tap(CompoLeaderBoard::TAB_BANGHOI);
    EXPECT_TRUE(board().tabsEnabled());
    EXPECT_FALSE(board().data(CompoLeaderBoard::TAB_BANGHOI));
    EXPECT_EQ(board().shownRows(), 0u);
    EXPECT_EQ(notice(), "");
    tap(CompoLeaderBoard::TAB_DAIGIA);
    tap(CompoLeaderBoard::TAB_BANGHOI);
    EXPECT_EQ(count("getTopAssociation"), 2u);
    EXPECT_EQ(board().shownRows(), 5u);

    // No reply: at the overlay's time-out the plain notice, the tabs take taps again, and the
    // reply that comes late is not taken. (The request itself outlasts the overlay here.)
    auto settings = runtime::Settings::current();
    settings.set("webService.timeoutMs", 60000);
    runtime::Settings::setCurrent(settings);
    server->holdReplies("topuserbygame");
    click(board().tab(CompoLeaderBoard::TAB_USER));
    ASSERT_TRUE(until([&] { return count("topuserbygame") == 1; }));
    EXPECT_TRUE(board().isLoading());
    EXPECT_FALSE(board().tabsEnabled());
    EXPECT_FALSE(board().arrow()->visible());
    // While it waits the overlay takes the presses: another tab asks nothing.
    click(board().tab(CompoLeaderBoard::TAB_DAIGIA));
    EXPECT_EQ(board().selectedTab(), CompoLeaderBoard::TAB_USER);
    advance(CompoLeaderBoard::TIME_OUT_MS);
    EXPECT_FALSE(board().isLoading());
    EXPECT_TRUE(board().tabsEnabled());
    EXPECT_EQ(board().shownRows(), 0u);
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    preloader->compoNotify()->Hide();
    tap(CompoLeaderBoard::TAB_DAIGIA);
    server->releaseHeld("topuserbygame");
    ASSERT_TRUE(answered());
    EXPECT_FALSE(board().data(CompoLeaderBoard::TAB_USER).has_value());
    EXPECT_EQ(board().shownRows(), 25u);
    EXPECT_FALSE(board().menuContainer()->visible());

    // A players reply without games: no menu and no rows.
    server->queueReply("topuserbygame", R"({"status":1,"message":"","data":[]})");
    tap(CompoLeaderBoard::TAB_USER);
    EXPECT_TRUE(board().menu().items().empty());
    EXPECT_FALSE(board().menuContainer()->visible());
    EXPECT_EQ(board().shownRows(), 0u);
}

TEST_F(LeaderBoard, ALostConnectionEndsTheOverlayAtOnceWithThePlainNotice) {
    ASSERT_TRUE(signIn());
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    open();
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    EXPECT_TRUE(board().tabsEnabled());
    EXPECT_FALSE(board().data(CompoLeaderBoard::TAB_DAIGIA));
    preloader->compoNotify()->Hide();
    preloader->webserviceInfo.setWsPath(server->baseUrl() + "/mobile/api");
    tap(CompoLeaderBoard::TAB_BANGHOI);
    EXPECT_EQ(board().shownRows(), 5u);
}

TEST_F(LeaderBoard, ATapOnARowOpensItsCardAndADragReleasedOnARowOpensNothing) {
    ASSERT_TRUE(signIn());
    open();
    click(board().rows()[1]);
    ASSERT_TRUE(until([&] { return count("userinfo") >= 1 && !preloader->isLoading(); }));
    EXPECT_EQ(lastRequest("userinfo").field("uidget"), "1001");
    ASSERT_TRUE(preloader->screens().popupUserInfo);
    // The card is the player of the row, with the row's gold.
    EXPECT_EQ(preloader->screens().popupUserInfo->lblNickName->text(), "BachThu");
    EXPECT_EQ(preloader->screens().popupUserInfo->lblID->text(), "1001");
    EXPECT_EQ(preloader->screens().popupUserInfo->lblGold->text(),
              kit::Format::MobileCoinFormat(869000000));
    stage->render();
    snapshot("leaderboard-player-card");
    preloader->screens().popupUserInfo->setVisible(false);
    const size_t cards = count("userinfo");

    // Pressed on a row, dragged up and released on another row: a scroll, no card.
    const auto r = board().rows()[2]->getBounds(nullptr);
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage->pointerMove(x, y);
    stage->pointerPress(x, y);
    for (int i = 1; i <= 10; ++i) {
        stage->pointerMove(x, y - 10 * i);
        advance(16);
    }
    stage->pointerRelease(x, y - 100);
    advance(16);
    EXPECT_NE(board().rowList()->y(), board().scrollArea()->zero().y);
    ASSERT_TRUE(answered());
    EXPECT_EQ(count("userinfo"), cards);

    // A guild's row opens the guild popup on that guild; closing it leaves the board open.
    tap(CompoLeaderBoard::TAB_BANGHOI);
    click(board().rows()[1]);
    auto popup = preloader->menuGame()->popUpBangHoi();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->visible());
    auto card = popup->page<shell::AssInfo>("subMenuBangKhac", "assInfo");
    EXPECT_EQ(card->assID(), 71);
    ASSERT_TRUE(until([&] {
        return !preloader->isLoading() && lastRequest("association").field("assid") == "71";
    }));
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    stage->render();
    snapshot("leaderboard-guild-card");
    EXPECT_NE(popup->getChildByName("subMenuBangKhac"), nullptr);
    click(preloader->menuGame()->btnClose);
    EXPECT_FALSE(popup->visible() && popup->parent());
    EXPECT_TRUE(board().parent() && board().visible()) << "the leaderboard stays open";
    EXPECT_EQ(preloader->menuGame()->title_txt->text(), "XẾP HẠNG");
    expectReachable(board().rows()[0]);
    expectReachable(preloader->menuGame()->btnClose);
    // Closed again: the board goes too.
    click(preloader->menuGame()->btnClose);
    EXPECT_FALSE(board().parent());
}
