#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/api/SeatPanel.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class TextField;
class Timer;
}  // namespace runtime

namespace host {

// The speech balloon beside a seat: up to four lines, the newest nearest the seat; each period
// of the line timer takes the oldest away, and the balloon hides with the last one.
class CompoTooltipChat : public kit::VTSprite {
  public:
    static constexpr int32_t TOP_RIGHT = SeatPanel::TOP_RIGHT;
    static constexpr int32_t TOP_LEFT = SeatPanel::TOP_LEFT;
    static constexpr int32_t BOTTOM_LEFT = SeatPanel::BOTTOM_LEFT;
    static constexpr int32_t BOTTOM_RIGHT = SeatPanel::BOTTOM_RIGHT;
    static constexpr int MAX_LINES = 4;
    static constexpr double TEXT_WIDTH = 300;

    CompoTooltipChat();
    ~CompoTooltipChat() override;

    void AppendText(const std::string& strText, int time = 1500);
    void setOrient(int32_t side) { side_ = side; }
    int32_t Orient() const { return side_; }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    void dispose() override;

    // What the balloon holds: the lines joined by "\r", how many are counted, the timer.
    const std::string& messageText() const { return message_; }
    int lineCount() const { return count_; }
    bool timerRunning() const;
    double timerPeriod() const;
    const std::shared_ptr<runtime::Sprite>& theTip() const { return tip_; }
    double bubbleWidth() const { return bubbleWidth_; }
    double bubbleHeight() const { return bubbleHeight_; }
    const std::shared_ptr<runtime::TextField>& theText() const { return text_; }

  private:
    void redraw();
    void layout();
    void onPeriod();
    bool topSide() const { return side_ == TOP_RIGHT || side_ == TOP_LEFT; }
    bool bottomSide() const { return side_ == BOTTOM_LEFT || side_ == BOTTOM_RIGHT; }

    std::shared_ptr<runtime::Sprite> tip_;
    std::shared_ptr<runtime::TextField> text_;
    std::string message_;
    int32_t side_ = TOP_LEFT;
    int count_ = 0;
    int lineTime_ = 1500;
    double bubbleWidth_ = 0;
    double bubbleHeight_ = 0;
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace host
