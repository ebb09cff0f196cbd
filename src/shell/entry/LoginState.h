#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/NamedOperations.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/services/WebServiceControler.h"

namespace shell {

class GlobalSounds;
class PreLoader;

// The entry object's login state: the web-service token and the operations that wait for it,
// the device id, the sign-in and sign-out, the asks after a login, the stored sound and
// vibration switches, the stored account data, avatars and the gold refresh.
class LoginState {
  public:
    explicit LoginState(PreLoader& shell);
    LoginState(const LoginState&) = delete;
    LoginState& operator=(const LoginState&) = delete;
    ~LoginState();

    const std::string& loginToken() const { return loginToken_; }
    void setLoginToken(const std::string& token);
    std::string getUserLoginID() const;
    WsCommand getInfoReToken() const;
    bool checkValidCallWS(const std::string& methodName);
    const std::vector<std::string>& listWSCallAfterLogin() const { return listWSCallAfterLogin_; }
    std::string getUniqueId() const;
    std::string idDevice;

    void loginOK();
    void logOut();
    void showPopupGiveGoldLogin(const std::string& goldLogin, const std::string& goldVipPoint,
                                const std::string& goldKhuyenMai, const std::string& goldRegister,
                                const std::string& goldKhuyenMaiEvent, const std::string& goldDaily,
                                const std::string& messages, const std::string& nick,
                                const std::string& pass, const std::string& messnotice,
                                const std::string& isOpenId);
    void checkShowPopupAskUpdate();
    void checkUserChoiNgayAndShowPopupCapNhatThongTin(bool immediate);
    void checkUserChoiNgayAndShowPopupCapNhatMatKhau(bool immediate);
    void openPopupCapNhatThongTin(bool withTitle);
    void askUserUpdateProfileAfterChangePassword();
    bool isShowPopupCapNhatThongTin = false;
    bool isShowPopupCapNhatMatKhau = false;

    // The stored switches, read at the start.
    void initShareObject();
    bool soundOn() const { return _soundOn; }
    void setSoundOn(bool on);
    bool shakeOn() const { return _shakeOn; }
    void setShakeOn(bool on);
    void playSoundClick();

    void updateAllAvatar(const std::string& path);
    void updateAllAvatarAss(const std::string& path);
    void refeshGoldInLobby();
    void requestMessageUnread();
    void setCoin(double coin);

  private:
    void callWSAfterHaveToKen();
    // The profile or password ask: at once for a guest, or queued once per login.
    void askAfterLogin(bool immediate, const char* text, std::function<void()> agree, bool& queued,
                       const char* queuedMethod, runtime::NamedOperations::Args args);

    PreLoader& shell_;
    std::string loginToken_;
    std::vector<std::string> listWSCallAfterLogin_;
    bool _soundOn = true;
    bool _shakeOn = true;
    std::optional<runtime::SharedObject> configSoundAndShakeSO;
    std::unique_ptr<GlobalSounds> globalSounds;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
