#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/shared/table/SoloOption.h"
#include "games/shared/table/StoredPreference.h"
#include "host/api/ICompoLuat.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/display/Sprite.h"

namespace tlmn {

// The body of the rules panel, built in code.
class Luat_mc : public runtime::Sprite {
  public:
    Luat_mc();

    std::shared_ptr<kit::GroupRadio> group;
    std::shared_ptr<kit::RadioButton> rdb_LuatMienNam;
    std::shared_ptr<kit::RadioButton> rdb_LuatDemLa;
    std::shared_ptr<kit::RadioButton> rdb_LuatMienBac;  // never placed
    std::shared_ptr<kit::CheckBox> chk_ChonBaiThongMinh;
    games::SoloOption solo{22, 500, 70};
    std::shared_ptr<kit::CheckBox>& chk_Solo = solo.chk_Solo;
    std::shared_ptr<runtime::TextField>& error_txt = solo.error_txt;
};

// The game's piece of the host's board settings: the rule set, the solo option and the
// smart-selection preference (kept in the local store "InterfaceStyle").
class CompoLuatTienLen : public games::BodyRulesPanel<Luat_mc> {
  public:
    static constexpr const char* LUAT_MIEN_NAM = "1";
    static constexpr const char* LUAT_DEM_LA = "2";
    static constexpr const char* LUAT_MIEN_BAC = "3";
    static constexpr const char* LUAT_MAC_DINH = "1";
    static constexpr const char* STORE = games::INTERFACE_STYLE;
    static constexpr const char* AUTO_CHOOSE_KEY = "autoChooseCard";

    // The screen tells whether the host shows its lobby (where the solo box is offered).
    explicit CompoLuatTienLen(const host::IScreen& screen);

    std::string Rule() override;
    void setRule(const std::string& rules) override;
    void showEnable(bool enabled) override;
    std::string getInviteString(const std::string& rules) override;
    std::string defaultRule() override { return LUAT_MAC_DINH; }
    nlohmann::json getMoreData() override;
    void showOptionAutoChooseCard() { luat_->chk_ChonBaiThongMinh->setVisible(true); }
    void hideOptionAutoChooseCard() { luat_->chk_ChonBaiThongMinh->setVisible(false); }
};

}  // namespace tlmn
