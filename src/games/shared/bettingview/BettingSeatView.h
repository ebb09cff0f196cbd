#pragma once

#include <memory>

#include "games/shared/table/SeatView.h"

namespace runtime {
class MovieClip;
}

namespace bettingview {

// What the two betting games' seat views hold alike: the hand-result badge, the count of calls
// and raises whose chips stand on the seat's bet box, and the width our own seat panel has
// over the art the places were made for.
class BettingSeatView : public games::SeatView {
  public:
    static constexpr double PANEL_EXTRA = 110;

    ~BettingSeatView() override;

    // The packaged badge clip, named "Result_effect", at (5, -30) and scaled: made on first use,
    // hidden and deaf to the pointer until a result shows it.
    const std::shared_ptr<runtime::MovieClip>& Result_effect();
    bool hasResultEffect() const { return result_ != nullptr; }

    int callRaiseCount = 0;

  protected:
    BettingSeatView(const char* badgeClip, double badgeScale);

  private:
    const char* badgeClip_;
    double badgeScale_;
    std::shared_ptr<runtime::MovieClip> result_;
};

}  // namespace bettingview
