#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/lieng/view/LuatHost.h"
#include "games/lieng/view/Luat_mc.h"
#include "runtime/display/Sprite.h"

namespace lieng {

// The rules panel Liêng hands to the host's settings and bet dialogs. Liêng has no rule
// options: its only control is the solo option, refused while the board holds more than two.
class CompoLuatLieng : public runtime::Sprite {
  public:
    explicit CompoLuatLieng(const LuatHost& host);

    std::string Rule() const { return ""; }
    void setRule(const std::string& rules);
    void showEnable(bool) {}
    std::string getInviteString(const std::string&) const { return ""; }
    std::string defaultRule() const { return ""; }
    nlohmann::json getMoreData() const { return nullptr; }
    double Width() const { return width(); }
    double Height() const { return height(); }
    bool isSolo() const { return luat_->chk_Solo->selected(); }
    void setIsSolo(bool solo) { luat_->chk_Solo->setSelected(solo); }
    void hideOptionSolo();
    void showOptionSolo() { luat_->chk_Solo->setVisible(true); }
    void setEnableOptionSolo(bool enabled) { luat_->chk_Solo->setEnabled(enabled); }

    Luat_mc& luat() { return *luat_; }

  private:
    void onSoloChange();

    const LuatHost& host_;
    std::shared_ptr<Luat_mc> luat_;
};

}  // namespace lieng
