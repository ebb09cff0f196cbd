#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "kit/scrolling/DragSupport.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class MouseEvent;
class Shape;
}  // namespace runtime

namespace kit {

class IOSScrollThumb;

// A rectangle through which a taller (or wider) content is seen and dragged by touch: past
// either end the content follows with resistance, on release it coasts, slows down and springs
// back onto the end it ran past.
//
// The owner makes the area, puts it and the content side by side in one parent and calls
// Initialize; the area then masks the content and places its thumbs in that parent. Presses
// are taken anywhere on the stage and counted when they fall inside the area. The mouse wheel
// over the owner's part of the area (the desktop's swipe) moves the content by WHEEL_STEP a
// notch, never past either end.
class IOSScrollArea : public runtime::Sprite {
  public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;
    static constexpr int START = 1;
    static constexpr int END = 2;
    static constexpr double END_PAD = 0;
    static constexpr double MOMENTUM_DEFAULT = 0.276;
    static constexpr double MOMENTUM_HASTE = 1.84;
    static constexpr double MOMENTUM_CHUNK = 20;
    // Period of a momentum run.
    static constexpr double TICK_MS = 8.3;
    // Design units the content moves for one notch of the mouse wheel.
    static constexpr double WHEEL_STEP = 60;

    IOSScrollArea(double width, double height, bool showThumbs = true);
    ~IOSScrollArea() override;

    // type: VERTICAL, HORIZONTAL or both. trackOver: presses count only while the pointer is
    // over the content (from its first exit on).
    void Initialize(int type, std::shared_ptr<runtime::DisplayObject> content,
                    bool trackOver = false);
    // The content by its name among the parent's children.
    void Initialize(int type, const std::string& contentName, bool trackOver = false);

    int type() const { return type_; }
    // Throws std::invalid_argument outside 1 to 3.
    void setType(int type);

    const std::shared_ptr<runtime::DisplayObject>& item() const { return item_; }
    // The content must already be a child of the area's parent; throws std::invalid_argument
    // otherwise.
    void setItem(std::shared_ptr<runtime::DisplayObject> content);
    void setItem(const std::string& name);
    // The content's position when it was set.
    runtime::Point zero() const { return zero_; }

    // Moves the content that far along its axis (the vertical one when it has both; positive:
    // towards its start), never past either end, as a notch of the wheel does.
    void scrollBy(double units);
    // Whether the content reaches past the area's end, or its start, on that axis (1: y).
    bool moreAfter(int axis = 1) const;
    bool moreBefore(int axis = 1) const;

    // update runs before every horizontal move, complete whenever a momentum run stops; start
    // is kept but never called.
    void InitFunctionHandler(std::function<void()> start = {}, std::function<void()> update = {},
                             std::function<void()> complete = {});

    // Off: presses are ignored and a drag in progress stands still (owners switch it off while
    // their list is covered).
    bool isActive = true;
    // A drag or a momentum run moves the content.
    bool isPlaying = false;

    // Present when thumbs are shown and the type has that direction.
    const std::shared_ptr<IOSScrollThumb>& horizontalThumb() const { return thumbs_[0]; }
    const std::shared_ptr<IOSScrollThumb>& verticalThumb() const { return thumbs_[1]; }
    const std::shared_ptr<runtime::DisplayObject>& maskShape() const { return mask_; }

  private:
    friend class IOSScrollThumb;

    // Axis 0 is x, 1 is y.
    struct Run {
        Repeat repeat;
        double velocity = 0;
        int direction = 0;
    };

    bool hasAxis(int axis) const { return (type_ & (axis == 0 ? HORIZONTAL : VERTICAL)) != 0; }
    double areaSize(int axis) const;
    // The content's size, never less than the area's: short content rests at its start.
    double contentSize(int axis) const;
    double position(int axis) const;
    double zeroOf(int axis) const { return axis == 0 ? zero_.x : zero_.y; }
    double endPosition(int axis) const;
    int stressTest(int axis) const;
    int halfTest(int axis) const;
    void moveTo(int axis, double value);

    void onAddedToStage();
    void onStagePress(const runtime::MouseEvent& e);
    void onStageWheel(const runtime::MouseEvent& e);
    // Whether a stage point lies inside the area.
    bool inside(double stageX, double stageY) const;
    void onDragMove();
    void onDragFrame();
    void onRelease();
    void endDrag();
    void startRun(int axis, double velocity, int direction);
    void tick(int axis);
    void stopRun(int axis);
    void halt();
    void removePlacement();
    std::shared_ptr<runtime::DisplayObject> childOfParent(const std::string& name) const;

    std::shared_ptr<runtime::Shape> hitArea_;
    bool showThumbs_;
    int type_ = VERTICAL;
    std::shared_ptr<runtime::DisplayObject> item_;
    runtime::Point zero_;
    std::shared_ptr<runtime::DisplayObject> mask_;
    std::array<std::shared_ptr<IOSScrollThumb>, 2> thumbs_;
    std::array<Run, 2> runs_;
    runtime::Point pressPoint_;
    runtime::Point dragStart_;
    std::array<runtime::Point, 2> lastMoves_;
    int moveCount_ = 0;  // pairs in lastMoves_, up to 2
    bool pointerOver_ = true;
    runtime::Point scale_{1, 1};
    std::function<void()> onStart_, onUpdate_, onComplete_;
    int pointerMoves_ = 0;
    PressSuspension suspended_;
    std::weak_ptr<runtime::DisplayObject> listenedStage_;
    runtime::ListenerGroup stageListeners_;
    runtime::ListenerGroup dragListeners_;
    runtime::ListenerGroup itemListeners_;
};

}  // namespace kit
