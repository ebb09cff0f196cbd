// Start-up in a window: from the spawn of the program (Xvfb 1280 x 720, the two stand-ins on
// loopback, no login data stored) to the first moment the X server shows the login screen's
// login button. The login button's area is read straight from the server every 2 ms. The
// program is told to say when its start-up reached each step (--tell-screen), and the medians
// of the steps over the runs split where the time went, as the headless benchmark's do, with
// the span from its frame to the moment the server was seen to show it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "StartUpSteps.h"
#include "e2e/Desktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uint32_t LOGIN_GREEN = 0x2E7D32;

// Whether the login button shows (as the end-to-end person tells the login screen).
bool loginButtonShown(Display* dpy) {
    XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), 870, 395, 300, 25, AllPlanes, ZPixmap);
    if (!img) return false;
    int green = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 300; ++x)
            if ((XGetPixel(img, x, y) & 0xFFFFFF) == LOGIN_GREEN) ++green;
    XDestroyImage(img);
    return green >= 3000;
}

Display* openDisplay(const std::string& name) {
    const auto start = Clock::now();
    Display* dpy = XOpenDisplay(name.c_str());
    while (!dpy && Clock::now() - start < 10s) {
        std::this_thread::sleep_for(10ms);
        dpy = XOpenDisplay(name.c_str());
    }
    return dpy;
}

// The program's line of its steps, once it is in its log.
std::string stepsLine(const e2e::Installation& install) {
    const std::string log = install.clientLog();
    const auto at = log.find("start-up main=");
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

constexpr int kRuns = 15;

void BM_WindowLaunchToLoginScreen(benchmark::State& state) {
    static e2e::VirtualDisplay display;
    static e2e::Installation install(display, "startup-");
    static const bool ready = display.ready() && install.startStandins();
    static std::vector<startup::Steps> steps;
    static std::vector<double> shownAt;
    // One connection for every run: a new one now and then found the busy server refusing it,
    // and the run it failed was left out of the figures without a word.
    static Display* dpy = ready ? openDisplay(display.name()) : nullptr;
    for (auto _ : state) {
        if (!dpy) {
            state.SkipWithError("Xvfb or a stand-in did not start");
            break;
        }
        const auto start = Clock::now();
        e2e::Process& client = install.startClient({"--tell-screen", "loginScreen"});
        bool shown = false;
        while (!shown && Clock::now() - start < 30s && client.running()) {
            shown = loginButtonShown(dpy);
            if (!shown) std::this_thread::sleep_for(2ms);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The line follows the frame at once.
        std::string line = stepsLine(install);
        while (shown && line.empty() && Clock::now() - start < 30s && client.running()) {
            std::this_thread::sleep_for(2ms);
            line = stepsLine(install);
        }
        if (!line.empty()) {
            steps.push_back(startup::stepsOf(line, start));
            shownAt.push_back(seconds);
        }
        client.terminate();
        client.waitExit(10000ms);
        if (!shown) {
            std::fprintf(stderr, "no login screen after %.1f s; the program %s\n", seconds,
                         client.running() ? "ran" : "had ended");
            state.SkipWithError("the login screen did not show");
            break;
        }
        state.SetIterationTime(seconds);
        // The next start finds an empty screen.
        while (loginButtonShown(dpy))
            std::this_thread::sleep_for(10ms);
    }
    if (steps.size() == kRuns) startup::reportSteps(steps, shownAt);
}
BENCHMARK(BM_WindowLaunchToLoginScreen)
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
