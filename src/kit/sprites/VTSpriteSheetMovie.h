#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace kit {

// Shows one of a numbered list of frames, each an atlas picture or a nested movie at its own
// position. It has no timer: only gotoFrame changes the frame.
class VTSpriteSheetMovie : public runtime::Sprite {
  public:
    // A null picture or movie (a region missing from its atlas) makes no frame.
    using FrameData =
        std::variant<std::shared_ptr<runtime::BitmapData>, std::shared_ptr<VTSpriteSheetMovie>>;
    struct Frame {
        FrameData data;
        runtime::Point pos;
    };

    VTSpriteSheetMovie() = default;
    ~VTSpriteSheetMovie() override = default;

    // Appends the frames after those of an earlier init, then shows frame 0.
    void init(const std::vector<Frame>& frames);
    // Shows that frame on top; an index outside the list changes nothing.
    void gotoFrame(int index);
    int numFrames() const { return static_cast<int>(frames_.size()); }

    // Records the position in initPos; on, a press shrinks the movie to 0.8 and a release over
    // it restores position and scale 1; off stops that, leaving both as they are.
    void enableButton(bool on = true);

    int curFrame = -1;
    runtime::Point initPos;

  private:
    std::vector<std::shared_ptr<runtime::DisplayObject>> frames_;
    runtime::ListenerGroup pressEffect_;
};

}  // namespace kit
