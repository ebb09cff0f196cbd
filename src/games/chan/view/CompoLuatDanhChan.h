#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/chan/rules/RulePanelState.h"
#include "games/shared/table/SoloOption.h"
#include "host/api/GameServices.h"
#include "host/api/ICompoLuat.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/Sprite.h"
#include "runtime/ui/ComboBox.h"

namespace danhchan {

// The ù-xuông choice: the platform's combo box, its list moved to follow the panel's scale.
class CompoBoxLuatChoi : public runtime::ComboBox {
  public:
    CompoBoxLuatChoi();
    double positionScale = 1;

  protected:
    void placeList() override;
};

// The panel's controls.
class Luat_mc : public runtime::Sprite {
  public:
    Luat_mc();
    std::shared_ptr<kit::CheckBox> chk_LuatBao, chk_ChoiNuoiGa, chk_BoU;
    games::SoloOption solo{23, 500, 100};
    std::shared_ptr<CompoBoxLuatChoi> cb_LuatChoiU;
};

// The Chắn board's rules in the host's settings and create-and-invite dialogs: báo, bỏ ù, nuôi
// gà, the ù-xuông choice and the solo option, with the room type's locks. The texts of an
// invitation are the host's own (one implementation for both).
class CompoLuatDanhChan : public games::SoloRulesPanel {
  public:
    // The panel reads the joined room and the local user's place in it from the host's
    // services, and the chicken pot from the match.
    explicit CompoLuatDanhChan(const host::GameServices& services,
                               std::function<double()> totalCoinGa = nullptr);

    std::string Rule() override;
    void setRule(const std::string& rules) override;
    void showEnable(bool enabled) override;
    std::string getInviteString(const std::string& rules) override;
    std::string defaultRule() override;

    Luat_mc& luat() { return *luat_; }
    const RulePanelState& state() const { return state_; }

  protected:
    games::SoloOption& soloOption() override { return luat_->solo; }
    void stageChanged(bool onStage) override;

  private:
    bool potHasCoins() const { return totalCoinGa_ && totalCoinGa_() > 0; }
    // The room type and ownership as the host knows them (type 3, no owner, without a room).
    std::pair<int, bool> room() const;
    // The controls from the state, and the state from the ticks a player made.
    void show();
    void read();

    const host::ISession& session_;
    const host::IBoard& board_;
    const host::IScreen& screen_;
    std::function<double()> totalCoinGa_;
    std::shared_ptr<Luat_mc> luat_;
    RulePanelState state_;
    bool showing_ = false;
};

}  // namespace danhchan
