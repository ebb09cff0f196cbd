#include "support/WebServiceStandin.h"

#include "runtime/core/Settings.h"

namespace support {

std::unique_ptr<standin::WebStandin> startWebStandin() {
    standin::WebStandin::Options options;
    options.dataDir =
        std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
    const auto& settings = runtime::Settings::current();
    options.signSecret = settings.text("webService.signSecret");
    options.oauth.clientId = settings.text("google.clientId");
    options.oauth.clientSecret = settings.text("google.clientSecret");
    return std::make_unique<standin::WebStandin>(options);
}

}  // namespace support
