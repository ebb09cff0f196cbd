// The desktop program: the stage in a window on the design grid, driven by the loop.
//
//   vtola                                    a 1280 x 720 window
//   vtola --headless [--frames N | --until-screen NAME] [--snapshot FILE]
//                                            no window and no display: runs N frames (60 by
//                                            default) or until the shell shows that screen,
//                                            writes the stage as PNG, and ends
//   vtola --tell-screen NAME                 a window that says when the start-up reached each
//                                            step once it first shows that screen
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Memory.h"
#include "runtime/core/Paths.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Sound.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/PreLoader.h"
#include "shell/assets/PackagedPictures.h"
#include "shell/platform/OutsideOpener.h"
#include "sorv/SorvClient.h"
#include "sorv/SorvServerSocket.h"

namespace {

struct Options {
    bool headless = false;
    int frames = 60;
    std::string untilScreen;
    std::string tellScreen;
    std::string snapshot;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (*end || n < 1 || n > 1000000) return false;
            o.frames = static_cast<int>(n);
        } else if (a == "--until-screen" && i + 1 < argc) {
            o.untilScreen = argv[++i];
        } else if (a == "--tell-screen" && i + 1 < argc) {
            o.tellScreen = argv[++i];
        } else if (a == "--snapshot" && i + 1 < argc) {
            o.snapshot = argv[++i];
        } else {
            return false;
        }
    }
    if (o.headless) return o.tellScreen.empty();
    return o.snapshot.empty() && o.untilScreen.empty();
}

}  // namespace

const char* const USAGE =
    "usage: vtola [--tell-screen NAME | --headless [--frames N | --until-screen NAME]\n"
    "             [--snapshot FILE]]\n"
    "  --tell-screen NAME   in a window: once a frame shows that screen, print the line of when\n"
    "                       the start-up reached each step, then its name, and go on\n"
    "  --headless           no window and no display: draw off-screen\n"
    "  --frames N           with --headless, run N frames (60 a second; 60 by default), then end\n"
    "  --until-screen NAME  with --headless, end at the first frame that shows that screen\n"
    "                       (loginScreen, menuGame), printing its name once it is drawn\n"
    "                       (after a line of when the start-up reached each step)\n"
    "  --snapshot FILE      with --headless, write what the stage shows as a PNG picture\n";

namespace {

// Microseconds on the steady clock, which every process on the machine shares: the start-up
// benchmark sets them against the moment it started the program.
long long steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    const long long entered = steadyMicros();
    runtime::memory::giveBackLargeBlocks();
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << USAGE;
        return 0;
    }
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << USAGE;
        return 2;
    }
    // The shell's pictures decode while the window opens: the splash is the first thing shown.
    shell::PackagedPictures::startReading();
    runtime::Loop loop;
    // Clip frames that carry a sound play it through the packaged sounds.
    runtime::MovieClip::setSoundHook(
        [](const std::string& name) { runtime::sound::playNamed(name); });
    std::shared_ptr<runtime::Stage> stage;
    long long staged = 0;
    try {
        runtime::Stage::Options so;
        so.headless = options.headless;
        stage = runtime::Stage::create(so);
        staged = steadyMicros();
    } catch (const std::exception& e) {
        const auto self = (runtime::paths::programDir() / "vtola").string();
        std::cerr << e.what() << "\nTo draw without a display, run: " << self
                  << " --headless --snapshot stage.png (with the local stand-in services"
                     " running: scripts/run-local starts them beside it)\n";
        return 1;
    }

    // Addresses for the device's applications go to the desktop's own opener.
    shell::OutsideOpener::setLauncher(shell::OutsideOpener::spawnDesktopOpener);
    auto preloader = std::make_shared<shell::PreLoader>();
    preloader->exitApplication = [&loop] { loop.quit(); };
    stage->addChild(preloader);
    const long long splash = steadyMicros();
    long long settings = 0;
    const std::string& told = options.headless ? options.untilScreen : options.tellScreen;
    if (!told.empty())
        preloader->onConfigApplied = [&settings, then = preloader->onConfigApplied] {
            if (!settings) settings = steadyMicros();
            if (then) then();
        };
    // The first frame that shows the screen told of is drawn (a window shows it) and then where
    // the time went is printed, and the screen's name: what follows is the ending, or nothing
    // more in a window.
    const auto tell = [&] {
        const auto& screen = preloader->screens().currentScreen;
        if (!screen || screen->name() != told || !screen->visible()) return false;
        const long long screenAt = steadyMicros();
        stage->render();
        std::cout << "start-up main=" << entered << " stage=" << staged << " splash=" << splash
                  << " settings=" << settings << " screen=" << screenAt
                  << " drawn=" << steadyMicros() << "\n"
                  << told << std::endl;
        return true;
    };

    int framesLeft = options.frames;
    uint32_t counter = 0;
    bool written = true;
    if (options.headless) {
        counter = loop.addFrameHandler([&](double) {
            if (!told.empty()) {
                if (!tell()) return;
            } else if (--framesLeft > 0) {
                return;
            }
            if (!options.snapshot.empty()) written = stage->saveSnapshot(options.snapshot);
            loop.quit();
        });
    } else if (!told.empty()) {
        counter = loop.addFrameHandler([&](double) {
            if (counter && tell()) {
                loop.removeFrameHandler(counter);
                counter = 0;
            }
        });
    }
    loop.run();
    if (counter) loop.removeFrameHandler(counter);
    // Ending cleanly: web-service requests dropped, the game server's sockets closed, the store
    // closed with everything written.
    shell::WebServiceControler::destroyAll();
    for (const auto& socket : sorv::SorvClient::getInstance().getListSockets())
        if (socket) sorv::SorvClient::getInstance().closeSocket(socket->socketKey());
    stage->removeChild(preloader);
    preloader.reset();
    runtime::LocalStorage::openCurrent({});
    stage.reset();
    return written ? 0 : 1;
}
