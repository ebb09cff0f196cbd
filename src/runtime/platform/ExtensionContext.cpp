#include "runtime/platform/ExtensionContext.h"

#include <map>
#include <stdexcept>

namespace runtime {

namespace {
std::map<std::string, ExtensionContext::Factory>& natives() {
    static std::map<std::string, ExtensionContext::Factory> table;
    return table;
}
}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(
    const std::string& extensionId, const std::string&) {
    const auto it = natives().find(extensionId);
    if (it == natives().end()) return nullptr;
    auto native = it->second();
    if (!native) return nullptr;
    return std::make_shared<ExtensionContext>(std::move(native));
}

std::shared_ptr<ExtensionContext> ExtensionContext::requireExtensionContext(
    const std::string& extensionId, const std::string& contextType) {
    auto context = createExtensionContext(extensionId, contextType);
    if (!context)
        throw std::runtime_error("the extension context of " + extensionId + " is missing");
    return context;
}

void ExtensionContext::installNative(const std::string& extensionId, Factory factory) {
    if (factory)
        natives()[extensionId] = std::move(factory);
    else
        natives().erase(extensionId);
}

ExtensionContext::ExtensionContext(std::unique_ptr<NativeExtension> native)
    : native_(std::move(native)) {}

nlohmann::json ExtensionContext::call(const std::string& function,
                                      const std::vector<nlohmann::json>& args) {
    if (!native_) throw std::runtime_error("the extension context is disposed");
    return native_->call(*this, function, args);
}

void ExtensionContext::dispose() {
    native_.reset();
}

}  // namespace runtime
