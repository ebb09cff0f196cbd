// The account screens the shell opens: password recovery, the forced password change, the
// Facebook controller and the open-id controllers' nickname popups.
#include "shell/PreLoader.h"
#include "shell/screens/login/InputNickName_Popup.h"
#include "shell/screens/login/InputPassword_Popup.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/login/FaceBookController.h"
#include "shell/screens/login/GoogleController.h"

namespace shell {

namespace {

// Made on first use, scaled by the design scale and added to the shell.
template <class Screen>
Screen& made(PreLoader& shell, std::shared_ptr<Screen>& field) {
    if (!field) {
        field = std::make_shared<Screen>(shell);
        field->setScaleX(shell.appScaleSize);
        field->setScaleY(shell.appScaleSize);
        shell.addChild(field);
    }
    return *field;
}

}  // namespace

void PreLoader::showQuenMatKhau() {
    made(*this, quenMatKhauScreen).show();
    raiseToTop(quenMatKhauScreen);
}

void PreLoader::showPopupInputPassword() {
    made(*this, _popUpInputPass);
    raiseToTop(_popUpInputPass);
    _popUpInputPass->show();
}

void PreLoader::hidePopupInputPassword() {
    if (_popUpInputPass) _popUpInputPass->hide();
}

void PreLoader::showInputNickName(std::shared_ptr<InputNickName_Popup>& popup, int platformID,
                                  const std::string& accessToken, const std::string& phone) {
    made(*this, popup);
    raiseToTop(popup);
    popup->show(platformID, accessToken, phone);
}

FaceBookController& PreLoader::faceBookController() {
    if (!faceBook) faceBook = std::make_shared<FaceBookController>(*this);
    return *faceBook;
}

void PreLoader::getListFriendFacebookUsingAppOfUser() {
    faceBookController().handleGetListFriendInstalledApp();
}

void PreLoader::getListFriendFacebookOfUser() {
    faceBookController().handleGetListFriend();
}

void PreLoader::forgetOpenIdControllers() {
    // Each controller's popup goes with it, so a later controller makes its own.
    const auto drop = [this](std::shared_ptr<InputNickName_Popup>& popup) {
        if (popup && popup->parent() == this) removeChild(popup);
        popup.reset();
    };
    if (faceBook) {
        faceBook->handleLogOut();
        drop(faceBook->popUpInputNickName);
        faceBook.reset();
    }
    if (google) {
        google->handleLogOut();
        drop(google->popUpInputNickName);
        if (auto* parent = google->parent()) parent->removeChild(google);
        google.reset();
    }
}

}  // namespace shell
