#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace runtime {
class ExtensionContext;
}

namespace shell {

// A push message of the operators: type "," repeat count "****" message. Type "2" goes to
// the admin message strip, any other to a native alert.
struct PushText {
    bool marked = false;  // holds "****"
    std::string type;
    int repeat = 0;
    std::string message;

    static PushText parse(const std::string& text);
};

// Push registration and the messages it brings; started on phones only.
class PushNotifications {
  public:
    static constexpr const char* EXTENSION_ID = "com.pushwoosh.PushNotifications";

    struct Hooks {
        // The device's push identifier, once registered.
        std::function<void(const std::string& hwid)> registered;
        std::function<void(const std::string& text, int repeat)> showMessageAdmin;
        std::function<void(const std::string& text)> showAlert;
    };
    explicit PushNotifications(Hooks hooks);
    ~PushNotifications();

    void init();
    // The text of a received message's parameters (iOS: the alert only when the message
    // started the program; Android: the title).
    static std::string textOf(const nlohmann::json& params, bool ios);
    void onMessage(const nlohmann::json& params);

  private:
    Hooks hooks_;
    std::shared_ptr<runtime::ExtensionContext> push_;
};

// The warning when the device loses its network; started on phones only.
class CheckConnection {
  public:
    static constexpr const char* EXTENSION_ID = "air.net.NetworkInfo";

    explicit CheckConnection(std::function<void(const std::string& text)> showAlert);
    ~CheckConnection();

    void init();
    void onNetworkChange(bool connected);

  private:
    std::function<void(const std::string& text)> showAlert_;
    std::shared_ptr<runtime::ExtensionContext> network_;
};

}  // namespace shell
