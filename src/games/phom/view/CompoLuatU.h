#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/shared/table/SoloOption.h"
#include "host/api/IScreen.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/Sprite.h"

namespace u {

// The body of the rules panel: the "all" box, six rule boxes, the solo box and its refusal.
class LuatU_mc : public runtime::Sprite {
  public:
    LuatU_mc();

    std::shared_ptr<kit::CheckBox> chk_TatCa, chk_UK, chk_DongHoa, chk_UThong, chk_CaK, chk_ChotHa,
        chk_TuHaBaiU;
    games::SoloOption solo{25, 500, 100};

    // The six rule boxes in the order of their codes "1", "2", "3", "4", "5", "10".
    std::array<std::shared_ptr<kit::CheckBox>, 6> ruleBoxes() const;
};

// The game's part of the host's settings and create-board dialogs: the board rules that have
// a box, and the solo option. Codes without a box ("7", "8", "9") are set on rooms by the
// server and never read back.
class CompoLuatU : public games::SoloRulesPanel {
  public:
    static constexpr std::array<const char*, 6> CODES = {"1", "2", "3", "4", "5", "10"};

    // screen: where the panel shows; in the lobby a set of rules offers the solo box again.
    explicit CompoLuatU(const host::IScreen* screen = nullptr);

    std::string Rule() override;
    void setRule(const std::string& rules) override;
    void showEnable(bool enabled) override;
    std::string getInviteString(const std::string& rules) override;
    std::string defaultRule() override { return ""; }

    LuatU_mc& luat() { return *luat_; }

  protected:
    games::SoloOption& soloOption() override { return luat_->solo; }

  private:
    void clicked(const kit::CheckBox& box);
    void syncAll();

    const host::IScreen* screen_;
    std::shared_ptr<LuatU_mc> luat_;
    bool syncing_ = false;
};

}  // namespace u
