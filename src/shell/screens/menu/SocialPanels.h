#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/leaderboard/CompoLeaderBoard.h"
#include "shell/social/CompoMFriends.h"
#include "shell/screens/guild/PopupBangHoi.h"
#include "shell/screens/notices/CompoThongBao.h"

namespace runtime {
class TextField;
}

namespace shell {

class PreLoader;

// The panels of the main menu that the social features fill: friends (CompoMFriends), the
// notice board (CompoThongBao), the leaderboard (CompoLeaderBoard) and the guild popup
// (PopupBangHoi), each made through its one creation point (make...).

struct SocialPanels {
    static std::shared_ptr<CompoMFriends> makeCompoMFriends(PreLoader& preloader);
    static std::shared_ptr<CompoThongBao> makeCompoThongBao(PreLoader& preloader);
    static std::shared_ptr<CompoLeaderBoard> makeCompoLeaderBoard(PreLoader& preloader);
    static std::shared_ptr<PopupBangHoi> makePopupBangHoi(PreLoader& preloader);
};

}  // namespace shell
