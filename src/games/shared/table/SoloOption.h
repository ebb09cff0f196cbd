#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/api/ICompoLuat.h"
#include "host/api/IScreen.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Geometry.h"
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
    // The box and its refusal text put into the panel's body at those places.
    void placeIn(runtime::DisplayObjectContainer& body, runtime::Point box, runtime::Point text);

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

// A rules panel whose body, built in code and holding its solo option as `solo`, is its one
// child, named "compoLuatGame"; the screen tells whether the host shows its lobby.
template <class Body>
class BodyRulesPanel : public SoloRulesPanel {
  public:
    Body& luat() { return *luat_; }

  protected:
    explicit BodyRulesPanel(const host::IScreen& screen)
        : screen_(screen), luat_(std::make_shared<Body>()) {
        setName("compoLuatGame");
        addChild(luat_);
    }
    SoloOption& soloOption() override { return luat_->solo; }
    bool lobby() const { return screen_.isLobby(); }

    const host::IScreen& screen_;
    const std::shared_ptr<Body> luat_;
};

// A rules panel with no rule codes, only the solo option: its rule texts are empty, nothing
// else is enabled or disabled, and a rule set shows the option again while the lobby shows.
class SoloOnlyRulesPanel : public SoloRulesPanel {
  public:
    std::string Rule() override { return ""; }
    void setRule(const std::string&) override {
        if (lobby()) showOptionSolo();
    }
    void showEnable(bool) override {}
    std::string getInviteString(const std::string&) override { return ""; }
    std::string defaultRule() override { return ""; }

  protected:
    // The host shows its lobby.
    virtual bool lobby() const = 0;
};

}  // namespace games
