// What the program costs while the player only looks: in a real window (Xvfb 1280 x 720), against
// the two stand-ins, the CPU time of the program and its child processes (every thread) over
// 10 s on an unchanging login screen, main menu and lobby, the frames it presented meanwhile
// (the window's damage notices, read from the X server) and its resident memory there.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e/Desktop.h"
#include "e2e/Player.h"
#include "support/ProcessStats.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts what the program presents in its window: each frame it shows damages the window.
class PresentCounter {
  public:
    PresentCounter(const std::string& display, const std::string& window) {
        dpy_ = XOpenDisplay(display.c_str());
        int error = 0;
        if (!dpy_ || !XDamageQueryExtension(dpy_, &eventBase_, &error)) return;
        damage_ = XDamageCreate(dpy_, Window(std::stoul(window)), XDamageReportNonEmpty);
        XSync(dpy_, False);
    }
    ~PresentCounter() {
        if (damage_) XDamageDestroy(dpy_, damage_);
        if (dpy_) XCloseDisplay(dpy_);
    }
    bool ready() const { return damage_ != 0; }

    // Presents seen within the time; notices closer than 4 ms together are one frame.
    int countFor(std::chrono::milliseconds span) {
        drain();
        int frames = 0;
        auto last = Clock::time_point{};
        const auto end = Clock::now() + span;
        while (Clock::now() < end) {
            if (drain() > 0) {
                if (Clock::now() - last > 4ms) ++frames;
                last = Clock::now();
            }
            std::this_thread::sleep_for(2ms);
        }
        return frames;
    }

  private:
    int drain() {
        int notices = 0;
        while (XPending(dpy_)) {
            XEvent e;
            XNextEvent(dpy_, &e);
            if (e.type == eventBase_ + XDamageNotify) {
                XDamageSubtract(dpy_, damage_, None, None);
                ++notices;
            }
        }
        XFlush(dpy_);
        return notices;
    }

    Display* dpy_ = nullptr;
    Damage damage_ = 0;
    int eventBase_ = 0;
};

struct Figures {
    double cpuPercent = 0;
    int frames = 0;
    double residentMB = 0;
};

// Lets the screen settle, then watches it for 10 s.
Figures watch(pid_t pid, PresentCounter& presents) {
    std::this_thread::sleep_for(3s);
    Figures f;
    const double cpuBefore = support::treeCpuSeconds(pid);
    const auto start = Clock::now();
    f.frames = presents.countFor(10s);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpuPercent = (support::treeCpuSeconds(pid) - cpuBefore) / wall * 100;
    f.residentMB = support::residentMB(pid);
    return f;
}

void report(benchmark::State& state, const std::string& screen, const Figures& f) {
    state.counters[screen + "_cpu_pct"] = f.cpuPercent;
    state.counters[screen + "_frames"] = f.frames;
    state.counters[screen + "_rss_MB"] = f.residentMB;
    std::fprintf(stderr, "%-6s CPU %5.2f %% of a core, %3d frames in 10 s, resident %.1f MB\n",
                 screen.c_str(), f.cpuPercent, f.frames, f.residentMB);
}

void BM_IdleScreensInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        e2e::VirtualDisplay display;
        e2e::Installation install(display, "idle-");
        if (!display.ready() || !install.startStandins()) {
            state.SkipWithError("Xvfb or a stand-in did not start");
            return;
        }
        e2e::Process& client = install.startClient();
        const std::string window = display.findWindow("VTola", 60000ms);
        e2e::Player person(display, window, "idle-");
        if (window.empty() || !person.waitScreen(e2e::Player::loginScreen, 60s, "login")) {
            state.SkipWithError("no login screen");
            return;
        }
        PresentCounter presents(display.name(), window);
        if (!presents.ready()) {
            state.SkipWithError("the X server counts no damage");
            return;
        }
        report(state, "login", watch(client.pid(), presents));
        if (!person.logIn("tester", "123456") || !person.closeNotices()) {
            state.SkipWithError("the menu did not come");
            return;
        }
        report(state, "menu", watch(client.pid(), presents));
        if (!person.openGame()) {
            state.SkipWithError("the lobby did not come");
            return;
        }
        report(state, "lobby", watch(client.pid(), presents));
    }
}
BENCHMARK(BM_IdleScreensInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
