#include "support/WebServiceStandin.h"

#include "runtime/core/Settings.h"

namespace support {

std::unique_ptr<standin::WebStandin> startWebStandin() {
    standin::WebStandin::Options options;
    options.dataDir =
        std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
    options.signSecret = runtime::Settings::current().text("webService.signSecret");
    return std::make_unique<standin::WebStandin>(options);
}

}  // namespace support
