/*
 * Wraps the analytics extension's calls and checks the type of what comes back. Construction
 * succeeds without the extension; the missing context shows up as an exception on the first call.
 */
#include "shell/platform/GoogleAnalyticExtension.h"

#include <stdexcept>

namespace shell {

GoogleAnalyticExtension::GoogleAnalyticExtension()
    : context_(runtime::ExtensionContext::createExtensionContext(EXTENSION_ID, "")) {}

runtime::ExtensionContext& GoogleAnalyticExtension::context() {
    if (!context_)
        throw std::runtime_error(std::string("the extension context of ") + EXTENSION_ID +
                                 " is missing");
    return *context_;
}

void GoogleAnalyticExtension::viewBuild(const std::string& viewName,
                                        const std::string& analyticsId) {
    context().call("viewBuild", {viewName, analyticsId});
}

std::optional<std::string> GoogleAnalyticExtension::getCampaignSource(
    const std::string& analyticsId) {
    const auto answer = context().call("getCampaignSource", {analyticsId});
    // An answer of another type gives no value, which callers can tell apart from an empty source
    // text.
    if (!answer.is_string()) return std::nullopt;
    return answer.get<std::string>();
}

bool GoogleAnalyticExtension::getHaveNewCampaignInfo() {
    const auto answer = context().call("getHaveNewCampaignInfo");
    // Anything but a real boolean true counts as no new campaign.
    return answer.is_boolean() && answer.get<bool>();
}

void GoogleAnalyticExtension::setHaveNewCampaignInfo(bool flag) {
    context().call("setHaveNewCampaignInfo", {flag});
}

}  // namespace shell
