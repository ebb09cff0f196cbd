// The login state: the token and the operations that wait for it, sign-in and sign-out, the
// device id, the asks after a login, sound and vibration, avatars and the gold refresh.
#include "shell/entry/LoginState.h"

#include <cstdlib>

#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/media/Sound.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/assets/GlobalSounds.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/services/StringUtils.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/PopupController.h"
#include "shell/widgets/WsList.h"

namespace shell {

namespace {

using Args = runtime::NamedOperations::Args;
using Handler = kit::CompoNotify::Handler;

// An amount counts when, without its "." separators, it reads as a number above 0.
bool counts(const std::string& amount) {
    // "1.500" becomes "1500" and counts; "0", "" and "abc" do not. Leading digits are enough:
    // "12x" reads as 12 and counts.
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

LoginState::LoginState(PreLoader& shell) : shell_(shell) {}

LoginState::~LoginState() = default;

// Stores the token here and on the device, then releases what waited for it. An empty token
// overwrites the stored one too but releases nothing.
void LoginState::setLoginToken(const std::string& token) {
    loginToken_ = token;
    InfoStoredOnClientManager::setTokenOpenID(token);
    if (!token.empty()) {
        // Runs after loginToken_ is set, because the waiting operations pass checkValidCallWS
        // again and would otherwise queue themselves anew.
        callWSAfterHaveToKen();
        shell_.resendPendingDeposits();
    }
}

std::string LoginState::getUserLoginID() const {
    // A userId of -1 stands for no known user and gives "", the same as no login.
    if (!shell_.loginInfo || shell_.loginInfo->userId == -1) return "";
    return std::to_string(shell_.loginInfo->userId);
}

// Builds the command that renews the token from what the device has stored. An empty command means
// it cannot be built: no login, no template, or no stored open-id token.
WsCommand LoginState::getInfoReToken() const {
    if (!shell_.loginInfo) return {};
    if (shell_.loginInfo->isLoginWithOpenID == "1") {
        // Open-id accounts have no password here: they renew with the token stored on the device.
        const std::string stored = InfoStoredOnClientManager::getTokenOpenID();
        const std::string templ = shell_.webserviceInfo.renewTokenOpenIDParams();
        if (stored.empty() || templ.empty()) return {};
        return {templ, {std::to_string(shell_.loginInfo->userId), stored}};
    }
    const std::string templ = shell_.webserviceInfo.loginOpenIdParams();
    if (templ.empty()) return {};
    const std::string name = StringUtils::escape(InfoStoredOnClientManager::getNick());
    // Name and password go as byte strings; only the name is escaped before that.
    return {templ,
            {StringUtils::encodeToByteString(name),
             StringUtils::encodeToByteString(InfoStoredOnClientManager::getPass()),
             shell_.loginInfo->isLoginWithOpenID, shell_.loginInfo->openIDDomain}};
}

// A gate for calls that need the token. Without one it notes the operation's name and returns
// false, and the caller stops; callWSAfterHaveToKen later runs it by that name, so the text must
// be one the shell knows as an operation.
bool LoginState::checkValidCallWS(const std::string& methodName) {
    if (!loginToken_.empty()) return true;
    // A name is queued once: three presses before the login lead to one call after it.
    if (std::find(listWSCallAfterLogin_.begin(), listWSCallAfterLogin_.end(), methodName) ==
        listWSCallAfterLogin_.end()) {
        listWSCallAfterLogin_.push_back(methodName);
    }
    return false;
}

void LoginState::callWSAfterHaveToKen() {
    while (!listWSCallAfterLogin_.empty()) {
        const std::string name = listWSCallAfterLogin_.front();
        // Taken off before its operation runs, so an operation may add names without disturbing
        // the loop; those are run in the same pass, in order of arrival.
        listWSCallAfterLogin_.erase(listWSCallAfterLogin_.begin());
        // An unknown name is logged and dropped, and the rest still run.
        if (!shell_.hasOperation(name)) {
            runtime::log::warn("no shell operation named " + name + " waits for the token");
            continue;
        }
        shell_.callOperation(name);
    }
}

std::string LoginState::getUniqueId() const {
    // Phones ask their device-id service; none answers in this build.
    return shell_.isMobile() ? idDevice : PreloaderAPI::DESKTOP_DEVICE_ID;
}

void LoginState::initShareObject() {
    configSoundAndShakeSO = runtime::SharedObject::getLocal(ShareObjectKeys::SOUND_AND_SHAKE);
    const auto sound = configSoundAndShakeSO->get("soundOn");
    // No stored "soundOn" means nothing was saved yet: both settings are switched on through their
    // setters, which also save them.
    if (!sound) {
        setShakeOn(true);
        setSoundOn(true);
    } else {
        const auto shake = configSoundAndShakeSO->get("shakeOn");
        // A missing or non-boolean value counts as on.
        _shakeOn = shake && shake->is_boolean() ? shake->get<bool>() : true;
        _soundOn = sound->is_boolean() ? sound->get<bool>() : true;
    }
}

// Keeps the three places that hold the balance in step: the login info, the device's store and the
// menu, if one has been made. Without a login nothing is changed.
void LoginState::setCoin(double coin) {
    if (!shell_.loginInfo) return;
    shell_.loginInfo->coin = coin;
    InfoStoredOnClientManager::setCoin(coin);
    if (auto* menu = shell_.screens().menuGameIfMade()) menu->refeshMyCoinAndName();
}

void LoginState::loginOK() {
    shell_.loadWebserviceConfig();
    shell_.screens().playSlideScreenEffect(PreLoader::GO_TO_MENU_GAME_SCREEN, true);
}

void LoginState::logOut() {
    // Read before loginInfo is reset, as the decision to drop the stored nick and password comes
    // further down.
    const bool openId = shell_.loginInfo && shell_.loginInfo->isLoginWithOpenID == "1";
    shell_.loginInfo.reset();
    // The empty token also replaces the stored one, so the ended login cannot be renewed from it.
    setLoginToken("");
    // No reply asked for by this player reaches a panel the next one sees.
    WsList::signedOut();
    // These flags mark asks already queued; cleared, they let the next login be asked again.
    isShowPopupCapNhatThongTin = false;
    isShowPopupCapNhatMatKhau = false;
    if (shell_.popUpController) shell_.popUpController->clearAllData();
    auto* menu = shell_.screens().menuGameIfMade();
    if (menu) menu->myInfoMC()->clear();
    // A card typed by this player is not left for the next one.
    if (const auto& topUp = shell_.screens().napGoldScreen) topUp->clearCard();
    InfoStoredOnClientManager::clearSaveInfo();
    if (menu && menu->popUpBangHoi()) menu->popUpBangHoi()->clearAllContent();
    if (menu && menu->compoMFriend()) menu->compoMFriend()->clearAllContent();
    if (menu && menu->compoThongBaoIfMade()) menu->compoThongBaoIfMade()->clearAllContent();
    shell_.forgetOpenIdControllers();
    // Just for open-id logins; after a password login the nick and password are left to what
    // clearSaveInfo does.
    if (openId) InfoStoredOnClientManager::clearNickNameAndRawPass();
    // The form shows what is stored now, not what was typed for the login that ended.
    if (auto* login = shell_.screens().loginScreenIfMade()) login->updateUserData();
    shell_.screens().playSlideScreenEffect(PreLoader::GO_TO_LOGIN_SCREEN, false);
}

// Collects the gifts of a login into one popup, then queues one popup for each server message. The
// amounts passed in decide which lines appear, while most printed figures are taken from
// loginInfo.
void LoginState::showPopupGiveGoldLogin(
    const std::string& goldLogin, const std::string& goldVipPoint, const std::string& goldKhuyenMai,
    const std::string& /*goldRegister*/, const std::string& goldKhuyenMaiEvent,
    const std::string& goldDaily, const std::string& messages, const std::string& nick,
    const std::string& /*pass*/, const std::string& messnotice, const std::string& /*isOpenId*/) {
    if (!shell_.loginInfo || !shell_.popUpController) return;
    // The amounts, the nick and the notice come from the server: shown as text, not markup.
    std::string text;
    if (counts(goldLogin))
        text += "- Bạn được tặng vào tài khoản " + escaped(shell_.loginInfo->goldLogin) +
                " Gold trong chương trình tặng gold đăng nhập đầu ngày.\n";
    if (counts(goldVipPoint))
        text += "- Bạn được " + escaped(shell_.loginInfo->goldVipPoint) +
                " gold tích lũy VipPoint tuần trước.\n";
    // The event gift takes the place of the general one: with both above 0, just the event line is
    // shown.
    if (counts(goldKhuyenMaiEvent))
        text += "- Bạn nhận được " + escaped(goldKhuyenMaiEvent) +
                " trong chương trình ưu đãi dành cho user mới.\n";
    else if (counts(goldKhuyenMai))
        text += "- Bạn được tặng " + escaped(shell_.loginInfo->goldKhuyenMai) +
                " Gold. Chúc bạn chơi game vui vẻ.\n";
    if (counts(goldDaily))
        text += "- Bạn được tặng " + escaped(shell_.loginInfo->goldKhuyenMaiDangNhapHangNgay) +
                " gold trong chương trình Tặng gold đăng nhập hàng ngày dành Mobile\n";
    if (!nick.empty())
        text += "- Bạn đăng ký thành công với tên đăng nhập là <B>" + escaped(nick) + "</B>" +
                ". " + escaped(messnotice);

    auto notify = shell_.compoNotify();
    // Queued before the messages, with no popup at all when no line was added.
    if (!text.empty()) shell_.popUpController->pushPopupItem(notify, "ShowWithNoAutoOFF", {text});
    const auto list = runtime::wire::parse(messages);
    // A text that is not a JSON array adds no popup; the gifts queued above stay.
    if (!list || !list->is_array()) return;
    if (list->empty()) {
        shell_.popUpController->pushPopupItem(notify, "ShowWithNoAutoOFF", {std::string()});
        return;
    }
    // An array of two records queues two popups in the array's order; a record that is not an
    // object gives one with empty text.
    for (const auto& record : *list)
        shell_.popUpController->pushPopupItem(
            notify, "ShowWithNoAutoOFF",
            {escaped(record.is_object() ? runtime::wire::textFromAny(record, "mess") : "")});
}

void LoginState::checkShowPopupAskUpdate() {
    if (!shell_.loginInfo) return;
    // Open-id accounts are not asked for either; "1" reads as 1 and ends here.
    if (std::atof(shell_.loginInfo->isLoginWithOpenID.c_str()) == 1) return;
    // The password comes first: an account with both flags set is asked for its password and not,
    // in this call, for its profile.
    if (shell_.loginInfo->isShowForcePassword)
        checkUserChoiNgayAndShowPopupCapNhatMatKhau(false);
    else if (shell_.loginInfo->isShowProtectAccount)
        checkUserChoiNgayAndShowPopupCapNhatThongTin(false);
}

// Asks in one of two ways. Immediate shows the question now, to accounts whose nick contains the
// guest prefix. Otherwise the question joins the popup queue under a method name with its
// arguments, whatever the nick.
void LoginState::askAfterLogin(bool immediate, const char* text, Handler agree, bool& queued,
                               const char* queuedMethod, Args queuedArgs) {
    if (!shell_.loginInfo) return;
    if (immediate) {
        // Only a guest account is asked at once.
        if (shell_.loginInfo->nickName.find(shell_.prefixRandomAcount) == std::string::npos) return;
        shell_.compoNotify()->ShowWithArgreeAndNoAgree(text, std::move(agree), nullptr);
        return;
    }
    // The flag is the caller's own member, passed by reference, so each question is queued once
    // until logOut clears it.
    if (queued || !shell_.popUpController) return;
    shell_.popUpController->pushPopupItem(shell_.compoNotify(), queuedMethod, std::move(queuedArgs),
                                          -1, 1);
    queued = true;
}

void LoginState::checkUserChoiNgayAndShowPopupCapNhatThongTin(bool immediate) {
    // Declared as Handler and not auto, because std::any keeps the exact type it is given: a bare
    // lambda in the queued arguments could not be read back as a Handler.
    const Handler agree = [this] { openPopupCapNhatThongTin(true); };
    askAfterLogin(immediate, PreLoader::ASK_PROFILE, agree, isShowPopupCapNhatThongTin,
                  "ShowWithArgreeAndNoAgree",
                  {std::string(PreLoader::ASK_PROFILE), agree, std::any()});
}

void LoginState::checkUserChoiNgayAndShowPopupCapNhatMatKhau(bool immediate) {
    const Handler agree = [this] { shell_.showPopupInputPassword(); };
    // The queued form has a single answer, so it passes just the text and the agree handler,
    // unlike the profile question with its empty third argument.
    askAfterLogin(immediate, PreLoader::ASK_PASSWORD, agree, isShowPopupCapNhatMatKhau,
                  "ShowWithAgree", {std::string(PreLoader::ASK_PASSWORD), agree});
}

void LoginState::openPopupCapNhatThongTin(bool withTitle) {
    // The menu's section is opened first, so the account page selected next is not replaced by it.
    if (withTitle) shell_.menuGame()->showMenuFunction(URLGamePath::THONG_TIN);
    shell_.menuGame()->gotoToMenuCapNhatTaiKhoan();
}

// Confirms the new password and, for an account still marked for protection, uses the same popup
// to lead on to the profile page.
void LoginState::askUserUpdateProfileAfterChangePassword() {
    if (shell_.loginInfo && shell_.loginInfo->isShowProtectAccount) {
        shell_.compoNotify()->ShowWithArgreeAndNoAgree(
            "Đã cập nhật mật khẩu thành công. Bạn vui lòng cập nhật thêm thông tin cá nhân để "
            "hưởng các ưu đãi từ Ban Quản Trị",
            [this] { openPopupCapNhatThongTin(true); }, nullptr);
    } else {
        shell_.compoNotify()->Show("Đã cập nhật mật khẩu thành công.");
    }
}

void LoginState::setSoundOn(bool on) {
    _soundOn = on;
    // Set before the confirming sound below, which would be silent at the volume 0 of the off
    // state.
    runtime::sound::setMasterVolume(on ? 0.5 : 0);
    // Opened on demand, so the setter also works before initShareObject has run.
    if (!configSoundAndShakeSO)
        configSoundAndShakeSO = runtime::SharedObject::getLocal("SoundAndShake");
    configSoundAndShakeSO->set("soundOn", on);
    // Written out at once, so the choice does not depend on an orderly exit.
    configSoundAndShakeSO->flush();
    if (on) runtime::sound::playNamed(runtime::sound::SOUND_ON);
}

void LoginState::setShakeOn(bool on) {
    _shakeOn = on;
    if (!configSoundAndShakeSO)
        configSoundAndShakeSO = runtime::SharedObject::getLocal("SoundAndShake");
    configSoundAndShakeSO->set("shakeOn", on);
    configSoundAndShakeSO->flush();
    // The desktop has no vibration service.
}

void LoginState::playSoundClick() {
    // The sounds are made at the first click and kept for later ones.
    if (!globalSounds) globalSounds = std::make_unique<GlobalSounds>();
    globalSounds->playSoundClick();
}

void LoginState::updateAllAvatar(const std::string& path) {
    // The image base is put in front for display only; the login info and the device's store keep
    // the bare path.
    const std::string address = shell_.urlGamePath.imagePath + path;
    if (shell_.loginInfo) shell_.loginInfo->avatarPath = path;
    InfoStoredOnClientManager::setAvatarPath(path);
    if (auto* menu = shell_.screens().menuGameIfMade()) menu->updateAvatar(address);
    // The game host is told too if it has been loaded, so a running game shows the new picture.
    if (shell_.gameLoading().gameLoader) shell_.gameLoading().gameLoader->updateAvatar(address);
}

void LoginState::updateAllAvatarAss(const std::string& path) {
    if (auto* menu = shell_.screens().menuGameIfMade())
        menu->updateAvatarAss(shell_.urlGamePath.imagePath + path);
}

void LoginState::refeshGoldInLobby() {
    // Without a token the name is queued and the refresh runs after the login. The name given here
    // must be that of the operation itself.
    if (!checkValidCallWS("refeshGoldInLobby") || !shell_.loginInfo) return;
    // Expires with this object, so a late reply is dropped before it touches a member.
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(shell_.webserviceInfo.wsPath())
        ->callWebService({shell_.webserviceInfo.apiTemplate("GET_INFO_TRANSFER"),
                          {std::to_string(shell_.loginInfo->userId), shell_.loginInfo->nickName}},
                         [this, alive](const std::string& text) {
                             // The login is checked again, as the player may have signed out while
                             // the call was under way.
                             if (!alive.lock() || text.empty() || !shell_.loginInfo) return;
                             using namespace runtime::wire;
                             const auto reply = parse(text);
                             // A status of 0 or an unreadable reply leaves the balance as it was.
                             if (!reply || numberFromAny(*reply, "status") == 0) return;
                             const auto& first = firstData(*reply);
                             if (!first.is_object()) return;
                             // Goes through setCoin, so the stored balance and the menu change
                             // along with the login info.
                             setCoin(numberFromAny(first, "currentgold"));
                         });
}

void LoginState::requestMessageUnread() {
    // Waits for the token in the same way; once it is there, the request is made by the menu, and
    // nothing happens if no menu exists yet.
    if (!checkValidCallWS("requestMessageUnread")) return;
    if (auto* menu = shell_.screens().menuGameIfMade()) menu->requestMessageUnread();
}

}  // namespace shell
