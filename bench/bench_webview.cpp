// The web view on the real engine: from the load request to the first frame of the page drawn
// on the stage, with the engine running (warm) and with the engine started by that load (cold),
// and the resident memory of the program and of the engine's processes with one page shown.
// Pages come from the web-service stand-in on loopback.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "WebStandin.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Paths.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/WebView.h"
#include "support/ChildProcesses.h"

namespace {

// The events page's header colour, at the view's top-left corner.
constexpr uint32_t HEADER = 0xFFE8590C;

std::unique_ptr<standin::WebStandin> pages() {
    standin::WebStandin::Options options;
    options.dataDir = runtime::paths::programDir() / "standin" / "web";
    return std::make_unique<standin::WebStandin>(options);
}

// Resident kilobytes of a process, from /proc.
double residentKiB(const std::string& pid) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

// Loads the page and waits until its first frame is on the stage.
bool showPage(runtime::Loop& loop, runtime::Stage& stage, runtime::WebView& view,
              const std::string& url) {
    const uint64_t frames = view.frameCount();
    view.loadURL(url);
    const bool shown = loop.runUntil([&] {
        return view.frameCount() > frames && view.getBitmap()->getPixel32(10, 10) == HEADER;
    });
    stage.render();
    return shown;
}

void BM_WebViewLoadToFirstFrame(benchmark::State& state) {
    runtime::Loop loop;
    auto web = pages();
    auto stage = runtime::Stage::createHeadless(1280, 720);
    auto view = runtime::WebView::create();
    if (!view) return state.SkipWithError("no web view");
    view->setViewPort({0, 80, 1280, 640});
    view->setStage(stage);
    const std::string page = web->baseUrl() + "/pages/sukien.html?n=";
    showPage(loop, *stage, *view, page + "warm-up");
    int n = 0;
    for (auto _ : state)
        if (!showPage(loop, *stage, *view, page + std::to_string(n++)))
            return state.SkipWithError("the page did not show");
    state.counters["client_rss_MiB"] = residentKiB("self") / 1024;
    double engine = 0;
    for (const auto& pid : support::childProcesses())
        engine += residentKiB(pid);
    state.counters["engine_rss_MiB"] = engine / 1024;
}
BENCHMARK(BM_WebViewLoadToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_WebViewColdStartToFirstFrame(benchmark::State& state) {
    runtime::Loop loop;
    auto web = pages();
    auto stage = runtime::Stage::createHeadless(1280, 720);
    for (auto _ : state) {
        auto view = runtime::WebView::create();
        if (!view) return state.SkipWithError("no web view");
        view->setViewPort({0, 80, 1280, 640});
        view->setStage(stage);
        if (!showPage(loop, *stage, *view, web->baseUrl() + "/pages/sukien.html"))
            return state.SkipWithError("the page did not show");
        state.PauseTiming();
        view.reset();
        loop.runUntil([] { return support::childProcesses().empty(); }, 10000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WebViewColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
