#pragma once

#include <memory>
#include <string>

namespace sorv {

class SorvClient;

// Static facade: the socket client for code with no other path to it, and the debug log, which
// the library writes and whoever runs it shows (the game host draws it on its stage).
class SF {
  public:
    // What shows the log: it takes each new line and the area's place.
    class LogView {
      public:
        virtual ~LogView() = default;
        // clear empties the log before the line.
        virtual void append(const std::string& line, bool clear) = 0;
        virtual void place(double x, double y, double width, double height, bool dockBottom) = 0;
    };

    static inline SorvClient* socket = nullptr;
    // Set by the game host at its start; while none is set the log goes to standard error.
    static inline std::shared_ptr<LogView> logView;
    // The game host's debug mode: only then is the log written.
    static inline bool isShowLog = false;

    // When isShowLog is set: the local time of day, ": " and the text, as a new last line of the
    // log. clear empties the log first.
    static void showLog(const std::string& text, bool clear = false);
    // Sizes and places the log; dockBottom puts it at x 0 with its bottom on the bottom edge.
    static void setShowLogSize(double x, double y, double width, double height,
                               bool dockBottom = false);
    static std::string getCurrentTime();
    static int randomMinMax(int min, int max);
};

}  // namespace sorv
