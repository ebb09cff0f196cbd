#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"

namespace shell {
class IProfilePanel;
class IShellServices;
}  // namespace shell
namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

class GameLoader;

// The lobby's page about the player's own account: the profile with the form that completes
// it, the achievements per game and the gold-history page, around the shell's
// personal-information panel (the shell's main menu wraps the same panel in a screen of the
// same name). Each tab asks the web service for its data; the update sends the form.
class ThongTinScreen : public kit::VTSprite {
  public:
    // Tabs of the panel.
    static constexpr int TAB_PROFILE = 0, TAB_ACHIEVEMENTS = 1, TAB_GOLD_HISTORY = 3;
    static constexpr const char* TITLE = "THÔNG TIN";
    static constexpr const char* GOLD_HISTORY_LINK = "LichSuGold";
    // Where the gold-history page sits, in design units.
    static constexpr double VIEW_X = 10, VIEW_Y = 183, VIEW_WIDTH = 1262, VIEW_HEIGHT = 537;

    static constexpr const char* EMPTY_NAME = "Họ & tên không được để trống";
    static constexpr const char* SPECIAL_NAME = "Họ & tên không được chứa ký tự đặc biệt";
    static constexpr const char* EMPTY_BIRTH = "Hãy cung cấp ngày tháng năm sinh";
    static constexpr const char* EMPTY_PHONE = "Số điện thoại không được để trống";
    static constexpr const char* BAD_DATE = "Giá trị ngày tháng không hợp lệ.";

    ThongTinScreen();
    ~ThongTinScreen() override;

    shell::IShellServices* shell = nullptr;
    GameLoader* gameLoader = nullptr;
    // The nick of the last profile reply; a guest's holds the guest prefix.
    std::string nickName;
    bool isLoadThongTin = false;
    bool isLoadThanhTich = false;
    bool isReady = false;
    runtime::Rectangle viewPort;
    std::shared_ptr<runtime::MovieClip> loaddingMC;
    std::shared_ptr<runtime::Sprite> closeButton;

    // The shell's personal-information panel, once set up.
    const std::shared_ptr<shell::IProfilePanel>& profilePanel() const { return panel_; }
    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address);
    // Each opening from the lobby: back to the profile, asked afresh.
    void loadDataThongTinScreen();
    // Shows the gold-history page while that tab is open.
    void loadURL(const std::string& url);
    // Whether an address from a reply may be shown: https, or the portal's own web host.
    bool isPageAllowed(const std::string& url) const;
    bool isShowingPage() const { return pageShown_; }

  private:
    void setUp();
    void onPanelBuilt();
    void onTab(int index);
    void loadThongTin();
    void loadThanhTich();
    void loadHistoryGold();
    void onProfileReply(const std::string& reply);
    void onThanhTichReply(const std::string& reply);
    void onLinkReply(const std::string& reply);
    void updateMyInfo();
    void onUpdateReply(const std::string& reply, bool guest, const std::string& nick,
                       const std::string& pass, const std::string& birth);
    void close();
    void hidePage();
    void showBusy(bool busy);
    void startCover();
    void endCover();
    void notify(const std::string& text);
    void call(const std::string& templ, std::vector<std::string> values,
              void (ThongTinScreen::*onReply)(const std::string&));
    bool signedIn() const;
    double userId() const;
    std::string templateOf(const char* key, const char* fallback) const;

    bool setUp_ = false;
    bool pageShown_ = false;
    std::string avatar_;
    std::shared_ptr<shell::IProfilePanel> panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
