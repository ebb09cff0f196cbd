#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/xito/view/Luat_mc.h"
#include "games/xito/view/XiToLuatHost.h"
#include "runtime/display/Sprite.h"

namespace xito {

// The rules panel Xì tố hands to the host's bet and settings dialogs: the player sees and
// changes rules "1" and "3" and the solo option; rules "2" and "9" pass through (rule "9" only
// in a VIP room). On a default max-stack board rules "1" and "3" are always on.
class CompoLuatXiTo : public runtime::Sprite {
  public:
    static constexpr double CompoHeight = 140;

    explicit CompoLuatXiTo(XiToLuatHost host);

    std::string Rule() const;
    void setRule(const std::string& rules);
    void showEnable(bool enabled);
    std::string getInviteString(const std::string& rules) const;
    std::string defaultRule() const;
    nlohmann::json getMoreData() const { return nullptr; }
    double Width() const { return width(); }
    double Height() const { return height(); }
    bool isSolo() const { return luat_->solo.isSolo(); }
    void setIsSolo(bool solo) { luat_->solo.setIsSolo(solo); }
    void hideOptionSolo() { luat_->solo.hide(); }
    void showOptionSolo() { luat_->solo.show(); }
    void setEnableOptionSolo(bool enabled) { luat_->solo.setEnabled(enabled); }

    Luat_mc& luat() { return *luat_; }

  private:
    bool lobby() const { return host_.isLobbyScreen && host_.isLobbyScreen(); }
    bool vip() const { return host_.isVipRoom && host_.isVipRoom(); }
    bool fixedMaxStack() const {
        return host_.isDefaultMaxStackBoard && host_.isDefaultMaxStackBoard();
    }

    XiToLuatHost host_;
    std::shared_ptr<Luat_mc> luat_;
};

}  // namespace xito
