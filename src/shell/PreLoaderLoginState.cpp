// Login and sign-out, the device id, notices and the asks after a login, sound and vibration,
// avatars and the gold refresh.
#include <cstdlib>

#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/media/Sound.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/WsList.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/widgets/PopupController.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/assets/GlobalSounds.h"
#include "shell/screens/login/GoogleController.h"

namespace shell {

namespace {

using Args = runtime::NamedOperations::Args;
using Handler = kit::CompoNotify::Handler;

// An amount counts when, without its "." separators, it reads as a number above 0.
bool counts(const std::string& amount) {
    const std::string plain = kit::Format::removeDot(amount);
    if (plain.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    return end != plain.c_str() && value > 0;
}

std::string escaped(const std::string& text) {
    return runtime::escapeHtmlText(text);
}

}  // namespace

void PreLoader::loginOK() {
    loadWebserviceConfig();
    playSlideScreenEffect(GO_TO_MENU_GAME_SCREEN, true);
}

void PreLoader::logOut() {
    const bool openId = loginInfo && loginInfo->isLoginWithOpenID == "1";
    loginInfo.reset();
    setLoginToken();
    // No reply asked for by this player reaches a panel the next one sees.
    WsList::signedOut();
    isShowPopupCapNhatThongTin = false;
    isShowPopupCapNhatMatKhau = false;
    if (popUpController) popUpController->clearAllData();
    if (menuGame_) menuGame_->myInfoMC()->clear();
    // A card typed by this player is not left for the next one.
    if (napGoldScreen) napGoldScreen->clearCard();
    InfoStoredOnClientManager::clearSaveInfo();
    if (menuGame_ && menuGame_->popUpBangHoi()) menuGame_->popUpBangHoi()->clearAllContent();
    if (menuGame_ && menuGame_->compoMFriend())
        menuGame_->compoMFriend()->clearAllContent();
    if (menuGame_ && menuGame_->compoThongBaoIfMade())
        menuGame_->compoThongBaoIfMade()->clearAllContent();
    forgetOpenIdControllers();
    if (openId) InfoStoredOnClientManager::clearNickNameAndRawPass();
    // The form shows what is stored now, not what was typed for the login that ended.
    if (loginScreen_) loginScreen_->updateUserData();
    playSlideScreenEffect(GO_TO_LOGIN_SCREEN, false);
}

void PreLoader::showNotify(const std::string& text) {
    if (text.empty()) return;
    if (onNotify) return onNotify(text);
    compoNotify()->Show(text);
}

void PreLoader::showNativeAlert(const std::string& message) {
    if (message.empty()) return;
    if (nativeAlert) nativeAlert->close();
    nativeAlert = std::make_shared<NativeAlert>(TextContentConstants::Tivon(), message,
                                                std::vector<NativeAlert::Button>{{"OK", nullptr}},
                                                fullScreenWidth(), fullScreenHeight());
    showAlert(nativeAlert);
}

void PreLoader::showMessageBoxConfirm(const std::string& text, std::function<void()> onAgree,
                                      std::function<void()> onLater, bool singleButton) {
    if (text.empty()) return;
    std::vector<NativeAlert::Button> buttons{{"Đồng Ý", std::move(onAgree)}};
    if (!singleButton) buttons.emplace_back("Để Sau", std::move(onLater));
    if (nativeAlert) nativeAlert->close();
    nativeAlert =
        std::make_shared<NativeAlert>(TextContentConstants::Tivon(), text, std::move(buttons),
                                      fullScreenWidth(), fullScreenHeight());
    showAlert(nativeAlert);
}

void PreLoader::showPopupGiveGoldLogin(
    const std::string& goldLogin, const std::string& goldVipPoint, const std::string& goldKhuyenMai,
    const std::string& /*goldRegister*/, const std::string& goldKhuyenMaiEvent,
    const std::string& goldDaily, const std::string& messages, const std::string& nick,
    const std::string& /*pass*/, const std::string& messnotice, const std::string& /*isOpenId*/) {
    if (!loginInfo || !popUpController) return;
    // The amounts, the nick and the notice come from the server: shown as text, not markup.
    std::string text;
    if (counts(goldLogin))
        text += "- Bạn được tặng vào tài khoản " + escaped(loginInfo->goldLogin) +
                " Gold trong chương trình tặng gold đăng nhập đầu ngày.\n";
    if (counts(goldVipPoint))
        text += "- Bạn được " + escaped(loginInfo->goldVipPoint) +
                " gold tích lũy VipPoint tuần trước.\n";
    if (counts(goldKhuyenMaiEvent))
        text += "- Bạn nhận được " + escaped(goldKhuyenMaiEvent) +
                " trong chương trình ưu đãi dành cho user mới.\n";
    else if (counts(goldKhuyenMai))
        text += "- Bạn được tặng " + escaped(loginInfo->goldKhuyenMai) +
                " Gold. Chúc bạn chơi game vui vẻ.\n";
    if (counts(goldDaily))
        text += "- Bạn được tặng " + escaped(loginInfo->goldKhuyenMaiDangNhapHangNgay) +
                " gold trong chương trình Tặng gold đăng nhập hàng ngày dành Mobile\n";
    if (!nick.empty())
        text += "- Bạn đăng ký thành công với tên đăng nhập là <B>" + escaped(nick) + "</B>" +
                ". " + escaped(messnotice);

    auto notify = compoNotify();
    if (!text.empty()) popUpController->pushPopupItem(notify, "ShowWithNoAutoOFF", {text});
    const auto list = runtime::wire::parse(messages);
    if (!list || !list->is_array()) return;
    if (list->empty()) {
        popUpController->pushPopupItem(notify, "ShowWithNoAutoOFF", {std::string()});
        return;
    }
    for (const auto& record : *list)
        popUpController->pushPopupItem(
            notify, "ShowWithNoAutoOFF",
            {escaped(record.is_object() ? runtime::wire::textFromAny(record, "mess") : "")});
}

void PreLoader::checkShowPopupAskUpdate() {
    if (!loginInfo) return;
    if (std::atof(loginInfo->isLoginWithOpenID.c_str()) == 1) return;
    if (loginInfo->isShowForcePassword)
        checkUserChoiNgayAndShowPopupCapNhatMatKhau(false);
    else if (loginInfo->isShowProtectAccount)
        checkUserChoiNgayAndShowPopupCapNhatThongTin(false);
}

void PreLoader::askAfterLogin(bool immediate, const char* text, Handler agree, bool& queued,
                              const char* queuedMethod, Args queuedArgs) {
    if (!loginInfo) return;
    if (immediate) {
        // Only a guest account is asked at once.
        if (loginInfo->nickName.find(prefixRandomAcount) == std::string::npos) return;
        compoNotify()->ShowWithArgreeAndNoAgree(text, std::move(agree), nullptr);
        return;
    }
    if (queued || !popUpController) return;
    popUpController->pushPopupItem(compoNotify(), queuedMethod, std::move(queuedArgs), -1, 1);
    queued = true;
}

void PreLoader::checkUserChoiNgayAndShowPopupCapNhatThongTin(bool immediate) {
    const Handler agree = [this] { openPopupCapNhatThongTin(); };
    askAfterLogin(immediate, ASK_PROFILE, agree, isShowPopupCapNhatThongTin,
                  "ShowWithArgreeAndNoAgree", {std::string(ASK_PROFILE), agree, std::any()});
}

void PreLoader::checkUserChoiNgayAndShowPopupCapNhatMatKhau(bool immediate) {
    const Handler agree = [this] { showPopupInputPassword(); };
    askAfterLogin(immediate, ASK_PASSWORD, agree, isShowPopupCapNhatMatKhau, "ShowWithAgree",
                  {std::string(ASK_PASSWORD), agree});
}

void PreLoader::openPopupCapNhatThongTin(bool withTitle) {
    if (withTitle) menuGame()->showMenuFunction(URLGamePath::THONG_TIN);
    menuGame()->gotoToMenuCapNhatTaiKhoan();
}

void PreLoader::askUserUpdateProfileAfterChangePassword() {
    if (loginInfo && loginInfo->isShowProtectAccount) {
        compoNotify()->ShowWithArgreeAndNoAgree(
            "Đã cập nhật mật khẩu thành công. Bạn vui lòng cập nhật thêm thông tin cá nhân để "
            "hưởng các ưu đãi từ Ban Quản Trị",
            [this] { openPopupCapNhatThongTin(); }, nullptr);
    } else {
        compoNotify()->Show("Đã cập nhật mật khẩu thành công.");
    }
}

void PreLoader::setSoundOn(bool on) {
    _soundOn = on;
    runtime::sound::setMasterVolume(on ? 0.5 : 0);
    if (!configSoundAndShakeSO)
        configSoundAndShakeSO = runtime::SharedObject::getLocal("SoundAndShake");
    configSoundAndShakeSO->set("soundOn", on);
    configSoundAndShakeSO->flush();
    if (on) runtime::sound::playNamed(runtime::sound::SOUND_ON);
}

void PreLoader::setShakeOn(bool on) {
    _shakeOn = on;
    if (!configSoundAndShakeSO)
        configSoundAndShakeSO = runtime::SharedObject::getLocal("SoundAndShake");
    configSoundAndShakeSO->set("shakeOn", on);
    configSoundAndShakeSO->flush();
    // The desktop has no vibration service.
}

void PreLoader::playSoundClick() {
    if (!globalSounds) globalSounds = std::make_unique<GlobalSounds>();
    globalSounds->playSoundClick();
}

void PreLoader::playSoundShowPopup() {
    runtime::sound::playNamed(runtime::sound::SHOW_POPUP);
}

void PreLoader::saveNickNameAndPass(const std::string& nick, const std::string& rawPass) {
    InfoStoredOnClientManager::saveNickNameAndPass(nick, rawPass);
}

void PreLoader::saveStateUpdateInformation(const std::string& birth) {
    InfoStoredOnClientManager::saveStateUpdateInformation(birth);
}

void PreLoader::updateAllAvatar(const std::string& path) {
    const std::string address = urlGamePath.imagePath + path;
    if (loginInfo) loginInfo->avatarPath = path;
    InfoStoredOnClientManager::setAvatarPath(path);
    if (menuGame_) menuGame_->updateAvatar(address);
    if (gameLoader) gameLoader->updateAvatar(address);
}

void PreLoader::updateAllAvatarAss(const std::string& path) {
    if (menuGame_) menuGame_->updateAvatarAss(urlGamePath.imagePath + path);
}

void PreLoader::refeshGoldInLobby() {
    if (!checkValidCallWS("refeshGoldInLobby") || !loginInfo) return;
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(webserviceInfo.wsPath())
        ->callWebService({webserviceInfo.apiTemplate("GET_INFO_TRANSFER"),
                          {std::to_string(loginInfo->userId), loginInfo->nickName}},
                         [this, alive](const std::string& text) {
                             if (!alive.lock() || text.empty() || !loginInfo) return;
                             using namespace runtime::wire;
                             const auto reply = parse(text);
                             if (!reply || numberFromAny(*reply, "status") == 0) return;
                             const auto& first = firstData(*reply);
                             if (!first.is_object()) return;
                             setCoin(numberFromAny(first, "currentgold"));
                         });
}

void PreLoader::requestMessageUnread() {
    if (!checkValidCallWS("requestMessageUnread")) return;
    if (menuGame_) menuGame_->requestMessageUnread();
}

}  // namespace shell
