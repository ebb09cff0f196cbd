#pragma once

#include <memory>

#include "games/shared/table/SoloOption.h"
#include "host/api/IScreen.h"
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
class CompoLuatBinh : public games::SoloOnlyRulesPanel {
  public:
    // The screen tells whether the lobby shows (where the solo option is offered).
    explicit CompoLuatBinh(const host::IScreen& screen);

    std::shared_ptr<Luat_mc> luat_mc;

  protected:
    games::SoloOption& soloOption() override { return luat_mc->solo; }
    bool lobby() const override { return screen_.isLobby(); }

  private:
    const host::IScreen& screen_;
};

}  // namespace binh
