/*
 * Reaches the phone's native extension through one shared object, which getInstance makes on first
 * use and release lets go. The methods choose their way by device kind: Android codes are mapped
 * to carrier names here, while iOS text is passed on as it comes. Native text is read through
 * nativeText, which throws on any other kind of answer.
 */
#include "shell/platform/VTolaPhoneProviderName.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "runtime/platform/Device.h"
#include "shell/services/DeviceKind.h"

namespace shell {

namespace {
std::shared_ptr<VTolaPhoneProviderName>& shared() {
    static std::shared_ptr<VTolaPhoneProviderName> instance;
    return instance;
}
}  // namespace

VTolaPhoneProviderName::VTolaPhoneProviderName() {
    // The first getInstance passes this check because the shared pointer is assigned only after
    // the constructor has returned. If the constructor throws, the pointer stays empty and the
    // next call tries again.
    if (shared())
        throw std::runtime_error(
            "This is a singleton, use getInstance(), do not call the constructor directly.");
    context_ = runtime::ExtensionContext::requireExtensionContext(EXTENSION_ID);
}

std::shared_ptr<VTolaPhoneProviderName> VTolaPhoneProviderName::getInstance() {
    if (!shared()) shared() = std::make_shared<VTolaPhoneProviderName>();
    return shared();
}

void VTolaPhoneProviderName::release() {
    // Callers that still hold the pointer keep the old object alive.
    shared().reset();
}

bool VTolaPhoneProviderName::isSupported() {
    return deviceKind::isIOS() || deviceKind::isAndroid();
}

std::string VTolaPhoneProviderName::nativeText(const char* function) {
    const auto answer = context_->call(function);
    if (!answer.is_string()) throw std::runtime_error(std::string(function) + " gave no text");
    return answer.get<std::string>();
}

std::string VTolaPhoneProviderName::VtolaGetPhoneProviderName() {
    if (deviceKind::isAndroid())
        return changetoProviderName(nativeText("VtolaGetPhoneProviderName"));
    if (deviceKind::isIOS()) return nativeText("VtolaGetPhoneProviderName");
    return "NULL";
}

std::string VTolaPhoneProviderName::changetoProviderName(const std::string& code) {
    if (code.size() < 3 || code.compare(0, 3, PROVIDER_CODE_VN) != 0) return "";
    // Only the first three and last two characters count: "45204" gives "VIETTEL". A bare "452"
    // has "52" as its end and gives "".
    const std::string network = code.substr(code.size() - 2);
    if (network == PROVIDER_CODE_MOBIFONE) return "MOBIFONE";
    if (network == PROVIDER_CODE_VINAFONE) return "VINAPHONE";
    if (network == PROVIDER_CODE_VIETTEL) return "VIETTEL";
    return "";
}

// Android devices whose name contains "oppo" send through the extension as iOS does, and the
// others open an "sms:" address. On any other platform nothing happens.
void VTolaPhoneProviderName::VtolaSendSMS(const std::string& phoneNumber,
                                          const std::string& messageBody) {
    if (deviceKind::isIOS()) {
        context_->call("VtolaSendSMS", {phoneNumber, messageBody});
    } else if (deviceKind::isAndroid()) {
        std::string device = nativeText("VtolaGetDeviceName");
        // Lower case makes "OPPO" and "Oppo" match alike; the unsigned char parameter keeps
        // tolower off negative values, for which it is undefined.
        std::transform(device.begin(), device.end(), device.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (device.find("oppo") != std::string::npos) {
            context_->call("VtolaSendSMS", {phoneNumber, messageBody});
        } else {
            runtime::openURL("sms:" + phoneNumber + "?body=" + messageBody);
        }
    }
}

}  // namespace shell
