#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "shell/widgets/ShellButton.h"
#include "shell/screens/menu/CompoFunctionInMenu.h"
#include "shell/screens/menu/MyInfoMC.h"
#include "shell/screens/menu/SocialPanels.h"

namespace shell {

class CompoCauHinh;
class CompoChangeGift;
class CompoListGame;
class PreLoader;
class ThongTinScreen;

// The main menu: the screen between the login and the games. It builds its header, game tiles,
// function column, player badge and bottom buttons the first time it joins the stage, and hosts
// the panels its actions open (each built once, then attached and detached).
class MenuGame : public runtime::Sprite {
  public:
    explicit MenuGame(PreLoader& preloader);
    ~MenuGame() override;

    void show();
    void refeshMyCoinAndName();
    void refeshButtonHaveConfig();
    void showMenuFunction(int actionId);
    void changeTitle(int actionId);
    void requestMessageUnread();
    void updateAvatar(const std::string& url);
    void updateAvatarAss(const std::string& url);
    void initPopupBangHoi();
    void onShowBangHoi();
    // A guild's card over what the menu shows (the leaderboard, say): closing the card leaves
    // that panel open under it.
    void showGuildCard(int assid);
    void openPopupGame();
    void gotoToMenuCapNhatTaiKhoan();
    // Detaches every panel built so far; how many were attached.
    int hideAllComponentsInMenuGame();
    void hideAllBackAndTitle();
    // With a panel open: its back step, and true.
    bool getBackFromAndroidButton();
    bool isVisibleBackBtn() const { return back_btn && back_btn->visible(); }
    // The close control's action and the back step.
    void onBackToLoginScreen();
    void setFacebookFriendList(const nlohmann::json& rows, bool keep = true);

    static constexpr const char* NOTREADMESS = "notreadmess&uid={0}";

    const std::shared_ptr<MyInfoMC>& myInfoMC() const { return myInfoMC_; }
    const std::shared_ptr<CompoFunctionInMenu>& compoFuntionInMenu() const {
        return compoFuntionInMenu_;
    }
    const std::shared_ptr<CompoListGame>& compoListGame() const { return compoListGame_; }
    const std::shared_ptr<PopupBangHoi>& popUpBangHoi() const { return popUpBangHoi_; }
    const std::shared_ptr<CompoMFriends>& compoMFriend() const { return compoMFriend_; }
    const std::shared_ptr<CompoLeaderBoard>& compoLeaderBoard() const { return compoLeaderBoard_; }
    const std::shared_ptr<CompoCauHinh>& compoCauHinh() const { return compoCauHinh_; }
    const std::shared_ptr<ThongTinScreen>& thongTinScreen() const { return thongTinScreen_; }
    // The notice board, made on first read (not added to the menu).
    const std::shared_ptr<CompoThongBao>& compoThongBao();
    const std::shared_ptr<CompoThongBao>& compoThongBaoIfMade() const { return compoThongBao_; }
    const std::vector<std::shared_ptr<runtime::DisplayObject>>& listComponents() const {
        return listComponents_;
    }
    bool built() const { return built_; }

    std::shared_ptr<runtime::Sprite> header_mc;
    std::shared_ptr<ShellButton> hotlineAndFeedbackIcon;
    std::shared_ptr<ShellButton> back_btn;
    std::shared_ptr<ShellButton> btnClose;
    std::shared_ptr<runtime::TextField> title_txt;
    std::shared_ptr<runtime::TextField> versionTxt;
    std::shared_ptr<ShellButton> btnNapGold, btnDoiSao, btnGoldFree, btnGameKhac, btnGiaiDau;
    // The four pages of the portal: star exchange, other games, free gold, tournament.
    std::shared_ptr<CompoChangeGift> compoChangeGift, popUpGameWebView, popUpGoldFree, popUpGiaiDau;
    // The gold-history page of the personal-information screen.
    void loadGoldHistoryURL(const std::string& url);

  private:
    void build();
    void place(const std::shared_ptr<runtime::DisplayObject>& element, double x, double y);
    std::shared_ptr<ShellButton> button(const char* name, const char* label, uint32_t colour,
                                        double x, double y, std::function<void()> action);
    // Builds the panel on first use (with its set-up), attaches it on top.
    template <class Panel, class Make>
    Panel& openPanel(std::shared_ptr<Panel>& field, Make make);
    bool isOpen(const std::shared_ptr<runtime::DisplayObject>& panel) const;
    void restoreHeader();
    void openCauHinh();
    // Opens the page popup of the link type (made on first use) and asks for its address.
    void openWebPage(std::shared_ptr<CompoChangeGift>& field, const char* name,
                     const char* linkType);
    void signOut();
    void showBadge();

    PreLoader& preloader_;
    bool built_ = false;
    std::shared_ptr<MyInfoMC> myInfoMC_;
    std::shared_ptr<CompoFunctionInMenu> compoFuntionInMenu_;
    std::shared_ptr<CompoListGame> compoListGame_;
    std::shared_ptr<PopupBangHoi> popUpBangHoi_;
    // The panel a guild card was opened over, with the action that titles it.
    std::weak_ptr<runtime::DisplayObject> underGuildCard_;
    int underGuildCardAction_ = 0;
    std::shared_ptr<CompoMFriends> compoMFriend_;
    std::shared_ptr<CompoLeaderBoard> compoLeaderBoard_;
    std::shared_ptr<CompoThongBao> compoThongBao_;
    std::shared_ptr<CompoCauHinh> compoCauHinh_;
    std::shared_ptr<ThongTinScreen> thongTinScreen_;
    std::vector<std::shared_ptr<runtime::DisplayObject>> listComponents_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
