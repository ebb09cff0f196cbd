/*
 * Plays the frames of one name prefix as a looping flip-book. setPreName looks the frame names up
 * and must come before start, which otherwise does nothing; each tick then replaces the drawing
 * with the next frame. stop only halts the timer, so the last frame stays drawn until clear.
 */
#include "host/seat/EmotionMC.h"

#include "host/seat/AssetsEmotion.h"
#include "runtime/core/Timer.h"
#include "runtime/display/BitmapData.h"

namespace host {

EmotionMC::EmotionMC() {
    setName("emotionMC");
    timer_ = std::make_unique<runtime::Timer>(FRAME_MS, 0);
    timer_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) { tick(); });
}

EmotionMC::~EmotionMC() = default;

void EmotionMC::setPreName(const std::string& prefix) {
    prefix_ = prefix;
    names_ = AssetsEmotion::getNames(prefix);
}

void EmotionMC::start() {
    if (!names_) return;
    current_ = 0;
    timer_->start();
}

void EmotionMC::stop() {
    timer_->stop();
}

bool EmotionMC::isPlaying() const {
    return timer_->running();
}

void EmotionMC::clear() {
    graphics().clear();
    drawn_.clear();
}

void EmotionMC::dispose() {
    timer_->stop();
    kit::VTSprite::dispose();
}

void EmotionMC::tick() {
    // One frame is no animation: nothing is drawn.
    if (!names_ || names_->size() < 2) return;
    // Checked before the index is used, not after the increment, so a shorter list set by
    // setPreName during play cannot be read past its end.
    if (current_ >= names_->size()) current_ = 0;
    const auto& name = (*names_)[current_];
    auto bitmap = AssetsEmotion::getTexture(name);
    auto& g = graphics();
    g.clear();
    drawn_.clear();
    if (bitmap) {
        g.beginBitmapFill(bitmap, {}, false, true);
        g.drawRect(0, 0, bitmap->width(), bitmap->height());
        g.endFill();
        drawn_ = name;
    }
    ++current_;
}

}  // namespace host
