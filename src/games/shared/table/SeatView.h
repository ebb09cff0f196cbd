#pragma once

#include <array>
#include <functional>
#include <memory>

#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
}

namespace games {

// The game's part of a seat, inside the host's seat panel ("UserSeat_mc"): what every game's
// seat view does alike, each game adding its cards, marks and effects. The table tells it
// where it sits (its seat index counted from the own seat, 1 to 5) and what to show; it reports
// nothing upward by itself.
class SeatView : public kit::VTSprite {
  public:
    static constexpr const char* NAME = "UserSeat_mc";
    static constexpr const char* JACKPOT_CLIP = "WinJackpot_mc";

    // How a game shows the own jackpot win on its seat: the clip's scale, where it lies by seat
    // index (1 to 5; 0 unused) and how long it stays (0: until removed or reset).
    struct JackpotLook {
        double scale = 0.7;
        std::array<runtime::Point, 6> at{};
        double showMs = 0;
    };

    SeatView();
    ~SeatView() override;

    int seatIndex() const { return seatIndex_; }
    // Lays the view out for its seat index.
    virtual void alignUI(int seatIndex);
    // Back as at the start of a match.
    virtual void reset() { removeEffectWinJackpot(); }

    // The jackpot clip with the amount, at the seat's place; a later win starts it again.
    void showEffectWinJackpot(double amount, int seatIndex);
    void removeEffectWinJackpot();
    const std::shared_ptr<runtime::MovieClip>& jackpotClip() const { return jackpot_; }

  protected:
    // One of the seat's parts drawn over the others (nothing for a part elsewhere).
    void putOnTop(runtime::DisplayObject& part);
    void setJackpotLook(JackpotLook look) { jackpotLook_ = look; }
    // What a game adds to the clip it has just started (its own frame scripts).
    virtual void jackpotStarted(runtime::MovieClip&) {}

  private:
    int seatIndex_ = 1;
    JackpotLook jackpotLook_;
    std::shared_ptr<runtime::MovieClip> jackpot_;
    uint32_t jackpotTimeout_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace games
