#pragma once

#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class MouseEvent;
class Shape;
}  // namespace runtime

namespace host {

class ListBoardNew;
class ListBoardNewItem;

// The kinetic scroll pane of the board list: drags the rows with the pointer, lets them coast
// and spring back, and tells a tap on a row (to join the board or, on its users icon, to list
// its users) from a drag.
class CustomScrollPane : public runtime::Sprite {
  public:
    static constexpr double DECAY = 0.93;
    static constexpr double MOUSE_DOWN_DECAY = 0.7;
    static constexpr double SPEED_SPRINGNESS = 0.4;
    static constexpr double BOUNCING_SPRINGESS = 0.08;
    static constexpr double STOP_THRESHOLD = 0.5;
    static constexpr double REFRESH_THRESHOLD = 5;
    static constexpr double VISIBILITY_MARGIN = 76;
    static constexpr int MOVES_BEFORE_DRAG = 5;

    CustomScrollPane(double width, double height, ListBoardNew& list);
    ~CustomScrollPane() override;

    const std::shared_ptr<runtime::Sprite>& canvas() const { return canvas_; }
    // The rows' container.
    void setContent(std::shared_ptr<runtime::Sprite> content);
    double viewHeight() const { return height_; }

    double itemY() const;
    // Moves the rows and shows only those in view once they moved more than 5 units.
    void setItemY(double y);
    // Shows the rows whose top lies in view or up to 76 units above it.
    void refesh();
    // Rows back at the top, the per-frame motion stopped.
    void stopEnterFrame();
    bool stepping() const { return frameHandler_.active(); }
    double velocity() const { return velocity_; }
    bool pressed() const { return pressed_; }

  private:
    void onPress(runtime::MouseEvent& event);
    void onMove(runtime::MouseEvent& event);
    void onRelease(runtime::MouseEvent& event);
    void step();
    // The pane's units per stage pixel, vertically.
    double unitsPerPixel() const;

    ListBoardNew& list_;
    double width_;
    double height_;
    std::shared_ptr<runtime::Sprite> canvas_;
    std::shared_ptr<runtime::Shape> mask_;
    std::shared_ptr<runtime::Sprite> content_;
    runtime::ListenerHandle frameHandler_;
    runtime::ListenerGroup stageListeners_;
    bool pressed_ = false;
    double velocity_ = 0;
    runtime::Point pressPoint_;
    runtime::Point lastPoint_;
    double pressItemY_ = 0;
    std::weak_ptr<ListBoardNewItem> pressedRow_;
    int moveCount_ = -MOVES_BEFORE_DRAG;
    double refreshedAt_ = 0;
};

}  // namespace host
