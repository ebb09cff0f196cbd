#pragma once

#include <deque>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class Shape;
class TextField;
class Tween;
}  // namespace runtime

namespace host {

// The jackpot's one-line ticker: a window that shows one text at a time sliding from right to
// left a few times; texts that come while one plays wait their turn in order.
class ScrollingMessage : public runtime::Sprite {
  public:
    static constexpr double WIDTH = 240;
    static constexpr double HEIGHT = 25;
    static constexpr double PASS_SECONDS = 8;
    static constexpr int DEFAULT_REPEAT = 2;

    ScrollingMessage();
    ~ScrollingMessage() override;

    // Plays the text 1 + repeat times, or queues it (to play with the default repeat) while
    // another one plays.
    void showMessage(const std::string& text, int repeat = DEFAULT_REPEAT);

    bool isPlaying() const { return isPlaying_; }
    size_t queued() const { return queue_.size(); }
    const std::shared_ptr<runtime::TextField>& txt() const { return txt_; }

  private:
    void onComplete();

    bool isPlaying_ = false;
    std::deque<std::string> queue_;
    std::shared_ptr<runtime::TextField> txt_;
    std::shared_ptr<runtime::Shape> window_;
    std::shared_ptr<runtime::Tween> tween_;
};

}  // namespace host
