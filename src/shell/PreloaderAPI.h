#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/services/WebServiceControler.h"

namespace shell {

class PreLoader;

// The shell's service object (PreLoader::api), reached by the socket library and the game host
// without the shell's types: the device record of web-service requests, the operating-system
// tag of the game-server login and the native RC4 path of the socket payload.
class PreloaderAPI {
  public:
    // The device id off a phone.
    static constexpr const char* DESKTOP_DEVICE_ID = "55555555555555555555555555555555555889";

    explicit PreloaderAPI(PreLoader& owner) : owner_(owner) {}

    // Made at the first call; afterwards only the token changes (read afresh every call).
    const DeviceRecord& getDeviceInfo();
    // "A_" or "I_" and the version on Android or iOS, "" elsewhere.
    std::string getOSAndVersionInfo() const;
    std::string encryptRC4(const std::string& text, const std::string& key) const;
    // Throws std::runtime_error when the text is not Base64.
    std::string decryptRC4(const std::string& text, const std::string& key) const;
    bool getIsActiveSao() const { return true; }

    // After an upload: the avatar path "images/Avatar/" + the URL's last part is stored on the
    // device and in the login record, the URL shown (showAvatar) and isMustRefeshAvatar set.
    void refeshAfterUploadAvatar(const std::string& avatarUrl);
    // Shows the operators' text in the admin message strip, passing again `repeat` times (-1:
    // the configured count, PreLoader::messageRepeat).
    void showMessageAdmin(const std::string& text, int repeat = -1);

    // The main menu's info panel, once there is one.
    std::function<void(const std::string& url)> showAvatar;

    static inline bool isMustRefeshAvatar = false;

  private:
    PreLoader& owner_;
    std::optional<DeviceRecord> deviceData_;
};

}  // namespace shell
