#pragma once

#include <functional>
#include <memory>
#include <string>

#include "games/shared/bettingview/BettingSeatView.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class BitmapData;
class MovieClip;
class TextField;
}  // namespace runtime
namespace kit {
class VTSpriteSheetMovie;
}
namespace games {
class CardPool;
}

namespace xito {

class BoxCards;
class BoxCardsOwner;

// What the table draws around one Xì tố player, under the host's seat panel: the card row (or
// the own hand's holder), the bets of the betting round, the anchor the player's chips fly
// from, the pot marker, the hand-type label, the winner's frame and effect and the jackpot
// win (the shared seat view's clip at 0.6, beside the cards); laid out by the seat's index (1
// the local player at the bottom, 2 and 3 on the right with the cards left of the panel, 4 and
// 5 on the left).
class UserSeat_mc : public bettingview::BettingSeatView {
  public:
    // How much lower the bottom seat's cards stand.
    static constexpr double BOTTOM_CARDS_Y = 7;

    // What the seat view reaches of the game object.
    struct Links {
        std::function<BoxCardsOwner*()> cardOwner;
        std::function<games::CardPool*()> cardPool;
        std::function<std::shared_ptr<runtime::BitmapData>(const std::string&)> picture;
    };

    UserSeat_mc();
    ~UserSeat_mc() override;

    void init(Links links);
    void reset() override;
    void alignUI(int index, int boardType, bool animate);
    void alignUI(int index) override { alignUI(index, boardType_, false); }
    void initBoxCards(double space, int cardStyle, int playerNo);
    BoxCards* getBoxCards() const { return boxCards_.get(); }
    // frame: the hand-type code + 1.
    void showResult(int frame);
    void UpdateBoxCoinAndVisible(double amount, bool show);
    void ReplaceBoxCardWithBoxCardOwner(std::unique_ptr<BoxCardsOwner> own);
    void SetStatusText(const std::string& text);
    // The bet total's text.
    std::string coinText() const;
    // The pile of the pots the seat won ("groupWinTemp"), at the left end of "Thắng", clear of
    // its letters; winPilePoint is where it lands, in the seat view's units.
    void showWinPile(double sum, double bet);
    runtime::Point winPilePoint() const;

    std::shared_ptr<kit::VTSprite> boxCards_mc;
    std::shared_ptr<kit::VTSprite> ownerCards_mc;
    std::shared_ptr<runtime::MovieClip> coinBox_mc;
    std::shared_ptr<runtime::MovieClip> phinh_mc;
    std::shared_ptr<kit::VTSpriteSheetMovie> win_mc;
    std::shared_ptr<runtime::MovieClip> groupCoin_mc;
    std::shared_ptr<runtime::TextField> statusUserTxt;
    std::shared_ptr<runtime::MovieClip> mWinBoder;

  private:
    Links links_;
    std::unique_ptr<BoxCards> boxCards_;
    std::shared_ptr<runtime::TextField> coinTxt_;
    int boardType_ = 1;
};

}  // namespace xito
