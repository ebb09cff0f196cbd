#include "runtime/platform/Device.h"

#include <sys/utsname.h>

#include <optional>

#include "runtime/core/Log.h"

namespace runtime {

namespace {
std::optional<DeviceInfo>& slot() {
    static std::optional<DeviceInfo> info;
    return info;
}

std::function<void(const std::string&)>& opener() {
    static std::function<void(const std::string&)> fn;
    return fn;
}
}  // namespace

void openURL(const std::string& url) {
    if (opener()) {
        opener()(url);
        return;
    }
    // Only the scheme: the rest may carry what the player typed.
    log::warn("no application opens " + url.substr(0, url.find(':')) + ": addresses here");
}

void setURLOpener(std::function<void(const std::string&)> fn) {
    opener() = std::move(fn);
}

DeviceInfo DeviceInfo::desktop() {
    DeviceInfo info;
    utsname name{};
    const bool known = uname(&name) == 0;
    const std::string system = known ? name.sysname : "Linux";
    info.manufacturer = "VTola " + system;
    info.os = known ? system + " " + name.release : system;
    info.runtimeVersion = "LNX 1.0";
    return info;
}

const DeviceInfo& DeviceInfo::current() {
    auto& info = slot();
    if (!info) info = desktop();
    return *info;
}

void DeviceInfo::setCurrent(DeviceInfo info) {
    slot() = std::move(info);
}

}  // namespace runtime
