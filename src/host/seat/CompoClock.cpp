#include "host/seat/CompoClock.h"

#include <cmath>
#include <numbers>

#include "kit/events/TimeOverEvent.h"
#include "runtime/core/Timer.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"

namespace host {

namespace {

constexpr double kFaceHeight = 124;
constexpr double kFrameStretch = 1.1;
constexpr double kFaceScaleY = 1.6;
constexpr int kBand = 4;

// One frame of the placeholder art: a band round the edge whose lit part runs out clockwise
// from the top, green, then yellow, then red.
void paintFrame(runtime::BitmapData& atlas, int frame) {
    const int left = (frame % CompoClock::FRAMES_PER_ROW) * CompoClock::FRAME_WIDTH;
    const int top = (frame / CompoClock::FRAMES_PER_ROW) * CompoClock::FRAME_HEIGHT;
    const double remaining = 1.0 - frame / double(CompoClock::FRAMES - 1);
    const uint32_t lit = remaining > 0.5    ? 0xFF3DDC84
                         : remaining > 0.25 ? 0xFFF5C542
                                            : 0xFFE8453C;
    const double cx = CompoClock::FRAME_WIDTH / 2.0, cy = CompoClock::FRAME_HEIGHT / 2.0;
    for (int y = 0; y < CompoClock::FRAME_HEIGHT; ++y) {
        for (int x = 0; x < CompoClock::FRAME_WIDTH; ++x) {
            const bool inBand = x < kBand || y < kBand || x >= CompoClock::FRAME_WIDTH - kBand ||
                                y >= CompoClock::FRAME_HEIGHT - kBand;
            if (!inBand) continue;
            const double turn = std::atan2(x + 0.5 - cx, cy - (y + 0.5)) / (2 * std::numbers::pi);
            const double at = turn < 0 ? turn + 1 : turn;
            atlas.setPixel32(left + x, top + y, at < remaining ? lit : 0x90202020);
        }
    }
}

}  // namespace

const std::shared_ptr<runtime::BitmapData>& CompoClock::CompoClockAtlas() {
    static const std::shared_ptr<runtime::BitmapData> atlas = [] {
        const int rows = (FRAMES + FRAMES_PER_ROW - 1) / FRAMES_PER_ROW;
        auto bitmap = std::make_shared<runtime::BitmapData>(FRAMES_PER_ROW * FRAME_WIDTH,
                                                            rows * FRAME_HEIGHT, true, 0);
        for (int frame = 0; frame < FRAMES; ++frame) paintFrame(*bitmap, frame);
        return bitmap;
    }();
    return atlas;
}

CompoClock::CompoClock() {
    setName("CompoClock");
    timer_ = std::make_unique<runtime::Timer>(100, 1);
    timer_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) { onStep(); });
    timer_->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                             [this](runtime::Event&) { onEnd(); });
    buffer_ = std::make_shared<runtime::BitmapData>(FRAME_WIDTH, FRAME_HEIGHT, true, 0);
    face_ = std::make_shared<runtime::Sprite>();
    face_->setName("face");
    face_->setScaleY(kFaceScaleY);
    addChild(face_);
    drawFrame(0);
}

CompoClock::~CompoClock() = default;

void CompoClock::drawFrame(int frame) {
    shownFrame_ = frame;
    auto& g = face_->graphics();
    g.clear();
    const auto& atlas = CompoClockAtlas();
    buffer_->copyPixels(*atlas,
                        {double((frame % FRAMES_PER_ROW) * FRAME_WIDTH),
                         double((frame / FRAMES_PER_ROW) * FRAME_HEIGHT), double(FRAME_WIDTH),
                         double(FRAME_HEIGHT)},
                        {0, 0});
    g.beginBitmapFill(buffer_, runtime::Matrix::scaling(1, kFrameStretch), false, true);
    g.drawRect(0, 0, FRAME_WIDTH, kFaceHeight);
    g.endFill();
}

void CompoClock::Start(bool needDispatchEvent) {
    dispatchAtEnd_ = needDispatchEvent;
    timer_->reset();
    // A negative time runs like 0 s rather than with a period the timer cannot take.
    period_ = TimeCount > 0 ? TimeCount * 1000.0 / FRAMES : 0;
    timer_->setDelay(period_);
    timer_->setRepeatCount(FRAMES);
    timer_->start();
    face_->setVisible(true);
    drawFrame(0);
}

void CompoClock::Stop() {
    timer_->stop();
    face_->setVisible(false);
}

void CompoClock::dispose() {
    timer_->stop();
    callBackFunction = nullptr;
    kit::VTSprite::dispose();
}

int CompoClock::steps() const {
    return timer_->currentCount();
}

bool CompoClock::running() const {
    return timer_->running();
}

bool CompoClock::faceVisible() const {
    return face_->visible();
}

void CompoClock::onStep() {
    const int count = timer_->currentCount();
    if (count < FRAMES) drawFrame(count);
    if (callBackFunction) {
        const double elapsed = TimeCount > 0 ? count * double(TimeCount) / FRAMES : 0;
        // The callback may stop or restart this clock; nothing runs after it.
        auto callback = callBackFunction;
        callback(elapsed);
    }
}

void CompoClock::onEnd() {
    if (!dispatchAtEnd_) return;
    kit::TimeOverEvent event(kit::TimeOverEvent::TIME_OUT, {{"playerNo", playerNo}}, true);
    dispatchEvent(event);
}

}  // namespace host
