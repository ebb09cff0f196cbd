#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace shell {

// The published Facebook extension, as the Facebook controller uses it. The desktop has none:
// its stand-in reports that it is not supported, and the controller then does nothing. A
// device build (or a test) installs one that works.
class FacebookExtension {
  public:
    // (success, cancelled by the player, error text)
    using SessionDone = std::function<void(bool, bool, const std::string&)>;
    using ReplyDone = std::function<void(const nlohmann::json&)>;

    virtual ~FacebookExtension() = default;

    virtual bool isSupported() const = 0;
    virtual void init(const std::string& appId) = 0;
    virtual bool isSessionOpen() const = 0;
    virtual void closeSessionAndClearTokenInformation() = 0;
    virtual void openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                SessionDone done, bool allowLoginUI) = 0;
    virtual void reauthorizeSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                       SessionDone done) = 0;
    virtual void requestWithGraphPath(const std::string& path, const nlohmann::json& params,
                                      const std::string& method, ReplyDone done) = 0;
    virtual void dialog(const std::string& name, const nlohmann::json& params, ReplyDone done,
                        bool allowNativeUI) = 0;
    virtual std::string accessToken() const = 0;

    // The one instance every controller shares: the installed one, else the desktop's.
    static FacebookExtension& getInstance();
    // Installs the instance (null: back to the desktop's).
    static void install(std::shared_ptr<FacebookExtension> extension);
};

}  // namespace shell
