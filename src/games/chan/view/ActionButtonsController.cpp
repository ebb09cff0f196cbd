/*
 * Shows and hides the local player's buttons and passes their clicks on by name. The five moves
 * sit in arrButtons and are switched by index, with processButtonByAction clearing them all before
 * it turns on those of the new action. The Ù button is not in that array, so disableButtons leaves
 * it alone and enableButtonU has to be called for it. Its grey form is a separate sprite, created
 * on first need.
 */
#include "games/chan/view/ActionButtonsController.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"

namespace danhchan {

ActionButtonsController::ActionButtonsController(const ChanArt& art)
    : baiXoeButtons(std::make_shared<BaiXoeButtons>(art)), art_(art) {
    setName("actionButtonsBaiXoe");
    auto& b = *baiXoeButtons;
    for (const auto& button : {b.btnU, b.btnChiu, b.btnAn, b.btnDanh, b.btnDuoi, b.btnTraCua}) {
        // The button owns this listener, so capturing a shared pointer would make the button keep
        // itself alive.
        std::weak_ptr<runtime::SimpleButton> weak = button;
        button->addEventListener(runtime::MouseEvent::CLICK, [this, weak](runtime::Event&) {
            auto pressed = weak.lock();
            // A click counts only while the button is both shown and enabled.
            if (pressed && pressed->visible() && pressed->enabled() && onClick)
                onClick(pressed->name());
        });
    }
    addChild(baiXoeButtons);
    arrButtons[CHIU] = b.btnChiu;
    arrButtons[AN] = b.btnAn;
    arrButtons[DANH] = b.btnDanh;
    arrButtons[DUOI] = b.btnDuoi;
    arrButtons[TRA_CUA] = b.btnTraCua;
    // Ăn, Đánh and Trả cửa share one place.
    b.btnDanh->setY(0);
    b.btnTraCua->setY(0);
}

void ActionButtonsController::enableButton(int index, bool on) {
    if (index < 0 || index > 4) return;
    auto& button = *arrButtons[index];
    button.setEnabled(on);
    button.setMouseEnabled(on);
    button.setVisible(on);
}

bool ActionButtonsController::isOn(int index) const {
    return index >= 0 && index <= 4 && arrButtons[index]->visible() && arrButtons[index]->enabled();
}

void ActionButtonsController::enableAllButtons(bool on) {
    for (int i = 0; i < 5; ++i) enableButton(i, on);
}

void ActionButtonsController::disableButtons() {
    enableAllButtons(false);
}

void ActionButtonsController::processButtonByAction(int code, bool isMyTurn, bool enable) {
    // Clearing comes first, so outside the player's turn, or on a code not listed, no move button
    // stays on.
    disableButtons();
    if (!isMyTurn) return;
    switch (code) {
        case 2:
            enableButton(DANH, enable);
            break;
        // The enable flag governs Ăn alone here: with enable false, Ăn stays hidden and Dưới is
        // still shown.
        case 92:
            enableButton(AN, enable);
            enableButton(DUOI, true);
            break;
        case 90:
            enableButton(AN, enable);
            break;
        case 94:
            enableButton(CHIU, true);
            break;
        case 6:
            enableButton(TRA_CUA, enable);
            break;
        case 89:
            enableButton(AN, enable);
            enableButton(CHIU, true);
            enableButton(DUOI, true);
            break;
        default:
            break;
    }
}

void ActionButtonsController::enableButtonU(bool on, int roomType) {
    auto& u = *baiXoeButtons->btnU;
    u.setVisible(roomType != 1);
    u.setEnabled(on);
    u.setMouseEnabled(on);
    // Must follow the setVisible above: outside room type 1 it has the last word and shows either
    // the coloured or the grey button.
    processMakeTranscolorU(on, roomType);
}

void ActionButtonsController::processMakeTranscolorU(bool on, int roomType) {
    auto& b = *baiXoeButtons;
    if (!btUGray) {
        btUGray = TableWidgets::ButtonUGray(art_);
        btUGray->setVisible(false);
        btUGray->setMouseEnabled(false);
        // Inserted just below the topmost child, then moved to the place of the coloured button.
        // It takes no mouse input.
        b.addChildAt(btUGray, b.numChildren() > 0 ? b.numChildren() - 1 : 0);
        btUGray->setX(b.btnU->x());
        btUGray->setY(b.btnU->y());
    }
    // The coloured button was already hidden by enableButtonU, so only the grey one is left to
    // hide.
    if (roomType == 1) {
        btUGray->setVisible(false);
        return;
    }
    btUGray->setVisible(!on);
    b.btnU->setVisible(on);
}

int ActionButtonsController::uLook() const {
    if (baiXoeButtons->btnU->visible()) return 2;
    // The grey sprite does not exist until enableButtonU has run once, hence the null check.
    return btUGray && btUGray->visible() ? 1 : 0;
}

}  // namespace danhchan
