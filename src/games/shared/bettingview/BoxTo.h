#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/shared/betting/RaisePanel.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class BitmapData;
class MovieClip;
class SimpleButton;
}  // namespace runtime

namespace bettingview {

class LabelButton;

// The raise and call panel of a betting table, over the shared panel model: in raise mode the
// raise button ("Tố" and the amount built with the chip buttons) and check; in call mode the
// call button ("Theo" and the amount to call) and fold. A press sends its move through the
// game; the panel changes only once the move went out. It fades in and out; a fade replaces the
// one running, whose end then does not run.
class BoxTo : public runtime::Sprite {
  public:
    struct Chip {
        std::string name;  // the button's display name
        std::string art;   // its chip clip
        double rate;       // one press adds the bet times this (Max: the whole stack)
        runtime::Point at;
    };
    struct Layout {
        std::string backgroundArt = "BackGroundPhinh";
        runtime::Point background{945.75, 160.5};
        runtime::Point chipGroup{1050, 235};
        double chipScale = 2.5;
        std::vector<Chip> chips;
        runtime::Point raise{968, 605.5}, call{965, 605.5};
        runtime::Point check{179.5, 604.5}, fold{229.5, 623.5};
        std::string checkPicture = "btn_khongto", foldPicture = "btn_upbo";
        double arrowSlide = 150, arrowSeconds = 0.15;
        double fadeSeconds = 1;
        // Xì tố's panel names the amount of the chip under the pointer.
        bool chipTooltip = false;
    };
    // Liêng's panel: the chip column at the right with 0.1, 1 and 10 bets on the left and 0.5,
    // 5 and Max on the right, an arrow that slides it away, raise and call at the bottom right,
    // check and fold at the bottom left.
    static Layout lieng();

    struct Links {
        std::function<bool()> matchRunning;
        // Sends the move; false when it did not go out (the panel then stays as it was).
        std::function<bool(const betting::RaisePanel::Move&)> send;
        // The local player acted (after the move went out).
        std::function<void()> acted;
        std::function<std::shared_ptr<runtime::BitmapData>(const std::string&)> picture;
        std::function<void()> clickSound;
    };

    BoxTo(betting::RaisePanel::Rules rules, Layout layout, Links links);
    ~BoxTo() override;

    void Reset(double bet) { model.reset(bet); }
    void showTo();
    void showTheo(double toCall, double stack);
    void moveIn(double stack);
    void moveOut();
    void check() { model.check(); }
    void pressChip(const std::string& name);
    // A press of one of the four buttons, as the player's would be.
    void press(betting::RaisePanel::Button button);

    double betCoin() const { return model.betCoin; }
    void setBetCoin(double bet) { model.betCoin = bet; }
    double playedCoin() const { return model.playedCoin; }
    double kenCoin() const { return model.kenCoin; }
    bool isShow() const { return model.isShow; }

    betting::RaisePanel model;
    Layout layout;
    Links links;

    std::shared_ptr<runtime::MovieClip> BackGround_mc;
    std::shared_ptr<runtime::MovieClip> arrowBtn;
    std::shared_ptr<runtime::Sprite> GroupButtonTo;
    std::shared_ptr<runtime::Sprite> GroupPhinh;
    std::shared_ptr<LabelButton> To_bt;
    std::shared_ptr<LabelButton> Theo_bt;
    std::shared_ptr<runtime::SimpleButton> KhongTo_bt;
    std::shared_ptr<runtime::SimpleButton> UpBo_bt;
    // "tooltip_mc" with its text "txt", in the chip column; none without the layout's tooltip.
    std::shared_ptr<runtime::Sprite> tooltip_mc;
    std::map<std::string, std::shared_ptr<runtime::DisplayObject>> chips;

  private:
    std::shared_ptr<runtime::SimpleButton> pictureButton(const std::string& name,
                                                         const std::string& text);
    void showButtons(bool raiseMode);
    void fadeTo(double alpha, bool hideAtEnd);
    void toggleArrow();
    void pointAtChip(const Chip& chip, bool over);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bettingview
