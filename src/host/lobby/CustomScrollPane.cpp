/*
 * Turns presses, moves and releases into scrolling of the board list. A press remembers its point
 * and row and starts listening on the stage, moves shift the content and build up velocity_, and a
 * release either hands a tap to the list or lets the motion run on. The per-frame step decays the
 * velocity and springs the content back inside its ends. Dragging and coasting both go through
 * setItemY, which updates row visibility as the content travels.
 */
#include "host/lobby/CustomScrollPane.h"

#include <cmath>

#include "host/lobby/ListBoardNew.h"
#include "host/lobby/ListBoardNewItem.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace host {

CustomScrollPane::CustomScrollPane(double width, double height, ListBoardNew& list)
    : list_(list), width_(width), height_(height) {
    setName("customScrollPane");
    canvas_ = std::make_shared<runtime::Sprite>();
    canvas_->setName("canvas");
    canvas_->setButtonMode(true);
    // A press anywhere in the view starts a drag, between the rows too.
    canvas_->graphics().beginFill(0, 0);
    canvas_->graphics().drawRect(0, 0, width, height);
    canvas_->graphics().endFill();
    addChild(canvas_);
    mask_ = std::make_shared<runtime::Shape>();
    mask_->graphics().beginFill(0);
    mask_->graphics().drawRect(0, 0, width, height);
    mask_->graphics().endFill();
    addChild(mask_);
    canvas_->setMask(mask_);
    canvas_->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_DOWN,
                                                   [this](runtime::MouseEvent& e) { onPress(e); });
}

CustomScrollPane::~CustomScrollPane() = default;

void CustomScrollPane::setContent(std::shared_ptr<runtime::Sprite> content) {
    if (content_) canvas_->removeChild(content_);
    content_ = std::move(content);
    if (content_) canvas_->addChild(content_);
}

double CustomScrollPane::itemY() const {
    return content_ ? content_->y() : 0;
}

void CustomScrollPane::setItemY(double y) {
    if (!content_) return;
    content_->setY(y);
    // Measured from the last refresh and not from the last move, so small moves add up: from 0, a
    // move to 3 does nothing and the next to 6 refreshes.
    if (std::fabs(y - refreshedAt_) > REFRESH_THRESHOLD) refesh();
}

void CustomScrollPane::refesh() {
    if (list_.listBoardData.size() <= 1) return;
    const double y = itemY();
    refreshedAt_ = y;
    for (const auto& board : list_.listBoardData) {
        if (!board->view) continue;
        const double top = board->view->y();
        // With a view 500 high and y at -200, rows whose top lies from 124 to 700 are shown.
        board->view->setVisible(top >= -VISIBILITY_MARGIN - y && top <= height_ - y);
    }
}

void CustomScrollPane::stopEnterFrame() {
    if (content_) content_->setY(0);
    // Goes back to 0 with the content, so the next refresh is measured from the top.
    refreshedAt_ = 0;
    velocity_ = 0;
    frameHandler_.remove();
}

double CustomScrollPane::unitsPerPixel() const {
    const double scale = std::fabs(canvas_->concatenatedMatrix().d);
    // At a scale of 0.5 one stage pixel is 2 units; a zero scale falls back to 1 to avoid the
    // division.
    return scale > 0 ? 1 / scale : 1;
}

void CustomScrollPane::onPress(runtime::MouseEvent& event) {
    if (pressed_ || !content_) return;
    // Coasting and springing back need more than five boards. Once added, the handler outlives the
    // release and runs until stopEnterFrame.
    if (list_.listBoardData.size() > 5 && !stepping())
        frameHandler_ = addEventListener(runtime::DisplayEvent::ENTER_FRAME,
                                         [this](runtime::Event&) { step(); });
    pressPoint_ = lastPoint_ = {event.stageX, event.stageY};
    pressed_ = true;
    pressItemY_ = itemY();
    // Listening on the stage keeps the drag going when the pointer leaves the pane.
    if (auto* stage = this->stage()) {
        stageListeners_.removeAll();
        stageListeners_ += stage->addEventListener<runtime::MouseEvent>(
            runtime::MouseEvent::MOUSE_MOVE, [this](runtime::MouseEvent& e) { onMove(e); });
        stageListeners_ += stage->addEventListener<runtime::MouseEvent>(
            runtime::MouseEvent::MOUSE_UP, [this](runtime::MouseEvent& e) { onRelease(e); });
    }
    // The target may be a child deep inside a row, so the walk goes up the parents until it meets
    // a row or the pane itself.
    for (auto* object = dynamic_cast<runtime::DisplayObject*>(event.target()); object;
         object = object->parent()) {
        if (auto* row = dynamic_cast<ListBoardNewItem*>(object)) {
            pressedRow_ = std::static_pointer_cast<ListBoardNewItem>(row->sharedSelf());
            row->showLook(2);
            moveCount_ = -MOVES_BEFORE_DRAG;
            break;
        }
        if (object == this) break;
    }
}

void CustomScrollPane::onMove(runtime::MouseEvent& event) {
    if (!pressed_ || !content_) return;
    // A list shorter than the view does not scroll, and its moves are not counted, so a release on
    // the pressed row remains a tap.
    if (list_.contentHeight() < height_) return;
    ++moveCount_;
    const double units = unitsPerPixel();
    // Taken from the press point, so rounding in single moves cannot build up.
    setItemY(pressItemY_ + (event.stageY - pressPoint_.y) * units);
    velocity_ += SPEED_SPRINGNESS * (event.stageY - lastPoint_.y) * units;
    lastPoint_ = {event.stageX, event.stageY};
}

void CustomScrollPane::onRelease(runtime::MouseEvent& event) {
    pressed_ = false;
    bool opened = false;
    if (auto row = pressedRow_.lock()) {
        const auto inView = globalToLocal({event.stageX, event.stageY});
        // The view test rejects a release over the part of a row that the mask cuts off.
        const bool onRow = row->visible() && row->hitTestPoint(event.stageX, event.stageY) &&
                           inView.x >= 0 && inView.x <= width_ && inView.y >= 0 &&
                           inView.y <= height_;
        // The count starts at -5, so up to four moves still make a tap and the fifth makes a drag.
        if (onRow && moveCount_ < 0) {
            const auto local = row->globalToLocal({event.stageX, event.stageY});
            const double from = row->getXBoundOfExpandButton();
            const bool onIcon =
                local.x >= from && local.x <= from + 60 && local.y >= 16 && local.y <= 66;
            // When the icon is hidden or the room is a tournament, a tap on its area counts as a
            // tap on the board.
            if (onIcon && row->visibleExpandICon() && !list_.inTourRoom())
                opened = list_.showUsersOf(*row);
            else
                list_.onClickBoard(*row);
        }
        row->showLook(1);
    }
    if (!opened) list_.hideUsersPopup();
    pressedRow_.reset();
    stageListeners_.removeAll();
    moveCount_ = -MOVES_BEFORE_DRAG;
}

void CustomScrollPane::step() {
    if (!content_) return;
    velocity_ *= pressed_ ? MOUSE_DOWN_DECAY : DECAY;
    double bounce = 0;
    const double y = itemY();
    if (!pressed_) {
        const double contentHeight = std::trunc(list_.contentHeight());
        // Pulled 50 units below the top, the content gets a bounce of -4 in this frame, and less
        // as it nears the edge.
        if (y > 0)
            bounce = -y * BOUNCING_SPRINGESS;
        else if (y + contentHeight < height_)
            bounce = (height_ - contentHeight - y) * BOUNCING_SPRINGESS;
    }
    if (std::fabs(velocity_ + bounce) < STOP_THRESHOLD) velocity_ = bounce = 0;
    setItemY(y + velocity_ + bounce);
}

}  // namespace host
