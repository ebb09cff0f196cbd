// The entry object's device services: analytics and attribution, the push identifier, push
// messages and the network watch (phones only), and the picture picker.
#include "shell/PreLoader.h"
#include "shell/platform/GAHelper.h"
#include "shell/platform/PickImageHelper.h"
#include "shell/platform/PushNotifications.h"

namespace shell {

GAHelper& PreLoader::gaHelper() {
    if (!gaHelper_) gaHelper_ = std::make_unique<GAHelper>(*this);
    return *gaHelper_;
}

void PreLoader::viewBuild(const std::string& viewName) {
    gaHelper().viewBuild(viewName);
}

void PreLoader::sendpushwooshHWID() {
    if (!isMobile() || !loginInfo || isSendPushwooshHWID) return;
    // Marked first: a call that fails is not repeated in this run.
    isSendPushwooshHWID = true;
    WebServiceControler::create(webserviceInfo.wsPath())
        ->callWebService({webserviceInfo.apiTemplate("SET_PUSHWOOSHHWID"),
                          {std::to_string(loginInfo->userId), pushwooshHWID}},
                         [](const std::string&) {}, [](const std::string&, const std::string&) {});
}

void PreLoader::startDeviceServices() {
    if (!isMobile()) return;
    pushNotifications_ = std::make_unique<PushNotifications>(*this);
    pushNotifications_->init();
    checkConnection_ = std::make_unique<CheckConnection>(*this);
    checkConnection_->init();
}

void PreLoader::browseCamera(PickImageCallback callback, bool crop, int maxSize,
                             bool decreaseImgQuality) {
    PickImageHelper::browseCamera(std::move(callback), crop, maxSize, decreaseImgQuality);
}

void PreLoader::showCamera(PickImageCallback callback, bool crop, int maxSize,
                           bool decreaseImgQuality) {
    PickImageHelper::showCamera(std::move(callback), crop, maxSize, decreaseImgQuality);
}

}  // namespace shell
