#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {

struct ClipLayout;

// A drawn clip: a sprite with numbered frames (from 1). A playing clip moves one frame each
// display frame and wraps from the last to the first. A clip built from a layout (ClipLibrary)
// shows on each frame the children that frame lists, reachable by name; one made in code has a
// single frame.
class MovieClip : public Sprite {
  public:
    MovieClip();
    explicit MovieClip(std::shared_ptr<const ClipLayout> layout);
    ~MovieClip() override;

    int currentFrame() const { return current_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Frames outside 1..totalFrames are clamped to it.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void nextFrame();
    void prevFrame();

    // Runs each time the playhead enters that frame, after its children are in place and its
    // sound has started; an empty function removes it.
    void addFrameScript(int frame, std::function<void()> script);

    // Plays a frame's sound by name; installed by the sound module (none: frames are silent).
    static void setSoundHook(std::function<void(const std::string& sound)> hook);

    // Moves every playing clip on by one frame; the display frame handler calls it. Whether
    // any clip moved (and so wants the next frame too).
    static bool advancePlaying();

  private:
    void enter(int frame);
    void placeChildren(int frame);
    void setPlaying(bool playing);

    std::shared_ptr<const ClipLayout> layout_;
    int current_ = 1;
    bool playing_ = false;
    int next_ = 0;  // where the playhead goes after this frame (0: the following one)
    std::map<int, std::function<void()>> scripts_;
    // Children the layout made, by their key, and the ones its current frame shows.
    struct Made {
        std::shared_ptr<DisplayObject> object;
        std::shared_ptr<const nlohmann::json> entry;  // what it was last given
    };
    std::map<std::string, Made> made_;
    std::vector<std::pair<std::string, std::shared_ptr<DisplayObject>>> shown_;
    const void* shownList_ = nullptr;
};

}  // namespace runtime
