#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/shared/table/SoloOption.h"
#include "host/api/ICompoLuat.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/Sprite.h"

namespace samloc {

// The body of the rules panel: the one rule, the solo option under it and its refusal text.
class Luat_mc : public runtime::Sprite {
  public:
    Luat_mc();

    std::shared_ptr<kit::CheckBox> chk_SamGiauSamNgheo;
    games::SoloOption solo{25, 500, 100};
};

// The game's part of the host's bet and settings dialogs: the rule "Sâm Giàu Nghèo" (code "1")
// and the solo option.
class CompoLuatSam : public games::BodyRulesPanel<Luat_mc> {
  public:
    static constexpr const char* LUAT_SAMGIAUSAMNGHEO = "1";
    static constexpr const char* LUAT_MAC_DINH = "";

    // The screen tells whether the lobby shows (where a rule set shows the solo box).
    explicit CompoLuatSam(const host::IScreen& screen);

    std::string Rule() override;
    void setRule(const std::string& rules) override;
    void showEnable(bool enabled) override;
    std::string getInviteString(const std::string& rules) override;
    std::string defaultRule() override { return LUAT_MAC_DINH; }
};

}  // namespace samloc
