#pragma once

// What end-to-end tests need to drive the real program as a person would: a virtual X server of
// their own, processes started with an argument list and ended with the test, input sent
// through the window system (xdotool) and screenshots read back from the X server.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace runtime {
class BitmapData;
}

namespace e2e {

using namespace std::chrono_literals;

// Waits in real time until the condition holds or the time is up; true when it held.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// How long a program may take to answer (to start, to draw what an input asked for) on a loaded
// machine: only the bound of a failure, since every wait ends as soon as the answer shows.
constexpr std::chrono::milliseconds ANSWER = 60s;
// How long a program may take to show its window: a sanitizer build starting beside a full suite
// can take long, and only a miss waits this out.
constexpr std::chrono::milliseconds WINDOW_START = 180s;

// A child process; ended (SIGTERM, then SIGKILL) when the object goes.
class Process {
  public:
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            const std::filesystem::path& log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status once it ended within the time; a signal gives 128 + its number.
    std::optional<int> waitExit(std::chrono::milliseconds limit);
    void terminate();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Xvfb on a free display number, 1280 x 720 x 24.
class VirtualDisplay {
  public:
    VirtualDisplay(int width = 1280, int height = 720);
    ~VirtualDisplay();
    const std::string& name() const { return name_; }  // ":N"
    bool ready() const { return ready_; }
    // Whether the X server still runs, and what it printed: for a failure's message.
    std::string state() const;

    // Runs xdotool with these arguments on this display; its standard output.
    std::string xdotool(const std::vector<std::string>& args) const;
    // Moves the pointer to (x, y) of the window and clicks the left button there.
    void click(const std::string& window, int x, int y) const;
    // Presses the left button at (x, y), moves the pointer to (toX, toY) in steps and lets go.
    void drag(const std::string& window, int x, int y, int toX, int toY) const;
    void key(const std::string& window, const std::string& keys) const;
    void type(const std::string& window, const std::string& text) const;
    // The id of the first visible window with this name, waiting for it; "" when none came.
    std::string findWindow(const std::string& name, std::chrono::milliseconds limit) const;
    // For the message of a window that did not come: whether the program runs, where each of its
    // threads waits (to tell a hang from a slow start), the windows of that name shown or not,
    // and the X server's state.
    std::string windowMissed(Process& program, const std::string& name) const;

    // What the screen shows now.
    std::shared_ptr<runtime::BitmapData> screenshot() const;
    // Saves the screen as a PNG under the tests' output folder; returns the picture too.
    std::shared_ptr<runtime::BitmapData> saveScreenshot(const std::string& fileName) const;

  private:
    std::string name_;
    std::unique_ptr<Process> server_;
    support::TempDir dir_;
    bool ready_ = false;
};

// Reading a screenshot as a person reads the screen: where a colour shows and how much of it.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};
class Screen {
  public:
    explicit Screen(std::shared_ptr<runtime::BitmapData> picture) : picture_(std::move(picture)) {}
    bool valid() const { return picture_ != nullptr; }
    // Pixels of the area within `tolerance` of the colour (0xRRGGBB) in each channel.
    int count(const Area& area, uint32_t rgb, int tolerance = 0) const;
    // The middle of those pixels, when there are at least `least` of them.
    std::optional<std::pair<int, int>> centreOf(const Area& area, uint32_t rgb, int least,
                                                int tolerance = 0) const;
    // The largest x at or left of `fromX` on row y with the colour; -1 when none.
    int lastX(int y, int fromX, uint32_t rgb) const;
    // Pixels of the area that are not the same in the other picture.
    int differing(const Screen& other, const Area& area) const;

  private:
    std::shared_ptr<runtime::BitmapData> picture_;
};

// A free TCP port on the loopback address (free when asked; the caller binds it soon after).
int freePort();

// The program and the stand-ins as make run starts them, on free ports, with their own
// configuration and data folders, on the given display.
class Installation {
  public:
    // `logPrefix` starts the names of its logs under the output folder: tests running side by
    // side each keep their own.
    Installation(const VirtualDisplay& display, std::string logPrefix);
    // `settings` changes the user's settings file before anything starts (a stand-in's times).
    Installation(const VirtualDisplay& display, std::string logPrefix,
                 const std::function<void(nlohmann::json&)>& settings);
    ~Installation();

    const std::filesystem::path& configHome() const { return config_.path(); }
    const std::filesystem::path& dataHome() const { return data_.path(); }
    int webPort() const { return webPort_; }

    // Starts the stand-ins built beside the program and waits until each serves.
    bool startStandins();
    // Starts the program; its log goes under the tests' output folder.
    Process& startClient(const std::vector<std::string>& args = {});
    std::string clientLog() const;

  private:
    std::vector<std::string> environment() const;
    // The user's settings file: the packaged one with every loopback port moved to a free one.
    void writeSettings();
    bool startEachStandin();

    const VirtualDisplay& display_;
    support::TempDir config_;
    support::TempDir data_;
    int webPort_ = 0;
    std::vector<std::unique_ptr<Process>> standins_;
    std::unique_ptr<Process> client_;
    std::string logPrefix_;
    std::function<void(nlohmann::json&)> change_;  // made to the settings each time they are written
    std::filesystem::path clientLog_;
};

std::filesystem::path outputDir();
std::filesystem::path programDir();

}  // namespace e2e
