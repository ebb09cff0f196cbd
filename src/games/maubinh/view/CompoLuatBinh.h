#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/api/ICompoLuat.h"
#include "host/api/IScreen.h"
#include "games/shared/table/SoloOption.h"
#include "runtime/display/Sprite.h"

namespace binh {

// The panel's content: the solo option and its refusal, which fades out in 1.5 s.
class Luat_mc : public runtime::Sprite {
  public:
    Luat_mc();
    games::SoloOption solo{25, 500, 100};
    const std::shared_ptr<kit::CheckBox>& chk_Solo = solo.chk_Solo;
    const std::shared_ptr<runtime::TextField>& error_txt = solo.error_txt;
};

// Mậu binh's piece of the host's board settings: no rule codes, only the solo board, refused
// while the room holds more than two players.
class CompoLuatBinh : public runtime::Sprite, public host::ICompoLuat {
  public:
    // The screen tells whether the lobby shows (where the solo option is offered).
    explicit CompoLuatBinh(const host::IScreen& screen);

    std::string Rule() override { return ""; }
    void setRule(const std::string& rules) override;
    void showEnable(bool) override {}
    std::string getInviteString(const std::string&) override { return ""; }
    std::string defaultRule() override { return ""; }
    nlohmann::json getMoreData() override { return nullptr; }
    double Width() override { return luat_mc->width(); }
    double Height() override { return luat_mc->height(); }
    bool isSolo() override { return luat_mc->chk_Solo->selected(); }
    void setIsSolo(bool solo) override { luat_mc->chk_Solo->setSelected(solo); }
    void hideOptionSolo() override { luat_mc->solo.hide(); }
    void showOptionSolo() override { luat_mc->chk_Solo->setVisible(true); }
    void setEnableOptionSolo(bool enabled) override { luat_mc->chk_Solo->setEnabled(enabled); }

    std::shared_ptr<Luat_mc> luat_mc;

  private:
    const host::IScreen& screen_;
};

}  // namespace binh
