#pragma once

#include <string>

namespace sorv {

class SorvClient;

// Static facade: the socket client for code with no other path to it, and the debug log.
class SF {
  public:
    static inline SorvClient* socket = nullptr;
    // The game host's debug mode: only then is the log written.
    static inline bool isShowLog = false;

    // The local time of day, ": " and the text, to standard error, when isShowLog is set.
    static void showLog(const std::string& text, bool clear = false);
    static std::string getCurrentTime();
    static int randomMinMax(int min, int max);
};

}  // namespace sorv
