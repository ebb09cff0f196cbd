#include "shell/services/ChannelHelper.h"

#include <string>

#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WireValue.h"
#include "shell/PreLoader.h"

namespace shell {

void ChannelHelper::loadChannelConfig() {
    auto loader = std::make_shared<runtime::URLLoader>();
    // The listeners hold the loader until its load ends (listeners may destroy their loader).
    auto done = [loader](runtime::Event&) {
        --loading_;
        loader->removeAllEventListeners();
    };
    loader->addEventListener(runtime::Event::COMPLETE, [loader, done](runtime::Event& e) {
        std::string text = loader->data();
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        if (const auto file = runtime::wire::parse(text)) {
            channel_ = static_cast<int32_t>(runtime::wire::int64FromAny(*file, "channel"));
            subChannel_ = static_cast<int32_t>(runtime::wire::int64FromAny(*file, "subchannel"));
        }
        done(e);
    });
    loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, done);
    runtime::URLRequest request;
    // The game table's path; without an entry object, the table's default.
    const auto* preloader = PreLoader::getInstance();
    request.url = preloader ? preloader->urlGamePath.channelConfigPath
                            : URLGamePath::DEFAULT_CHANNEL_CONFIG_PATH;
    ++loading_;
    loader->load(request);
}

int32_t ChannelHelper::channel() {
    if (channel_ == 0) loadChannelConfig();
    return channel_;
}

int32_t ChannelHelper::subChannel() {
    if (subChannel_ == 0) loadChannelConfig();
    return subChannel_;
}

}  // namespace shell
