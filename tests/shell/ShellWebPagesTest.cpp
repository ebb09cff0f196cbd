#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "runtime/platform/WebView.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/ScrollingMessage.h"
#include "shell/screens/login/GoogleController.h"

namespace {

struct ShellWebPages : shelltest::ShellFlow {
    // Read without the accessor, which would raise the strip itself.
    bool onTop(const runtime::DisplayObject* object) const {
        // The count is checked first because an empty shell would give the index -1.
        return preloader->numChildren() > 0 &&
               preloader->getChildAt(preloader->numChildren() - 1).get() == object;
    }
};

}  // namespace

TEST_F(ShellWebPages, AdminStripTakesTheConfiguredRepeatAndStaysAboveEveryScreen) {
    ASSERT_TRUE(signIn());
    advance(600);
    preloader->messageRepeat = 1;
    ASSERT_TRUE(runtime::callByName(preloader.get(), "showMessageAdmin",
                                    {std::string("Bảo trì lúc 23 giờ")}));
    // The pointer is fetched once and kept, since a later call of this accessor would raise the
    // strip and spoil the onTop checks.
    const auto strip = preloader->ThongBaoAdmin_mc();
    EXPECT_EQ(strip->name(), "ScrollingMessage");
    EXPECT_TRUE(strip->visible());
    EXPECT_EQ(strip->repeat, 1);
    EXPECT_DOUBLE_EQ(strip->scaleX(), preloader->appScaleSize);
    preloader->api.showMessageAdmin("Tin thứ hai", 0);
    // The first message is still running, so the second waits in the queue and does not replace
    // it.
    EXPECT_EQ(strip->queued(), 1u);

    preloader->logOut();  // slides to the login screen, which goes on top as it comes
    EXPECT_FALSE(onTop(strip.get()));
    // The manual clock has to pass the slide's end; until then the login screen lies over the
    // strip.
    advance(600);
    EXPECT_EQ(screenName(), "loginScreen");
    EXPECT_TRUE(onTop(strip.get()));
    snapshot("admin-strip-login");
}

TEST_F(ShellWebPages, EventsPopupComesThroughThePopupQueueAndTheBackKeyClosesIt) {
    ASSERT_TRUE(signIn());
    advance(600);
    auto settings = runtime::Settings::current();
    settings.set("portal.webUrl", server->baseUrl());
    runtime::Settings::setCurrent(settings);

    // An empty address must not build the popup, so the pointer stays null.
    preloader->onCompleteCallWSOpenPopupKhuyenMai("");
    EXPECT_FALSE(preloader->screens().popUpEventWebView);

    const std::string page = server->baseUrl() + "/pages/sukien.html";
    preloader->onCompleteCallWSOpenPopupKhuyenMai(page);
    ASSERT_TRUE(preloader->screens().popUpEventWebView);
    EXPECT_EQ(preloader->screens().popUpEventWebView->name(), "_popupEvent");
    EXPECT_TRUE(preloader->screens().popUpEventWebView->visible());
    EXPECT_TRUE(preloader->isMaskShown());
    auto* view = preloader->webViewController->webView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(until([&] {
        // Both conditions are needed: the location can match before the page has been drawn, and
        // the pixel shows that its content has reached the bitmap.
        return view->location() == page && view->getBitmap()->getPixel32(10, 10) == 0xFFE8590C;
    }));
    snapshot("events-popup-shell");

    backKey();
    EXPECT_FALSE(preloader->screens().popUpEventWebView->visible());
    EXPECT_FALSE(preloader->webViewController->isShowing());
    EXPECT_FALSE(preloader->isMaskShown()) << "the queue goes on when the popup hides";
}

TEST_F(ShellWebPages, TheGoogleLoginLivesOnTheLoginScreenUntilASignOut) {
    ASSERT_TRUE(signIn());
    auto& google = preloader->googleController();
    EXPECT_EQ(google.parent(), preloader->loginScreen().get());
    // The accessor returns the same object on a second call, so an email set through one reference
    // is seen through the other.
    EXPECT_EQ(&preloader->googleController(), &google);
    google.email = "nguoichoi@gmail.test";
    preloader->logOut();
    // Sign-out drops the object, so the reference google must not be used from here on. The holder
    // is read directly because the accessor returns a reference and cannot report that nothing is
    // there.
    EXPECT_FALSE(preloader->services().google);
    EXPECT_EQ(preloader->loginScreen()->getChildByName("GoogleController"), nullptr);
}
