#pragma once

#include <memory>
#include <string>

#include "kit/widgets/CheckBox.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace xito {

// The body of the Xì tố rules panel: the rule and solo check boxes, the solo refusal text and
// the jackpot note.
class Luat_mc : public runtime::Sprite {
  public:
    static constexpr const char* SOLO_REFUSAL =
        "Trong bàn hiện tại nhiều hơn 2 người \n không thể cài đặt chơi Solo";

    Luat_mc();

    std::shared_ptr<kit::CheckBox> chk_AutoTheo2La;
    std::shared_ptr<kit::CheckBox> chk_TayMax;
    std::shared_ptr<kit::CheckBox> chk_Solo;
    std::shared_ptr<kit::CheckBox> chk_TayLaThu5;  // never shown: carries rule "2"
    std::shared_ptr<kit::CheckBox> chk_JackPot;    // never shown: carries rule "9"
    std::shared_ptr<runtime::TextField> error_txt;
    std::shared_ptr<runtime::TextField> jackpotInfo;
    runtime::Timer error_timer{300, 5};

  private:
    std::shared_ptr<kit::CheckBox> box(const std::string& name, const std::string& label, double x,
                                       double y);
};

}  // namespace xito
