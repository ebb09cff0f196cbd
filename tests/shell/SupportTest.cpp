// The support corner against the stand-in: the support popup and its release rule, the hotline
// list and its dialling, the feedback form and its checks, and the game guides with their
// pages in the web view, the live chat and the bank wallet.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/events/CustomEvent.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/MovieClip.h"
#include "runtime/platform/WebView.h"
#include "shell/screens/support/FeedBackScreen.h"
#include "shell/screens/support/GuideScreen.h"
#include "shell/screens/support/HotLineScreen.h"
#include "shell/screens/support/PopUpHotLineFeedBack.h"
#include "shell/screens/support/SupportPageScreen.h"

using shell::FeedBackScreen;
using shell::HotLineScreen;
using shell::PreLoader;

namespace {

// Fixture for the support screens. They are reached through the preloader on every call because
// they do not exist before their first opening: popup() may return null, while form() and guides()
// may be used only after their screen was shown.
struct Support : shelltest::ShellFlow {
    std::shared_ptr<shell::PopUpHotLineFeedBack> popup() {
        return preloader->screens().popUpHotLineFeedBack;
    }
    FeedBackScreen& form() { return *preloader->screens().feedBackScreen; }
    // Both fields are emptied first because the form keeps its texts from one case to the next. An
    // empty argument leaves its field empty and never touches it by typing.
    void typeForm(const std::string& title, const std::string& content) {
        form().field("txbTitle")->setText("");
        form().field("txbContent")->setText("");
        if (!title.empty()) typeInto(form().field("txbTitle"), title);
        if (!content.empty()) typeInto(form().field("txbContent"), content);
    }
    void usePortalPages() {
        auto settings = runtime::Settings::current();
        settings.set("portal.webUrl", server->baseUrl());
        runtime::Settings::setCurrent(settings);
    }
    shell::GuideScreen& guides() { return *preloader->screens().guideScreen; }
    std::string rowTitle(size_t i) {
        // An index past the list throws from at(), so a missing row fails the test instead of
        // reading past the end.
        return guides().rowItems().at(i)->getChildByName<runtime::TextField>("lbTitle")->text();
    }
};

}  // namespace

// Every dot goes, not just the first: "0283.999.888" has two and becomes "0283999888". A number
// without dots comes back unchanged.
TEST(HotlineRule, ANumberIsDialledWithoutItsDots) {
    EXPECT_EQ(HotLineScreen::dialNumber("1900.1234"), "19001234");
    EXPECT_EQ(HotLineScreen::dialNumber("0283.999.888"), "0283999888");
    EXPECT_EQ(HotLineScreen::dialNumber("0900000000"), "0900000000");
}

TEST_F(Support, TheHotlineListShowsTheNumbersAsConfiguredAndTellsTheNumberToCall) {
    ASSERT_TRUE(signIn());
    // The numbers are set before the list is first opened, because its rows are made then and
    // kept.
    preloader->webserviceInfo.setHotline({"1900.1234", "0283.999.888"});
    preloader->webserviceInfo.setViber("0900.000.000");
    preloader->showPopUpHotLineAndFeedBack();
    expectReachable(popup()->hotlineIcon(), "hotline icon");
    expectReachable(popup()->feedbackIcon(), "feedback icon");
    expectReachable(popup()->guideIcon(), "guide icon");
    click(popup()->hotlineIcon());
    auto list = preloader->screens().hotLineScreen;
    ASSERT_TRUE(list && list->visible());
    EXPECT_EQ(popup()->hotlineIcon()->currentFrame(), 2);
    // Two hotline numbers and one row for Viber, which comes last. That row shows the word "Viber"
    // in place of its number; the number appears only when it is tapped.
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(list->row(0)->getChildByName<runtime::TextField>("number")->text(), "1900.1234");
    EXPECT_EQ(list->row(2)->getChildByName<runtime::TextField>("number")->text(), "Viber");
    EXPECT_TRUE(list->row(2)->getChildByName("ViberIcon"));
    for (size_t i = 0; i < 3; ++i)
        expectReachable(list->row(i), "row " + std::to_string(i));
    // Beside the popup, overlapping it by 2, under the header.
    EXPECT_DOUBLE_EQ(list->x() + list->width() - 2, popup()->x());
    EXPECT_DOUBLE_EQ(list->y(), 80);
    stage->render();
    snapshot("support-hotline");
    // The hotline icon again leaves the list open.
    click(popup()->hotlineIcon());
    EXPECT_TRUE(list->visible());

    // The desktop cannot open "tel:": the number to call is shown, and both close.
    click(list->row(1));
    EXPECT_EQ(notice(), "Xin vui lòng gọi tới số: 0283999888");
    EXPECT_FALSE(list->visible());
    EXPECT_FALSE(popup()->visible());
    // Frame 1 is the icon's look while the list is closed, frame 2 while it is open. Closing
    // through a row must reset it, or the popup would come back with the icon still marked.
    EXPECT_EQ(popup()->hotlineIcon()->currentFrame(), 1);
    preloader->showPopUpHotLineAndFeedBack();
    click(popup()->hotlineIcon());
    click(list->row(2));
    EXPECT_EQ(notice(), "Xin vui lòng gọi tới số: 0900000000");
    // The rows were made once, from the configuration of that moment.
    preloader->webserviceInfo.setHotline({"19009999"});
    preloader->showHotline();
    EXPECT_EQ(preloader->screens().hotLineScreen, list);
    EXPECT_EQ(list->rows().size(), 3u);
}

TEST_F(Support, InAGameTheHotlineListShowsAloneAboveTheBottomBar) {
    ASSERT_TRUE(signIn());
    preloader->loadGame(40);
    ASSERT_TRUE(until([&] { return !preloader->isLoadingGame(); }));
    // Lets the change to the game finish, so that the game's view is the current screen before the
    // event is sent.
    advance(600);
    ASSERT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    // In a game there is no popup to tap, so the list is asked for by an event sent from the
    // game's view. The popup may then be null or hidden, and the check allows both.
    kit::CustomEvent hotline(kit::CustomEvent::HOTLINE, {}, true);
    preloader->gameLoading().gameLoaderView->dispatchEvent(hotline);
    auto list = preloader->screens().hotLineScreen;
    ASSERT_TRUE(list && list->visible());
    EXPECT_FALSE(popup() && popup()->visible());
    EXPECT_DOUBLE_EQ(list->x(), 400);
    // Placed by its lower edge: the list's height decides where its top comes, while the bottom
    // stays at 710.
    EXPECT_DOUBLE_EQ(list->y() + list->height(), 710);
    expectReachable(list->row(0), "first row");
    click(list->row(0));
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(notice(), "Xin vui lòng gọi tới số: 19001234");
}

// Uses startUp() and not signIn(), so the login screen stays in front and its button can be tried.
// The popup closes on a release elsewhere, yet the tap that opens it must not close it at once,
// and a second tap on the button must close it once, not close and reopen it.
TEST_F(Support, TheLoginScreensSupportButtonOpensAndClosesThePopupAndItsIconsLeadOn) {
    ASSERT_TRUE(startUp());
    const auto& button = preloader->loginScreen()->hotlineAndFeedbackIcon();
    click(button);
    ASSERT_TRUE(popup()->visible());
    expectReachable(popup()->feedbackIcon(), "feedback icon");
    click(button);
    EXPECT_FALSE(popup()->visible()) << "its second tap closes the popup";
    click(button);
    click(popup()->hotlineIcon());
    EXPECT_TRUE(preloader->screens().hotLineScreen->visible());
    // The button closes the hotline list together with the popup, so no list is left standing
    // alone.
    click(button);
    EXPECT_FALSE(popup()->visible());
    EXPECT_FALSE(preloader->screens().hotLineScreen->visible());
    // A release anywhere else closes it; the feedback icon opens its form and closes it.
    click(button);
    click(preloader->loginScreen());
    EXPECT_FALSE(popup()->visible());
    click(button);
    click(popup()->feedbackIcon());
    EXPECT_FALSE(popup()->visible());
    // The form is made on its first opening, so the pointer is checked before form() dereferences
    // it.
    ASSERT_TRUE(preloader->screens().feedBackScreen &&
                preloader->screens().feedBackScreen->visible());
    click(form().closeButton());
    EXPECT_FALSE(form().visible());
    click(button);
    click(popup()->guideIcon());
    EXPECT_FALSE(popup()->visible());
    ASSERT_TRUE(preloader->screens().guideScreen && preloader->screens().guideScreen->visible());
}

TEST_F(Support, FeedbackIsCheckedSentOnceAndThanksComeOnlyWithTheServersYes) {
    ASSERT_TRUE(signIn());
    preloader->showFeedBack();
    auto title = form().field("txbTitle");
    auto content = form().field("txbContent");
    // The hints show while a field is empty and not being typed in.
    EXPECT_TRUE(form().prompt("txbTitle")->visible());
    EXPECT_EQ(form().prompt("txbContent")->text(), FeedBackScreen::CONTENT_HINT);
    // Focus alone hides the title's hint, before a letter is typed. Moving on to the content gives
    // it back, since the title is still empty.
    click(title);
    EXPECT_FALSE(form().prompt("txbTitle")->visible());
    click(content);
    EXPECT_TRUE(form().prompt("txbTitle")->visible());
    for (const char* name : {"txbTitle", "txbContent", "btnSend"})
        expectReachable(form().panel()->getChildByName(name), name);
    expectReachable(form().closeButton(), "close");
    // With no field in focus both hints show again in the picture.
    stage->setFocus(nullptr);
    stage->render();
    snapshot("support-feedback");

    struct Case {
        const char* title;
        const char* content;
        const char* refusal;
    };
    // The title is checked before the content, and a content of ten characters is still too short.
    // The last case has ten characters but 15 bytes in UTF-8, so a check that counted bytes would
    // wrongly let it through.
    for (const Case& c : {Case{"", "Nội dung đủ dài rồi", FeedBackScreen::NO_TITLE},
                          Case{"Lỗi", "", FeedBackScreen::NO_CONTENT},
                          Case{"Lỗi", "0123456789", FeedBackScreen::SHORT_CONTENT},
                          Case{"Lỗi", "Bàn cờ lỗi", FeedBackScreen::SHORT_CONTENT}}) {
        typeForm(c.title, c.content);
        click(form().panel()->getChildByName("btnSend"));
        EXPECT_EQ(notice(), c.refusal) << c.title << "/" << c.content;
    }
    EXPECT_EQ(count("feedback"), 0u);

    // Eleven characters and a title of blanks are sent, once however often it is tapped.
    typeForm("   ", "01234567891");
    server->queueReply("feedback", R"({"status":0,"message":"Hệ thống bận","data":[]})");
    click(form().panel()->getChildByName("btnSend"));
    // The second tap falls while the first request is under way and must send nothing; the count
    // of one below holds it to that.
    click(form().panel()->getChildByName("btnSend"));
    EXPECT_TRUE(form().isSending());
    EXPECT_EQ(notice(), "") << "no thanks before the reply";
    ASSERT_TRUE(until([&] { return !form().isSending(); }));
    EXPECT_EQ(count("feedback"), 1u);
    const auto sent = lastRequest("feedback");
    EXPECT_EQ(sent.field("title"), "   ");
    EXPECT_EQ(sent.field("content"), "01234567891");
    EXPECT_EQ(sent.field("uid"), "42");
    EXPECT_EQ(notice(), "Hệ thống bận");
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(title->text(), "   ");

    // Lost: the plain notice, the form and its texts stay.
    const auto path = preloader->webserviceInfo.wsPath();
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    click(form().panel()->getChildByName("btnSend"));
    ASSERT_TRUE(until([&] { return !form().isSending(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    EXPECT_TRUE(form().visible());
    preloader->webserviceInfo.setWsPath(path);

    // The failure notice is put away first, so that the thanks can only come from this reply. The
    // form closes with it, but opened again it still holds the text.
    preloader->compoNotify()->Hide();
    click(form().panel()->getChildByName("btnSend"));
    ASSERT_TRUE(until([&] { return !form().isSending(); }));
    EXPECT_EQ(notice(), FeedBackScreen::THANKS);
    EXPECT_FALSE(form().visible());
    preloader->showFeedBack();
    EXPECT_EQ(content->text(), "01234567891") << "the texts stay for the run";
}

// Without a player there is no id to send, so uid is "0" and the feedback is accepted all the
// same. Both texts are long enough to pass the form's checks.
TEST_F(Support, FeedbackFromTheLoginScreenGoesAsUserZero) {
    ASSERT_TRUE(startUp());
    preloader->showFeedBack();
    typeForm("Không đăng nhập được", "Tôi quên mật khẩu rồi");
    click(form().panel()->getChildByName("btnSend"));
    ASSERT_TRUE(until([&] { return notice() == FeedBackScreen::THANKS; }));
    EXPECT_EQ(lastRequest("feedback").field("uid"), "0");
}

TEST_F(Support, GuidesAreListedAndOpenTheirPagesAndCloseGoesBackToTheList) {
    ASSERT_TRUE(signIn());
    usePortalPages();
    preloader->showGuideScreen();
    EXPECT_TRUE(preloader->isLoading());
    // The shell's overlay lies over it and takes the presses.
    EXPECT_FALSE(preloader->screens().guideScreen->contains(stage->pointerTargetAt({640, 360})));
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    const auto sent = lastRequest("guidegame");
    EXPECT_FALSE(sent.has("uid")) << "asked without the user";
    EXPECT_EQ(sent.field("gid"), "");
    // A status "1" given as a text is a success; a guide for each of the eight games.
    ASSERT_EQ(guides().rowItems().size(), 8u);
    EXPECT_EQ(rowTitle(0), "Hướng dẫn chơi Tiến lên miền Nam");
    // Rows are 110 apart, so the third starts at 220. Only the first three are tested for taps;
    // the list goes on below in the scroll area. No time is given in the reply, and its field
    // stays empty.
    for (size_t i = 0; i < 3; ++i) {
        auto row = guides().rowItems()[i];
        EXPECT_EQ(row->getChildByName<runtime::TextField>("lbTime")->text(), "");
        EXPECT_DOUBLE_EQ(row->y(), 110.0 * i);
        expectReachable(row, "guide " + std::to_string(i));
    }
    ASSERT_TRUE(guides().scrollArea());
    // Pictures load after the rows are built, so the third row is watched until its box holds more
    // than one child.
    ASSERT_TRUE(until([&] {
        auto box = guides().rowItems()[2]->getChildByName<runtime::DisplayObjectContainer>(
            "avatarContainer");
        return box->numChildren() > 1;
    }));
    expectReachable(guides().closeButton(), "close");
    stage->render();
    snapshot("support-guides");

    auto& view = *preloader->webViewController;
    click(guides().rowItems()[1]);
    EXPECT_FALSE(guides().rowContainer()->visible());
    const std::string page = server->baseUrl() + "/pages/huongdanphom.html";
    // The address alone is not enough, as it can be right before anything is drawn. The pixel near
    // the corner has the colour of the page's header once the page is really on view.
    ASSERT_TRUE(until([&] {
        return view.location() == page &&
               view.webView()->getBitmap()->getPixel32(10, 10) == 0xFF1864AB;
    }));
    stage->render();
    snapshot("support-guide-page");
    // Close from a page: back to the list; again: the screen closes.
    click(guides().closeButton());
    EXPECT_FALSE(view.isShowing());
    EXPECT_TRUE(guides().rowContainer()->visible());
    EXPECT_TRUE(guides().visible());
    click(guides().closeButton());
    EXPECT_FALSE(guides().visible());

    // Opened again: only the latest list; an empty one, or a refusal, keeps it.
    server->queueReply("guidegame", R"({"status":1,"message":"","data":[
        {"gid":9,"gtitle":"Hướng dẫn chơi Mậu binh","glink":"http://x.test/mb","gavatar":""}]})");
    preloader->showGuideScreen();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    ASSERT_EQ(guides().rowItems().size(), 1u);
    // The container is counted as well as the list, so the eight old rows must be off the display
    // too and not merely forgotten.
    EXPECT_EQ(guides().rowContainer()->numChildren(), 1);
    // A page off the portal is not opened.
    click(guides().rowItems()[0]);
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    EXPECT_FALSE(view.isShowing());
    EXPECT_TRUE(guides().rowContainer()->visible());
    preloader->compoNotify()->Hide();
    // A success with no entries does not wipe the list, and neither does the refusal after it: the
    // one row from before stays in both cases.
    server->queueReply("guidegame", R"({"status":1,"message":"","data":[]})");
    preloader->showGuideScreen();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(guides().rowItems().size(), 1u);
    server->queueReply("guidegame", R"({"status":0,"message":"Đang cập nhật","data":[]})");
    preloader->showGuideScreen();
    ASSERT_TRUE(until([&] { return notice() == "Đang cập nhật"; }));
    EXPECT_EQ(guides().rowItems().size(), 1u);
}

TEST_F(Support, ALostGuideListEndsItsOverlayAtOnceAndTheBackKeyLeavesPageThenScreen) {
    ASSERT_TRUE(startUp());
    usePortalPages();
    // The request fails at once here. The overlay must go with it, since it takes the presses and
    // would leave the screen unusable.
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    preloader->showGuideScreen();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    EXPECT_TRUE(guides().rowItems().empty());
    preloader->compoNotify()->Hide();

    // With the path repaired, opening the screen again asks anew and fills the list that the
    // failure left empty.
    preloader->webserviceInfo.setWsPath(server->baseUrl() + "/mobile/api");
    preloader->showGuideScreen();
    ASSERT_TRUE(until([&] { return guides().rowItems().size() == 8; }));
    click(guides().rowItems()[0]);
    ASSERT_TRUE(preloader->webViewController->isShowing());
    // The back key follows the same two steps as the close button: first the page, then the
    // screen.
    backKey();
    EXPECT_FALSE(preloader->webViewController->isShowing());
    EXPECT_TRUE(guides().visible());
    backKey();
    EXPECT_FALSE(guides().visible());
}

// The live chat and the bank wallet: each a page of the portal in the shared web view below
// its title, at the design scale of a smaller window; closing takes the page with the screen.
TEST_F(Support, TheLiveChatAndTheWalletShowTheirPortalPages) {
    // The design area is 1280 by 720, so the scale is the smaller of 1000 / 1280 = 0.78125 and 600
    // / 720, about 0.83. The page area is checked against the smaller one.
    stage->resize(1000, 600);
    auto settings = runtime::Settings::current();
    settings.set("portal.webUrl", server->baseUrl());
    settings.set("support.liveChatUrl", server->baseUrl() + "/livechat");
    runtime::Settings::setCurrent(settings);
    ASSERT_TRUE(signIn());
    auto& view = *preloader->webViewController;
    // Waits for the address and for the header's colour at one pixel, so that an earlier page
    // still drawn is not taken for the new one. The web view may not exist yet, hence the check
    // before its bitmap is read.
    const auto pageShown = [&](const std::string& address, uint32_t header) {
        return until([&] {
            return view.location() == address && view.webView() &&
                   view.webView()->getBitmap()->getPixel32(10, 10) == header;
        });
    };
    const auto pageText = [&](const std::string& script) {
        std::string value;
        bool done = false;
        // The script's value comes back through a callback, so the helper keeps time running until
        // it has arrived.
        view.webView()->runScript(script, [&](bool, const std::string& v) {
            value = v;
            done = true;
        });
        EXPECT_TRUE(until([&] { return done; }));
        return value;
    };

    // The nick reaches the page whole, whatever it holds.
    preloader->loginInfo->nickName = "Tiến & Lên#1";
    preloader->showSupport();
    auto chat = preloader->screens().supportScreen;
    ASSERT_TRUE(chat && chat->visible());
    // The last child is drawn on top, so the screen must come to lie over everything else in the
    // shell.
    EXPECT_EQ(preloader->getChildIndex(chat.get()), preloader->numChildren() - 1);
    EXPECT_EQ(chat->getChildByName<runtime::TextField>("title")->text(), "HỖ TRỢ");
    ASSERT_TRUE(pageShown(server->baseUrl() + "/livechat?name=Ti%E1%BA%BFn%20%26%20L%C3%AAn%231",
                          0xFF2B8A3E));
    EXPECT_EQ(pageText("document.getElementById('who').textContent"), "Tiến & Lên#1");
    // The page area of the design grid, scaled as the window is.
    EXPECT_DOUBLE_EQ(view.viewPort().x, 7.8125);
    EXPECT_DOUBLE_EQ(view.viewPort().y, 117 * 0.78125);
    EXPECT_DOUBLE_EQ(view.viewPort().width, 1260 * 0.78125);
    EXPECT_DOUBLE_EQ(view.viewPort().height, 593 * 0.78125);
    expectReachable(chat->closeButton(), "close");
    stage->render();
    snapshot("support-livechat");
    // The back key closes it, page and all.
    backKey();
    EXPECT_FALSE(chat->visible());
    EXPECT_FALSE(view.isShowing());

    // Nobody logged in: the visitor.
    preloader->logOut();
    advance(600);
    preloader->showSupport();
    EXPECT_EQ(preloader->screens().supportScreen, chat) << "made once";
    ASSERT_TRUE(pageShown(server->baseUrl() + "/livechat?name=visitor", 0xFF2B8A3E));
    EXPECT_EQ(pageText("document.getElementById('who').textContent"), "visitor");
    click(chat->closeButton());
    EXPECT_FALSE(chat->visible());
    EXPECT_FALSE(view.isShowing());

    // Opened while nobody is logged in; unlike the chat, its address carries no name.
    preloader->showViNganHang();
    auto wallet = preloader->screens().viNganHangScreen;
    ASSERT_TRUE(wallet && wallet->visible());
    EXPECT_EQ(preloader->getChildIndex(wallet.get()), preloader->numChildren() - 1);
    EXPECT_EQ(wallet->getChildByName<runtime::TextField>("title")->text(), "VÍ NGÂN HÀNG");
    ASSERT_TRUE(pageShown(server->baseUrl() + "/vi-ngan-hang", 0xFF5F3DC4));
    EXPECT_EQ(view.viewPort().y, 117 * 0.78125);
    expectReachable(wallet->closeButton(), "close");
    stage->render();
    snapshot("support-wallet");
    // Earlier taps have left their sounds in the list. Cleared here, it must hold exactly one
    // click after the close button.
    sounds.clear();
    click(wallet->closeButton());
    EXPECT_EQ(sounds, std::vector<std::string>{"click"});
    EXPECT_FALSE(wallet->visible());
    EXPECT_FALSE(view.isShowing());
}
