/*
 * Shows a box with the selected label and, when clicked, a list of rows to pick from. The list is
 * not a child of the box: open() puts it on the stage and close() takes it off, so everything that
 * ends the box's time on stage must also close the list. State lives in the items, the selected
 * index and the first row shown; draw() repaints the box from it and buildRows() makes the visible
 * rows anew, so a change to that state is followed by whichever of the two shows it. Only a pick
 * by the user raises CHANGE.
 */
#include "runtime/ui/ComboBox.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace runtime {

namespace {

constexpr double PADDING = 4;

// One row of the open list: its ground lightens under the pointer.
class Row : public Sprite {
  public:
    // Painted at once, since pointerStateChanged comes only with a later change of the pointer.
    Row(double width, double height, bool selected, bool skinned)
        : width_(width), height_(height), selected_(selected), skinned_(skinned) {
        paint(false);
    }

  protected:
    void pointerStateChanged(bool over, bool) override { paint(over); }

  private:
    void paint(bool over) {
        auto& g = graphics();
        g.clear();
        // A skinned row keeps a clear ground that still takes the pointer.
        uint32_t colour = selected_ ? 0xCCE0FF : 0xFFFFFF;
        // The pointer's colour wins over the selected one. On a skinned row neither is seen, as
        // the fill has alpha 0.
        if (over) colour = 0xDDEEFF;
        g.beginFill(colour, skinned_ ? 0.0 : 1.0);
        g.drawRect(0, 0, width_, height_);
        g.endFill();
    }

    double width_, height_;
    bool selected_, skinned_;
};

// A one-line text field placed in a box of the given size, text centred on its height.
std::shared_ptr<TextField> placeText(std::shared_ptr<TextField> field, double width,
                                     double height) {
    const double lineHeight = field->getLineMetrics(0).height + 4;
    field->setX(PADDING);
    field->setWidth(std::max(0.0, width - 2 * PADDING));
    field->setHeight(lineHeight);
    field->setY((height - lineHeight) / 2);
    return field;
}

// Text that takes no part in pointer handling, so presses and the wheel go to the row or box
// around it.
std::shared_ptr<TextField> plainText() {
    auto f = std::make_shared<TextField>();
    f->setSelectable(false);
    f->setMouseEnabled(false);
    f->setMouseWheelEnabled(false);
    return f;
}

}  // namespace

// The listeners hold a plain this. Those on the list are no danger to the box's lifetime as long
// as the destructor takes the list off the stage.
ComboBox::ComboBox()
    : UIComponent(100, 22),
      label_(plainText()),
      arrow_(std::make_shared<Shape>()),
      list_(std::make_shared<Sprite>()) {
    addChild(label_);
    addChild(arrow_);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, [this](Event&) {
        if (isOpen())
            close();
        else
            open();
    });
    // The list hangs on the stage, so it would stay in sight after the box has gone.
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) { close(); });
    list_->addEventListener<MouseEvent>(MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) {
        const int last = std::max(0, length() - rowCount_);
        // With 20 items and 5 rows the first row stays within 0 to 15. A positive delta moves
        // towards the start.
        const int first = std::clamp(firstRow_ - e.delta, 0, last);
        if (first == firstRow_) return;
        firstRow_ = first;
        buildRows();
    });
    draw();
}

ComboBox::~ComboBox() {
    // The stage may outlive the box, and its press listeners capture this. Unlike close(), this
    // raises no CLOSE event.
    stagePress_.removeAll();
    if (auto* p = list_->parent()) p->removeChild(list_.get());
}

void ComboBox::addItem(Item item) {
    items_.push_back(std::move(item));
    // With nothing selected, the added item's arrival selects the first item, without a CHANGE
    // event. This also holds after setSelectedIndex(-1).
    if (selected_ < 0) selected_ = 0;
    draw();
    if (isOpen()) buildRows();
}

void ComboBox::removeAll() {
    items_.clear();
    selected_ = -1;
    firstRow_ = 0;
    draw();
    if (isOpen()) buildRows();
}

const ComboBox::Item& ComboBox::getItemAt(int index) const {
    if (index < 0 || index >= length())
        throw std::out_of_range("ComboBox: no item at index " + std::to_string(index));
    return items_[size_t(index)];
}

// -1 clears the selection; other indices out of range are ignored. Raises no CHANGE, and an open
// list keeps its scroll position.
void ComboBox::setSelectedIndex(int index) {
    if (index < -1 || index >= length()) return;
    selected_ = index;
    draw();
    if (isOpen()) buildRows();
}

// Points into items_, so the pointer must not be kept across removeAll().
const ComboBox::Item* ComboBox::selectedItem() const {
    return selected_ >= 0 ? &items_[size_t(selected_)] : nullptr;
}

std::string ComboBox::selectedLabel() const {
    return selected_ >= 0 ? items_[size_t(selected_)].label : std::string();
}

void ComboBox::setRowHeight(double h) {
    if (h > 0) rowHeight_ = h;
    if (isOpen()) buildRows();
}

void ComboBox::setRowCount(int rows) {
    if (rows > 0) rowCount_ = rows;
    if (isOpen()) buildRows();
}

void ComboBox::setDropdownWidth(double w) {
    if (w >= 0) dropdownWidth_ = w;
    if (isOpen()) buildRows();
}

void ComboBox::setTextFormat(const TextFormat& format) {
    label_->setDefaultTextFormat(format);
    // The default format serves labels set later, this call the label already there; both are
    // needed. draw() then centres the label again for its new line height.
    label_->setTextFormat(format);
    draw();
}

void ComboBox::setDropdownTextFormat(const TextFormat& format) {
    // Merged, so successive calls add up: setting a size now and a colour later keeps both.
    rowFormat_ = rowFormat_.merged(format);
    if (isOpen()) buildRows();
}

void ComboBox::setSkin(Skin part, SkinFactory factory) {
    factories_[int(part)] = std::move(factory);
    // Parts below 4 are looks of the box itself, built once and kept in faces_. The old one is
    // dropped so that draw() builds it from the new factory. Row looks are made afresh for each
    // row and need no such step.
    if (int(part) < 4 && faces_[int(part)]) {
        removeChild(faces_[int(part)].get());
        faces_[int(part)].reset();
    }
    draw();
    if (isOpen()) buildRows();
}

std::shared_ptr<DisplayObject> ComboBox::faceSkin() {
    // The look for the state, falling back to the nearest one there is.
    Skin order[3] = {Skin::Up, Skin::Up, Skin::Up};
    // Pressed tries Down, Over, Up; hovered tries Over, Up; disabled tries Disabled, Up. Slots
    // left alone stay Up, so a repeated entry does no harm.
    if (!enabled())
        order[0] = Skin::Disabled;
    else if (down_)
        order[0] = Skin::Down, order[1] = Skin::Over;
    else if (over_)
        order[0] = Skin::Over;
    for (Skin s : order) {
        const int i = int(s);
        if (!factories_[i]) continue;
        if (!faces_[i]) {
            faces_[i] = factories_[i]();
            // Index 0 puts the look behind the label and the arrow.
            if (faces_[i]) addChildAt(faces_[i], 0);
        }
        if (faces_[i]) return faces_[i];
    }
    // No look at all: draw() then paints the plain box and arrow itself.
    return nullptr;
}

void ComboBox::pointerStateChanged(bool over, bool down) {
    over_ = over;
    down_ = down;
    draw();
}

void ComboBox::draw() {
    // Disabling the box also shuts an open list at the next draw. close() returns at once when
    // there is none.
    if (!enabled()) close();
    auto face = faceSkin();
    for (auto& f : faces_) {
        if (!f) continue;
        // Built looks stay as children, so all but the current one must be hidden.
        f->setVisible(f == face);
        if (f == face) {
            f->setWidth(width_);
            f->setHeight(height_);
        }
    }
    auto& g = graphics();
    g.clear();
    if (!face) {
        uint32_t colour = 0xEEEEEE;
        if (!enabled())
            colour = 0xF6F6F6;
        else if (down_)
            colour = 0xD6D6D6;
        else if (over_)
            colour = 0xF8F8F8;
        g.lineStyle(1, enabled() ? 0x888888 : 0xCCCCCC);
        g.beginFill(colour);
        g.drawRect(0, 0, width_, height_);
        g.endFill();
    }
    const double arrowSize = std::clamp(height_ * 0.3, 4.0, 12.0);
    // Set only when it differs, which spares the field a new layout on each change of the pointer.
    // It comes before placeText, which measures the line.
    if (label_->text() != selectedLabel()) label_->setText(selectedLabel());
    // Without a skin the arrow's room is kept free: at 100 by 22 the arrow is 6.6 wide, the text's
    // box 89.4 and the field itself 81.4. A skinned box draws no arrow and gives the text the full
    // width.
    placeText(label_, width_ - (face ? 0 : arrowSize + PADDING), height_);
    label_->setAlpha(enabled() ? 1 : 0.5);
    auto& a = arrow_->graphics();
    a.clear();
    if (!face) {
        const double cx = width_ - PADDING - arrowSize / 2, cy = height_ / 2;
        a.beginFill(enabled() ? 0x333333 : 0xAAAAAA);
        a.moveTo(cx - arrowSize / 2, cy - arrowSize / 4);
        a.lineTo(cx + arrowSize / 2, cy - arrowSize / 4);
        a.lineTo(cx, cy + arrowSize / 4);
        a.endFill();
    }
}

void ComboBox::open() {
    Stage* s = stage();
    if (isOpen() || !enabled() || !s) return;
    // Scrolls just far enough to show the selected row last: selected 7 of 10 items with 5 rows
    // gives 3, so rows 3 to 7 are seen. With no selection it starts at 0.
    firstRow_ = std::clamp(selected_ - rowCount_ + 1, 0, std::max(0, length() - rowCount_));
    buildRows();
    s->addChild(list_);
    placeList();
    // A press elsewhere closes the list: seen on the way down, or at the stage itself.
    auto pressed = [this](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.target());
        // Presses on the box are left to its CLICK handler. Were the list closed here, the click
        // that follows would find it closed and open it again.
        if (target && (list_->contains(target) || contains(target))) return;
        close();
    };
    stagePress_ += s->addEventListener(MouseEvent::MOUSE_DOWN, pressed, true);
    stagePress_ += s->addEventListener(MouseEvent::MOUSE_DOWN, pressed);
    Event opened(Event::OPEN);
    dispatchEvent(opened);
}

// The listeners and the list are gone before CLOSE is raised, so a handler sees the box closed and
// may open it again.
void ComboBox::close() {
    if (!isOpen()) return;
    stagePress_.removeAll();
    list_->parent()->removeChild(list_.get());
    Event closed(Event::CLOSE);
    dispatchEvent(closed);
}

void ComboBox::placeList() {
    Stage* s = stage();
    if (!s) return;
    const double h = rowHeight_ * std::min(rowCount_, length());
    const Point below = localToGlobal({0, height_});
    double y = below.y;
    // Goes above only when the list fits there whole. On a stage 600 high, a box from 538 to 560
    // with a list of 100 would reach 660, so the list stands at 438. If neither side has room it
    // stays below.
    if (y + h > s->stageHeight()) {
        const Point top = localToGlobal({0, 0});
        if (top.y - h >= 0) y = top.y - h;
    }
    // Stage coordinates serve as they are, because the list is a direct child of the stage.
    list_->setX(below.x);
    list_->setY(y);
}

void ComboBox::buildRows() {
    // Rows are never reused: each holds its index in its click listener, which scrolling or a
    // changed item list would make stale.
    list_->removeChildren();
    const double w = listWidth();
    const int shown = std::min(rowCount_, length() - firstRow_);
    auto& g = list_->graphics();
    g.clear();
    g.lineStyle(1, 0x888888);
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, w, rowHeight_ * std::max(0, shown));
    g.endFill();
    for (int k = 0; k < shown; ++k) {
        const int index = firstRow_ + k;
        const bool selected = index == selected_;
        // A selected row without a look of its own falls back to the common one; if that is
        // missing too, Row paints its own ground.
        const SkinFactory& skin = factories_[int(
            selected && factories_[int(Skin::CellSelected)] ? Skin::CellSelected : Skin::CellUp)];
        auto row = std::make_shared<Row>(w, rowHeight_, selected, bool(skin));
        row->setY(k * rowHeight_);
        row->setMouseChildren(false);
        if (skin) {
            if (auto look = skin()) {
                look->setWidth(w);
                look->setHeight(rowHeight_);
                // Added before the text, which must stand on top of it.
                row->addChild(look);
            }
        }
        auto text = plainText();
        text->setDefaultTextFormat(rowFormat_);
        text->setText(items_[size_t(index)].label);
        row->addChild(placeText(text, w, rowHeight_));
        row->addEventListener(MouseEvent::CLICK, [this, index](Event&) { pick(index); });
        list_->addChild(row);
    }
    // A list that scrolls shows where it is.
    if (length() > rowCount_ && shown > 0) {
        const double track = rowHeight_ * shown;
        // For 20 items, 5 rows and a track of 100 the thumb is 25 high. At first row 15, the last
        // possible, y is 75 and the thumb ends at the bottom. The condition above also keeps the
        // divisor from being zero.
        const double thumb = std::max(8.0, track * rowCount_ / length());
        const double y = (track - thumb) * firstRow_ / (length() - rowCount_);
        g.lineStyle();
        g.beginFill(0x888888, 0.8);
        g.drawRect(w - 4, y, 3, thumb);
        g.endFill();
    }
}

void ComboBox::pick(int index) {
    // Closing first means CLOSE comes before CHANGE. A CLOSE handler may alter the items, so the
    // index is checked only afterwards. Picking the row already selected just closes the list.
    close();
    if (index == selected_ || index < 0 || index >= length()) return;
    selected_ = index;
    draw();
    Event changed(Event::CHANGE);
    dispatchEvent(changed);
}

}  // namespace runtime
