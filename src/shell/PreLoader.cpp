#include "shell/PreLoader.h"

#include <random>
#include <stdexcept>

#include "kit/VTolaEvents/CustomEvent.h"
#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "shell/device/AndroidRC4.h"
#include "shell/keys/ResourceName.h"
#include "shell/screens/login/InfoStoredOnClientManager.h"
#include "shell/utils/StringUtils.h"
#include "sorv/SorvClient.h"

namespace shell {

namespace {

bool manufacturerHas(const char* text) {
    return runtime::DeviceInfo::current().manufacturer.find(text) != std::string::npos;
}

std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string cacheBuster() {
    static std::mt19937_64 engine{std::random_device{}()};
    return runtime::wire::numberText(std::uniform_real_distribution<double>(0, 1)(engine));
}

}  // namespace

PreLoader::PreLoader() {
    if (instance_)
        throw std::logic_error("PreLoader exists already: there is one for the whole run");
    instance_ = this;
    sorv::SorvClient::preloader = this;
    installWebServiceHooks();
}

PreLoader::~PreLoader() {
    if (instance_ == this) instance_ = nullptr;
    if (sorv::SorvClient::preloader == this) sorv::SorvClient::preloader = nullptr;
    WebServiceControler::getDeviceInfo = nullptr;
    WebServiceControler::getInfoReToken = nullptr;
    WebServiceControler::setLoginToken = nullptr;
    WebServiceControler::getUserLoginID = nullptr;
}

bool PreLoader::isMobile() {
    return isIOS() || isAndroid();
}

bool PreLoader::isIOS() {
    return manufacturerHas("iOS");
}

bool PreLoader::isAndroid() {
    return manufacturerHas("Android");
}

bool PreLoader::isMobileDevice() const {
    return AndroidRC4::isSupported();
}

std::string PreLoader::encryptRC4(std::string_view text, std::string_view key) const {
    return api.encryptRC4(std::string(text), std::string(key));
}

std::string PreLoader::decryptRC4(std::string_view text, std::string_view key) const {
    return api.decryptRC4(std::string(text), std::string(key));
}

void PreLoader::installWebServiceHooks() {
    WebServiceControler::getDeviceInfo = [this] { return api.getDeviceInfo(); };
    WebServiceControler::getInfoReToken = [this] { return getInfoReToken(); };
    WebServiceControler::setLoginToken = [this](const std::string& token) { setLoginToken(token); };
    WebServiceControler::getUserLoginID = [this] { return getUserLoginID(); };
}

void PreLoader::setLoginToken(const std::string& token) {
    loginToken_ = token;
    InfoStoredOnClientManager::setTokenOpenID(token);
    if (!token.empty()) callWSAfterHaveToKen();
}

std::string PreLoader::getUserLoginID() const {
    if (!loginInfo || loginInfo->userId == -1) return "";
    return std::to_string(loginInfo->userId);
}

WsCommand PreLoader::getInfoReToken() const {
    if (!loginInfo) return {};
    if (loginInfo->isLoginWithOpenID == "1") {
        // Open-id accounts have no password here: they renew with the token stored on the device.
        const std::string stored = InfoStoredOnClientManager::getTokenOpenID();
        const std::string templ = webserviceInfo.renewTokenOpenIDParams();
        if (stored.empty() || templ.empty()) return {};
        return {templ, {std::to_string(loginInfo->userId), stored}};
    }
    const std::string templ = webserviceInfo.loginOpenIdParams();
    if (templ.empty()) return {};
    const std::string name = StringUtils::escape(InfoStoredOnClientManager::getNick());
    return {templ,
            {StringUtils::encodeToByteString(name),
             StringUtils::encodeToByteString(InfoStoredOnClientManager::getPass()),
             loginInfo->isLoginWithOpenID, loginInfo->openIDDomain}};
}

bool PreLoader::checkValidCallWS(const std::string& methodName) {
    if (!loginToken_.empty()) return true;
    if (std::find(listWSCallAfterLogin_.begin(), listWSCallAfterLogin_.end(), methodName) ==
        listWSCallAfterLogin_.end()) {
        listWSCallAfterLogin_.push_back(methodName);
    }
    return false;
}

void PreLoader::defineOperation(const std::string& name, std::function<void()> operation) {
    operations_[name] = std::move(operation);
}

void PreLoader::callWSAfterHaveToKen() {
    while (!listWSCallAfterLogin_.empty()) {
        const std::string name = listWSCallAfterLogin_.front();
        listWSCallAfterLogin_.erase(listWSCallAfterLogin_.begin());
        const auto it = operations_.find(name);
        if (it == operations_.end()) {
            runtime::log::warn("no shell operation named " + name + " waits for the token");
            continue;
        }
        try {
            auto operation = it->second;
            operation();
        } catch (const std::exception& e) {
            runtime::log::error("shell operation " + name + " failed: " + e.what());
        }
    }
}

std::string PreLoader::getUniqueId() const {
    // Phones ask their device-id service; none answers in this build.
    return isMobile() ? "" : PreloaderAPI::DESKTOP_DEVICE_ID;
}

void PreLoader::showNotify(const std::string& text) {
    if (onNotify)
        onNotify(text);
    else  // the text may hold a code meant for the player only
        runtime::log::info("a notice came before the notice popup was attached");
}

void PreLoader::loadWebserviceConfig() {
    if (!configHandlersRegistered_) {
        configHandlersRegistered_ = true;
        webserviceInfo.addEventListener(kit::CustomEvent::LOAD_CONFIG_WS,
                                        [this](runtime::Event&) { onLoadConfigWS(); });
        webserviceInfo.addEventListener(kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT,
                                        [this](runtime::Event&) { showNotify(LOAD_DATA_PROBLEM); });
    }
    webserviceInfo.init(urlGamePath.apiConfig + "?" + cacheBuster());
}

void PreLoader::onLoadConfigWS() {
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(webserviceInfo.wsPath())
        ->callWebService(
            webserviceInfo.config(),
            [this, alive](const std::string& reply) {
                if (alive.lock()) onCompleteLoadWebConfig(reply);
            },
            // A failed "config" call shows nothing: the switches keep their values.
            [](const std::string&, const std::string&) {});
}

void PreLoader::onCompleteLoadWebConfig(const std::string& text) {
    using namespace runtime::wire;
    const auto reply = parse(text);
    if (text.empty() || !reply || numberFromAny(*reply, "status") != 1 ||
        !firstData(*reply).is_object()) {
        showNotify(CANNOT_LOAD_WS);
        return;
    }
    const auto& data = firstData(*reply);
    webserviceInfo.setPhoneNumber(textFromAny(data, "PhoneNumber"));
    webserviceInfo.setSupportLink(textFromAny(data, "SupportLink"));
    webserviceInfo.setIsOpenNapGold(switchOn(data, "IsOpenNapGold"));
    webserviceInfo.setGoogleAnalyticsId(textFromAny(data, "GoogleAnalyticsId"));
    webserviceInfo.setIsShowPopUpEvents(switchOn(data, "IsShowPopUpEvents"));
    if (!member(data, "HotLine").is_null())
        webserviceInfo.setHotline(splitAtComma(textFromAny(data, "HotLine")));
    webserviceInfo.setViber(textFromAny(data, "Viber"));
    messageRepeat = static_cast<int>(static_cast<int32_t>(int64FromAny(data, "MessageRepeat")));
    urlGamePath.MessagePopupBanBe = textFromAny(data, "MessagePopupBanBe");
    urlGamePath.supportText = textFromAny(data, "SupportText");

    urlGamePath.imagePath = webserviceInfo.imagePath();
    coTuongResourcePath = webserviceInfo.getCoTuongResource();

    isOnOrOffTask = switchOn(data, "IsOnOrOffTask");
    isOnOrOffGameKhac = switchOn(data, "IsOnOrOffGameKhac");
    isShowTournament = switchOn(data, "IsShowTournament");
    isOpenNapGoldInWeb = switchOn(data, "IsOpenNapGoldWeb");
    isOpenNapGold_ = webserviceInfo.isOpenNapGold();
    isCloseNapGoldForIOs_ = webserviceInfo.getIsCloseNapGoldIOs(VERSION);
    isActiveTichSao = webserviceInfo.isActiveTichSao();
    isActiveDoiSao = webserviceInfo.isActiveDoiSao();
    isShowPopUpEvent = webserviceInfo.isShowPopUpEvents();
    if (onConfigApplied) onConfigApplied();
}

std::vector<PreLoader::GameIconTexture> PreLoader::getTexturesOfGameIcon(
    const std::vector<URLGamePath::GameIcon>& list) const {
    std::vector<GameIconTexture> out;
    out.reserve(list.size());
    for (const auto& tile : list)
        out.push_back(
            {tile.gameId,
             getBitmapDataTextureOfAtlas(tile.imagePath, 0, ResourceName::ATLAS_ICON_MENU),
             tile.isOpen});
    return out;
}

}  // namespace shell
