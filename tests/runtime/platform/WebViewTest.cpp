/*
 * Runs a real web view on pages from a local HTTP server and checks it from outside: by pixels, by
 * the events it raises and by scripts run in the page. The fixture puts the view port at (50, 40)
 * on a 400 by 300 stage. The engine works in processes of its own, so results arrive while the
 * loop turns, and tests wait for a condition before they check. show() loads a page and waits for
 * its completion and then its colour; taps and stage snapshots also need setStage() first. Taps
 * use stage coordinates, getBitmap() the view's own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/WebView.h"
#include "support/ChildProcesses.h"
#include "support/HttpServer.h"
#include "support/StageFixture.h"

using namespace runtime;

namespace {

// Written as 0xAARRGGBB, the layout getPixel32() is compared with.
constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00, WHITE = 0xFFFFFFFF;

// Compares the four 8-bit channels one by one and allows a difference of 8, so slight rendering
// differences pass: 0xF7 against 0xFF is near, 0xF6 is not. It is a plain function so that
// EXPECT_PRED2 can print both colours on a failure.
bool near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift <= 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return false;
    return true;
}

// Without margins and scroll bars, a CSS position in the page is the same pixel in the view's
// bitmap, which the coordinates in the tests rely on.
std::string page(const std::string& body, const std::string& style = "") {
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><style>html,body{margin:0;"
           "overflow:hidden}" +
           style + "</style></head><body>" + body + "</body></html>";
}

const char* const HTML = "text/html; charset=utf-8";

// Events a view raised, in order.
struct Seen {
    std::vector<std::string> changing;
    // Filled together with changing, so the same index in both lists describes one navigation.
    std::vector<std::string> referrers;  // of each change
    std::vector<std::string> errors;
    int completes = 0;
    // Read anew at each navigation, so a test can switch from refusing to allowing between two
    // taps.
    bool cancel = false;

    void watch(WebView& view) {
        view.addEventListener<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGING,
                                                   [this](LocationChangeEvent& e) {
                                                       changing.push_back(e.location);
                                                       referrers.push_back(e.referrer);
                                                       if (cancel) e.preventDefault();
                                                   });
        view.addEventListener<WebViewErrorEvent>(
            WebViewErrorEvent::ERROR, [this](WebViewErrorEvent& e) { errors.push_back(e.text); });
        view.addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
    }
};

class WebViewTest : public support::StageFixture {
  protected:
    WebViewTest() : StageFixture(400, 300) {
        view = WebView::create();
        // A fatal assertion cannot be used in a constructor, so a view that did not start is left
        // null here and SetUp() fails the test before its body runs.
        if (!view) return;
        seen.watch(*view);
        view->setViewPort({50, 40, 300, 200});
    }

    void SetUp() override { ASSERT_TRUE(view) << "the web view did not start"; }

    bool waitFor(const std::function<bool()>& pred) { return loop.runUntil(pred, 30000); }

    // Loads and waits until the page is loaded and has drawn (its pixel at the view's (x, y)).
    void show(const std::string& url, int x, int y, uint32_t colour) {
        // completes counts over the whole test, so a new load is recognised by the count rising
        // above its old value.
        const int before = seen.completes;
        view->loadURL(url);
        ASSERT_TRUE(waitFor([&] { return seen.completes > before; })) << url;
        // Completion can come before the page is painted, hence the second wait. The colour should
        // differ from what the previous page showed at that point, or the old picture would
        // already satisfy it.
        ASSERT_TRUE(waitFor([&] { return near(view->getBitmap()->getPixel32(x, y), colour); }))
            << std::hex << view->getBitmap()->getPixel32(x, y);
    }

    // A press and release at a point of the stage.
    void tap(double x, double y) {
        // With the default view port, the stage point (60, 50) is (10, 10) in the page.
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }

    std::string script(const std::string& code) {
        std::string value;
        bool done = false;
        // The result comes back later through the callback and as text: "1 + 2" gives "3". A
        // script that throws reports ok as false and is returned as "<failed>".
        view->runScript(code, [&](bool ok, const std::string& v) {
            done = true;
            value = ok ? v : "<failed>";
        });
        EXPECT_TRUE(waitFor([&] { return done; })) << code;
        return value;
    }

    // Declared before the view, so the fixture lets go of the view before the server it loads
    // from.
    support::HttpServer server;
    std::shared_ptr<WebView> view;
    Seen seen;
};

}  // namespace

TEST_F(WebViewTest, PageIsDrawnAboveTheDisplayInItsViewPort) {
    auto under = std::make_shared<Shape>();
    under->graphics().beginFill(0x00FF00);
    under->graphics().drawRect(0, 0, 400, 300);
    stage->addChild(under);
    server.reply("/colours", 200,
                 page("<div id=box></div><p>Xin chào Việt Nam — đăng nhập</p>",
                      "body{background:#ff0000}#box{position:absolute;left:200px;top:20px;"
                      "width:60px;height:40px;background:#0000ff}p{position:absolute;left:10px;"
                      "top:120px;font:bold 20px sans-serif;color:#000}"),
                 HTML);
    view->setStage(stage);
    show(server.url("/colours"), 5, 5, RED);

    auto picture = stage->snapshot();
    std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
    ASSERT_TRUE(stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/webview-page.png"));
    EXPECT_PRED2(near, picture->getPixel32(10, 10), GREEN);    // outside the view port
    EXPECT_PRED2(near, picture->getPixel32(55, 45), RED);      // the page's corner
    // Seen from the page this is (230, 40), inside the box that spans 200 to 260 across and 20 to
    // 60 down.
    EXPECT_PRED2(near, picture->getPixel32(280, 80), BLUE);    // its box at (200, 20) + (50, 40)
    // 50 + 300 - 1 = 349 and 40 + 200 - 1 = 239.
    EXPECT_PRED2(near, picture->getPixel32(349, 239), RED);    // its last pixel
    EXPECT_PRED2(near, picture->getPixel32(351, 241), GREEN);  // past it
    // Counts the text's pixels. The paragraph starts at (10, 120) in the page, so at (60, 160) on
    // the stage. The red background is 0xFF0000, above the threshold, and the blue box ends at y =
    // 100, so neither is counted as dark.
    int dark = 0;
    for (int y = 160; y < 200; ++y)
        for (int x = 60; x < 340; ++x)
            if ((picture->getPixel32(x, y) & 0xFFFFFF) < 0x404040) ++dark;
    EXPECT_GT(dark, 500) << "the text is not drawn";

    auto still = view->getBitmap();
    EXPECT_EQ(still->width(), 300);
    EXPECT_EQ(still->height(), 200);
    EXPECT_PRED2(near, still->getPixel32(230, 40), BLUE);
}

TEST_F(WebViewTest, DetachedPageIsNotDrawnAndComesBackWithoutReloading) {
    server.reply("/red", 200, page("", "body{background:#f00}"), HTML);
    view->setStage(stage);
    show(server.url("/red"), 5, 5, RED);

    view->setStage(nullptr);
    EXPECT_EQ(view->stage(), nullptr);
    EXPECT_PRED2(near, stage->snapshot()->getPixel32(100, 100), 0xFF000000);  // the stage colour

    view->setStage(stage);
    // The snapshot is taken without another wait, so the page's picture has to be there as soon as
    // the view is back on the stage.
    EXPECT_PRED2(near, stage->snapshot()->getPixel32(100, 100), RED);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(WebViewTest, ViewPortSizeIsThePageSize) {
    server.reply("/size", 200,
                 page("<script>document.title = innerWidth + 'x' + innerHeight</script>"), HTML);
    // Set before the load because the page reads its size once, while loading. Fractions are cut,
    // not rounded: 220.7 becomes 220, not 221.
    view->setViewPort({0, 0, 220.7, 130.2});
    view->setStage(stage);
    show(server.url("/size"), 1, 1, WHITE);
    EXPECT_EQ(script("document.title"), "220x130");
    EXPECT_EQ(view->getBitmap()->width(), 220);
    EXPECT_EQ(view->getBitmap()->height(), 130);
}

TEST_F(WebViewTest, PageNavigationsAskFirstAndACancelKeepsThePage) {
    server.reply("/next", 200, page("", "body{background:#00f}"), HTML);
    server.reply("/start", 200,
                 page("<a id=stay href='/next?stay' style='display:block;"
                      "height:100px;background:#f00'></a><a id=next href='/next' "
                      "style='display:block;height:100px;background:#0f0'></a>"),
                 HTML);
    // The view must be on the stage, or the taps below would not reach the page.
    view->setStage(stage);
    show(server.url("/start"), 5, 5, RED);
    EXPECT_TRUE(seen.changing.empty()) << "the view's own load is not asked about";

    seen.cancel = true;
    tap(60, 50);  // the first link
    ASSERT_TRUE(waitFor([&] { return seen.changing.size() == 1; }));
    EXPECT_EQ(seen.changing[0], server.url("/next?stay"));
    EXPECT_EQ(seen.referrers[0], server.url("/start")) << "the page that asks";
    // A script answer from /start shows that the old page is still alive after the cancel, not
    // merely still painted.
    EXPECT_EQ(script("location.pathname"), "/start");
    EXPECT_TRUE(seen.errors.empty());
    EXPECT_EQ(server.requestCount(), 1u) << "a cancelled navigation asks the server nothing";

    seen.cancel = false;
    // (60, 190) on the stage is (10, 150) in the page, within the second link, which covers y from
    // 100 to 200.
    tap(60, 190);  // the second one
    ASSERT_TRUE(waitFor([&] { return seen.changing.size() == 2; }));
    EXPECT_EQ(seen.changing[1], server.url("/next"));
    ASSERT_TRUE(waitFor([&] { return near(view->getBitmap()->getPixel32(5, 5), BLUE); }));
    EXPECT_EQ(view->location(), server.url("/next"));
}

// An address that is no web page (a store's, a page command) is refused by the engine: the
// page's own request for one is a load error with that address and the page stays; a frame of
// another site inside the page that asks for one is not heard, and its web navigations name it.
TEST_F(WebViewTest, AFrameInsideThePageIsNotThePage) {
    // A second server has another port, which makes its pages another origin than /top.
    support::HttpServer other;
    // The frame first asks for the command address and 100 ms later for a web page, so the second
    // request also marks the point by which the first one has been dealt with.
    other.reply("/frame", 200,
                page("<script>location.href = 'triggercode:loadGame,41';"
                     "setTimeout(function() { location.href = '/next?from-frame' }, 100)</script>"),
                HTML);
    other.reply("/next", 200, page(""), HTML);
    server.reply("/top", 200,
                 page("<a href='triggercode:loadGame,40' style='display:block;height:100px;"
                      "background:#f00'></a><iframe src='" + other.url("/frame") + "'></iframe>"),
                 HTML);
    view->setStage(stage);
    show(server.url("/top"), 5, 5, RED);
    // The two changes are the frame's own load and its later move to /next. The command address
    // between them must appear neither here nor among the errors.
    ASSERT_TRUE(waitFor([&] { return seen.changing.size() == 2; }));
    EXPECT_EQ(seen.changing[0], other.url("/frame"));
    EXPECT_EQ(seen.referrers[0], server.url("/")) << "the page's origin, for another site";
    EXPECT_EQ(seen.changing[1], other.url("/next?from-frame"));
    EXPECT_EQ(seen.referrers[1], other.url("/frame")) << "the frame's own";
    // Still answered by the page, so the frame's requests have not disturbed it.
    EXPECT_EQ(script("1"), "1");
    EXPECT_TRUE(seen.errors.empty()) << seen.errors[0];

    tap(60, 50);
    ASSERT_TRUE(waitFor([&] { return !seen.errors.empty(); }));
    EXPECT_EQ(seen.errors, (std::vector<std::string>{"triggercode:loadGame,40"}));
    EXPECT_EQ(view->location(), server.url("/top"));
    EXPECT_EQ(script("location.pathname"), "/top");
    // The tapped command address raised an error but no change event, so the count stays at 2.
    EXPECT_EQ(seen.changing.size(), 2u);
}

TEST_F(WebViewTest, RedirectsAndNewWindowsAreAskedAbout) {
    server.reply("/landing", 200, page("", "body{background:#00f}"), HTML);
    server.on("/moved", [&](const support::HttpRequest&) {
        support::HttpReply r;
        r.status = 302;
        r.headers.push_back({"Location", server.url("/landing?code=4/abc&state=s")});
        return r;
    });
    server.reply("/opener", 200,
                 page("<a href='/landing' target='_blank' style='display:block;height:200px;"
                      "background:#f00'></a>"),
                 HTML);
    view->setStage(stage);

    show(server.url("/moved"), 5, 5, BLUE);
    // loadURL() itself raises no change event, so the single entry is the redirect, reported with
    // its target and the complete query.
    ASSERT_EQ(seen.changing.size(), 1u);
    EXPECT_EQ(seen.changing[0], server.url("/landing?code=4/abc&state=s"));

    show(server.url("/opener"), 5, 5, RED);
    tap(100, 100);
    // The blue page appears in this same view: a link meant for a new window opens in place, after
    // the usual question.
    ASSERT_TRUE(waitFor([&] { return near(view->getBitmap()->getPixel32(5, 5), BLUE); }));
    ASSERT_EQ(seen.changing.size(), 2u);
    EXPECT_EQ(seen.changing[1], server.url("/landing"));
}

TEST_F(WebViewTest, FailedLoadsReportTheirAddressAndShowNoErrorPage) {
    support::HttpServer closed;
    // The address is taken while the server still has its port; after stop() nobody answers there.
    const std::string nobody = closed.url("/gone");
    closed.stop();
    const std::string command = "triggercode:loadGame,41";
    for (const std::string& url : {nobody, command}) {
        SCOPED_TRACE(url);
        const size_t before = seen.errors.size();
        view->loadURL(url);
        ASSERT_TRUE(waitFor([&] { return seen.errors.size() > before; }));
        EXPECT_EQ(seen.errors.back(), url);
    }
    view->setStage(stage);
    // The view was not on the stage during the failed loads. Waiting for a drawn frame makes sure
    // that the white pixel comes from the engine and would reveal an error page in the middle of
    // the view.
    ASSERT_TRUE(waitFor([&] { return view->frameCount() > 0; }));
    EXPECT_PRED2(near, view->getBitmap()->getPixel32(150, 100), WHITE);
    // A failed load raises an error and no completion.
    EXPECT_EQ(seen.completes, 0);
}

TEST_F(WebViewTest, ScriptsRunInThePageAndJavascriptAddressesAreScripts) {
    server.reply("/script", 200, page("<script>function answer(t){document.title=t}</script>"),
                 HTML);
    show(server.url("/script"), 1, 1, WHITE);
    EXPECT_EQ(script("1 + 2"), "3");
    // The name does not exist, so the script throws.
    EXPECT_EQ(script("nothing.here"), "<failed>");

    // The address is percent-decoded and then run: "%20" becomes a blank and the last "%" stays,
    // as no hex digits follow it. JavaScript then turns \' into quotes and \n into a line break,
    // which document.title gives back as a single blank: a b 'c' %.
    view->loadURL("javascript:answer('a%20b \\'c\\'\\n%')");  // a lone "%" stays as it is
    // loadURL() hands back no script result, so the effect is polled through the title.
    EXPECT_TRUE(waitFor([&] { return script("document.title") == "a b 'c' %"; }))
        << script("document.title");
    EXPECT_EQ(view->location(), server.url("/script"));
    // Running a script address is not a navigation: the location stays and no listener is asked.
    EXPECT_TRUE(seen.changing.empty());
}

TEST_F(WebViewTest, TypingGoesToThePageAfterAPressInIt) {
    server.reply("/form", 200,
                 page("<input id=nick style='position:absolute;left:0;top:0;width:300px;"
                      "height:60px;font-size:30px'>"),
                 HTML);
    view->setStage(stage);
    // The point (250, 150) lies below the 60 pixel high field, so the white seen there is the
    // page's own background.
    show(server.url("/form"), 250, 150, WHITE);
    int pressesBelow = 0;
    stage->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++pressesBelow; });
    tap(100, 60);  // inside the field
    EXPECT_EQ(pressesBelow, 0) << "the display under the page got the press";
    // The press reaches the page with a delay; text sent before the field has the focus could be
    // lost.
    ASSERT_TRUE(waitFor([&] { return script("document.activeElement.id") == "nick"; }));
    stage->textInput("Xin chào");
    // Takes away the one last character, "o", and leaves the accented letter before it whole.
    stage->keyDown(Keyboard::BACKSPACE);
    stage->keyUp(Keyboard::BACKSPACE);
    EXPECT_TRUE(waitFor([&] { return script("nick.value") == "Xin chà"; })) << script("nick.value");

    // A press outside the page gives the keys back to the stage.
    tap(10, 10);
    EXPECT_EQ(pressesBelow, 1);
    std::vector<uint32_t> keys;
    // Added only now, so the list holds no keys from the typing above and shows that the next key
    // goes to the stage.
    stage->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN,
                                           [&](KeyboardEvent& e) { keys.push_back(e.keyCode); });
    stage->keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(keys, std::vector<uint32_t>{Keyboard::BACKSPACE});
}

TEST_F(WebViewTest, FilesAreNotDownloaded) {
    server.reply("/file.bin", 200, std::string(4096, 'x'), "application/octet-stream");
    server.reply("/list", 200,
                 page("<a href='/file.bin' style='display:block;height:200px;"
                      "background:#f00'></a>"),
                 HTML);
    view->setStage(stage);
    show(server.url("/list"), 5, 5, RED);
    tap(100, 100);
    // The second request is the file itself: the link was followed as far as the server's answer,
    // and the file type is what stops it there.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    // Nothing to wait for when it works: a short look for the page going away.
    EXPECT_FALSE(loop.runUntil([&] { return view->location() != server.url("/list"); }, 500));
    // page() puts the link directly after the body tag, so an "A" here means the list page is
    // still the one loaded.
    EXPECT_EQ(script("document.body.firstChild.tagName"), "A");
}

TEST_F(WebViewTest, EngineProcessesEndWithTheLastView) {
    server.reply("/p", 200, page("x"), HTML);
    // The view is not put on the stage in this test; a page loads and is drawn into the bitmap
    // without one.
    show(server.url("/p"), 1, 1, WHITE);
    EXPECT_FALSE(support::childProcesses().empty());
    auto second = WebView::create();  // shares the engine
    ASSERT_TRUE(second);
    view.reset();
    // The first view is gone, but the second one still needs the engine.
    EXPECT_FALSE(support::childProcesses().empty());
    second.reset();
    // The processes take a moment to exit after the last view is released, so their end is waited
    // for.
    EXPECT_TRUE(loop.runUntil([] { return support::childProcesses().empty(); }, 10000));
}
