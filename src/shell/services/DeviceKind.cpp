/*
 * Tells platforms apart by the manufacturer text and tablets by the physical screen diagonal.
 */
#include "shell/services/DeviceKind.h"

#include <cmath>
#include <string>

#include "runtime/platform/Device.h"

namespace shell::deviceKind {

namespace {

bool manufacturerHas(const char* text) {
    return runtime::DeviceInfo::current().manufacturer.find(text) != std::string::npos;
}

}  // namespace

bool isMobile() {
    return isIOS() || isAndroid();
}

bool isIOS() {
    return manufacturerHas("iOS");
}

bool isAndroid() {
    return manufacturerHas("Android");
}

bool isTablet() {
    const auto& device = runtime::DeviceInfo::current();
    // Rejects a zero or NaN density before the division.
    if (!(device.screenDPI > 0)) return false;
    const double w = device.screenResolutionX / device.screenDPI;
    const double h = device.screenResolutionY / device.screenDPI;
    // In inches: 2048 x 1536 at 264 DPI is about 9.7, a tablet.
    return std::sqrt(w * w + h * h) > 6;
}

}  // namespace shell::deviceKind
