#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

struct SDL_Renderer;

namespace runtime {

class BitmapData;
class Renderer;
class StageOverlay;

// Where the stage's picture stands in a window of another size: scaled to fit it whole,
// keeping its aspect, and centred, with bars where the ratios differ.
struct StageFit {
    double scale = 1;
    double x = 0, y = 0;  // window pixels of the stage's top-left corner

    static StageFit of(int stageWidth, int stageHeight, int windowWidth, int windowHeight);
    Point toStage(Point window) const { return {(window.x - x) / scale, (window.y - y) / scale}; }
    Matrix matrix() const { return {scale, 0, 0, scale, x, y}; }
};

// The root of the display tree and its surface: a resizable SDL window, or (headless) an
// off-screen surface drawn by the software renderer, which needs no display. The stage's size
// is the full-screen size the screens scale by, fixed when it is made (or by resize()); a
// window that the user makes larger or smaller shows the whole stage scaled to fit it.
//
// A window draws on the loop's frames, and only when something changed since its last
// picture (or the window system asks): an unchanging stage costs no frames.
//
// Input arrives from the window (its pixels mapped to the stage's), or from the
// pointer*/key*/textInput calls (tests drive a headless stage that way); positions are stage
// pixels.
class Stage : public DisplayObjectContainer {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool headless = false;
        std::string title = "VTola";
        // A headless stage drawing on frames as a window does (tests of the frames).
        bool drawOnFrames = false;
    };

    // A window needs a runtime::Loop (it draws on the loop's frames). Throws
    // std::runtime_error when the window or the surface cannot be made.
    static std::shared_ptr<Stage> create(const Options& options);
    static std::shared_ptr<Stage> createHeadless(int width = 1280, int height = 720);
    ~Stage() override;

    bool headless() const;
    int stageWidth() const;
    int stageHeight() const;
    int fullScreenWidth() const { return stageWidth(); }
    int fullScreenHeight() const { return stageHeight(); }
    // Kept for callers ("TL", "noScale"); they change nothing.
    const std::string& align() const;
    void setAlign(std::string align);
    const std::string& scaleMode() const;
    void setScaleMode(std::string mode);
    // Background, 0xRRGGBB.
    uint32_t color() const;
    void setColor(uint32_t rgb);
    double frameRate() const;
    void setFrameRate(double fps);

    // The object that gets key and text input; only focusable objects are given it by a press.
    std::shared_ptr<InteractiveObject> focus() const;
    void setFocus(const std::shared_ptr<InteractiveObject>& object);

    Point pointerPosition() const;
    bool pointerDown() const;
    // Whether the pointer stands over something that shows the hand cursor.
    bool handCursorShown() const;
    // The object a press at this stage point would go to (the stage when nothing else takes it).
    InteractiveObject* pointerTargetAt(Point p);

    void pointerMove(double x, double y);
    void pointerPress(double x, double y);
    void pointerRelease(double x, double y);
    void wheel(double x, double y, int delta);
    // modifiers: Keyboard::MOD_* held with the key. A Tab that no listener prevents moves the
    // focus to the next focusable object shown on the stage, in display order (Shift+Tab: the
    // one before), round from the last to the first.
    void keyDown(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);
    void keyUp(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);
    void textInput(const std::string& text);
    // Window focus: "activate"/"deactivate" to NativeApplication and the display objects.
    void setActive(bool active);
    bool active() const;
    void resize(int width, int height);
    // Runs after a back-key press that no listener prevented; a window minimises by default.
    void setBackAction(std::function<void()> action);

    // Native things over the tree (the web view), drawn in the order added, the last on top.
    // Not owned: an overlay removes itself before it goes.
    void addOverlay(StageOverlay* overlay);
    void removeOverlay(StageOverlay* overlay);
    bool hasOverlay(const StageOverlay* overlay) const;

    // Draws the tree now (a window shows it).
    void render();
    // Draws (and a window shows) the tree when anything changed since the last picture; what
    // the stage does on its frames. Whether it drew.
    bool drawIfChanged();
    // Pictures drawn (render, snapshot and frames); tests count them.
    uint64_t framesDrawn() const;
    // Where the stage stands in its window (the identity when the window has the stage's size
    // or there is none).
    StageFit fit() const;
    // Draws the tree and returns the picture of the whole stage.
    std::shared_ptr<BitmapData> snapshot();
    bool saveSnapshot(const std::string& path);

  private:
    friend class DisplayObjectContainer;
    struct Impl;

    Stage();
    // An object leaving the stage stops being the focus or the pointer's object.
    void forget(DisplayObject* object);
    void updateOver(InteractiveObject* target);
    void refreshPointerState(InteractiveObject* object);
    void updateCursor();
    void dispatchMouse(InteractiveObject& target, const char* type, bool bubbles, int delta = 0,
                       InteractiveObject* related = nullptr);
    void drawFrame(bool present);
    void drawInto(Renderer& renderer, SDL_Renderer* sdl, const StageFit& fit, bool count);
    // The overlay that takes the pointer now: the one pressed, else the top one under it.
    StageOverlay* overlayUnderPointer() const;
    void focusOverlay(StageOverlay* overlay);
    void moveFocus(bool backward);

    std::unique_ptr<Impl> impl_;
};

}  // namespace runtime
