/*
 * Holds a seat's chat lines in one string and draws them as a balloon with a tail. AppendText adds
 * a line and calls redraw, which starts the timer and passes on to layout; each tick runs
 * onPeriod, which drops the oldest line and redraws. The line count, not the text, decides when
 * the timer stops. The side decides both the order of the lines and the shape, so set it before
 * the lines it applies to.
 */
#include "host/seat/CompoTooltipChat.h"

#include <algorithm>

#include "runtime/core/Timer.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr uint32_t kColour = 0xF1DB5F;
constexpr double kMinWidth = 150;
constexpr double kMaxWidth = 335;
// A balloon above its origin has its lower edge at y -20 and its tail tip at -20 + 13 = -7. One
// below starts at y 75 with its tail tip at 75 - 13 = 62.
constexpr double kGap = 20;
constexpr double kBottomY = 75;
constexpr double kTail = 13;

}  // namespace

CompoTooltipChat::CompoTooltipChat() {
    setName("CompoTooltipChat");
    setMouseChildren(false);
    tip_ = std::make_shared<runtime::Sprite>();
    tip_->setName("theTip");
    tip_->setVisible(false);
    addChild(tip_);
    text_ = std::make_shared<runtime::TextField>();
    text_->setName("theText");
    runtime::TextFormat format;
    format.size = 28;
    format.bold = true;
    format.color = 0x1A1A1A;
    format.align = runtime::TextFormatAlign::Left;
    text_->setDefaultTextFormat(format);
    text_->setWordWrap(true);
    text_->setMultiline(true);
    text_->setWidth(TEXT_WIDTH);
    text_->setAutoSize(runtime::TextFieldAutoSize::Center);
    text_->setSelectable(false);
    text_->setMouseEnabled(false);
    tip_->addChild(text_);
    setVisible(false);
}

CompoTooltipChat::~CompoTooltipChat() = default;

void CompoTooltipChat::dispose() {
    if (timer_) timer_->stop();
    kit::VTSprite::dispose();
}

bool CompoTooltipChat::timerRunning() const {
    return timer_ && timer_->running();
}

double CompoTooltipChat::timerPeriod() const {
    return timer_ ? timer_->delay() : 0;
}

void CompoTooltipChat::AppendText(const std::string& strText, int time) {
    // A line that arrives while four are held is dropped, not queued.
    if (count_ >= MAX_LINES) return;
    // A line with nothing to show (a chat line of icon codes only) would hold a place for
    // nothing; it is left out.
    if (strText.empty()) return;
    ++count_;
    // For A and then B, a top side holds "A\rB" and a bottom side "B\rA". onPeriod depends on this
    // order to find the oldest line.
    if (topSide()) {
        message_ = message_.empty() ? strText : message_ + "\r" + strText;
    } else if (bottomSide()) {
        message_ = message_.empty() ? strText : strText + "\r" + message_;
    }
    lineTime_ = time;
    redraw();
}

void CompoTooltipChat::redraw() {
    tip_->setVisible(false);
    if (count_ == 0) {
        setVisible(false);
        return;
    }
    // Every counted line leaves by the timer, even one that added no text (an unknown side).
    if (!timer_) {
        timer_ = std::make_unique<runtime::Timer>(std::max(lineTime_, 0), 0);
        timer_->addEventListener(runtime::TimerEvent::TIMER,
                                 [this](runtime::Event&) { onPeriod(); });
        timer_->start();
    } else if (!timer_->running()) {
        // The timer stopped with the last line, so a new line starts it again. A running timer is
        // left alone, so that new lines do not delay the removal of the oldest.
        timer_->start();
    }
    if (message_.empty()) return;
    setVisible(true);
    layout();
}

void CompoTooltipChat::layout() {
    text_->setText(message_);
    const double textWidth = text_->textWidth();
    const double w = std::clamp(textWidth + 12, kMinWidth, kMaxWidth);
    const double h = std::max(text_->textHeight() + 6, 10.0);
    // The shift that lets a left-side balloon grow to the left. For a text 200 wide d is -50: the
    // bubble moves to x -50 and the tail's base start becomes 30 + 50 = 80, which is still 30 in
    // the balloon's own coordinates.
    const double d = textWidth >= kMinWidth ? kMinWidth - textWidth : 10;
    const bool top = topSide();
    bubbleWidth_ = w;
    bubbleHeight_ = h;

    auto& g = tip_->graphics();
    g.clear();
    g.lineStyle(1, kColour);
    g.beginFill(kColour);
    g.drawRoundRect(0, 0, w, h, 6);
    g.endFill();
    // The tail on the edge that faces the seat: (base start, base end, tip) along that edge.
    double a = 0, b = 0, tip = 0;
    switch (side_) {
        case BOTTOM_RIGHT: a = 30, b = 45, tip = 32; break;
        case BOTTOM_LEFT: a = 30 - d, b = 42 - d, tip = 40 - d; break;
        case TOP_LEFT: a = 46 - d, b = 33 - d, tip = 45 - d; break;
        default: a = 55, b = 39, tip = 35; break;
    }
    const double edge = top ? h : 0;
    const double point = top ? h + kTail : -kTail;
    // The outline is switched off so that no line crosses the seam between bubble and tail.
    g.lineStyle();
    g.beginFill(kColour);
    g.moveTo(a, edge);
    g.lineTo(tip, point);
    g.lineTo(b, edge);
    g.lineTo(a, edge);
    g.endFill();
    text_->setX(4);
    text_->setY(1);

    switch (side_) {
        case TOP_RIGHT: tip_->setX(0); break;
        case TOP_LEFT: tip_->setX(d); break;
        case BOTTOM_LEFT: tip_->setX(d); break;
        case BOTTOM_RIGHT: tip_->setX(0); break;
        default: break;
    }
    tip_->setY(top ? -kGap - h : kBottomY);
    tip_->setVisible(true);
}

void CompoTooltipChat::onPeriod() {
    --count_;
    // The oldest line is first on a top side and last on a bottom side, so the cut is at the first
    // or the last separator. Without a separator only one line is left, and the text is emptied.
    const size_t cut = topSide() ? message_.find('\r') : message_.rfind('\r');
    if (cut == std::string::npos) {
        message_.clear();
    } else if (topSide()) {
        message_.erase(0, cut + 1);
    } else {
        message_.erase(cut);
    }
    if (count_ <= 0) {
        count_ = 0;
        timer_->stop();
        message_.clear();
        setVisible(false);
    } else {
        setVisible(true);
    }
    redraw();
}

}  // namespace host
