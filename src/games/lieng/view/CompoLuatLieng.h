#pragma once

#include <memory>

#include "games/lieng/view/LuatHost.h"
#include "games/lieng/view/Luat_mc.h"
#include "games/shared/table/SoloOption.h"

namespace lieng {

// The rules panel Liêng hands to the host's settings and bet dialogs. Liêng has no rule
// options: its only control is the solo option, refused while the board holds more than two.
class CompoLuatLieng : public games::SoloOnlyRulesPanel {
  public:
    explicit CompoLuatLieng(LuatHost host);

    Luat_mc& luat() { return *luat_; }

  protected:
    games::SoloOption& soloOption() override { return *luat_; }
    bool lobby() const override { return host_.isLobbyScreen && host_.isLobbyScreen(); }

  private:
    LuatHost host_;
    std::shared_ptr<Luat_mc> luat_;
};

}  // namespace lieng
