#include "host/seat/CompoClock.h"

#include <cmath>
#include <numbers>
#include <vector>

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

// Where each pixel of the band round the edge lies, as a turn clockwise from the top (0 to 1):
// the same for every frame, so it is worked out once for every clock.
struct BandPixel {
    int index;
    float turn;
};

const std::vector<BandPixel>& band() {
    static const std::vector<BandPixel> pixels = [] {
        std::vector<BandPixel> out;
        const double cx = CompoClock::FRAME_WIDTH / 2.0, cy = CompoClock::FRAME_HEIGHT / 2.0;
        for (int y = 0; y < CompoClock::FRAME_HEIGHT; ++y) {
            for (int x = 0; x < CompoClock::FRAME_WIDTH; ++x) {
                const bool inBand = x < kBand || y < kBand ||
                                    x >= CompoClock::FRAME_WIDTH - kBand ||
                                    y >= CompoClock::FRAME_HEIGHT - kBand;
                if (!inBand) continue;
                const double turn =
                    std::atan2(x + 0.5 - cx, cy - (y + 0.5)) / (2 * std::numbers::pi);
                out.push_back({y * CompoClock::FRAME_WIDTH + x, float(turn < 0 ? turn + 1 : turn)});
            }
        }
        return out;
    }();
    return pixels;
}

// One frame of the placeholder art: the band's lit part runs out clockwise from the top, green,
// then yellow, then red. Painted when it is shown: a sheet of all 296 frames would hold 13 MB.
void paintFrame(runtime::BitmapData& face, int frame) {
    const double remaining = 1.0 - frame / double(CompoClock::FRAMES - 1);
    const uint32_t lit = remaining > 0.5    ? 0xFF3DDC84
                         : remaining > 0.25 ? 0xFFF5C542
                                            : 0xFFE8453C;
    uint32_t* pixels = face.pixels();
    if (!pixels) return;
    for (const BandPixel& p : band())
        pixels[p.index] = double(p.turn) < remaining ? lit : 0x90202020;
    face.markChanged();
}

}  // namespace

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
    paintFrame(*buffer_, frame);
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
