// The guild popup's two levels of tabs: bars that spread their visible tabs, activate one at a
// time and pass the reload flag to what a tab drives, and containers that keep their sub-tab.
#include <gtest/gtest.h>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "shell/screens/guild/BangHoiTabs.h"

using shell::BangHoiPage;
using shell::BangHoiTab;
using shell::PopupBangHoiHeader;
using shell::SubMenuBangHoi;

namespace {

// A page that notes each show with its reload flag.
struct Page : BangHoiPage {
    explicit Page(const std::string& n) { setName(n); }
    void show(bool reload) override {
        BangHoiPage::show(reload);
        shows.push_back(reload);
    }
    std::vector<bool> shows;
};

struct Tabs : ::testing::Test {
    std::shared_ptr<runtime::Stage> stage = runtime::Stage::createHeadless(1280, 720);
    void tap(const std::shared_ptr<runtime::DisplayObject>& o) {
        const auto r = o->getBounds(nullptr);
        stage->pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerPress(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerRelease(r.x + r.width / 2, r.y + r.height / 2);
    }
};

}  // namespace

TEST_F(Tabs, ABarActivatesOneTabAtATimeAndSpreadsOnlyItsVisibleTabs) {
    auto bar = std::make_shared<PopupBangHoiHeader>(900, 70);
    stage->addChild(bar);
    std::vector<std::shared_ptr<Page>> pages;
    for (const char* n : {"a", "b", "c"}) {
        pages.push_back(std::make_shared<Page>(n));
        bar->addHeaderItem(std::string("Tab ") + n, pages.back());
    }
    EXPECT_EQ(bar->currentActiveIndex, -1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(bar->tab(i)->x(), 300.0 * i);
        EXPECT_FALSE(bar->tab(i)->isActive());
    }
    // A tap activates with reload; every other tab is put down and its page hidden.
    tap(bar->tab(1));
    EXPECT_EQ(bar->currentActiveIndex, 1);
    EXPECT_EQ(pages[1]->shows, std::vector<bool>{true});
    EXPECT_TRUE(pages[1]->visible());
    EXPECT_EQ(bar->tab(1)->titleField()->textColor(), BangHoiTab::ACTIVE_COLOR);
    tap(bar->tab(0));
    EXPECT_FALSE(pages[1]->visible());
    EXPECT_FALSE(bar->tab(1)->isActive());
    EXPECT_EQ(bar->tab(1)->titleField()->textColor(), BangHoiTab::NORMAL_COLOR);
    // The active tab again: nothing.
    tap(bar->tab(0));
    EXPECT_EQ(pages[0]->shows.size(), 1u);
    bar->activeTabName("c", false);
    EXPECT_EQ(pages[2]->shows, std::vector<bool>{false});

    // Hidden: put down first, out of the spacing, keeping its index; shown again, not active.
    bar->hideTab("c");
    EXPECT_FALSE(pages[2]->visible());
    EXPECT_FALSE(bar->tab(2)->isActive());
    EXPECT_FALSE(bar->tab(2)->visible());
    EXPECT_DOUBLE_EQ(bar->tab(1)->x(), 450);
    EXPECT_EQ(bar->getTabIndex("c"), 2);
    bar->showTab("c");
    EXPECT_DOUBLE_EQ(bar->tab(2)->x(), 600);
    EXPECT_FALSE(bar->tab(2)->isActive());
    // A tab added at an index, hidden: it shifts the later ones and takes no slot.
    auto extra = std::make_shared<Page>("x");
    EXPECT_EQ(bar->addHeaderItem("", extra, 1, false), 1);
    EXPECT_EQ(bar->getTabIndex("b"), 2);
    EXPECT_DOUBLE_EQ(bar->tab(2)->x(), 300);
    EXPECT_EQ(bar->getSubMenu("x"), extra);
    EXPECT_EQ(bar->getSubMenu("none"), nullptr);
    EXPECT_EQ(bar->getSubMenuByIndex(9), nullptr);
    bar->activeTabIndex(9);  // off the bar: nothing changes
    EXPECT_EQ(bar->currentActiveIndex, 3);
}

TEST_F(Tabs, AContainerShowsItsSelectedSubTabAndKeepsItAcrossHides) {
    auto box = std::make_shared<SubMenuBangHoi>("subMenuX", 1200, 500);
    stage->addChild(box);
    std::vector<std::shared_ptr<Page>> pages;
    for (const char* n : {"p0", "p1", "p2"}) {
        pages.push_back(std::make_shared<Page>(n));
        box->addHeaderItem(n, pages.back());
    }
    EXPECT_DOUBLE_EQ(box->pageHeight(), 500 - 66);
    EXPECT_DOUBLE_EQ(pages[0]->y(), 66);
    EXPECT_FALSE(box->visible());
    // First shown: sub-tab 0, with the flag given.
    box->show(false);
    EXPECT_EQ(pages[0]->shows, std::vector<bool>{false});
    EXPECT_TRUE(box->header().tab(0)->isActive());
    tap(box->header().tab(2));
    EXPECT_EQ(pages[2]->shows, std::vector<bool>{true});
    EXPECT_FALSE(pages[0]->visible());
    // Hidden: the page, then the container; the selection stays for the next show.
    box->hide();
    EXPECT_FALSE(pages[2]->visible());
    EXPECT_FALSE(box->visible());
    box->show(false);
    EXPECT_EQ(pages[2]->shows, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pages[2]->visible());
    EXPECT_EQ(pages[0]->shows.size(), 1u);
    box->changeHeaderTitle("p2", "Rồng Vàng");
    EXPECT_EQ(box->header().tab(2)->title(), "Rồng Vàng");
    EXPECT_EQ(box->getSubMenu("p1"), pages[1]);
}
