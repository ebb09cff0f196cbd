#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/leaderboard/CompoLeaderBoard.h"
#include "shell/screens/guild/PopupBangHoi.h"
#include "shell/screens/notices/CompoThongBao.h"
#include "shell/social/CompoMFriends.h"

namespace runtime {
class TextField;
}

namespace shell {

class IPanelHost;
class PreLoader;

// The panels of the main menu that the social features fill: friends (CompoMFriends), the
// notice board (CompoThongBao), the leaderboard (CompoLeaderBoard) and the guild popup
// (PopupBangHoi), each made through its one creation point (make...).

struct SocialPanels {
    static std::shared_ptr<CompoMFriends> makeCompoMFriends(IPanelHost& shell);
    static std::shared_ptr<CompoThongBao> makeCompoThongBao(PreLoader& preloader);
    static std::shared_ptr<CompoLeaderBoard> makeCompoLeaderBoard(IPanelHost& shell);
    static std::shared_ptr<PopupBangHoi> makePopupBangHoi(PreLoader& preloader);
};

}  // namespace shell
