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

namespace shell {

// The admin message strip: a band across the top of the screen (design units, 1280 wide) in
// which an operator's text scrolls from right to left a set number of times, with a close
// button. Messages that come while one scrolls wait their turn.
//
// Each pass starts at the right edge of the text window and moves at one fixed speed, taking
// at least MIN_PASS_SECONDS, so every text can be read whatever it holds.
class ScrollingMessage : public runtime::Sprite {
  public:
    static constexpr double TEXT_WIDTH = 1220;  // the text window; the close button beside it
    static constexpr double HEIGHT = 61;
    static constexpr double SPEED = 120;  // design units a second
    static constexpr double MIN_PASS_SECONDS = 5;

    ScrollingMessage();
    ~ScrollingMessage() override;

    // Shows the text, or queues it while another scrolls; the text the player closed last is
    // ignored until another message has been shown.
    void showMessage(const std::string& text);
    // Empties the queue, ends the scroll, clears the text and hides the strip.
    void stop();
    void Hide();

    // How many times a message passes again after its first pass (-1: until closed); taken
    // by each message as it starts.
    int repeat = 3;

    bool isPlaying() const { return isPlaying_; }
    const std::string& lastMessage() const { return lastMessage_; }
    size_t queued() const { return arrMessage_.size(); }
    const std::shared_ptr<runtime::TextField>& txt() const { return txt_; }

  private:
    void onComplete();
    void clearText();
    void onClose();

    bool isPlaying_ = false;
    std::shared_ptr<runtime::Tween> tween_;
    std::shared_ptr<runtime::Sprite> textContainer_;
    std::shared_ptr<runtime::TextField> txt_;
    std::shared_ptr<runtime::Sprite> closeButton_;
    std::string lastMessage_;
    std::deque<std::string> arrMessage_;
};

}  // namespace shell
