#pragma once

#include <memory>
#include <string>

#include "games/shared/table/SoloOption.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace xito {

// The body of the Xì tố rules panel: the rule check boxes, the solo option (its box labelled
// like the rule boxes) with its refusal text, and the jackpot note.
class Luat_mc : public runtime::Sprite {
  public:
    Luat_mc();

    std::shared_ptr<kit::CheckBox> chk_AutoTheo2La;
    std::shared_ptr<kit::CheckBox> chk_TayMax;
    std::shared_ptr<kit::CheckBox> chk_TayLaThu5;  // never shown: carries rule "2"
    std::shared_ptr<kit::CheckBox> chk_JackPot;    // never shown: carries rule "9"
    std::shared_ptr<runtime::TextField> jackpotInfo;
    games::SoloOption solo{25, 500, 100};
    std::shared_ptr<kit::CheckBox>& chk_Solo = solo.chk_Solo;
    std::shared_ptr<runtime::TextField>& error_txt = solo.error_txt;

  private:
    std::shared_ptr<kit::CheckBox> box(const std::string& name, const std::string& label, double x,
                                       double y);
    void labelled(kit::CheckBox& box, const std::string& label);
};

}  // namespace xito
