#include "shell/PreloaderAPI.h"

#include "runtime/platform/Device.h"
#include "shell/PreLoader.h"
#include "shell/widgets/ScrollingMessage.h"
#include "shell/platform/AndroidRC4.h"
#include "shell/accounts/InfoStoredOnClientManager.h"

namespace shell {

const DeviceRecord& PreloaderAPI::getDeviceInfo() {
    if (!deviceData_) {
        const auto& device = runtime::DeviceInfo::current();
        DeviceRecord record;
        record.DeviceInfo = device.manufacturer + "|" + device.runtimeVersion + "|" + device.os +
                            "|" + device.manufacturer;
        record.version = PreLoader::VERSION;
        record.did = PreLoader::isMobile() ? owner_.getUniqueId() : DESKTOP_DEVICE_ID;
        deviceData_ = std::move(record);
    }
    deviceData_->token = owner_.loginToken();
    return *deviceData_;
}

std::string PreloaderAPI::getOSAndVersionInfo() const {
    if (PreLoader::isAndroid()) return "A_" + PreLoader::VERSION;
    if (PreLoader::isIOS()) return "I_" + PreLoader::VERSION;
    return "";
}

std::string PreloaderAPI::encryptRC4(const std::string& text, const std::string& key) const {
    return AndroidRC4::Encrypt(text, key);
}

std::string PreloaderAPI::decryptRC4(const std::string& text, const std::string& key) const {
    return AndroidRC4::Decrypt(text, key);
}

void PreloaderAPI::refeshAfterUploadAvatar(const std::string& avatarUrl) {
    const std::string path = "images/Avatar/" + avatarUrl.substr(avatarUrl.rfind('/') + 1);
    InfoStoredOnClientManager::setAvatarPath(path);
    if (showAvatar) showAvatar(avatarUrl);
    if (owner_.loginInfo) owner_.loginInfo->avatarPath = path;
    isMustRefeshAvatar = true;
}

void PreloaderAPI::showMessageAdmin(const std::string& text, int repeat) {
    const auto& strip = owner_.ThongBaoAdmin_mc();
    strip->repeat = repeat == -1 ? owner_.messageRepeat : repeat;
    strip->showMessage(text);
}

}  // namespace shell
