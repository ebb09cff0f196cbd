// The top-up screen against the stand-in: its tab sets by platform and switch, the tab strip,
// the scratch-card form and its replies, the top-up, exchange-rate and history pages, and the
// waits that end in game without taking the player from his table.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/events/CustomEvent.h"
#include "kit/format/Format.h"
#include "runtime/display/MovieClip.h"
#include "runtime/platform/WebView.h"
#include "shell/screens/topup/NapGoldSMS.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/screens/profile/CompoThongTin.h"
#include "shell/screens/profile/ThongTinScreen.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

using shell::NapGoldScreen;
using shell::PreLoader;

namespace {

struct NapGold : shelltest::ShellFlow {
    std::shared_ptr<NapGoldScreen> open() {
        preloader->showNapGold();
        return preloader->screens().napGoldScreen;
    }
    std::shared_ptr<runtime::MovieClip> tab(const char* name) {
        return preloader->screens().napGoldScreen->tab(name);
    }
    std::shared_ptr<runtime::TextField> input(const char* name) {
        return preloader->screens().napGoldScreen->panel()->getChildByName<runtime::TextField>(
            name);
    }
    std::shared_ptr<runtime::MovieClip> radio(const char* name) {
        return preloader->screens().napGoldScreen->panel()->getChildByName<runtime::MovieClip>(
            name);
    }
    void typeCard(const std::string& serial, const std::string& code) {
        input("txtSeria")->setText("");
        input("txtCode")->setText("");
        typeInto(input("txtSeria"), serial);
        typeInto(input("txtCode"), code);
    }
    void submit() {
        click(preloader->screens().napGoldScreen->panel()->getChildByName("btnNapGold"));
    }
    void usePortalPages() {
        auto settings = runtime::Settings::current();
        settings.set("portal.webUrl", server->baseUrl());
        runtime::Settings::setCurrent(settings);
    }
    int clicks() const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "click"));
    }
    void enterGame() {
        preloader->loadGame(40);
        ASSERT_TRUE(until([&] { return !preloader->isLoadingGame(); }));
        advance(600);
        ASSERT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    }
};

// The stand-in's web-service configuration with switches added, served from its own address.
struct NapGoldSwitches : NapGold {
    support::HttpServer web;
    explicit NapGoldSwitches(const std::string& switches = R"("IsCloseNapGoldPassIOs_2.0": true,
                                                              "IsOpenAllNapGoldAndroid": false)") {
        std::string text = standinApiConfig();
        text.replace(text.rfind('}'), 1, ", " + switches + "}");
        // The stand-in's own copy says the opposite.
        for (size_t at;
             (at = text.find(R"("IsOpenAllNapGoldAndroid": true,)")) != std::string::npos;)
            text.erase(at, 32);
        web.reply("/apiconfig.txt", 200, text);
        adjust = [&] { preloader->urlGamePath.apiConfig = web.url("/apiconfig.txt"); };
    }
};

struct NapGoldOpenOnIOS : NapGoldSwitches {
    NapGoldOpenOnIOS() : NapGoldSwitches(R"("IsOpenAllNapGoldAndroid": false)") {}
};

}  // namespace

TEST(NapGoldRules, TabSetsAndTheTopUpPageAddress) {
    using S = NapGoldScreen::TabSet;
    struct Case {
        bool iOS, android, closedOnIOS, allOnAndroid;
        S set;
    };
    for (const Case& c :
         {Case{true, false, true, false, S::AppStoreOnly}, Case{true, false, false, false, S::All},
          Case{false, true, true, false, S::PlayStoreOnly}, Case{false, true, false, true, S::All},
          Case{false, false, true, false, S::All}})
        EXPECT_EQ(NapGoldScreen::tabSet(c.iOS, c.android, c.closedOnIOS, c.allOnAndroid), c.set)
            << c.iOS << c.android << c.closedOnIOS << c.allOnAndroid;
    const runtime::Rectangle port{7.8125, 152.5, 985.9375, 447.5};
    EXPECT_EQ(NapGoldScreen::topUpPage("http://w/nap?u={0}&w={1}&h={2}&again={0}", 42, port),
              "http://w/nap?u=42&w=985.9375&h=447.5&again=42");
    EXPECT_EQ(NapGoldScreen::topUpPage("http://w/nap-tien", 42, port), "http://w/nap-tien");
}

TEST_F(NapGold, TheDesktopOffersEveryTabOnTheSecondLayoutAndNoCarrier) {
    ASSERT_TRUE(signIn());
    auto screen = open();
    ASSERT_TRUE(screen && screen->visible());
    EXPECT_EQ(preloader->getChildIndex(screen.get()), preloader->numChildren() - 1);
    EXPECT_DOUBLE_EQ(screen->scaleX(), preloader->appScaleSize);
    EXPECT_EQ(screen->tabHeader()->currentFrame(), 2);
    EXPECT_FALSE(tab("btnAppStore"));
    for (const char* name : {"btnNapGold", "btnPlayStore", "btnNapSMS", "btnTygia", "btnLichsu"}) {
        ASSERT_TRUE(tab(name)) << name;
        EXPECT_TRUE(tab(name)->visible()) << name;
        EXPECT_EQ(tab(name)->currentFrame(), std::string(name) == "btnNapGold" ? 2 : 1) << name;
        expectReachable(tab(name), name);
    }
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_GOLD);
    EXPECT_EQ(screen->panel()->currentFrame(), 1);
    EXPECT_EQ(radio("raMobi")->currentFrame(), 2);
    EXPECT_FALSE(screen->sms().operatorName) << "no carrier is asked for on the desktop";
    ASSERT_TRUE(until([&] { return screen->sms().listData().has_value(); }));
    EXPECT_EQ(count("syntaxsms"), 1u);
    for (const char* name : {"txtSeria", "txtCode", "raMobi", "raGate", "raViettel", "raVina"})
        expectReachable(screen->panel()->getChildByName(name), name);
    expectReachable(screen->panel()->getChildByName("btnNapGold"), "submit");
    expectReachable(screen->closeButton(), "close");
    stage->render();
    snapshot("napgold-card");

    // The selected tab again: the strip repaints and the inner sign stops, nothing else.
    screen->showLoadingInside();
    const int before = clicks();
    click(tab("btnNapGold"));
    EXPECT_EQ(clicks(), before);
    EXPECT_FALSE(screen->loadingInside()->visible());
    EXPECT_EQ(tab("btnNapGold")->currentFrame(), 2);

    // The card tab again resets the card type and keeps what was typed.
    click(radio("raViettel"));
    EXPECT_EQ(screen->radioIndex, NapGoldScreen::VIETTEL);
    EXPECT_EQ(radio("raMobi")->currentFrame(), 1);
    typeCard("SER1", "CODE1");
    click(tab("btnNapSMS"));
    EXPECT_EQ(screen->panel()->currentFrame(), 3);
    EXPECT_EQ(tab("btnNapGold")->currentFrame(), 1);
    click(tab("btnNapGold"));
    EXPECT_EQ(screen->radioIndex, NapGoldScreen::MOBI);
    EXPECT_EQ(radio("raMobi")->currentFrame(), 2);
    EXPECT_EQ(radio("raViettel")->currentFrame(), 1);
    EXPECT_EQ(input("txtSeria")->text(), "SER1");
    EXPECT_EQ(input("txtCode")->text(), "CODE1");

    // Closed: the gold is asked for again; opened again on the card tab, the rows kept.
    const size_t golds = count("chuyengold_getmaxgold");
    click(tab("btnNapSMS"));
    click(screen->closeButton());
    EXPECT_FALSE(screen->visible());
    EXPECT_TRUE(until([&] { return count("chuyengold_getmaxgold") > golds; }));
    open();
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_GOLD);
    EXPECT_EQ(screen->panel()->currentFrame(), 1);
    EXPECT_EQ(count("syntaxsms"), 1u) << "rows held are not asked for again";
}

TEST_F(NapGoldSwitches, PhonesGetTheTabsOfTheirPlatformAndSwitches) {
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(until([&] { return count("config") >= 1; }));
    runtime::DeviceInfo::setCurrent(device("iOS", "iPhone OS 16"));
    ASSERT_TRUE(until([&] {
        preloader->onCompleteLoadWebConfig(R"({"status":1,"data":[{}]})");
        return preloader->IsCloseNapGoldForIOs();
    }));
    // iOS with its top-up closed: the App Store's default product alone, no strip.
    auto screen = open();
    EXPECT_FALSE(screen->tabHeader()->visible());
    EXPECT_EQ(screen->tabHeader()->currentFrame(), 3);
    EXPECT_EQ(tab("btnAppStore")->currentFrame(), 2);
    EXPECT_EQ(screen->panel()->currentFrame(), 2);
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_APPSTORE);
    EXPECT_EQ(count("syntaxsms"), 0u);
    expectReachable(screen->panel()->getChildByName("btnNapGold"), "buy");
    stage->render();
    snapshot("napgold-appstore");
    // This build has no store: the buy button says so.
    submit();
    EXPECT_EQ(notice(), PreLoader::NOT_ON_DEVICE);
    screen->hide();

    // Android without all tabs: the Play Store's grid alone.
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    open();
    EXPECT_TRUE(screen->tabHeader()->visible());
    EXPECT_EQ(screen->tabHeader()->currentFrame(), 2);
    for (const char* name : {"btnNapGold", "btnNapSMS", "btnTygia", "btnLichsu"})
        EXPECT_FALSE(tab(name)->visible()) << name;
    EXPECT_EQ(tab("btnPlayStore")->currentFrame(), 2);
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_PLAYSTORE);
    EXPECT_EQ(screen->panel()->currentFrame(), 6);
    EXPECT_TRUE(until([&] { return count("getbillingproducts") == 1; }));
}

TEST_F(NapGoldOpenOnIOS, IOSWithTopUpOpenShowsEveryTabOnTheFirstLayout) {
    ASSERT_TRUE(signIn());
    runtime::DeviceInfo::setCurrent(device("iOS", "iPhone OS 16"));
    ASSERT_FALSE(preloader->IsCloseNapGoldForIOs());
    auto screen = open();
    EXPECT_EQ(screen->tabHeader()->currentFrame(), 1);
    EXPECT_FALSE(tab("btnPlayStore"));
    for (const char* name : {"btnNapGold", "btnAppStore", "btnNapSMS", "btnTygia", "btnLichsu"})
        EXPECT_TRUE(tab(name) && tab(name)->visible()) << name;
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_GOLD);
    click(tab("btnAppStore"));
    EXPECT_EQ(screen->panel()->currentFrame(), 2);
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_APPSTORE);
}

TEST_F(NapGold, TheWebTopUpPageCarriesTheUserAndTheViewPortInScreenPixels) {
    stage->resize(1000, 600);
    // The live settings switch the card tab to the portal's top-up page.
    std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                     "tools/standin/data/web/replies/config.json");
    std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    config.replace(config.find(R"("IsOpenNapGoldWeb": "")"), 22, R"("IsOpenNapGoldWeb": "1")");
    for (int i = 0; i < 2; ++i)  // asked at the start and again after the login
        server->queueReply("config", config);
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(until([&] { return preloader->isOpenNapGoldInWeb; }));
    usePortalPages();
    preloader->urlGamePath.napgoldLink =
        server->baseUrl() + "/pages/naptien.html?uid={0}&w={1}&h={2}";
    auto screen = open();
    EXPECT_EQ(screen->panel()->currentFrame(), 3);
    EXPECT_EQ(screen->currentTab, NapGoldScreen::TYPE_NAP_GOLD);
    const std::string page = server->baseUrl() + "/pages/naptien.html?uid=42&w=985.9375&h=447.5";
    auto& view = *preloader->webViewController;
    ASSERT_TRUE(until([&] {
        return view.location() == page &&
               view.webView()->getBitmap()->getPixel32(10, 10) == 0xFFE8590C;
    }));
    EXPECT_DOUBLE_EQ(view.viewPort().x, 7.8125);
    EXPECT_DOUBLE_EQ(view.viewPort().y, 152.5);
    stage->render();
    snapshot("napgold-webpage");
    // Another tab hides the page; the card tab shows it again.
    click(tab("btnNapSMS"));
    EXPECT_FALSE(view.isShowing());
    click(tab("btnNapGold"));
    EXPECT_TRUE(view.isShowing());
    click(screen->closeButton());
    EXPECT_FALSE(view.isShowing());
}

TEST_F(NapGold, TheCardFormSendsEachCardTypeAndShowsEveryRepliesMessage) {
    ASSERT_TRUE(signIn());
    support::LogCapture log;
    auto screen = open();
    // Nothing typed, or a field left empty: nothing is sent.
    submit();
    EXPECT_EQ(notice(), NapGoldScreen::FILL_CARD);
    typeCard("ABC123", "");
    submit();
    EXPECT_EQ(notice(), NapGoldScreen::FILL_CARD);
    EXPECT_EQ(count("useCard"), 0u);
    // Only letters and digits go into the fields.
    typeCard("AB-12 c&d", "99=x");
    EXPECT_EQ(input("txtSeria")->text(), "AB12cd");
    EXPECT_EQ(input("txtCode")->text(), "99x");

    struct Case {
        const char* radio;
        const char* cardType;
    };
    for (const Case& c :
         {Case{"raMobi", "0"}, Case{"raGate", "1"}, Case{"raViettel", "2"}, Case{"raVina", "3"}}) {
        preloader->compoNotify()->Hide();
        click(radio(c.radio));
        typeCard(std::string("SER") + c.cardType, std::string("PIN") + c.cardType);
        server->queueReply("useCard", R"({"status":0,"message":"Thẻ đã được sử dụng","data":[]})");
        submit();
        EXPECT_TRUE(screen->isLoading()) << c.radio;
        ASSERT_TRUE(until([&] { return !screen->isLoading(); })) << c.radio;
        const auto sent = lastRequest("useCard");
        EXPECT_EQ(sent.field("uid"), "42");
        EXPECT_EQ(sent.field("serial"), std::string("SER") + c.cardType);
        EXPECT_EQ(sent.field("cardnumber"), std::string("PIN") + c.cardType);
        EXPECT_EQ(sent.field("cardtype"), c.cardType) << c.radio;
        EXPECT_EQ(notice(), "Thẻ đã được sử dụng");
        // Refused: the card stays as typed.
        EXPECT_EQ(input("txtSeria")->text(), std::string("SER") + c.cardType);
    }

    // A reply without a status says nothing; a used card is cleared once it is taken.
    preloader->compoNotify()->Hide();
    server->queueReply("useCard", R"({"message":"không rõ"})");
    submit();
    ASSERT_TRUE(until([&] { return !screen->isLoading(); }));
    EXPECT_EQ(notice(), "");
    typeCard("SECRET77", "PIN88888");
    submit();
    ASSERT_TRUE(until([&] { return !screen->isLoading(); }));
    EXPECT_EQ(notice(), "Nạp thẻ thành công. Tài khoản của bạn được cộng 100.000 Gold.");
    EXPECT_EQ(input("txtSeria")->text(), "");
    EXPECT_EQ(input("txtCode")->text(), "");

    // A lost request ends the wait with the plain notice.
    typeCard("SER9", "PIN9");
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    submit();
    ASSERT_TRUE(until([&] { return !screen->isLoading(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    EXPECT_EQ(input("txtSeria")->text(), "SER9");
    EXPECT_FALSE(log.contains("SECRET77") || log.contains("PIN88888") || log.contains("SER9"));
}

TEST_F(NapGold, TheCardIsClearedAtSignOutAndNothingIsSentWithoutAPlayer) {
    ASSERT_TRUE(signIn());
    auto screen = open();
    typeCard("SER5", "PIN5");
    screen->hide();
    preloader->logOut();
    EXPECT_EQ(input("txtSeria")->text(), "");
    EXPECT_EQ(input("txtCode")->text(), "");
    open();
    typeCard("SER6", "PIN6");
    submit();
    EXPECT_EQ(notice(), NapGoldScreen::SIGN_IN_FIRST);
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(count("useCard"), 0u);
}

// The card's own wait (60 s) and the offers' wait under the shell's overlay (15 s) end with
// the plain notice; a player who opened the screen from a table stays at it.
TEST_F(NapGold, WaitsThatRunOutInAGameLeaveThePlayerAtTheTable) {
    ASSERT_TRUE(signIn());
    enterGame();
    hostCall("reset");  // the host's own board list is not what waits here
    // A server that stays silent, and requests that would wait longer than the screen.
    auto settings = runtime::Settings::current();
    settings.set("webService.timeoutMs", 120000);
    runtime::Settings::setCurrent(settings);
    server->holdReplies("syntaxsms");
    server->holdReplies("useCard");
    kit::CustomEvent topUp(kit::CustomEvent::OPEN_POPUP_NAP_GOLD, {}, true);
    preloader->gameLoading().gameLoaderView->dispatchEvent(topUp);
    auto screen = preloader->screens().napGoldScreen;
    ASSERT_TRUE(screen && screen->visible());
    EXPECT_TRUE(preloader->isLoading());
    EXPECT_EQ(preloader->getChildIndex(screen.get()), preloader->numChildren() - 1)
        << "the offers' overlay stays behind the screen";
    advance(15000);
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    preloader->compoNotify()->Hide();

    typeCard("SER1", "PIN1");
    submit();
    EXPECT_TRUE(screen->isLoading());
    advance(59999);
    EXPECT_TRUE(screen->isLoading());
    advance(1);
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    advance(600);
    EXPECT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    EXPECT_TRUE(preloader->gameLoading().gameLoaderView->parent());
    EXPECT_TRUE(screen->visible());
    // Closed in game: the host is asked for the gold.
    hostCall("reset");
    click(screen->closeButton());
    EXPECT_EQ(hostCallNames(), std::vector<std::string>{"updateCoinUser"});
}

TEST_F(NapGold, RateAndHistoryPagesLoadInTheViewAndEveryEndOfTheirLinkStopsTheSign) {
    ASSERT_TRUE(signIn());
    usePortalPages();
    auto screen = open();
    auto& view = *preloader->webViewController;
    click(tab("btnTygia"));
    EXPECT_EQ(screen->panel()->currentFrame(), 4);
    EXPECT_TRUE(screen->loadingInside()->visible());
    ASSERT_TRUE(until([&] { return count("getlinkbytype") == 1; }));
    EXPECT_EQ(lastRequest("getlinkbytype").field("type"), "TyGia");
    const std::string rates = server->baseUrl() + "/pages/tygia.html";
    ASSERT_TRUE(until([&] { return view.location() == rates; }));
    EXPECT_FALSE(screen->loadingInside()->visible());
    ASSERT_TRUE(until([&] {
        return view.webView()->getBitmap()->getPixel32(10, 10) == 0xFF1864AB;
    })) << std::hex
        << view.webView()->getBitmap()->getPixel32(10, 10);
    stage->render();
    snapshot("napgold-rates");
    click(tab("btnLichsu"));
    EXPECT_FALSE(view.isShowing()) << "a new tab hides the page before its own comes";
    ASSERT_TRUE(
        until([&] { return view.location() == server->baseUrl() + "/pages/lichsunapgold.html"; }));

    // Refused: its message, and the sign stops.
    click(tab("btnTygia"));
    server->queueReply("getlinkbytype", R"({"status":0,"message":"Chưa có tỷ giá","data":[]})");
    click(tab("btnLichsu"));
    ASSERT_TRUE(until([&] { return notice() == "Chưa có tỷ giá"; }));
    EXPECT_FALSE(screen->loadingInside()->visible());
    // A page off the portal is not shown.
    preloader->compoNotify()->Hide();
    click(tab("btnTygia"));
    server->queueReply(
        "getlinkbytype",
        R"({"status":1,"message":"","data":[{"type":"TyGia","url":"http://x.test/"}]})");
    click(tab("btnLichsu"));
    ASSERT_TRUE(until([&] { return notice() == PreLoader::CANNOT_LOAD_WS; }));
    EXPECT_FALSE(view.isShowing());
    EXPECT_FALSE(screen->loadingInside()->visible());
    // Lost: the plain notice, and the sign stops.
    preloader->compoNotify()->Hide();
    click(tab("btnTygia"));
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    click(tab("btnLichsu"));
    ASSERT_TRUE(until([&] { return !screen->loadingInside()->visible(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
}

TEST_F(NapGold, APageThatComesAfterItsTabWasLeftIsNotShown) {
    ASSERT_TRUE(signIn());
    usePortalPages();
    auto screen = open();
    click(tab("btnTygia"));
    click(tab("btnNapSMS"));
    ASSERT_TRUE(until([&] { return count("getlinkbytype") == 1; }));
    ASSERT_TRUE(answered());
    EXPECT_FALSE(preloader->webViewController->isShowing());
    click(tab("btnLichsu"));
    click(screen->closeButton());
    ASSERT_TRUE(answered());
    EXPECT_FALSE(preloader->webViewController->isShowing());
}

// A card the stand-in takes is gold the player sees at once: the menu and the personal info
// show it, and Enter in the form sends the card as the button does.
TEST_F(NapGold, ACardTakenIsTheGoldOfTheMenuAndThePersonalInfo) {
    ASSERT_TRUE(signIn());
    const auto menuGold = [&] { return preloader->menuGame()->myInfoMC()->txtCoin->text(); };
    ASSERT_TRUE(until([&] { return menuGold() == "G " + kit::Format::MobileCoinFormat(2500000); }));
    open();
    typeCard("100000000001", "555566667777");
    stage->render();
    snapshot("napgold-card-typed");
    stage->keyDown(runtime::Keyboard::ENTER);
    stage->keyUp(runtime::Keyboard::ENTER);
    ASSERT_TRUE(until(
        [&] { return count("useCard") == 1 && !preloader->screens().napGoldScreen->isLoading(); }));
    EXPECT_EQ(notice(), "Nạp thẻ thành công. Tài khoản của bạn được cộng 100.000 Gold.");
    ASSERT_TRUE(until([&] { return menuGold() == "G " + kit::Format::MobileCoinFormat(2600000); }))
        << menuGold();
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 2600000);
    // The same card again: refused, nothing more.
    typeCard("100000000001", "555566667777");
    submit();
    ASSERT_TRUE(until([&] { return notice() == "Thẻ này đã được sử dụng."; }));
    click(preloader->screens().napGoldScreen->closeButton());
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 2600000);

    preloader->menuGame()->gotoToMenuCapNhatTaiKhoan();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(preloader->menuGame()->thongTinScreen()->compoThongTin()->txtGold->text(),
              "2.600.000");
}

// Gold won or spent in a game is asked for again when the game is left.
TEST_F(NapGold, LeavingAGameShowsTheGoldTheServerHoldsNow) {
    ASSERT_TRUE(signIn());
    enterGame();
    // Bought at the table (the game's own top-up), while the menu is out of sight.
    kit::CustomEvent topUp(kit::CustomEvent::OPEN_POPUP_NAP_GOLD, {}, true);
    preloader->gameLoading().gameLoaderView->dispatchEvent(topUp);
    typeCard("200000000001", "555566667777");
    submit();
    ASSERT_TRUE(until(
        [&] { return count("useCard") == 1 && !preloader->screens().napGoldScreen->isLoading(); }));
    click(preloader->screens().napGoldScreen->closeButton());
    const size_t asked = count("chuyengold_getmaxgold");
    kit::CustomEvent leave(kit::CustomEvent::REMOVE_GAME, {{"message", ""}}, true);
    preloader->gameLoading().gameLoaderView->dispatchEvent(leave);
    advance(600);
    ASSERT_EQ(preloader->screens().currentScreen, preloader->menuGame());
    ASSERT_TRUE(until([&] { return count("chuyengold_getmaxgold") > asked; }));
    ASSERT_TRUE(until([&] {
        return preloader->menuGame()->myInfoMC()->txtCoin->text() ==
               "G " + kit::Format::MobileCoinFormat(2600000);
    }));
}
