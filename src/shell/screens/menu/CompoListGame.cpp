/*
 * Lays the list's entries out on pages set side by side inside content_ and lets a kit scroller
 * move that sprite. Load builds the tiles first and then the scroller, which exists only if the
 * grid is on a stage and has at least one page. A press on the pages, or the scroller's notice
 * that a page move starts, calls followFrames, which feeds the scroller time until it settles.
 */
#include "shell/screens/menu/CompoListGame.h"

#include "kit/scrolling/IPhonePageScroller.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "shell/screens/menu/ItemGame.h"

namespace shell {

namespace {

constexpr double kColumn = 360;
constexpr double kFirstColumn = 20;
constexpr double kRows[] = {17, 271};

}  // namespace

CompoListGame::CompoListGame(std::function<void(int)> onTap)
    : onTap_(std::move(onTap)), content_(std::make_shared<runtime::Sprite>()) {
    setName("compoListGame");
    content_->setName("pages");
    addChild(content_);
}

void CompoListGame::followFrames() {
    // The scroller is driven on every frame with the time since the previous one, while the
    // pages follow the pointer or ease to a page; a still grid asks for no frames.
    if (frames_.active()) return;
    // The clock is reset as a run starts, so the first step does not count the idle time since the
    // last run.
    lastFrame_ = runtime::Loop::current().now();
    frames_ = addEventListener(runtime::DisplayEvent::ENTER_FRAME, [this](runtime::Event&) {
        const double now = runtime::Loop::current().now();
        const double elapsed = now - lastFrame_;
        lastFrame_ = now;
        if (scroller_ && stage()) scroller_->process(elapsed);
        if (!scroller_ || scroller_->settled()) frames_.remove();
    });
}

CompoListGame::~CompoListGame() {
    // This body runs before the members are destroyed, so content_ and the pages still exist
    // during release.
    if (scroller_) scroller_->release();
}

void CompoListGame::Load(const std::vector<GameIconTexture>& list) {
    const auto place = [&](const GameIconTexture& entry, size_t i, bool shown) {
        // Entry 10, counting from 0, gets page 1 and slot 4: second column, second row, so x = 20
        // + 360 = 380 and y = 271.
        const size_t page = i / PER_PAGE, slot = i % PER_PAGE;
        while (pages_.size() <= page) {
            auto sprite = std::make_shared<runtime::Sprite>();
            sprite->setName("page" + std::to_string(pages_.size()));
            sprite->setX(pages_.size() * PAGE_WIDTH);
            content_->addChild(sprite);
            pages_.push_back(sprite);
        }
        auto tile = std::make_shared<ItemGame>();
        tile->ParseData(entry, onTap_);
        tile->setX(kFirstColumn + kColumn * (slot % 3));
        tile->setY(kRows[slot / 3]);
        if (!shown) {
            // Fills the last page's first row: seen by nobody, pressed by nobody.
            tile->setVisible(false);
            tile->setMouseEnabled(false);
        } else {
            tiles_.push_back(tile);
        }
        pages_[page]->addChild(tile);
    };
    for (size_t i = 0; i < list.size(); ++i)
        place(list[i], i, true);
    // With 7 entries the last page holds one tile, so i runs over 7 and 8 and stops at 9, whose
    // slot is 3. The fillers copy the last entry and stay out of tiles_.
    const size_t last = list.size() % PER_PAGE;
    if (last > 0 && last < 3)
        for (size_t i = list.size(); i % PER_PAGE < 3; ++i)
            place(list.back(), i, false);
    auto onStage =
        stage() ? std::dynamic_pointer_cast<runtime::Stage>(stage()->sharedSelf()) : nullptr;
    if (onStage && !pages_.empty()) {
        scroller_ =
            std::make_unique<kit::IPhonePageScroller>(content_, onStage, PAGE_WIDTH, VIEW_HEIGHT);
        content_->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                                   [this](runtime::Event&) { followFrames(); });
        scroller_->addEventListener(kit::IPhonePageScrollerEvents::PAGE_FOCUS_START,
                                    [this](runtime::Event&) { followFrames(); });
    }
}

}  // namespace shell
