#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace taixiu {

// The payout panel of the bet popup: the chosen cell's picture, its rate and the total staked
// on it this match by everyone.
class CompoBetInfo : public runtime::Sprite {
  public:
    static constexpr const char* CLIP = "BetInfo_mc";

    // Throws std::runtime_error when the drawn panel lacks a named child.
    CompoBetInfo();

    // totalText is the total already grouped by dots ("1.500.000"). An id that names no cell
    // shows no rate and no picture.
    void show(int cuocId, const std::string& totalText);
    void hide();

    std::shared_ptr<runtime::MovieClip> mcBetInfo;
    std::shared_ptr<runtime::TextField> txbRateInfo;
    std::shared_ptr<runtime::MovieClip> mcDiceInfo;  // frame N: the dice of cell N
    std::shared_ptr<runtime::TextField> txbTotalBetCoin;

  private:
    static std::optional<int> getRateFromCuocID(int id);
};

}  // namespace taixiu
