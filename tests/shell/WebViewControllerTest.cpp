#include <gtest/gtest.h>

#include "WebPageFixture.h"
#include "runtime/platform/WebView.h"
#include "support/ChildProcesses.h"

using shell::WebViewController;

namespace {

struct SharedWebView : shelltest::WebPageEnv {
    // Page-loaded handlers of two screens, counting their calls.
    int aLoads = 0, bLoads = 0;
    WebViewController::Handler a =
        WebViewController::handler([this](runtime::Event&) { ++aLoads; });
    WebViewController::Handler b =
        WebViewController::handler([this](runtime::Event&) { ++bLoads; });
    runtime::Rectangle port{20, 100, 600, 400};

    size_t pageRequests(const std::string& name) {
        size_t n = 0;
        for (const auto& p : loadedPages)
            if (p.find(name) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SharedWebView, TwoScreensBorrowItInTurn) {
    webView->show(port, a);
    EXPECT_TRUE(webView->isShowing());
    webView->loadURL(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    EXPECT_EQ(aLoads, 1);

    // The second screen takes it over the way screens do: hide first.
    webView->hide();
    EXPECT_FALSE(webView->isShowing());
    webView->show({0, 80, 800, 500}, b);
    webView->loadURL(page("giaidau"));
    ASSERT_TRUE(pageLoaded(page("giaidau")));
    EXPECT_EQ(aLoads, 1) << "the first screen's handler was not removed by hide";
    EXPECT_EQ(bLoads, 1) << "the empty page of hide counts as no page of the next screen";
    EXPECT_EQ(webView->getBitmap()->width(), 800);
    EXPECT_EQ(webView->getBitmap()->height(), 500);

    // Shown again without hide: the earlier handler stays, and one given twice runs once.
    webView->show(port, a);
    webView->show(port, b);
    webView->show(port, b);
    webView->loadURL(page("doiqua"));
    ASSERT_TRUE(pageLoaded(page("doiqua")));
    EXPECT_EQ(aLoads, 2);
    EXPECT_EQ(bLoads, 2);
    // hide removes only the handlers of the last show.
    webView->hide();
    webView->show(port);
    webView->loadURL(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    EXPECT_EQ(aLoads, 3);
    EXPECT_EQ(bLoads, 2);
}

TEST_F(SharedWebView, NothingLoadsWhileHidden) {
    webView->show(port, a);
    webView->loadURL(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    webView->hide();
    webView->loadURL(page("giaidau"));
    EXPECT_FALSE(webView->isShowing());
    // What there is to see: the web view stays on its empty page.
    ASSERT_TRUE(waitFor([&] { return webView->location() == "about:blank"; }));
    webView->show(port);
    EXPECT_EQ(pageRequests("giaidau"), 0u);
    EXPECT_EQ(webView->location(), "about:blank");
}

TEST_F(SharedWebView, VisibilityKeepsThePageAndItsPicture) {
    webView->show(port, a);
    webView->loadURL(page("lichsugold"));
    ASSERT_TRUE(pageLoaded(page("lichsugold")));
    // The page's green header at the view port's corner.
    ASSERT_TRUE(waitFor([&] { return stage->snapshot()->getPixel32(25, 105) == 0xFF0CA678; }));
    webView->setVisible(false);
    EXPECT_FALSE(webView->visible());
    EXPECT_NE(stage->snapshot()->getPixel32(25, 105), 0xFF0CA678u);
    webView->setVisible(true);
    EXPECT_TRUE(webView->isShowing());
    EXPECT_EQ(stage->snapshot()->getPixel32(25, 105), 0xFF0CA678u);
    EXPECT_EQ(pageRequests("lichsugold"), 1u) << "the page was loaded again";
    EXPECT_EQ(aLoads, 1);
}

TEST_F(SharedWebView, AViewHiddenForHalfAMinuteGoesWithTheEnginesProcesses) {
    // Run after other tests in one process, an engine of theirs may still be up, shared.
    const bool ownEngine = support::childProcesses().empty();
    webView->show(port, a);
    webView->loadURL(page("sukien"));
    ASSERT_TRUE(pageLoaded(page("sukien")));
    ASSERT_FALSE(support::childProcesses().empty()) << "the engine runs in processes of its own";

    // Shown again in time, it is the same view.
    webView->hide();
    loop.advance(29000);
    runtime::WebView* kept = webView->webView();
    EXPECT_TRUE(kept);
    webView->show(port, a);
    EXPECT_EQ(webView->webView(), kept);

    webView->hide();
    loop.advance(30000);
    EXPECT_FALSE(webView->webView());
    if (ownEngine) {
        EXPECT_TRUE(waitFor([] { return support::childProcesses().empty(); }))
            << "the engine's processes end with the last view";
    }

    // The next screen that shows a page gets a new view, with that screen's handlers only.
    webView->show(port, b);
    EXPECT_NE(webView->webView(), nullptr);
    webView->loadURL(page("giaidau"));
    EXPECT_TRUE(waitFor([&] { return bLoads == 1; }));
    EXPECT_EQ(aLoads, 1);
}
