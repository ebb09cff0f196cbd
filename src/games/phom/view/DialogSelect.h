#pragma once

#include <functional>
#include <memory>

#include "games/phom/rules/Phom.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class SimpleButton;
}

namespace u {

class BoxCards;

// A modal dialog of the table: shown on top, hidden by its owner.
class DialogGame : public runtime::Sprite {
  public:
    void hide() { setVisible(false); }
    // Visible and on top of its parent.
    void showOnTop();
};

// The choice between a set and a run that share a card, at a lay-down: the two melds side by
// side, each area one button. The owner sends the choice; closing cancels.
class DialogSelect : public DialogGame {
  public:
    static constexpr double WIDTH = 660;
    static constexpr double HEIGHT = 300;
    static constexpr int SAME_RANK = 0;
    static constexpr int RUN = 1;

    DialogSelect();
    ~DialogSelect() override;

    // The choice made (SAME_RANK or RUN), after the dialog hid itself.
    std::function<void(int)> onSelect;
    // Closed without a choice.
    std::function<void()> onClose;

    std::shared_ptr<runtime::Sprite> dialogBox_mc, Mask_mc, DongHang_mc, LienTiep_mc;
    std::shared_ptr<runtime::SimpleButton> close_btn;
    std::unique_ptr<BoxCards> equalCards, sequenceCards;

    void Show(const Cards& sameRank, const Cards& run);
    void callbackSelectPhom(int choice);
    void close();

  private:
    std::shared_ptr<runtime::Sprite> choiceArea(const char* name, const char* caption, double x,
                                                std::unique_ptr<BoxCards>& row);
    runtime::ListenerGroup listeners_;
};

}  // namespace u
