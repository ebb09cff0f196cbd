#pragma once

#include <memory>
#include <string>

namespace runtime {
class Stage;
}

namespace sorv {

class SorvClient;

// Static facade: the stage and the socket client for code with no other path to them, and the
// on-screen debug log.
class SF {
  public:
    static inline SorvClient* socket = nullptr;
    // Set by the game host at its start.
    static inline std::weak_ptr<runtime::Stage> stage;
    // The game host's debug mode: only then is the log written.
    static inline bool isShowLog = false;

    // When isShowLog is set: the local time of day, ": " and the text, as a new last line of the
    // debug log on the stage (made on first use, then brought above every other child), or of
    // standard error while there is no stage. clear empties the log first.
    static void showLog(const std::string& text, bool clear = false);
    // Sizes and places the log (made when missing); dockBottom puts it at x 0 with its bottom
    // on the stage's bottom edge.
    static void setShowLogSize(double x, double y, double width, double height,
                               bool dockBottom = false);
    static std::string getCurrentTime();
    static int randomMinMax(int min, int max);
};

}  // namespace sorv
