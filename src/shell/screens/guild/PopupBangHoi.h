#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "shell/screens/guild/BangHoiTabs.h"

namespace runtime {
class Bitmap;
}

namespace shell {

class AssDiscuss;
class AssInfo;
class AssOwner;
class FindGuild_mc;
class PreLoader;
class SubMenuContent;

// The guild popup of the main menu: every guild screen in two levels of tabs. The top tabs are
// "Bang tôi" (the player's guild, shown only while he has one), "Bang mạnh", "Top bang", "Tìm
// bang" and a fifth never shown in the bar, which shows another guild. The popup itself asks
// the web service nothing; its pages do, under the shell's overlay below the title band. Built
// when first placed in the menu and kept for the whole run.
class PopupBangHoi : public runtime::Sprite {
  public:
    static constexpr double TITLE_BAND = 117;   // of 720
    static constexpr double CLOSE_STRIP = 105;  // of 720, at the right of the bar
    static constexpr int TOP_BANG_TOI = 0;
    static constexpr int TOP_BANG_MANH = 1;
    static constexpr int TOP_TOP_BANG = 2;
    static constexpr int TOP_TIM_BANG = 3;
    static constexpr int TOP_BANG_KHAC = 4;
    static constexpr int LOADING_TIME_OUT = 15000;
    // The sub-tab that finds a member of a guild.
    static constexpr const char* FIND_MEMBER = "Tìm thành viên";

    explicit PopupBangHoi(PreLoader& preloader);
    ~PopupBangHoi() override;

    // Scaled by the menu's scale over the whole screen; the tabs and pages are built the first
    // time.
    void centreOn(double scale, double screenWidth, double screenHeight);
    // Opens on the tab of the signed-in player (a guild or none, its owner or not).
    void show();
    // The back action in force: true when it was used inside the popup (back from another
    // guild), false when the popup closed.
    std::function<bool()> handleBack;
    void showBangKhac(int assid);
    void changeTitleBangKhac(const std::string& name);
    void updateAvatarAss(const std::string& url);
    void loadAssOwnerURL(const std::string& url);
    void loadAssDiscussURL(const std::string& url);
    // At a sign-out: what every page holds goes.
    void clearAllContent();

    // Set by the menu: its close button and title line over the popup.
    std::function<void()> showCloseButton;
    std::function<void()> playSoundClick;
    std::function<void()> onClose;

    // The month numbers of the titles (from the runtime's clock when the popup is built).
    static std::string monthTitle(const char* head, int monthFromOne);
    static int currentMonth();

    bool built() const { return header_ != nullptr; }
    PopupBangHoiHeader& header() { return *header_; }
    std::shared_ptr<SubMenuBangHoi> subMenu(const std::string& name) const;
    int lastActiveIndexFromShowBangKhac = 0;
    double designHeight() const { return height_; }
    // The page of a container by the page's name ("subMenuBangToi", "assInfo").
    template <class Page>
    std::shared_ptr<Page> page(const std::string& container, const std::string& name) const {
        auto sub = subMenu(container);
        return sub ? std::dynamic_pointer_cast<Page>(sub->getSubMenu(name)) : nullptr;
    }
    const std::shared_ptr<FindGuild_mc>& findGuild() const { return findGuild_; }
    const std::shared_ptr<SubMenuContent>& ownFindUser() const { return ownFindUser_; }

  private:
    void build();
    void startLoad();
    void endLoad();
    bool normalBack();
    bool backFromBangKhac();
    void onLeaveAss();

    PreLoader& preloader_;
    double scale_ = 1;
    double height_ = 720;
    std::shared_ptr<runtime::Bitmap> background_;
    std::shared_ptr<PopupBangHoiHeader> header_;
    std::shared_ptr<SubMenuBangHoi> bangToi_, bangKhac_;
    std::shared_ptr<FindGuild_mc> findGuild_;
    std::shared_ptr<SubMenuContent> ownFindUser_;
};

}  // namespace shell
