/*
 * Fetches the channel numbers in the background and keeps them in static fields shared by the
 * whole program. The getters do not wait: they start a load on a 0 and return the value held at
 * that moment, so callers must be ready to ask again.
 */
#include "shell/services/ChannelHelper.h"

#include <string>

#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WireValue.h"

namespace shell {

void ChannelHelper::loadChannelConfig(const std::string& path) {
    path_ = path;
    auto loader = std::make_shared<runtime::URLLoader>();
    // The listeners hold the loader until its load ends (listeners may destroy their loader).
    auto done = [loader](runtime::Event&) {
        --loading_;
        // Breaks the cycle of loader and listeners holding each other, which would keep the loader
        // alive for good.
        loader->removeAllEventListeners();
    };
    loader->addEventListener(runtime::Event::COMPLETE, [loader, done](runtime::Event& e) {
        std::string text = loader->data();
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        // A file that cannot be parsed leaves the earlier numbers unchanged.
        if (const auto file = runtime::wire::parse(text)) {
            channel_ = static_cast<int32_t>(runtime::wire::int64FromAny(*file, "channel"));
            subChannel_ = static_cast<int32_t>(runtime::wire::int64FromAny(*file, "subchannel"));
        }
        done(e);
    });
    loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, done);
    runtime::URLRequest request;
    request.url = path_;
    ++loading_;
    loader->load(request);
}

int32_t ChannelHelper::channel() {
    if (channel_ == 0) loadChannelConfig(path_);
    return channel_;
}

int32_t ChannelHelper::subChannel() {
    if (subChannel_ == 0) loadChannelConfig(path_);
    return subChannel_;
}

}  // namespace shell
