/*
 * Gives callers one Facebook extension object: the installed one if there is one, else a built-in
 * one that reports no support. That built-in object ignores set-up and closing, and throws on
 * requests that would need an answer.
 */
#include "shell/platform/FacebookExtension.h"

#include <stdexcept>

namespace shell {

namespace {

// The desktop has no Facebook application to sign in through.
class DesktopFacebook : public FacebookExtension {
  public:
    bool isSupported() const override { return false; }
    void init(const std::string&) override {}
    bool isSessionOpen() const override { return false; }
    void closeSessionAndClearTokenInformation() override {}
    void openSessionWithReadPermissions(const std::vector<std::string>&, SessionDone,
                                        bool) override {
        unsupported();
    }
    void reauthorizeSessionWithReadPermissions(const std::vector<std::string>&,
                                               SessionDone) override {
        unsupported();
    }
    void requestWithGraphPath(const std::string&, const nlohmann::json&, const std::string&,
                              ReplyDone) override {
        unsupported();
    }
    void dialog(const std::string&, const nlohmann::json&, ReplyDone, bool) override {
        unsupported();
    }
    std::string accessToken() const override { return ""; }

  private:
    // Throwing shows a caller that skipped isSupported() its mistake at once; its callback would
    // otherwise wait for a reply that never comes.
    [[noreturn]] static void unsupported() {
        throw std::logic_error("the Facebook extension is not supported on this device");
    }
};

std::shared_ptr<FacebookExtension>& installed() {
    static std::shared_ptr<FacebookExtension> extension;
    return extension;
}

}  // namespace

// The result is a plain reference, so it should be fetched anew after install(), which drops this
// class's hold on the previous object.
FacebookExtension& FacebookExtension::getInstance() {
    static DesktopFacebook desktop;
    return installed() ? *installed() : static_cast<FacebookExtension&>(desktop);
}

void FacebookExtension::install(std::shared_ptr<FacebookExtension> extension) {
    installed() = std::move(extension);
}

}  // namespace shell
