/*
 * Writes debug lines, stamped with the local time, to the log view or else the runtime log, and
 * draws random integers from one engine seeded at first use.
 */
#include "sorv/SF.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "runtime/core/Log.h"

namespace sorv {

void SF::showLog(const std::string& text, bool clear) {
    if (!isShowLog) return;
    const std::string line = getCurrentTime() + ": " + text;
    if (logView)
        logView->append(line, clear);
    else
        runtime::log::info(line);
}

void SF::setShowLogSize(double x, double y, double width, double height, bool dockBottom) {
    if (logView) logView->place(x, y, width, height, dockBottom);
}

std::string SF::getCurrentTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    return buf;
}

int SF::randomMinMax(int min, int max) {
    static std::mt19937 engine{std::random_device{}()};
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    // Rounds to the nearest integer, so both ends can come up: from 1 to 3, r = 0.2 gives
    // floor(1.9) = 1 and r = 0.8 gives floor(3.1) = 3.
    return static_cast<int>(std::floor(min + (max - min) * r + 0.5));
}

}  // namespace sorv
