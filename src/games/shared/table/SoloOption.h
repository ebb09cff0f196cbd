#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "host/api/ICompoLuat.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace host {
class IBoard;
}

namespace games {

// The "Bàn Solo" box of a rules panel with the text that refuses it: ticked (by a tap or by the
// host) while the local user sits at a board of more than two players, it unticks itself and
// the red text shows, fading out in five steps of 300 ms. Outside a board it is never refused.
// The panel places the box and the text; its owner says where the board's player count comes
// from (countPlayersOn).
class SoloOption {
  public:
    static constexpr const char* REFUSAL =
        "Trong bàn hiện tại nhiều hơn 2 người \n không thể cài đặt chơi Solo";

    // The refusal in Arial of that size, in a field of that size.
    SoloOption(double textSize, double textWidth, double textHeight);
    SoloOption(const SoloOption&) = delete;
    SoloOption& operator=(const SoloOption&) = delete;

    std::shared_ptr<kit::CheckBox> chk_Solo;
    std::shared_ptr<runtime::TextField> error_txt;
    runtime::Timer error_timer{300, 5};
    // The joined board's player count, none outside a board (unset: never refused).
    std::function<std::optional<int>()> players;
    // The count of the host's joined room (its variable "ttp").
    void countPlayersOn(const host::IBoard& board);

    bool isSolo() const { return chk_Solo->selected(); }
    void setIsSolo(bool solo) { chk_Solo->setSelected(solo); }
    // Hidden and unticked.
    void hide();
    void show() { chk_Solo->setVisible(true); }
    void setEnabled(bool enabled) { chk_Solo->setEnabled(enabled); }

  private:
    void onChange();
};

// A rules panel that holds a solo option: what the host's dialogs ask of the option and of the
// panel's size, answered alike by every such panel.
class SoloRulesPanel : public runtime::Sprite, public host::ICompoLuat {
  public:
    nlohmann::json getMoreData() override { return nullptr; }
    double Width() override { return width(); }
    double Height() override { return height(); }
    bool isSolo() override { return soloOption().isSolo(); }
    void setIsSolo(bool solo) override { soloOption().setIsSolo(solo); }
    void hideOptionSolo() override { soloOption().hide(); }
    void showOptionSolo() override { soloOption().show(); }
    void setEnableOptionSolo(bool enabled) override { soloOption().setEnabled(enabled); }
    void countPlayersOn(const host::IBoard& board) { soloOption().countPlayersOn(board); }

  protected:
    virtual SoloOption& soloOption() = 0;
};

}  // namespace games
