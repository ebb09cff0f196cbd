#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace kit {
class CheckBox;
class GroupRadio;
class RadioButton;
}  // namespace kit
namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace host {

class MyCompoBox;

// The drawn board settings panel: the named buttons, chips and texts of its resource, the bet
// field, the two unit radios, the time and seat-count lists and the "Góp Gà" box. It holds no
// behaviour; the settings dialog reads and writes its controls.
class Setting_mc : public runtime::Sprite {
  public:
    Setting_mc();
    ~Setting_mc() override;

    std::shared_ptr<runtime::MovieClip> settingResource;
    std::shared_ptr<runtime::TextField> txtBetCoin;
    std::shared_ptr<kit::GroupRadio> radioGroup;
    std::shared_ptr<kit::RadioButton> radioNghinGold;
    std::shared_ptr<kit::RadioButton> radioTrieuGold;
    std::shared_ptr<MyCompoBox> cboTimeOut;
    std::shared_ptr<MyCompoBox> cboMaxPlayer;
    std::shared_ptr<kit::CheckBox> chk_gopGa;

    // "9,9;8,8;...;2,2".
    static std::string getMaxPlayerValue();
    void updateStateOfControl() {}
};

}  // namespace host
