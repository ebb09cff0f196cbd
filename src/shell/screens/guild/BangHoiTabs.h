#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

// What every page and container of the guild popup offers its tab: show (with reload, it
// fetches its data again; without, it shows what it holds), hide, and the guild it is to show
// (-1: the player's own) for the pages that can show another guild. Named: a tab takes the
// name of what it drives.
class BangHoiPage : public runtime::Sprite {
  public:
    virtual void show(bool /*reload*/ = true) { setVisible(true); }
    virtual void hide() { setVisible(false); }
    virtual void setAssID(int /*assid*/) {}
};

// One tab of a bar: its title and the page it drives. Active exactly while its indicator (the
// top tab's background, the sub-tab's marker) shows; the title is yellow then, white otherwise.
class BangHoiTab : public runtime::Sprite {
  public:
    static constexpr uint32_t ACTIVE_COLOR = 0xFFF601;
    static constexpr uint32_t NORMAL_COLOR = 0xFFFFFF;

    BangHoiTab(const std::string& title, std::shared_ptr<BangHoiPage> page,
               const std::string& indicatorClip, double height, bool fillSlot);

    void active(bool reload = true);
    void deactive();
    bool isActive() const;
    void changeTitle(const std::string& title);
    std::string title() const;
    // Its slot in the bar.
    void place(double x, double width);

    const std::shared_ptr<BangHoiPage>& page() const { return page_; }
    const std::shared_ptr<runtime::TextField>& titleField() const { return title_; }
    const std::shared_ptr<runtime::MovieClip>& indicator() const { return indicator_; }

  protected:
    std::shared_ptr<BangHoiPage> page_;
    std::shared_ptr<runtime::TextField> title_;
    std::shared_ptr<runtime::MovieClip> indicator_;
    double height_;
    // The indicator fills the slot (a background) or stands centred under the title (a marker).
    bool fillSlot_;
};

// A row of tabs spread evenly over a width, one equal slot a visible tab; a hidden tab keeps
// its index and takes no slot. A tap on a tab that is not active activates it with reload.
class BangHoiTabBar : public runtime::Sprite {
  public:
    BangHoiTabBar(double width, double height);

    // The index of the tab added.
    int addTab(std::shared_ptr<BangHoiTab> tab, int index = -1, bool visible = true);
    // Every other tab deactivated, then that one activated (nothing for an index off the bar).
    void activeTabIndex(int index, bool reload = true);
    void activeTabName(const std::string& name, bool reload = true);
    int getTabIndex(const std::string& name) const;
    bool containsTab(const std::string& name) const { return getTabIndex(name) >= 0; }
    // Deactivated, then out of view and out of the spacing.
    void hideTab(const std::string& name);
    // Back in view and in the spacing, not activated.
    void showTab(const std::string& name);
    bool isTabShown(const std::string& name) const;
    std::shared_ptr<BangHoiPage> getSubMenu(const std::string& name) const;
    std::shared_ptr<BangHoiPage> getSubMenuByIndex(int index) const;
    const std::shared_ptr<BangHoiTab>& tab(int index) const { return tabs_.at(index); }
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    void changeHeaderTitle(const std::string& name, const std::string& title);

    int currentActiveIndex = -1;
    // Runs at a tap on a tab that is not active (the click sound).
    std::function<void()> onTap;

  protected:
    void respace();
    double width_, height_;
    std::vector<std::shared_ptr<BangHoiTab>> tabs_;
};

// The popup's top tab bar: its tabs show their background picture while active.
class PopupBangHoiHeader : public BangHoiTabBar {
  public:
    PopupBangHoiHeader(double width, double height) : BangHoiTabBar(width, height) {
        setName("popupBangHoiHeader");
    }
    int addHeaderItem(const std::string& title, std::shared_ptr<BangHoiPage> container,
                      int index = -1, bool visible = true);
};

// The bar of sub-tabs over a container's pages: a dark band; its tabs show a marker under the
// title while active.
class SubMenuHeader : public BangHoiTabBar {
  public:
    static constexpr double headerHeight = 66;
    explicit SubMenuHeader(double width);
    int addHeaderItem(const std::string& title, std::shared_ptr<BangHoiPage> page);
};

// The container of one top tab: its sub-tab bar and its pages below it. It keeps its sub-tab
// selection across hides.
class SubMenuBangHoi : public BangHoiPage {
  public:
    SubMenuBangHoi(const std::string& name, double width, double height);

    // The page goes below the bar, hidden, under its own name.
    void addHeaderItem(const std::string& title, std::shared_ptr<BangHoiPage> page);
    bool containsTab(const std::string& name) const { return header_->containsTab(name); }
    std::shared_ptr<BangHoiPage> getSubMenu(const std::string& name) const {
        return header_->getSubMenu(name);
    }
    void changeHeaderTitle(const std::string& name, const std::string& title) {
        header_->changeHeaderTitle(name, title);
    }
    // Visible, with its selected sub-tab (the first when none was selected) activated.
    void show(bool reload = true) override;
    // The selected sub-tab's page hidden, then the container.
    void hide() override;

    SubMenuHeader& header() { return *header_; }
    double pageWidth() const { return width_; }
    double pageHeight() const { return height_ - SubMenuHeader::headerHeight; }

  private:
    double width_, height_;
    std::shared_ptr<SubMenuHeader> header_;
};

}  // namespace shell
