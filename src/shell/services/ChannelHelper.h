#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/services/URLGamePath.h"

namespace runtime {
class URLLoader;
}

namespace shell {

// The build's distribution channel, read from the game table's channel file (the packaged
// "channel.txt": {channel, subchannel}, UTF-8 with a byte-order mark). Both read 0 until the file
// has arrived, and each read of a 0 starts another load.
class ChannelHelper {
  public:
    // From the game table's path; a later read of a 0 loads it from there again.
    static void loadChannelConfig(const std::string& path);
    static int32_t channel();
    static int32_t subChannel();
    // Some load of the file has not ended yet.
    static bool isLoading() { return loading_ > 0; }

  private:
    static inline int loading_ = 0;
    static inline std::string path_ = URLGamePath::DEFAULT_CHANNEL_CONFIG_PATH;
    static inline int32_t channel_ = 0;
    static inline int32_t subChannel_ = 0;
};

}  // namespace shell
