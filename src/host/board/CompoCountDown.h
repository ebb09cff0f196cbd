#pragma once

#include <cstdint>
#include <memory>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class Timer;
}  // namespace runtime

namespace host {

// The tournament countdown: minutes and seconds in digit pictures, a second at a time.
class CompoCountDown : public kit::VTSprite {
  public:
    CompoCountDown();
    ~CompoCountDown() override;

    std::shared_ptr<runtime::MovieClip> mainMovie;

    // Restarts the clock, and its one-second rhythm, from that many milliseconds.
    void setTimeText(int64_t ms);
    int64_t timeLeft() const { return time_; }
    void Hide() { setVisible(false); }

  private:
    void draw();
    void showDigit(const char* name, int64_t digit, bool shown = true);

    int64_t time_ = 0;
    std::shared_ptr<runtime::Timer> timer_;
};

}  // namespace host
