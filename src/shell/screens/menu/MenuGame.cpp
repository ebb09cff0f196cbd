#include "shell/screens/menu/MenuGame.h"

#include "kit/VTolaUtilities/Format.h"
#include "kit/defaultcomponents/CompoNotify.h"
#include "shell/PreLoader.h"
#include "shell/keys/TextContentConstants.h"

namespace shell {

MenuGame::MenuGame(PreLoader& preloader)
    : preloader_(preloader),
      myInfoMC_(std::make_shared<MyInfoMC>()),
      compoFuntionInMenu_(std::make_shared<CompoFunctionInMenu>()) {
    addChild(compoFuntionInMenu_);
    addChild(myInfoMC_);
}

MenuGame::~MenuGame() = default;

void MenuGame::show() {
    setVisible(true);
    refeshMyCoinAndName();
    preloader_.loadWebserviceConfig();
}

void MenuGame::refeshMyCoinAndName() {
    if (!preloader_.loginInfo) return;
    myInfoMC_->txtNickName->setText(preloader_.loginInfo->nickName);
    myInfoMC_->txtCoin->setText("G " + kit::Format::MobileCoinFormat(preloader_.loginInfo->coin));
}

void MenuGame::refeshButtonHaveConfig() {}

void MenuGame::showMenuFunction(int) {
    preloader_.playSoundClick();
}

void MenuGame::requestMessageUnread() {}

void MenuGame::updateAvatar(const std::string& url) {
    myInfoMC_->showAvatar(url);
}

void MenuGame::updateAvatarAss(const std::string& url) {
    if (popUpBangHoi_) popUpBangHoi_->updateAvatarAss(url);
}

void MenuGame::initPopupBangHoi() {
    if (!popUpBangHoi_) popUpBangHoi_ = SocialPanels::makePopupBangHoi();
    if (popUpBangHoi_->parent() != this) addChild(popUpBangHoi_);
}

void MenuGame::gotoToMenuCapNhatTaiKhoan() {}

int MenuGame::hideAllComponentsInMenuGame() {
    return 0;
}

void MenuGame::hideAllBackAndTitle() {
    preloader_.playSoundClick();
}

bool MenuGame::getBackFromAndroidButton() {
    return false;
}

void MenuGame::onBackToLoginScreen() {
    preloader_.playSoundClick();
    auto notify = preloader_.compoNotify();
    if (notify->visible()) {
        notify->Hide();
        preloader_.hideMask();
        return;
    }
    preloader_.showMask();
    notify->ShowWithArgreeAndNoAgree(
        TextContentConstants::EXIT_APP, [this] { preloader_.agreeExitApp(); },
        [this] { preloader_.dontAgreeExitApp(); });
}

const std::shared_ptr<CompoThongBao>& MenuGame::compoThongBao() {
    if (!compoThongBao_) compoThongBao_ = SocialPanels::makeCompoThongBao();
    return compoThongBao_;
}

}  // namespace shell
