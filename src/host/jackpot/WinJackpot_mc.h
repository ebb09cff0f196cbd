#pragma once

#include <memory>

#include "kit/disposable/VTSprite.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class Shape;
class Sprite;
class TextField;
}  // namespace runtime

namespace host {

// The jackpot win over a seat: the amount shows, then a coin flies off to the seat's side.
// 150 states played one per frame; the clip rests on the last.
class WinJackpot_mc : public kit::VTSprite {
  public:
    static constexpr int TOTAL_STATES = 150;
    static constexpr int FLY_STATE = 18;
    static constexpr double FLY_SECONDS = 0.85;

    WinJackpot_mc();
    ~WinJackpot_mc() override;

    // Filled by the game: the amount, and the seat's place counted from the local seat (1).
    std::shared_ptr<runtime::TextField> txt;
    std::shared_ptr<runtime::TextField> direct_txt;
    std::shared_ptr<runtime::Sprite> coinText_mc;
    std::shared_ptr<runtime::TextField> coinText;
    std::shared_ptr<runtime::Shape> coinFly_mc;
    int dir = 0;
    double _x = 0;
    double _y = 0;

    // From state 1, one state per frame.
    void play();
    void stop();
    int currentState() const { return state_; }
    bool isPlaying() const { return frames_.active(); }
    // Runs what a state does (the play calls it for each state in turn).
    void enterState(int state);

  private:
    int state_ = 0;
    runtime::ListenerHandle frames_;
};

}  // namespace host
