#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/lieng/view/LuatHost.h"
#include "games/lieng/view/Luat_mc.h"
#include "host/api/ICompoLuat.h"
#include "runtime/display/Sprite.h"

namespace lieng {

// The rules panel Liêng hands to the host's settings and bet dialogs. Liêng has no rule
// options: its only control is the solo option, refused while the board holds more than two.
class CompoLuatLieng : public runtime::Sprite, public host::ICompoLuat {
  public:
    explicit CompoLuatLieng(LuatHost host);

    std::string Rule() override { return ""; }
    void setRule(const std::string& rules) override;
    void showEnable(bool) override {}
    std::string getInviteString(const std::string&) override { return ""; }
    std::string defaultRule() override { return ""; }
    nlohmann::json getMoreData() override { return nullptr; }
    double Width() override { return width(); }
    double Height() override { return height(); }
    bool isSolo() override { return luat_->isSolo(); }
    void setIsSolo(bool solo) override { luat_->setIsSolo(solo); }
    void hideOptionSolo() override { luat_->hide(); }
    void showOptionSolo() override { luat_->show(); }
    void setEnableOptionSolo(bool enabled) override { luat_->setEnabled(enabled); }

    Luat_mc& luat() { return *luat_; }

  private:
    LuatHost host_;
    std::shared_ptr<Luat_mc> luat_;
};

}  // namespace lieng
