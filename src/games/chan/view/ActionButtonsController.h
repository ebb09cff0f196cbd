#pragma once

#include <functional>
#include <memory>
#include <string>

#include "games/chan/view/TableWidgets.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class SimpleButton;
}

namespace danhchan {

class ChanArt;

// The local player's six buttons along the bottom of the table: the five moves (shown for the
// next action, at most one of Ăn, Đánh and Trả cửa at a time on their shared place) and the Ù
// button with its grey form. A click is reported by the button's name; what it sends is the
// match's.
class ActionButtonsController : public runtime::Sprite {
  public:
    static constexpr int CHIU = 0, AN = 1, DANH = 2, DUOI = 3, TRA_CUA = 4;

    explicit ActionButtonsController(const ChanArt& art);

    std::shared_ptr<BaiXoeButtons> baiXoeButtons;
    std::shared_ptr<runtime::SimpleButton> arrButtons[5];
    std::shared_ptr<runtime::Sprite> btUGray;
    std::function<void(const std::string&)> onClick;

    void enableButton(int index, bool on);
    void enableAllButtons(bool on);
    void disableButtons();
    // The buttons of a next-action code for the player whose turn it is: those needing a
    // selection only with enable.
    void processButtonByAction(int code, bool isMyTurn, bool enable = true);
    // The Ù button coloured and pressable (on) or grey (off); absent in a room of type 1.
    void enableButtonU(bool on, int roomType);
    bool isOn(int index) const;
    // The Ù as shown: 2 coloured, 1 grey, 0 absent.
    int uLook() const;

  private:
    const ChanArt& art_;
    void processMakeTranscolorU(bool on, int roomType);
};

}  // namespace danhchan
