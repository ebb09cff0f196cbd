/*
 * Slides one text at a time through a masked window by tweening the field's x. isPlaying_ picks
 * the path in showMessage: start now, or join the queue. onComplete puts the field back to rest
 * and starts the next queued text, so the chain runs until the queue is empty.
 */
#include "host/jackpot/ScrollingMessage.h"

#include "runtime/display/Shape.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

namespace host {

ScrollingMessage::ScrollingMessage() {
    window_ = std::make_shared<runtime::Shape>();
    window_->graphics().beginFill(0x000000);
    window_->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    window_->graphics().endFill();
    addChild(window_);

    txt_ = std::make_shared<runtime::TextField>();
    txt_->setName("txt");
    txt_->setDefaultTextFormat({.font = "Arial", .size = 16, .color = 0xFFEB3B, .bold = true});
    txt_->setSelectable(false);
    txt_->setMouseEnabled(false);
    txt_->setWidth(WIDTH);
    txt_->setHeight(HEIGHT);
    addChild(txt_);
    txt_->setMask(window_);
    setMouseChildren(false);
}

ScrollingMessage::~ScrollingMessage() {
    // The completion callback captures this, so the tween must end with the ticker.
    if (tween_) tween_->kill();
}

void ScrollingMessage::showMessage(const std::string& text, int repeat) {
    if (isPlaying_) {
        queue_.push_back(text);
        return;
    }
    isPlaying_ = true;
    txt_->setText(text);
    // Measured after the text is set; the field is then fitted to it, so that a text longer than
    // the window is not cut.
    const double width = txt_->textWidth();
    txt_->setWidth(width);
    txt_->setX(width + 10);
    runtime::TweenOptions options;
    options.ease = runtime::ease::linear;
    // Negative counts mean no repeat. The default of 2 gives three passes of 8 seconds.
    options.repeat = repeat < 0 ? 0 : repeat;
    options.onComplete = [this] { onComplete(); };
    tween_ = runtime::Tween::to(*txt_, PASS_SECONDS, {{"x", -width}}, std::move(options));
}

void ScrollingMessage::onComplete() {
    tween_.reset();
    txt_->setText("");
    txt_->setX(0);
    txt_->setWidth(WIDTH);
    // Must be cleared before showMessage is called below, which would otherwise queue the text
    // again and play nothing.
    isPlaying_ = false;
    if (queue_.empty()) return;
    const std::string next = queue_.front();
    queue_.pop_front();
    showMessage(next);
}

}  // namespace host
