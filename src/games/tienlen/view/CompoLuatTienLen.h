#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/api/ICompoLuat.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace tlmn {

// The body of the rules panel, built in code.
class Luat_mc : public runtime::Sprite {
  public:
    static constexpr const char* SOLO_REFUSAL =
        "Trong bàn hiện tại nhiều hơn 2 người \n không thể cài đặt chơi Solo";

    Luat_mc();

    std::shared_ptr<kit::GroupRadio> group;
    std::shared_ptr<kit::RadioButton> rdb_LuatMienNam;
    std::shared_ptr<kit::RadioButton> rdb_LuatDemLa;
    std::shared_ptr<kit::RadioButton> rdb_LuatMienBac;  // never placed
    std::shared_ptr<kit::CheckBox> chk_ChonBaiThongMinh;
    std::shared_ptr<kit::CheckBox> chk_Solo;
    std::shared_ptr<runtime::TextField> error_txt;
    runtime::Timer error_timer{300, 5};
};

// The game's piece of the host's board settings: the rule set, the solo option and the
// smart-selection preference (kept in the local store "InterfaceStyle").
class CompoLuatTienLen : public runtime::Sprite, public host::ICompoLuat {
  public:
    static constexpr const char* LUAT_MIEN_NAM = "1";
    static constexpr const char* LUAT_DEM_LA = "2";
    static constexpr const char* LUAT_MIEN_BAC = "3";
    static constexpr const char* LUAT_MAC_DINH = "1";
    static constexpr const char* STORE = "InterfaceStyle";
    static constexpr const char* AUTO_CHOOSE_KEY = "autoChooseCard";

    CompoLuatTienLen();

    std::string Rule() override;
    void setRule(const std::string& rules) override;
    void showEnable(bool enabled) override;
    std::string getInviteString(const std::string& rules) override;
    std::string defaultRule() override { return LUAT_MAC_DINH; }
    nlohmann::json getMoreData() override;
    double Width() override { return width(); }
    double Height() override { return height(); }
    bool isSolo() override { return luat_->chk_Solo->selected(); }
    void setIsSolo(bool solo) override { luat_->chk_Solo->setSelected(solo); }
    void hideOptionSolo() override;
    void showOptionSolo() override { luat_->chk_Solo->setVisible(true); }
    void setEnableOptionSolo(bool enabled) override { luat_->chk_Solo->setEnabled(enabled); }
    void showOptionAutoChooseCard() { luat_->chk_ChonBaiThongMinh->setVisible(true); }
    void hideOptionAutoChooseCard() { luat_->chk_ChonBaiThongMinh->setVisible(false); }

    Luat_mc& luat() { return *luat_; }

  private:
    void onSoloChange();

    std::shared_ptr<Luat_mc> luat_;
};

}  // namespace tlmn
