/*
 * Creates the settings panel from a library clip, takes the bet field out of it and lays the
 * shared dialog controls over it, keeping a pointer to each for the dialog.
 */
#include "host/board/Setting_mc.h"

#include "host/board/MyCompoBox.h"
#include "host/board/BetDialogs.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

Setting_mc::Setting_mc() : settingResource(runtime::ClipLibrary::create("SettingResource")) {
    settingResource->setName("settingResource");
    addChild(settingResource);
    txtBetCoin = settingResource->getChildByName<runtime::TextField>("coin_txt");
    // Twelve digits can exceed a 32-bit integer, so the amount needs a wider type when read.
    txtBetCoin->setRestrict("0-9");
    txtBetCoin->setMaxChars(12);
    auto controls = betdialogs::makeControls(*this, 995, 625);
    radioGroup = controls.radioGroup;
    radioNghinGold = controls.radioNghinGold;
    radioTrieuGold = controls.radioTrieuGold;
    cboTimeOut = controls.cboTimeOut;
    cboMaxPlayer = controls.cboMaxPlayer;
    chk_gopGa = controls.chk_gopGa;
    chk_gopGa->setX(210);
    chk_gopGa->setY(20);
}

Setting_mc::~Setting_mc() = default;

std::string Setting_mc::getMaxPlayerValue() {
    std::string out;
    // Counts down so that 9 heads the list, in the pair format MyCompoBox::bind takes.
    for (int count = 9; count >= 2; --count) {
        if (!out.empty()) out += ";";
        out += std::to_string(count) + "," + std::to_string(count);
    }
    return out;
}

}  // namespace host
