// The main menu: its badge, the paged game tiles with their quick-tap rule, the function column
// with the unread badge, the bottom buttons, the panels and the back key.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/format/Format.h"
#include "kit/images/ImageLoader.h"
#include "kit/scrolling/IPhonePageScroller.h"
#include "kit/scrolling/IconPage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "shell/screens/guild/AssInfo.h"
#include "shell/screens/login/Login_mc.h"
#include "shell/screens/menu/CompoListGame.h"
#include "shell/screens/menu/ItemFunction.h"
#include "shell/screens/menu/ItemGame.h"
#include "shell/screens/guild/AssInfo.h"
#include "shell/screens/topup/NapGoldScreen.h"

using shell::CompoListGame;
using shell::ItemGame;
using shell::MenuGame;
using shell::PreLoader;
using shell::URLGamePath;

namespace {

struct Menu : shelltest::ShellFlow {
    Menu() { EXPECT_TRUE(signIn()); }
    ~Menu() override { kit::ImageLoader::getInstance().clearCache(); }

    std::shared_ptr<MenuGame> menu() { return preloader->menuGame(); }
    std::shared_ptr<shell::ItemFunction> row(int actionId) {
        for (const auto& r : menu()->compoFuntionInMenu()->rows())
            if (r->actionId() == actionId) return r;
        return nullptr;
    }
    // The picture the badge's avatar box shows, once one is there.
    std::shared_ptr<runtime::Bitmap> avatarPicture() {
        auto box = menu()->myInfoMC()->avatarBox();
        for (int i = 0; i < box->numChildren(); ++i)
            if (auto b = std::dynamic_pointer_cast<runtime::Bitmap>(box->getChildAt(i))) return b;
        return nullptr;
    }
    // A press and a release on a tile, that long apart.
    void tap(const std::shared_ptr<runtime::DisplayObject>& tile, double heldMs) {
        const auto r = tile->getBounds(nullptr);
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        advance(heldMs);
        stage->pointerRelease(x, y);
    }
};

TEST_F(Menu, AfterTheLoginTheBadgeShowsThePlayer) {
    auto badge = menu()->myInfoMC();
    EXPECT_EQ(badge->txtNickName->text(), "tester");
    EXPECT_EQ(badge->txtCoin->text(), "G " + kit::Format::MobileCoinFormat(2500000.0));
    EXPECT_EQ(badge->avatarUrl(), server->baseUrl() + "/images/Avatar/tester.png");
    ASSERT_TRUE(until([&] { return avatarPicture() != nullptr; }));
    EXPECT_DOUBLE_EQ(avatarPicture()->width(), shell::MyInfoMC::PICTURE);
    EXPECT_FALSE(preloader->loginInfo->hashKeyMainAvatar.empty());
    // The guest picture is fetched once per login for the other views.
    ASSERT_TRUE(until([&] { return !preloader->loginInfo->hashKeySubAvatar.empty(); }));
    EXPECT_EQ(menu()->getChildByName<runtime::TextField>("versionTxt")->text(), "Phiên bản 2.0");
    advance(500);
    stage->render();
    snapshot("menu");
}

TEST_F(Menu, AMissingAvatarShowsTheGuestPictureOfItsFolder) {
    const std::string base = server->baseUrl() + "/images/";
    // The image base in front of a complete address: the complete address is the one loaded.
    menu()->updateAvatar(base + base + "Avatar/missing.png");
    EXPECT_EQ(menu()->myInfoMC()->avatarUrl(), base + "Avatar/missing.png");
    ASSERT_TRUE(until([&] { return avatarPicture() != nullptr; }));
    const auto guest = kit::ImageLoader::getInstance().entry(
        kit::ImageLoader::hashKey(base + "Avatar/guestavatar.gif"));
    ASSERT_TRUE(guest);
    EXPECT_EQ(avatarPicture()->bitmapData()->getPixel32(47, 36), 0xFFECF0F1u);
    EXPECT_FALSE(kit::ImageLoader::getInstance().entry(
        kit::ImageLoader::hashKey(base + "Avatar/missing.png")));
    stage->render();
    snapshot("menu-guest-avatar");
}

TEST_F(Menu, EachGameHasOneTileAndAQuickTapEntersIt) {
    auto grid = menu()->compoListGame();
    ASSERT_EQ(grid->pages().size(), 2u);
    ASSERT_EQ(grid->tiles().size(), 8u) << "the table's second Tiến lên tile is not shown again";
    std::vector<int> games;
    for (const auto& t : grid->tiles())
        games.push_back(t->gameId());
    EXPECT_EQ(games, (std::vector<int>{40, 42, 41, 34, 201, 45, 200, 250}));
    EXPECT_EQ(grid->pages()[0]->numChildren(), 6);
    EXPECT_EQ(grid->pages()[1]->numChildren(), 3);  // two tiles and an unseen one
    // Two rows of three: columns 360 apart from 20, rows at 17 and 271.
    EXPECT_DOUBLE_EQ(grid->tiles()[4]->x(), 380);
    EXPECT_DOUBLE_EQ(grid->tiles()[4]->y(), 271);
    EXPECT_EQ(grid->tiles()[4]->gameId(), 201);
    EXPECT_TRUE(grid->tiles()[4]->icon()->bitmapData());

    // Held 150 ms: nothing. Released within 149 ms: that tile's game.
    tap(grid->tiles()[4], 150);
    EXPECT_FALSE(preloader->isLoadingGame());
    tap(grid->tiles()[4], 149);
    EXPECT_TRUE(preloader->isLoadingGame());
    EXPECT_EQ(preloader->gameId, 201);
    EXPECT_DOUBLE_EQ(grid->tiles()[4]->scaleX(), 1);
    ASSERT_TRUE(until([&] { return !preloader->isLoadingGame(); }));
    EXPECT_EQ(hostCalls().back().at("webConfig").at("gameId"), 201);
}

// Only the Tiến lên and Sâm lốc modules are built for these tests: the other games' tiles say
// they are not there yet, and a tap on one says so at once.
TEST_F(Menu, ATileOfAGameWithoutItsModuleSaysSoAtOnce) {
    advance(600);
    auto grid = menu()->compoListGame();
    for (const auto& t : grid->tiles()) {
        const bool built = t->gameId() == 40 || t->gameId() == 201;
        EXPECT_EQ(t->available(), built) << t->gameId();
        EXPECT_EQ(t->getChildByName("notAvailable") != nullptr, !built) << t->gameId();
        EXPECT_EQ(preloader->isGameAvailable(t->gameId()), built) << t->gameId();
    }
    auto label = grid->tiles()[1]->getChildByName<runtime::TextField>("notAvailableText");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), ItemGame::NOT_AVAILABLE);
    tap(grid->tiles()[1], 50);
    EXPECT_EQ(notice(), PreLoader::GAME_NOT_AVAILABLE);
    EXPECT_FALSE(preloader->isLoadingGame()) << "no loading bar for a game that cannot come";
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(count("roomgame"), 0u);
    stage->render();
    snapshot("menu-game-not-available");
}

TEST_F(Menu, ASwipeTheWheelAndTheDotsTurnThePages) {
    advance(600);
    auto grid = menu()->compoListGame();
    stage->pointerMove(900, 300);
    stage->pointerPress(900, 300);
    for (int i = 1; i <= 10; ++i) {
        stage->pointerMove(900 - 60 * i, 300);
        advance(17);
    }
    stage->pointerRelease(300, 300);
    advance(1500);
    EXPECT_EQ(grid->scroller()->currentPage(), grid->pages()[1]);
    auto last = grid->tiles()[7];
    EXPECT_EQ(last->gameId(), 250);
    const auto r = last->getBounds(nullptr);
    EXPECT_GT(r.x, 180);
    EXPECT_LT(r.x + r.width, 1280);
    // The wheel over the tiles turns back a page, a click on the second dot forward again.
    stage->wheel(700, 300, 1);
    advance(1500);
    EXPECT_EQ(grid->scroller()->currentPage(), grid->pages()[0]);
    click(grid->scroller()->dots()->dots()[1]);
    advance(1500);
    EXPECT_EQ(grid->scroller()->currentPage(), grid->pages()[1]);
}

TEST_F(Menu, ALastPageOfOneTileIsFilledWithUnseenTilesAndClosedTilesAreGrey) {
    auto holder = std::make_shared<runtime::Sprite>();
    stage->addChild(holder);
    std::vector<int> taps;
    auto grid = std::make_shared<CompoListGame>([&](int id) { taps.push_back(id); });
    holder->addChild(grid);
    auto entries = preloader->getTexturesOfGameIcon(preloader->urlGamePath.GameIconPath());
    entries.resize(7);
    entries[1].isOpen = false;
    grid->Load(entries);
    ASSERT_EQ(grid->pages().size(), 2u);
    ASSERT_EQ(grid->pages()[1]->numChildren(), 3);
    EXPECT_TRUE(grid->pages()[1]->getChildAt(0)->visible());
    EXPECT_FALSE(grid->pages()[1]->getChildAt(1)->visible());
    EXPECT_FALSE(grid->pages()[1]->getChildAt(2)->visible());
    // A closed tile: its colours gone, and no tap.
    auto closed = grid->tiles()[1];
    const uint32_t p = closed->icon()->bitmapData()->getPixel32(100, 20);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    EXPECT_LT(std::max({r, g, b}) - std::min({r, g, b}), 20);
    tap(closed, 20);
    tap(grid->tiles()[0], 20);
    EXPECT_EQ(taps, (std::vector<int>{40}));
    stage->removeChild(holder);
}

TEST_F(Menu, TheFunctionColumnOpensPanelsThatTheBackKeyStepsOutOf) {
    auto m = menu();
    std::vector<int> order;
    for (const auto& r : m->compoFuntionInMenu()->rows())
        order.push_back(r->actionId());
    EXPECT_EQ(order, (std::vector<int>{10, 12, 5, 11, 8, 9, 4, 1}));
    click(row(URLGamePath::BAN_BE));
    ASSERT_TRUE(m->compoMFriend());
    EXPECT_TRUE(m->compoMFriend()->visible());
    EXPECT_EQ(m->compoMFriend()->userId, 42);
    EXPECT_FALSE(m->header_mc->visible());
    EXPECT_EQ(m->title_txt->text(), "BẠN BÈ");
    EXPECT_TRUE(m->btnClose->visible());
    EXPECT_EQ(m->getChildIndex(m->btnClose.get()), m->numChildren() - 1);
    stage->render();
    snapshot("menu-friends-panel");
    // The back key: the panel steps back (it closes), the header comes back, the key is used.
    backKey();
    EXPECT_FALSE(m->compoMFriend()->parent());
    EXPECT_TRUE(m->header_mc->visible());
    EXPECT_FALSE(m->title_txt->visible());
    EXPECT_FALSE(m->btnClose->visible());
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(backActions, 0);
    // The close control steps back the same way.
    click(row(URLGamePath::THONG_BAO));
    EXPECT_EQ(m->title_txt->text(), "THÔNG BÁO");
    click(m->btnClose);
    EXPECT_FALSE(m->compoThongBao()->parent());
    EXPECT_TRUE(m->header_mc->visible());
    // Nothing open: the exit question.
    backKey();
    EXPECT_EQ(notice(), shell::TextContentConstants::EXIT_APP);
}

TEST_F(Menu, AGuildCardOverAPanelStepsBackToItAndTheNextStepDetachesIt) {
    auto m = menu();
    click(row(URLGamePath::BAN_BE));
    preloader->showPopupAssInfo(7);
    ASSERT_TRUE(m->popUpBangHoi());
    EXPECT_EQ(m->popUpBangHoi()->page<shell::AssInfo>("subMenuBangKhac", "assInfo")->assID(), 7);
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(m->hideAllComponentsInMenuGame(), 2);
    click(row(URLGamePath::BAN_BE));
    preloader->showPopupAssInfo(7);
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    m->onBackToLoginScreen();
    EXPECT_FALSE(m->popUpBangHoi()->parent());
    EXPECT_TRUE(m->compoMFriend()->parent() && m->compoMFriend()->visible());
    EXPECT_EQ(m->title_txt->text(), shell::TextContentConstants::BAN_BE);
    m->onBackToLoginScreen();
    EXPECT_FALSE(m->compoMFriend()->parent());
    EXPECT_TRUE(m->header_mc->visible());
}

TEST_F(Menu, TheUnreadCountBadgesTheNoticesRowWhichKeepsItWhenTapped) {
    auto notices = row(URLGamePath::THONG_BAO);
    ASSERT_TRUE(until([&] { return notices->notification() == 2; }));
    EXPECT_EQ(menu()->compoThongBao()->notification(), 2);
    click(notices);
    EXPECT_EQ(notices->notification(), 2);
    EXPECT_EQ(menu()->title_txt->text(), "THÔNG BÁO");
    backKey();
    // Another row's badge goes with a tap on it; a count of 0 hides one.
    auto friends = row(URLGamePath::BAN_BE);
    friends->showNotification(4);
    EXPECT_EQ(friends->notification(), 4);
    click(friends);
    EXPECT_EQ(friends->notification(), 0);
    notices->showNotification(0);
    EXPECT_EQ(notices->notification(), 0);
    notices->showNotification(-3);
    EXPECT_EQ(notices->notification(), 0);
}

TEST_F(Menu, BottomButtonsFollowTheLiveSettings) {
    ASSERT_TRUE(until([&] { return count("config") >= 1; }));
    auto m = menu();
    struct Case {
        nlohmann::json reply;     // the "config" reply's switches
        std::vector<bool> shown;  // top-up, star exchange, free gold, other games, tournament
    };
    const Case cases[] = {
        {{{"IsOpenNapGold", "true"}, {"IsOnOrOffGameKhac", 1}, {"IsShowTournament", "false"}},
         {true, true, true, true, true}},
        {{{"IsOpenNapGold", false}, {"IsOnOrOffGameKhac", 0}, {"IsShowTournament", ""}},
         {false, true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        preloader->onCompleteLoadWebConfig(
            nlohmann::json{{"status", 1}, {"data", nlohmann::json::array({c.reply})}}.dump());
        EXPECT_EQ((std::vector<bool>{m->btnNapGold->visible(), m->btnDoiSao->visible(),
                                     m->btnGoldFree->visible(), m->btnGameKhac->visible(),
                                     m->btnGiaiDau->visible()}),
                  c.shown);
    }
    // The top-up button opens the top-up screen without a title switch.
    m->btnNapGold->setVisible(true);
    click(m->btnNapGold);
    EXPECT_TRUE(preloader->screens().napGoldScreen->visible());
    EXPECT_TRUE(m->header_mc->visible());
}

// Four of the eight rows fit under the header: an arrow says more lie below; the wheel, or a
// click on the arrow, brings them up.
TEST_F(Menu, TheWheelAndTheArrowsBringTheLowerRowsOfTheColumnIn) {
    auto column = menu()->compoFuntionInMenu();
    const auto onScreen = [&](int actionId) {
        const auto r = row(actionId)->getBounds(nullptr);
        return r.y >= 80 && r.y + r.height <= 720;
    };
    advance(20);
    EXPECT_FALSE(onScreen(URLGamePath::CAI_DAT));
    EXPECT_TRUE(column->moreBelow()->visible());
    EXPECT_FALSE(column->moreAbove()->visible());
    stage->render();
    snapshot("menu-function-column");
    for (int i = 0; i < 15; ++i)
        stage->wheel(90, 400, -1);
    advance(20);
    EXPECT_TRUE(onScreen(URLGamePath::CAI_DAT));
    EXPECT_TRUE(onScreen(URLGamePath::DANG_XUAT));
    EXPECT_FALSE(column->moreBelow()->visible());
    EXPECT_TRUE(column->moreAbove()->visible());
    expectReachable(row(URLGamePath::CAI_DAT));
    expectReachable(row(URLGamePath::DANG_XUAT));
    stage->render();
    snapshot("menu-function-column-end");
    // The wheel over the tiles leaves the column as it is.
    const double y = column->content()->y();
    stage->wheel(600, 300, 1);
    EXPECT_EQ(column->content()->y(), y);
    click(column->moreAbove());
    EXPECT_GT(column->content()->y(), y);
    for (int i = 0; i < 4; ++i)
        click(column->moreAbove());
    advance(20);
    EXPECT_TRUE(onScreen(URLGamePath::THONG_BAO));
    EXPECT_FALSE(column->moreAbove()->visible());
    const double top = column->content()->y();
    click(column->moreBelow());
    EXPECT_LT(column->content()->y(), top);
    // A panel over the column takes the wheel: the rows stay.
    menu()->showMenuFunction(URLGamePath::CAI_DAT);
    const double under = column->content()->y();
    stage->wheel(90, 400, -1);
    EXPECT_EQ(column->content()->y(), under);
}

// A still column waits for no frames (its listener would keep the loop drawing them); the wheel
// over it moves its rows and its arrows on the frames after it, until the rows rest.
TEST_F(Menu, AStillColumnWaitsForNoFramesAndAWheeledOneOnlyUntilItRests) {
    auto column = menu()->compoFuntionInMenu();
    const auto waitsForFrames = [&] {
        return column->hasEventListener(runtime::DisplayEvent::ENTER_FRAME);
    };
    advance(1000);
    EXPECT_FALSE(waitsForFrames());
    stage->wheel(90, 400, -1);
    stage->wheel(90, 400, -1);
    EXPECT_TRUE(waitsForFrames());
    advance(20);
    EXPECT_TRUE(column->moreAbove()->visible());
    advance(1000);
    EXPECT_FALSE(waitsForFrames());
    stage->pointerPress(90, 400);
    advance(100);
    EXPECT_TRUE(waitsForFrames()) << "while the pointer is down";
    stage->pointerRelease(90, 400);
    advance(1000);
    EXPECT_FALSE(waitsForFrames());
}

// The arrow below brings a page of rows at a click, so the last row is two clicks away, and
// neither arrow lies over a row's label.
TEST_F(Menu, TheArrowsBringAPageAtAClickAndCoverNoLabel) {
    auto column = menu()->compoFuntionInMenu();
    advance(20);
    const auto clearOfLabels = [&] {
        for (const auto& arrow : {column->moreAbove(), column->moreBelow()}) {
            if (!arrow->visible()) continue;
            const auto a = arrow->getBounds(nullptr);
            for (const auto& r : column->rows()) {
                auto label = r->getChildByName<runtime::TextField>("label");
                const auto box = label->getBounds(nullptr);
                // The text itself, centred in its box.
                const double left = box.x + (box.width - label->textWidth()) / 2;
                const bool apart = a.x >= left + label->textWidth() || a.x + a.width <= left ||
                                   a.y >= box.y + box.height || a.y + a.height <= box.y;
                EXPECT_TRUE(apart) << arrow->name() << " over " << label->text();
            }
        }
    };
    clearOfLabels();
    click(column->moreBelow());
    advance(20);
    clearOfLabels();
    click(column->moreBelow());
    advance(20);
    EXPECT_FALSE(column->moreBelow()->visible());
    expectReachable(row(URLGamePath::DANG_XUAT));
    clearOfLabels();
    stage->render();
    snapshot("menu-function-column-paged");
}

// The badge's gold is the account's own: after a sign-out and a login as another account, the
// gold refresh on the way to the menu brings that account's balance, not the last one's.
TEST_F(Menu, TheBadgeShowsTheGoldOfTheAccountSignedInNow) {
    const auto badgeGold = [&] { return menu()->myInfoMC()->txtCoin->text(); };
    // The refresh asked and its reply taken in.
    const auto refreshed = [&](size_t before) {
        EXPECT_TRUE(until([&] {
            return count("chuyengold_getmaxgold") > before &&
                   shell::WebServiceControler::pendingCount() == 0;
        }));
    };
    refreshed(0);
    EXPECT_EQ(badgeGold(), "G " + kit::Format::MobileCoinFormat(2500000.0));
    preloader->logOut();
    advance(600);
    click(preloader->loginScreen()->getChildByName("login_btn"));
    auto panel = preloader->loginScreen()->loginPanel();
    panel->field("nickName_txt")->setText("");  // the form offers the last nick
    typeInto(panel->field("nickName_txt"), "baove");
    typeInto(panel->field("password_txt"), "123456");
    click(panel->panel()->getChildByName("login_btn"));
    ASSERT_TRUE(until([&] { return panel->field("secret_txt")->visible(); }));
    typeInto(panel->field("secret_txt"), "8899");
    click(panel->panel()->getChildByName("login_btn"));
    ASSERT_TRUE(until([&] { return preloader->loginInfo.has_value(); }));
    const size_t before = count("chuyengold_getmaxgold");
    advance(600);
    ASSERT_EQ(screenName(), "menuGame");
    refreshed(before);
    EXPECT_EQ(lastRequest("chuyengold_getmaxgold").field("uidsend"), "43");
    EXPECT_EQ(preloader->loginInfo->coin, 120000);
    EXPECT_EQ(badgeGold(), "G " + kit::Format::MobileCoinFormat(120000.0));
}

TEST_F(Menu, SignOutAsksWithTheNickAndReturnsToTheLoginScreen) {
    // The last row is below the screen: the player drags the column up first.
    stage->pointerMove(90, 650);
    stage->pointerPress(90, 650);
    for (int i = 1; i <= 12; ++i) {
        stage->pointerMove(90, 650 - 50 * i);
        advance(17);
    }
    stage->pointerRelease(90, 50);
    advance(3000);
    const auto r = row(URLGamePath::DANG_XUAT)->getBounds(nullptr);
    ASSERT_LT(r.y + r.height, 720);
    click(row(URLGamePath::DANG_XUAT));
    EXPECT_EQ(notice(), "Bạn có muốn đăng xuất khỏi tài khoản tester?");
    EXPECT_TRUE(preloader->isMaskShown());
    clickNoticeButton("btnNotAgree");
    EXPECT_FALSE(preloader->isMaskShown());
    EXPECT_TRUE(preloader->loginInfo);
    click(row(URLGamePath::DANG_XUAT));
    clickNoticeButton("btnAgree");
    EXPECT_FALSE(preloader->loginInfo);
    advance(520);
    EXPECT_EQ(screenName(), "loginScreen");
    EXPECT_EQ(menu()->myInfoMC()->txtNickName->text(), "");
}

}  // namespace
