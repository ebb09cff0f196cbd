#include "shell/screens/menu/CompoFunctionInMenu.h"

#include <algorithm>
#include <cmath>

#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "shell/screens/menu/ItemFunction.h"

namespace shell {

namespace {

constexpr double kFirstRow = 17;
constexpr double kRowStep = 161;
constexpr double kLeft = 12;
constexpr double kArrow = 28;

// A small round arrow pointing up or down, beside the rows' labels.
std::shared_ptr<runtime::Sprite> arrow(const char* name, bool down) {
    auto a = std::make_shared<runtime::Sprite>();
    a->setName(name);
    auto& g = a->graphics();
    g.beginFill(0xF5D36B);
    g.drawCircle(kArrow / 2, kArrow / 2, kArrow / 2);
    g.endFill();
    g.beginFill(0x14233A);
    const double top = down ? 10 : 18, bottom = down ? 18 : 10;
    g.moveTo(7, top);
    g.lineTo(kArrow - 7, top);
    g.lineTo(kArrow / 2, bottom);
    g.lineTo(7, top);
    g.endFill();
    a->setButtonMode(true);
    a->setVisible(false);
    return a;
}

}  // namespace

CompoFunctionInMenu::CompoFunctionInMenu(double height, double width)
    : height_(height), width_(width), content_(std::make_shared<runtime::Sprite>()) {
    setName("compoFuntionInMenu");
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    content_->setName("rows");
    addChild(content_);
}

CompoFunctionInMenu::~CompoFunctionInMenu() = default;

void CompoFunctionInMenu::Load(const std::vector<Entry>& list, std::function<void(int)> onTap) {
    for (size_t i = 0; i < list.size(); ++i) {
        auto row = std::make_shared<ItemFunction>();
        row->Init(list[i].actionId, list[i].path, list[i].name, onTap);
        row->setX(kLeft);
        row->setY(kFirstRow + kRowStep * i);
        content_->addChild(row);
        rows_.push_back(row);
        if (list[i].actionId == NOTIFY_THONG_BAO) notices_ = row;
    }
    // The rows scroll as a whole; a drag of five moves or more is no tap on a row.
    content_->graphics().beginFill(0x000000, 0);
    content_->graphics().drawRect(0, 0, width_, kFirstRow + kRowStep * list.size());
    content_->graphics().endFill();
    scroll_ = std::make_shared<kit::IOSScrollArea>(width_, height_, false);
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, content_);
    scroll_->isActive = scrollActive_;

    moreAbove_ = arrow("moreAbove", false);
    moreBelow_ = arrow("moreBelow", true);
    // At the column's edge, beside the labels: an arrow covers none of them.
    const double arrowX = width_ - kArrow / 2 + 2;
    moreAbove_->setX(arrowX);
    moreAbove_->setY(4);
    moreBelow_->setX(arrowX);
    moreBelow_->setY(height_ - kArrow - 4);
    // A click brings in the rows of a whole page, not one row.
    const double page = std::max(1.0, std::floor((height_ - kFirstRow) / kRowStep)) * kRowStep;
    for (const auto& [a, step] : {std::pair{moreAbove_, page}, std::pair{moreBelow_, -page}}) {
        addChild(a);
        a->addEventListener(runtime::MouseEvent::CLICK, [this, step = step](runtime::Event&) {
            if (scrollActive_) scroll_->scrollBy(step);
            showArrows();
        });
    }
    // Only a press or the wheel moves the rows: a still column asks for no frames.
    for (const char* type : {runtime::MouseEvent::MOUSE_DOWN, runtime::MouseEvent::MOUSE_WHEEL})
        addEventListener(type, [this](runtime::Event&) { followScroll(); });
    showArrows();
}

void CompoFunctionInMenu::showArrows() {
    moreAbove_->setVisible(scroll_->moreBefore());
    moreBelow_->setVisible(scroll_->moreAfter());
}

void CompoFunctionInMenu::followScroll() {
    if (frames_.active()) return;
    // From the next frame on (the area moves the rows after this), while a drag or its run
    // goes on.
    frames_ = addEventListener(runtime::DisplayEvent::ENTER_FRAME, [this](runtime::Event&) {
        showArrows();
        const runtime::Stage* s = stage();
        if (!scroll_->isPlaying && !(s && s->pointerDown())) frames_.remove();
    });
}

void CompoFunctionInMenu::showNotification(int kind, int count) {
    if (kind == NOTIFY_MESSAGE && notices_) notices_->showNotification(count);
}

void CompoFunctionInMenu::hideNotificationMessage() {
    if (notices_) notices_->hideNotification();
}

void CompoFunctionInMenu::isActiveScroll(bool active) {
    scrollActive_ = active;
    if (scroll_) scroll_->isActive = active;
}

void CompoFunctionInMenu::Refesh() {
    if (!scroll_) return;
    content_->setY(scroll_->zero().y);
    showArrows();
}

}  // namespace shell
