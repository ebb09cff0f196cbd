#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/components/StandInPanel.h"

namespace runtime {
class TextField;
}

namespace shell {

// The panels of the main menu that the social features fill: friends, the notice board, the
// leaderboard and the guild popup. Until their subsystem comes each is a StandInPanel with the
// members the menu and the shell use, made through its one creation point (make...).

// The friends panel.
class CompoMFriends : public StandInPanel {
  public:
    CompoMFriends();
    void showFriendTab();
    // Steps back inside the panel (true) or hides it (false).
    bool handleBack();
    std::function<void(const std::string&)> registerShowTransferFunction;
    std::function<void(double, const std::string&)> sendMessFunc;
    std::shared_ptr<runtime::TextField> title_txt;
    int64_t userId = 0;
    // The looked-up Facebook friends; dropped at a sign-out.
    std::optional<nlohmann::json> facebooFriendInfoArr;
    // The Facebook friends to look up, and the look-up (nothing to look up on the desktop).
    std::optional<nlohmann::json> facebookFriendIdArr;
    void getInfoFriendFB(bool /*keep*/) {}
};

// The notice board.
class CompoThongBao : public StandInPanel {
  public:
    CompoThongBao();
    void showNotification(int count);
    int notification() const { return notification_; }
    // Steps back from a detail to its list (true); never hides the board.
    bool handleBack();
    void onBackTo();
    bool isBackInfoShown() const { return backInfoShown_; }
    bool isIOS = false;
    std::string webPathImage;
    int64_t userId = 0;

  private:
    int notification_ = 0;
    bool backInfoShown_ = false;
};

// The leaderboard.
class CompoLeaderBoard : public StandInPanel {
  public:
    CompoLeaderBoard();
    bool isIOS = false;
};

// The guild popup.
class PopupBangHoi : public StandInPanel {
  public:
    PopupBangHoi();
    // Hides the popup (false): no inner page to step back from yet.
    bool handleBack();
    void showBangKhac(int guildId);
    void clearAllContent() {}
    // The owner and discussion pages go into their tabs; the popup has no such tab yet.
    void loadAssOwnerURL(const std::string&) {}
    void loadAssDiscussURL(const std::string&) {}
    void updateAvatarAss(const std::string& url) { avatarAss_ = url; }
    const std::string& avatarAss() const { return avatarAss_; }

  private:
    std::string avatarAss_;
};

struct SocialPanels {
    static std::shared_ptr<CompoMFriends> makeCompoMFriends();
    static std::shared_ptr<CompoThongBao> makeCompoThongBao();
    static std::shared_ptr<CompoLeaderBoard> makeCompoLeaderBoard();
    static std::shared_ptr<PopupBangHoi> makePopupBangHoi();
};

}  // namespace shell
