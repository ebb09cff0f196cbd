#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "games/shared/betting/TopUp.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class BitmapData;
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace runtime

namespace bettingview {

class LabelButton;

// The stack top-up dialog (đôn tẩy): the gold outside the table, chip buttons that add one,
// five or ten bets or the most allowed, a confirm button whose caption shows the amount, and a
// close button. Its backdrop over the whole screen dims the table. A confirm raises
// TransferMoneyEvent (bubbling) with the amount as decimal text; the game sends the request. The
// amount stays over a hide; only a confirm or a close empties it.
class DonTayScreen : public runtime::Sprite {
  public:
    static constexpr double BACKDROP_ALPHA = 0.55;

    struct Links {
        // The account gold (it holds the stack) and the own seat panel's coin (none: no panel).
        std::function<double()> gold;
        std::function<std::optional<double>()> stack;
        std::function<double()> bet;
        // The stack may take all the gold (Xì tố's rule "3").
        std::function<bool()> maxStack;
        std::function<void()> clickSound;
        std::function<std::shared_ptr<runtime::BitmapData>()> background;
        std::function<double(double)> scaleHorizontal;
        std::function<double()> appScale;
        std::function<double()> screenWidth, screenHeight;
    };

    explicit DonTayScreen(Links links);
    ~DonTayScreen() override;

    void show();
    void hide();
    // A press on a chip button by its name ("ph1", "ph5", "ph10", "phMax"); others do nothing.
    void pressChip(const std::string& name);
    void confirm();
    void close();

    double amount() const { return amount_.amount(); }
    betting::TopUp topUp() const;

    double TransferFromUserID = 0;
    double TransferToUserID = 0;
    bool IsTransferAlready = false;

    std::shared_ptr<runtime::MovieClip> dialog;  // DonTay_Mc
    std::shared_ptr<runtime::TextField> txtCurrentCoin;
    std::shared_ptr<LabelButton> btDonOK;
    std::shared_ptr<runtime::DisplayObject> closeButton;  // CloseN_btn
    std::shared_ptr<runtime::DisplayObject> backdrop;

    Links links;

  private:
    void build();
    void writeCaption();
    void writeGold();

    betting::TopUp::Amount amount_;
    bool built_ = false;
};

}  // namespace bettingview
