#pragma once

#include <map>
#include <memory>

#include "games/taixiu/view/BetGroup.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace host {
class IScreen;
}

namespace taixiu {

// The chips: a bet's flight from the bottom of the screen to its cell, piling at once (a
// joining viewer), and the win flights to the middle of the table and down to the player.
class PhinhAnimationHandler {
  public:
    static constexpr double scaleCoin = 0.35;

    // gameMovie: the table the flights run in; the board is placed in it already.
    PhinhAnimationHandler(const host::IScreen& screen, runtime::Sprite& gameMovie, BetGroup& board,
                          double scaleX, double scaleY);

    void movePhinh(double amount, int cuocId);
    void addBetCoin(int cuocId, double amount);
    void moveWinPhinh(int cuocId, double amount, double height);
    // Every win flight of the board's winning stakes.
    void moveWinPhinhAll();

    std::shared_ptr<runtime::DisplayObject> createPhinhByCoinBet(double amount) const;
    std::shared_ptr<runtime::DisplayObject> createPhinhByX(int face) const;

    const std::map<int, runtime::Point>& targets() const { return targets_; }
    int flying() const { return flying_; }

  private:
    void setupPositionPhinhFollowCuocId();
    std::shared_ptr<runtime::DisplayObject> scaledChip(int face) const;

    const host::IScreen& screen_;
    runtime::Sprite& gameMovie_;
    BetGroup& board_;
    double sx_, sy_;
    std::map<int, runtime::Point> targets_;
    int flying_ = 0;
    // Flights that end after the handler are ignored.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace taixiu
