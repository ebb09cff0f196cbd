#pragma once

#include <memory>
#include <string>

#include "runtime/platform/ExtensionContext.h"

namespace shell {

// The maker's phone-provider extension (phones only): carrier name, device name and sending an
// SMS.
class VTolaPhoneProviderName {
  public:
    static constexpr const char* EXTENSION_ID = "net.vtola.VTolaPhoneProviderName";
    static constexpr const char* PROVIDER_CODE_VN = "452";
    static constexpr const char* PROVIDER_CODE_MOBIFONE = "01";
    static constexpr const char* PROVIDER_CODE_VINAFONE = "02";
    static constexpr const char* PROVIDER_CODE_VIETTEL = "04";

    // Throws std::runtime_error when the extension is missing (the desktop) or while the shared
    // object exists.
    VTolaPhoneProviderName();
    static std::shared_ptr<VTolaPhoneProviderName> getInstance();
    // Lets the shared object go: the next getInstance makes it anew from the extension as it
    // is installed then.
    static void release();
    static bool isSupported();

    // Android: the operator code mapped to a carrier name; iOS: the native text; else "NULL".
    // Throws std::runtime_error when the native side gives no text.
    std::string VtolaGetPhoneProviderName();
    void VtolaSendSMS(const std::string& phoneNumber, const std::string& messageBody);

    // "452" then "01", "02" or "04" gives the carrier's name; anything else "".
    static std::string changetoProviderName(const std::string& code);

  private:
    std::string nativeText(const char* function);

    std::shared_ptr<runtime::ExtensionContext> context_;
};

}  // namespace shell
