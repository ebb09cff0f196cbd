#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class BitmapData;
class Timer;
}  // namespace runtime

namespace host {

// The turn clock over a seat: 296 frames spread evenly over TimeCount seconds, the elapsed
// time to an optional callback on every step, and the time-over event at the end.
class CompoClock : public kit::VTSprite {
  public:
    static constexpr int FRAMES = 296;
    static constexpr int FRAME_WIDTH = 95;
    static constexpr int FRAME_HEIGHT = 116;

    CompoClock();
    ~CompoClock() override;

    int32_t playerNo = 0;
    int32_t TimeCount = 15;
    std::function<void(double elapsedSeconds)> callBackFunction;

    void Start(bool needDispatchEvent = true);
    void Stop();
    void dispose() override;

    // The step count of the present run (0 to 296) and the frame on the face.
    int steps() const;
    int shownFrame() const { return shownFrame_; }
    double period() const { return period_; }
    bool running() const;
    bool faceVisible() const;

  private:
    void drawFrame(int frame);
    void onStep();
    void onEnd();

    bool dispatchAtEnd_ = true;
    double period_ = 100;
    int shownFrame_ = -1;
    std::unique_ptr<runtime::Timer> timer_;
    std::shared_ptr<runtime::Sprite> face_;
    std::shared_ptr<runtime::BitmapData> buffer_;
};

}  // namespace host
