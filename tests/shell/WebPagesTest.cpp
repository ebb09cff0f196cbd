/*
 * Runs pages in the shell's shared web view and checks which of their commands the shell carries
 * out. A test puts a screen on the stage, opens a page, waits for pageLoaded and clicks page
 * elements through script; accepted commands then turn up as text in the fixture's calls list, in
 * the order they ran. Effects of a click arrive later, so expected ones are polled for with
 * waitFor. A check that nothing happened first makes another script round trip or waits for a
 * signal, because an empty list straight after a click would prove nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WebPageFixture.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/platform/WebView.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/screens/menu/CompoChangeGift.h"
#include "shell/screens/notices/CompoEventDetail.h"
#include "support/HttpServer.h"

using shell::CompoChangeGift;
using shell::CompoEventDetail;
using shell::PopupWebView;

namespace {

struct WebPages : shelltest::WebPageEnv {
    void click(const std::string& id) { script("document.getElementById('" + id + "').click()"); }
    // Presses and releases at the centre of the target's bounds, measured in stage coordinates, so
    // the tap goes through the stage's pointer handling instead of calling a button's handler
    // directly.
    void tap(const runtime::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerPress(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerRelease(b.x + b.width / 2, b.y + b.height / 2);
    }
    // create_directories accepts a directory that already exists, so tests may save pictures in
    // any order.
    void savePicture(const std::string& name) {
        std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
        EXPECT_TRUE(stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/" + name));
    }
    // The answer the page shows for an upload.
    std::string answer() { return script("document.getElementById('answer').textContent"); }
    // The page keeps the outcome apart from the text: in these tests data-status is "0" after a
    // successful upload and "1" after a failed one.
    std::string answerStatus() {
        return script("document.getElementById('answer').getAttribute('data-status')");
    }
};

}  // namespace

TEST_F(WebPages, EventsPopupShowsThePageAndItsCommandsRun) {
    auto popup = std::make_shared<PopupWebView>(host);
    popup->setScaleX(1);
    shellRoot->addChild(popup);
    EXPECT_FALSE(popup->visible());
    popup->show(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    const auto port = popup->viewPort();
    // The pixel probes below depend on this: (20, 90) lies ten pixels under the top edge of the
    // page area.
    EXPECT_EQ(port.y, 80);
    // The page's orange header inside the page area, the frame's dark background outside it.
    ASSERT_TRUE(waitFor([&] { return stage->snapshot()->getPixel32(20, 90) == 0xFFE8590C; }));
    EXPECT_EQ(stage->snapshot()->getPixel32(5, 300), 0xFF14213Du);
    savePicture("events-popup.png");

    click("store");
    ASSERT_TRUE(waitFor([&] { return calls.size() == 1; }));
    // Both addresses are passed on still percent-encoded, so neither can contain a bare space that
    // would blur the boundary between the two arguments.
    EXPECT_EQ(
        calls[0],
        "openStore https%3A%2F%2Fstore.test%2Fapp%2Fvtola https%3A%2F%2Fportal.test%2Ftai-game");
    EXPECT_EQ(webView->location(), page("sukien")) << "a page command never loads";

    click("play");
    ASSERT_TRUE(waitFor([&] { return called("loadGame 40"); }));
    // calls[0] stands on both sides, so this compares only what the play click added: the screens
    // are closed before the game is loaded.
    EXPECT_EQ(calls, (std::vector<std::string>{calls[0], "hideAllBackAndTitle", "loadGame 40"}));
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(webView->isShowing());
}

TEST_F(WebPages, CommandsFromPagesOffThePortalAreRefusedAndStillNeverLoad) {
    auto popup = std::make_shared<PopupWebView>(host);
    shellRoot->addChild(popup);
    popup->show(foreignPage("sukien"));
    ASSERT_TRUE(pageLoaded(foreignPage("sukien")));
    click("play");
    click("store");
    // A script that runs after both clicks: by then their navigations were decided.
    EXPECT_EQ(script("location.href"), foreignPage("sukien"));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_TRUE(popup->visible());
}

// A frame of another site inside a portal page asks for commands both ways: as the command
// address itself, and as a portal address holding one. Neither runs, neither loads; the page's
// own command still does.
TEST_F(WebPages, AFrameOfAnotherSiteInsideAPortalPageCommandsNothing) {
    support::HttpServer other;
    // The frame tries the command address at once and the portal address after 100 ms. The image
    // request at 300 ms comes after both attempts and serves as the signal the test waits for.
    other.reply("/ad", 200,
                "<!DOCTYPE html><script>location.href = 'triggercode:loadGame,41';"
                "setTimeout(function() { location.href = '" +
                    page("sukien") +
                    "?triggercode:loadGame,42' }, 100);"
                    "setTimeout(function() { new Image().src = '/done' }, 300)</script>",
                "text/html; charset=utf-8");
    auto popup = std::make_shared<PopupWebView>(host);
    shellRoot->addChild(popup);
    popup->show(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    // f stays a global of the page because a later script reads it. The closing 1 gives the script
    // a plain value instead of the element appendChild returns.
    script("var f = document.createElement('iframe'); f.src = '" + other.url("/ad") +
           "'; document.body.appendChild(f); 1");
    ASSERT_TRUE(waitFor([&] { return other.requestCount() >= 2; }));  // the frame and its beacon
    // The beacon shows that the frame made its attempts; this round trip to the page follows it
    // before the calls are inspected.
    EXPECT_EQ(script("1"), "1");
    EXPECT_TRUE(calls.empty()) << calls.front();
    // Still the other site's frame: the portal address holding a command never loaded there.
    EXPECT_EQ(script("try { f.contentWindow.location.href } catch (e) { 'foreign' }"), "foreign");
    EXPECT_TRUE(popup->visible());

    click("play");
    ASSERT_TRUE(waitFor([&] { return called("loadGame 40"); }));
}

TEST_F(WebPages, StoreCommandOpensOnlyStoreAddresses) {
    auto popup = std::make_shared<PopupWebView>(host);
    shellRoot->addChild(popup);
    popup->show(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    // Each case pairs the raw arguments with the expected call; the bare comma separates the two
    // addresses. A refused address becomes empty text but keeps its place: dropping the first
    // leaves two spaces after openStore, dropping the second leaves a trailing space. When both
    // are refused, as with http and sms, no call is made at all.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"javascript%3Aalert(1),https%3A%2F%2Fportal.test%2Fx",
         "openStore  https%3A%2F%2Fportal.test%2Fx"},
        {"market%3A%2F%2Fdetails%3Fid%3Dvn.vtola,file%3A%2F%2F%2Fetc%2Fpasswd",
         "openStore market%3A%2F%2Fdetails%3Fid%3Dvn.vtola "},
        {"http%3A%2F%2Fplain.test,sms%3A123", ""},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(args);
        // Without this, a call left by the previous case could satisfy or spoil the check of the
        // next one.
        calls.clear();
        script("location.href = 'triggercode:goToStore," + args + "'");
        script("1");  // one more round trip to the page
        if (expected.empty())
            EXPECT_TRUE(calls.empty());
        else
            EXPECT_TRUE(waitFor([&] { return called(expected); }))
                << (calls.empty() ? "" : calls[0]);
    }
}

TEST_F(WebPages, GiftPopupLoadsItsPageUnderItsLoadingSign) {
    auto gift = std::make_shared<CompoChangeGift>(host);
    shellRoot->addChild(gift);
    gift->loadURL(page("doiqua"));  // closed: dropped
    gift->show();
    EXPECT_TRUE(gift->isLoadingShown());
    EXPECT_TRUE(called("endLoad"));
    EXPECT_FALSE(webView->isShowing());
    gift->loadURL(page("doiqua"));
    ASSERT_TRUE(pageLoaded(page("doiqua")));
    EXPECT_FALSE(gift->isLoadingShown());
    // Two loads were asked for but one page was loaded, which confirms that the request made while
    // the popup was closed was dropped and not kept for later.
    EXPECT_EQ(loadedPages.size(), 1u);

    calls.clear();
    click("play");
    ASSERT_TRUE(waitFor([&] { return called("loadGame 40"); }));
    // The exact order matters: the popup ends its loading state and refreshes the gold before the
    // screens are hidden and the game starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"endLoad", "refeshGoldInLobby",
                                               "hideAllBackAndTitle", "loadGame 40"}));
    EXPECT_FALSE(gift->visible());
    EXPECT_FALSE(webView->isShowing());
    gift->loadURL(page("doiqua"));  // the link that comes after the close
    EXPECT_FALSE(webView->isShowing());
}

TEST_F(WebPages, GiftPopupUploadsAPictureAndAnswersThePage) {
    std::string picked;
    // The replacement picker answers before it returns, so picked is already set right after the
    // tap. The picture's bytes travel as decimal text with a comma after each one.
    host.browseCamera = [&](shell::PickImageCallback done) {
        picked = "library";
        done({"OK", "Pick Image Success", "255,216,255,", "anh-1.jpg", nullptr});
    };
    preloader->loginInfo = shell::LoginInfo{};
    // This is 2^53 + 1, which a double cannot hold: passing through one would give
    // 9007199254740992. The uid check on the sent request would expose that loss.
    preloader->loginInfo->userId = 9007199254740993;
    auto gift = std::make_shared<CompoChangeGift>(host);
    shellRoot->addChild(gift);
    gift->show();
    gift->loadURL(page("doiqua"));
    ASSERT_TRUE(pageLoaded(page("doiqua")));
    // Loaded does not yet mean painted. The still picture needs a drawn header, or the colour
    // check further down would have nothing to find.
    ASSERT_TRUE(drawn(*webView->webView(), 10, 10, 0x7048E8));  // the purple header

    click("upload");
    ASSERT_TRUE(waitFor([&] { return gift->isUploadChoiceShown(); }));
    EXPECT_FALSE(webView->isShowing()) << "the still picture stands in for the page";
    savePicture("gift-upload-choice.png");
    // The still picture of the page (its purple header) is under the half-dark overlay.
    const auto header = stage->snapshot()->getPixel32(20, 90);
    // Red is 0x70, or 112, in the page's header, so half-dark gives 56; the tolerance accepts 52
    // to 60.
    EXPECT_NEAR(int((header >> 16) & 0xFF), 0x70 / 2, 4) << std::hex << header;

    // Back closes only the upload choice here; the popup stays and the live page replaces the
    // still picture.
    EXPECT_TRUE(gift->handleBack());
    EXPECT_FALSE(gift->isUploadChoiceShown());
    EXPECT_TRUE(webView->isShowing());
    EXPECT_EQ(loadedPages.size(), 1u) << "the page stays loaded meanwhile";

    click("upload");
    ASSERT_TRUE(waitFor([&] { return gift->isUploadChoiceShown(); }));
    tap(*gift->libraryButton());
    EXPECT_EQ(picked, "library");
    // Nothing has been written to the answer before this point, so any text in it must come from
    // this upload.
    ASSERT_TRUE(waitFor([&] { return !answer().empty(); }));
    EXPECT_EQ(answerStatus(), "0");
    EXPECT_EQ(answer(), preloader->urlGamePath.imagePath + "images/Upload/anh-1.jpg");
    EXPECT_FALSE(gift->isUploadChoiceShown());
    const auto sent = server->requests().back();
    EXPECT_EQ(sent.apiName, "uploadimage");
    EXPECT_EQ(sent.field("uid"), "9007199254740993");
    EXPECT_EQ(sent.field("type"), "3");
    EXPECT_EQ(sent.field("filename"), "anh-1.jpg");
    EXPECT_EQ(sent.field("arrbyte"), "255,216,255,");
}

TEST_F(WebPages, FailedUploadsReachThePageIntact) {
    // Quotes, a line break, a backslash, a percent sign and accented letters would each be at risk
    // if the message were pasted unescaped into a script or an address.
    const std::string message = "Ảnh 'quá' lớn\n\"thử lại\" \\ 100%";
    host.showCamera = [&](shell::PickImageCallback done) { done({"ERROR", message, "", "", nullptr}); };
    preloader->loginInfo = shell::LoginInfo{};
    auto gift = std::make_shared<CompoChangeGift>(host);
    shellRoot->addChild(gift);
    gift->show();
    gift->loadURL(page("doiqua"));
    ASSERT_TRUE(pageLoaded(page("doiqua")));

    click("upload");
    ASSERT_TRUE(waitFor([&] { return gift->isUploadChoiceShown(); }));
    tap(*gift->cameraButton());
    ASSERT_TRUE(waitFor([&] { return !answer().empty(); }));
    EXPECT_EQ(answerStatus(), "1");
    // The picker's own error text reaches the page unchanged, character for character.
    EXPECT_EQ(answer(), message);
    EXPECT_FALSE(gift->isUploadChoiceShown());

    // The server refuses: its message is shown and written back too.
    host.showCamera = [&](shell::PickImageCallback done) { done({"OK", "", "1,2,", "b.jpg", nullptr}); };
    server->queueStatus("uploadimage", 2);
    // The first answer is still on the page; left there, the wait below would end at once and the
    // checks would read the old result.
    script("document.getElementById('answer').textContent = ''");
    click("upload");
    ASSERT_TRUE(waitFor([&] { return gift->isUploadChoiceShown(); }));
    tap(*gift->cameraButton());
    ASSERT_TRUE(waitFor([&] { return !answer().empty(); }));
    // The page gets "1" although the server's status was 2: it learns that the upload failed, not
    // the server's code.
    EXPECT_EQ(answerStatus(), "1");
    EXPECT_EQ(answer(), "Yêu cầu bị từ chối.");
    EXPECT_TRUE(called("notify Yêu cầu bị từ chối."));
    EXPECT_TRUE(called("startLoad"));
}

// The same page and the same click open the upload choice in the gift popup; here the command must
// have no effect and the page must stay where it is.
TEST_F(WebPages, EventsPopupIgnoresUploads) {
    auto popup = std::make_shared<PopupWebView>(host);
    shellRoot->addChild(popup);
    popup->show(page("doiqua"));
    ASSERT_TRUE(pageLoaded(page("doiqua")));
    click("upload");
    EXPECT_EQ(script("location.href"), page("doiqua"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(popup->visible());
}

TEST_F(WebPages, EventPageStartsAGameOutOfItsLoadError) {
    CompoEventDetail detail(host, 150, 900, 500);
    EXPECT_EQ(detail.viewPort().x, 10);
    detail.load(page("giaidau"));
    ASSERT_TRUE(pageLoaded(page("giaidau")));
    EXPECT_TRUE(detail.visible());
    click("play");
    ASSERT_TRUE(waitFor([&] { return called("loadGame 40"); }));
    // Both screens are left before the game loads, the notice board first and the menu second.
    EXPECT_EQ(calls, (std::vector<std::string>{"noticeBoardBack", "menuBack", "loadGame 40"}));

    calls.clear();
    detail.load(foreignPage("giaidau"));
    ASSERT_TRUE(pageLoaded(foreignPage("giaidau")));
    click("play");
    // Besides showing that the page did not navigate, this round trip gives the click's command
    // time to be decided before calls is checked.
    EXPECT_EQ(script("location.href"), foreignPage("giaidau"));
    EXPECT_TRUE(calls.empty());
    detail.hide();
    EXPECT_FALSE(detail.visible());
    EXPECT_FALSE(webView->isShowing());
}
