#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "shell/screens/menu/CompoFunctionInMenu.h"
#include "shell/screens/menu/MyInfoMC.h"
#include "shell/screens/menu/SocialPanels.h"

namespace shell {

class PreLoader;

// The main menu: the screen between the login and the games.
class MenuGame : public runtime::Sprite {
  public:
    explicit MenuGame(PreLoader& preloader);
    ~MenuGame() override;

    void show();
    void refeshMyCoinAndName();
    void refeshButtonHaveConfig();
    void showMenuFunction(int actionId);
    void requestMessageUnread();
    void updateAvatar(const std::string& url);
    void updateAvatarAss(const std::string& url);
    void initPopupBangHoi();
    void gotoToMenuCapNhatTaiKhoan();
    int hideAllComponentsInMenuGame();
    void hideAllBackAndTitle();
    bool getBackFromAndroidButton();
    bool isVisibleBackBtn() const { return false; }
    void onBackToLoginScreen();

    const std::shared_ptr<MyInfoMC>& myInfoMC() const { return myInfoMC_; }
    const std::shared_ptr<CompoFunctionInMenu>& compoFuntionInMenu() const {
        return compoFuntionInMenu_;
    }
    const std::shared_ptr<PopupBangHoi>& popUpBangHoi() const { return popUpBangHoi_; }
    const std::shared_ptr<CompoMFriends>& compoMFriend() const { return compoMFriend_; }
    // The notice board, made on first read (not added to the menu).
    const std::shared_ptr<CompoThongBao>& compoThongBao();
    const std::shared_ptr<CompoThongBao>& compoThongBaoIfMade() const { return compoThongBao_; }

  private:
    PreLoader& preloader_;
    std::shared_ptr<MyInfoMC> myInfoMC_;
    std::shared_ptr<CompoFunctionInMenu> compoFuntionInMenu_;
    std::shared_ptr<PopupBangHoi> popUpBangHoi_;
    std::shared_ptr<CompoMFriends> compoMFriend_;
    std::shared_ptr<CompoThongBao> compoThongBao_;
};

}  // namespace shell
