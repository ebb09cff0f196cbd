// Start-up in a window: from the spawn of the program (Xvfb 1280 x 720, the two stand-ins on
// loopback, no login data stored) to the first moment the X server shows the login screen's
// login button. The login button's area is read straight from the server every 2 ms.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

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

void BM_WindowLaunchToLoginScreen(benchmark::State& state) {
    static e2e::VirtualDisplay display;
    static e2e::Installation install(display, "startup-");
    static const bool ready = display.ready() && install.startStandins();
    Display* dpy = ready ? XOpenDisplay(display.name().c_str()) : nullptr;
    for (auto _ : state) {
        if (!dpy) {
            state.SkipWithError("Xvfb or a stand-in did not start");
            break;
        }
        const auto start = Clock::now();
        e2e::Process& client = install.startClient();
        bool shown = false;
        while (!shown && Clock::now() - start < 30s && client.running()) {
            shown = loginButtonShown(dpy);
            if (!shown) std::this_thread::sleep_for(2ms);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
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
    if (dpy) XCloseDisplay(dpy);
}
BENCHMARK(BM_WindowLaunchToLoginScreen)
    ->Iterations(1)
    ->Repetitions(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
