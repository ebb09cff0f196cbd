// The web engine outlives a loop when something of that loop's keeps a view (a gone loop's
// tween holding a screen, as between tests of one run): the next loop runs its work.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "runtime/core/Loop.h"
#include "runtime/platform/WebView.h"
#include "support/WebServiceStandin.h"

namespace {

struct WebEngineLoops : shelltest::ShellEnv {};

}  // namespace

TEST_F(WebEngineLoops, AViewKeptFromAnEarlierLoopLeavesTheEngineToTheNextOne) {
    std::shared_ptr<runtime::WebView> kept;
    {
        runtime::Loop earlier{runtime::Loop::ClockMode::Manual};
        kept = runtime::WebView::create();
        ASSERT_TRUE(kept) << "the web view did not start";
    }
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    const auto server = support::startWebStandin();
    const auto view = runtime::WebView::create();
    ASSERT_TRUE(view);
    bool loaded = false;
    view->addEventListener(runtime::Event::COMPLETE, [&](runtime::Event&) { loaded = true; });
    const std::string page = server->baseUrl() + "/pages/sukien.html";
    view->loadURL(page);
    EXPECT_TRUE(loop.runUntil([&] { return loaded; }));
    EXPECT_EQ(view->location(), page);
}
