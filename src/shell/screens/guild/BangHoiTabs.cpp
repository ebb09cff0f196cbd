/*
 * Lays out rows of tabs and keeps exactly the selected tab's page on show. Everything goes through
 * activeTabIndex(): it records the selection, deactivates the other tabs, which hides their pages,
 * then activates the chosen one. A tab finds itself active by its indicator's visibility, while
 * the bar keeps currentActiveIndex, so code that hides a tab has to look after both.
 * SubMenuBangHoi is itself a page holding a bar of its own, so showing or hiding a top tab passes
 * down to the selected sub-tab's page.
 */
#include "shell/screens/guild/BangHoiTabs.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {
constexpr double TITLE_HEIGHT = 36;
constexpr double SLOT_GAP = 3;
}  // namespace

BangHoiTab::BangHoiTab(const std::string& title, std::shared_ptr<BangHoiPage> page,
                       const std::string& indicatorClip, double height, bool fillSlot)
    : page_(std::move(page)), height_(height), fillSlot_(fillSlot) {
    // The name is copied once, here, and getTabIndex() searches by it, so a page must have its
    // final name before its tab is made.
    if (page_) setName(page_->name());
    indicator_ = runtime::ClipLibrary::create(indicatorClip);
    indicator_->setName(indicatorClip);
    indicator_->setVisible(false);
    addChild(indicator_);
    title_ = makeTextLine(runtime::TextFormat{.font = "Arial",
                                              .size = 24,
                                              .color = NORMAL_COLOR,
                                              .bold = true,
                                              .align = runtime::TextFormatAlign::Center},
                          100, TITLE_HEIGHT, false);
    title_->setName("title");
    title_->setText(title);
    addChild(title_);
    // With the children out of mouse handling, a click on the title or the indicator counts as a
    // click on the tab.
    setMouseChildren(false);
    setButtonMode(true);
}

// In a slot 200 wide a filling indicator runs from 3 to 197, which leaves 6 between neighbours; a
// marker keeps its own width and ends 4 above the bar's bottom edge.
void BangHoiTab::place(double x, double width) {
    setX(x);
    title_->setWidth(width);
    title_->setY((height_ - TITLE_HEIGHT) / 2);
    if (fillSlot_) {
        // A gap between neighbouring backgrounds, their frames inside the slot.
        indicator_->setX(SLOT_GAP);
        indicator_->setWidth(width - 2 * SLOT_GAP);
        indicator_->setHeight(height_);
    } else {
        indicator_->setX((width - indicator_->width()) / 2);
        indicator_->setY(height_ - indicator_->height() - 4);
    }
}

// The page is shown even when the tab is active already, so activating the same tab again with
// reload passes the reload on.
void BangHoiTab::active(bool reload) {
    indicator_->setVisible(true);
    title_->setTextColor(ACTIVE_COLOR);
    if (page_) page_->show(reload);
}

// Also runs on tabs that are inactive already, so a page's hide() must bear being called
// repeatedly and before any show().
void BangHoiTab::deactive() {
    indicator_->setVisible(false);
    title_->setTextColor(NORMAL_COLOR);
    if (page_) page_->hide();
}

bool BangHoiTab::isActive() const {
    return indicator_->visible();
}

void BangHoiTab::changeTitle(const std::string& title) {
    title_->setText(title);
}

std::string BangHoiTab::title() const {
    return title_->text();
}

BangHoiTabBar::BangHoiTabBar(double width, double height) : width_(width), height_(height) {}

int BangHoiTabBar::addTab(std::shared_ptr<BangHoiTab> tab, int index, bool visible) {
    tab->deactive();
    tab->setVisible(visible);
    // A negative index, or one past the end, appends. With a band and three tabs, index 1 becomes
    // child 4 - 3 + 1 = 2, just after the band and the first tab.
    const int at = index < 0 || index > tabCount() ? tabCount() : index;
    // The tabs are the bar's last children, above its band.
    addChildAt(tab, numChildren() - tabCount() + at);
    // Done after addChildAt(), whose position is worked out from a tab count without the new tab.
    tabs_.insert(tabs_.begin() + at, tab);
    // The active tab keeps being the active one.
    if (currentActiveIndex >= at) ++currentActiveIndex;
    // The listener belongs to the tab itself; a shared pointer captured in it would keep the tab
    // alive for good.
    std::weak_ptr<BangHoiTab> weak = tab;
    tab->addEventListener(runtime::MouseEvent::CLICK, [this, weak](runtime::Event&) {
        auto t = weak.lock();
        if (!t || t->isActive()) return;
        // The index is looked up at the tap, because a tab inserted later may have shifted it.
        for (int i = 0; i < tabCount(); ++i)
            if (tabs_[i] == t) {
                if (onTap) onTap();
                activeTabIndex(i, true);
            }
    });
    respace();
    return at;
}

// A bar 900 wide with four tabs, one of them hidden, gives slots of 300 at 0, 300 and 600. With no
// visible tab there is nothing to divide by, and the old places stay.
void BangHoiTabBar::respace() {
    int shown = 0;
    for (const auto& t : tabs_)
        shown += t->visible();
    if (shown == 0) return;
    const double slot = width_ / shown;
    int k = 0;
    for (const auto& t : tabs_)
        if (t->visible()) t->place(slot * k++, slot);
}

void BangHoiTabBar::activeTabIndex(int index, bool reload) {
    if (index < 0 || index >= tabCount()) return;
    // Set before any page is hidden, because a page's hide() may read it to learn which tab comes
    // next, as FindGuild_mc does. The others are hidden first, so a loading state they end is not
    // the one the new page starts.
    currentActiveIndex = index;
    for (int i = 0; i < tabCount(); ++i)
        if (i != index) tabs_[i]->deactive();
    tabs_[index]->active(reload);
}

void BangHoiTabBar::activeTabName(const std::string& name, bool reload) {
    // An unknown name gives -1, which activeTabIndex() ignores, leaving the current tab as it is.
    activeTabIndex(getTabIndex(name), reload);
}

int BangHoiTabBar::getTabIndex(const std::string& name) const {
    for (int i = 0; i < tabCount(); ++i)
        if (tabs_[i]->name() == name) return i;
    return -1;
}

// currentActiveIndex is left alone even when this was the active tab; the caller chooses what to
// activate instead.
void BangHoiTabBar::hideTab(const std::string& name) {
    const int i = getTabIndex(name);
    if (i < 0) return;
    tabs_[i]->deactive();
    tabs_[i]->setVisible(false);
    respace();
}

void BangHoiTabBar::showTab(const std::string& name) {
    const int i = getTabIndex(name);
    if (i < 0) return;
    tabs_[i]->setVisible(true);
    respace();
}

bool BangHoiTabBar::isTabShown(const std::string& name) const {
    const int i = getTabIndex(name);
    return i >= 0 && tabs_[i]->visible();
}

// Null both for an unknown name and for a tab without a page.
std::shared_ptr<BangHoiPage> BangHoiTabBar::getSubMenu(const std::string& name) const {
    const int i = getTabIndex(name);
    return i < 0 ? nullptr : tabs_[i]->page();
}

std::shared_ptr<BangHoiPage> BangHoiTabBar::getSubMenuByIndex(int index) const {
    return index < 0 || index >= tabCount() ? nullptr : tabs_[index]->page();
}

void BangHoiTabBar::changeHeaderTitle(const std::string& name, const std::string& title) {
    const int i = getTabIndex(name);
    if (i >= 0) tabs_[i]->changeTitle(title);
}

int PopupBangHoiHeader::addHeaderItem(const std::string& title,
                                      std::shared_ptr<BangHoiPage> container, int index,
                                      bool visible) {
    return addTab(std::make_shared<BangHoiTab>(title, std::move(container), "PopupHeaderItemBG",
                                               height_, true),
                  index, visible);
}

SubMenuHeader::SubMenuHeader(double width) : BangHoiTabBar(width, headerHeight) {
    setName("header");
    auto band = std::make_shared<runtime::Shape>();
    band->setName("band");
    band->graphics().beginFill(0x0A1628);
    band->graphics().drawRect(0, 0, width, headerHeight);
    band->graphics().endFill();
    // Added before any tab, so it stays beneath them; addTab() counts on the tabs being the last
    // children.
    addChild(band);
}

int SubMenuHeader::addHeaderItem(const std::string& title, std::shared_ptr<BangHoiPage> page) {
    return addTab(std::make_shared<BangHoiTab>(title, std::move(page), "SubMenuActiveIcon",
                                               headerHeight, false));
}

SubMenuBangHoi::SubMenuBangHoi(const std::string& name, double width, double height)
    : width_(width), height_(height) {
    setName(name);
    header_ = std::make_shared<SubMenuHeader>(width);
    addChild(header_);
    setVisible(false);
}

// The page becomes a child of this container, not of its tab, which merely shows and hides it.
void SubMenuBangHoi::addHeaderItem(const std::string& title, std::shared_ptr<BangHoiPage> page) {
    page->setY(SubMenuHeader::headerHeight);
    page->setVisible(false);
    addChild(page);
    header_->addHeaderItem(title, std::move(page));
}

void SubMenuBangHoi::show(bool reload) {
    setVisible(true);
    if (header_->currentActiveIndex < 0) header_->currentActiveIndex = 0;
    header_->activeTabIndex(header_->currentActiveIndex, reload);
}

// The page is hidden directly rather than through its tab, so the indicator and the index survive
// for the next show(). Before a first selection the index is -1 and there is no page to hide.
void SubMenuBangHoi::hide() {
    if (auto page = header_->getSubMenuByIndex(header_->currentActiveIndex)) page->hide();
    setVisible(false);
}

}  // namespace shell
