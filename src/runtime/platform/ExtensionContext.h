#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace runtime {

// A status report of a native extension ("Email_Token" with its level text, ...).
class StatusEvent : public EventOf<StatusEvent> {
  public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string type, std::string code, std::string level)
        : EventOf(std::move(type)), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

class ExtensionContext;

// The native side of one extension: answers calls by function name; may raise status events on
// the context later.
class NativeExtension {
  public:
    virtual ~NativeExtension() = default;
    // Throws std::runtime_error for a function it does not have.
    virtual nlohmann::json call(ExtensionContext& context, const std::string& function,
                                const std::vector<nlohmann::json>& args) = 0;
};

// The bridge to a native extension. The desktop has none of the phone extensions, so
// createExtensionContext gives null unless a native side was installed for that id.
class ExtensionContext : public EventDispatcher {
  public:
    using Factory = std::function<std::unique_ptr<NativeExtension>()>;

    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                    const std::string& contextType);
    // The same, or std::runtime_error naming the id where no native side is installed.
    static std::shared_ptr<ExtensionContext> requireExtensionContext(
        const std::string& extensionId, const std::string& contextType = "");
    // Installs (or, with an empty factory, removes) the native side of an extension id.
    static void installNative(const std::string& extensionId, Factory factory);

    explicit ExtensionContext(std::unique_ptr<NativeExtension> native);
    // Throws std::runtime_error after dispose() or for an unknown function.
    nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args = {});
    void dispose();

  private:
    std::unique_ptr<NativeExtension> native_;
};

}  // namespace runtime
