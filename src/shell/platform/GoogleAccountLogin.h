#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/platform/ExtensionContext.h"

namespace shell {

// The maker's Google account extension (phones only): asks the device account for its e-mail
// and an access token; the answer comes as the status "Email_Token" with "OK|e-mail|token",
// "CANCEL" or another text.
class GoogleAccountLogin {
  public:
    static constexpr const char* EXTENSION_ID = "net.vtola.googleaccountlogin";

    // Throws std::runtime_error when the extension is missing (the desktop) or while the shared
    // object exists.
    GoogleAccountLogin();
    // The shared object, made when none exists; throws like the constructor.
    static std::shared_ptr<GoogleAccountLogin> getInstance();
    static bool isSupported();

    // The callback gets the level text once. The answer is never logged.
    void GooglePlusLogin(std::function<void(const std::string&)> callBack);

  private:
    void onStatus(const runtime::StatusEvent& event);

    std::shared_ptr<runtime::ExtensionContext> context_;
    std::function<void(const std::string&)> callBack_;
    runtime::ListenerGroup listeners_;
};

}  // namespace shell
