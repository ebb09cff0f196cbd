/*
 * Puts log lines on the stage. StageLog locks its weak stage reference, gets the area from
 * DebugLogArea::of and writes into it, while the area handles its own hiding and dragging. The
 * area is looked up by name on the stage each time, so StageLog keeps no pointer to it.
 */
#include "host/util/DebugLogArea.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/Label.h"

namespace host {

namespace {

// A 30 x 15 label on a see-through black ground, its text centred, with the hand cursor.
std::shared_ptr<runtime::Label> smallLabel(const std::string& text, const char* name, double x) {
    auto label = runtime::UIComponent::create<runtime::Label>(text);
    label->setAutoSize(runtime::TextFieldAutoSize::None);
    label->setTextFormat({.color = 0xFFFFFF, .align = runtime::TextFormatAlign::Center});
    label->setSize(30, 15);
    label->graphics().beginFill(0x000000, 0.75);
    label->graphics().drawRect(0, 0, 30, 15);
    label->graphics().endFill();
    label->setButtonMode(true);
    label->setName(name);
    label->setX(x);
    label->setY(-15);  // just above the area's top edge
    return label;
}

}  // namespace

std::shared_ptr<DebugLogArea> DebugLogArea::of(runtime::Stage& stage) {
    if (auto found = stage.getChildByName<DebugLogArea>(NAME)) return found;
    auto area = runtime::UIComponent::create<DebugLogArea>();
    area->setSize(WIDTH, HEIGHT);
    area->setAlpha(0.75);
    area->setX(0);
    area->setY(stage.stageHeight() - HEIGHT);
    // With three children the area goes in at index 2, under the topmost; on an empty stage the
    // max turns -1 into 0.
    stage.addChildAt(area, std::max(0, stage.numChildren() - 1));
    return area;
}

void DebugLogArea::configUI() {
    TextArea::configUI();
    setName(NAME);
    setEditable(false);
    toggle_ = smallLabel("Hide", TOGGLE_NAME, 0);
    drag_ = smallLabel("Drag", DRAG_NAME, 32);
    addChild(toggle_);
    addChild(drag_);
    toggle_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event& e) {
        e.stopPropagation();
        onToggle();
    });
    drag_->addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event& e) {
        e.stopPropagation();
        onDragPress();
    });
}

void DebugLogArea::onToggle() {
    auto* s = stage();
    if (!s) return;
    const double bottom = s->stageHeight();
    // On a stage 720 high, a docked area 150 high moves between y 570 and 720; at 720 its labels,
    // 15 above its top, still show at 705. An area dragged elsewhere counts as shown, so the next
    // click hides it.
    if (y() == bottom) {  // hidden: only the labels stood in sight
        setY(bottom - componentHeight());
        toggle_->setText("Hide");
    } else {
        setY(bottom);
        toggle_->setText("Show");
    }
}

void DebugLogArea::onDragPress() {
    auto* s = stage();
    if (!s) return;
    const runtime::Point at = s->pointerPosition();
    // Grabbed at x 110 with the area at 100, the offset is 10, so a pointer at 130 puts the area
    // at 120.
    grabX_ = at.x - x();
    grabY_ = at.y - y();
    // Drops listeners left by an earlier press, so that one drag never moves the area through two
    // sets. They sit on the stage because the pointer can leave the small label while dragging.
    dragListeners_.removeAll();
    dragListeners_ += s->addEventListener(runtime::MouseEvent::MOUSE_MOVE, [this](runtime::Event&) {
        if (auto* st = stage()) {
            const runtime::Point p = st->pointerPosition();
            setX(p.x - grabX_);
            setY(p.y - grabY_);
        }
    });
    dragListeners_ += s->addEventListener(runtime::MouseEvent::MOUSE_UP,
                                          [this](runtime::Event&) { dragListeners_.removeAll(); });
}

void StageLog::append(const std::string& line, bool clear) {
    auto s = stage_.lock();
    if (!s) {
        runtime::log::info(line);
        return;
    }
    auto area = DebugLogArea::of(*s);
    if (clear) area->setText("");
    area->appendText(line + "\n");
    area->scrollToEnd();
    // Children added since the last line may cover the area, so each line raises it again.
    s->setChildIndex(area.get(), s->numChildren() - 1);
}

void StageLog::place(double x, double y, double width, double height, bool dockBottom) {
    auto s = stage_.lock();
    if (!s) return;
    auto area = DebugLogArea::of(*s);
    area->setSize(width, height);
    area->setX(dockBottom ? 0 : x);
    area->setY(dockBottom ? s->stageHeight() - height : y);
}

}  // namespace host
