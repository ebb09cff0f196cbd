#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/components/StandInPanel.h"
#include "shell/defaultcomponents/CompoLeaderBoard.h"
#include "shell/defaultcomponents/CompoMFriends.h"
#include "shell/screens/menu/CompoThongBao/CompoThongBao.h"

namespace runtime {
class TextField;
}

namespace shell {

class PreLoader;

// The panels of the main menu that the social features fill: friends (CompoMFriends), the
// notice board (CompoThongBao), the leaderboard (CompoLeaderBoard) and the guild popup, each made
// through its one creation point (make...). Those not built yet are a StandInPanel with the
// members the menu and the shell use.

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
    static std::shared_ptr<CompoMFriends> makeCompoMFriends(PreLoader& preloader);
    static std::shared_ptr<CompoThongBao> makeCompoThongBao(PreLoader& preloader);
    static std::shared_ptr<CompoLeaderBoard> makeCompoLeaderBoard(PreLoader& preloader);
    static std::shared_ptr<PopupBangHoi> makePopupBangHoi();
};

}  // namespace shell
