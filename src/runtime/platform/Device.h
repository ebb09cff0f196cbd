#pragma once

#include <functional>
#include <string>

namespace runtime {

// What the platform says about itself. The desktop reports its own values; tests may set others
// to see how the program behaves on a phone.
struct DeviceInfo {
    std::string manufacturer;    // holds "iOS" or "Android" on phones
    std::string os;              // operating-system text, e.g. "Linux 6.1.0"
    std::string runtimeVersion;  // the runtime's version text
    double screenResolutionX = 1280;
    double screenResolutionY = 720;
    double screenDPI = 96;

    static const DeviceInfo& current();
    static void setCurrent(DeviceInfo info);
    // The desktop's own values.
    static DeviceInfo desktop();
};

// Hands an address ("sms:", "mailto:", a store page) to the device's own applications. The
// desktop has none for these: the default opener only notes that the address was dropped.
void openURL(const std::string& url);
// Replaces the opener; an empty function restores the default.
void setURLOpener(std::function<void(const std::string&)> opener);

}  // namespace runtime
