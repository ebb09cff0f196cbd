/*
 * Runs one Google account request through a phone extension and hands the answer to a callback.
 * The shared object lasts for one report: getInstance() makes it, GooglePlusLogin() starts the
 * request, and onStatus() delivers the answer and drops the object.
 */
#include "shell/platform/GoogleAccountLogin.h"

#include <stdexcept>

#include "shell/services/DeviceKind.h"

namespace shell {

namespace {
std::shared_ptr<GoogleAccountLogin>& shared() {
    static std::shared_ptr<GoogleAccountLogin> instance;
    return instance;
}
}  // namespace

GoogleAccountLogin::GoogleAccountLogin() {
    if (shared())
        throw std::runtime_error(
            "This is a singleton, use getInstance(), do not call the constructor directly.");
    context_ = runtime::ExtensionContext::requireExtensionContext(EXTENSION_ID);
    listeners_ += context_->addEventListener<runtime::StatusEvent>(
        runtime::StatusEvent::STATUS, [this](runtime::StatusEvent& e) { onStatus(e); });
}

std::shared_ptr<GoogleAccountLogin> GoogleAccountLogin::getInstance() {
    // The pointer is assigned only after the constructor returns, so the constructor's check still
    // finds it empty.
    if (!shared()) shared() = std::make_shared<GoogleAccountLogin>();
    return shared();
}

bool GoogleAccountLogin::isSupported() {
    return deviceKind::isIOS() || deviceKind::isAndroid();
}

void GoogleAccountLogin::GooglePlusLogin(std::function<void(const std::string&)> callBack) {
    callBack_ = std::move(callBack);
    context_->call("VtolaGoogleAccountLoginGetEmailToken");
}

void GoogleAccountLogin::onStatus(const runtime::StatusEvent& event) {
    // Any report ends this object: the next getInstance() makes a fresh context.
    auto keep = shared();
    if (event.code == "Email_Token") {
        // The callback is moved out before it runs, so a second report cannot call it again.
        auto callBack = std::move(callBack_);
        callBack_ = nullptr;
        if (callBack) callBack(event.level);
    }
    // An object that is not the shared one must not drop the shared one.
    if (shared().get() == this) shared().reset();
}

}  // namespace shell
