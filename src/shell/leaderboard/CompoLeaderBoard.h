#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "kit/popups/CompoWithLoading.h"

namespace runtime {
class MovieClip;
}
namespace kit {
class IOSScrollArea;
}

namespace shell {

class IPanelHost;
class ItemLoaderBoard;
class MenuItem;

// The menu's leaderboards: top guilds, top players of each game (with a menu of games on the
// left) and the richest players. Each tab is fetched once, with success, and then served from
// memory for the whole run, across sign-outs too. Laid out on a 1280-wide design grid as tall
// as the screen over the panel's scale; the menu's title and close button lie over its top band.
class CompoLeaderBoard : public kit::CompoWithLoading {
  public:
    static constexpr int TAB_BANGHOI = 1;
    static constexpr int TAB_USER = 2;
    static constexpr int TAB_DAIGIA = 3;
    static constexpr const char* TOP_COUNT = "20";
    static constexpr double TITLE_BAND = 117;
    static constexpr double TAB_STRIP = 67;
    static constexpr double LIST_TOP = 184;
    static constexpr double LIST_WIDTH = 1275;
    static constexpr double LIST_HEIGHT = 530;
    static constexpr double ROWS_X = 50;
    // Rows made when the panel is laid out.
    static constexpr size_t FIRST_ROWS = 6;
    static constexpr int TIME_OUT_MS = 15000;

    explicit CompoLeaderBoard(IPanelHost& shell);
    ~CompoLeaderBoard() override;

    // Shown, on the richest tab (as a tap on it; nothing more when it is already selected).
    void show();
    void hide() { setVisible(false); }
    // Fills the rows of a tab (TAB_BANGHOI, TAB_USER, any other: richest) from memory.
    void loadItem(int tab);
    // A tap on a tab: TAB_BANGHOI, TAB_USER or TAB_DAIGIA.
    void selectTab(int tab);

    // As the menu places its panels: that scale on both axes, over the whole screen.
    void centreOn(double scale, double screenWidth, double screenHeight);
    std::function<void()> playSoundClick;
    // Kept for the menu's panels; the menu's own close button closes this one.
    std::function<void()> onClose;
    bool isIOS = false;

    int selectedTab() const { return selected_; }
    bool tabsEnabled() const { return tabsEnabled_; }
    const std::optional<nlohmann::json>& data(int tab) const;
    const std::shared_ptr<runtime::MovieClip>& tab(int tab) const { return tabs_[index(tab)]; }
    const std::shared_ptr<runtime::MovieClip>& arrow() const { return arrow_; }
    const std::vector<std::shared_ptr<ItemLoaderBoard>>& rows() const { return rows_; }
    size_t shownRows() const;
    const std::shared_ptr<runtime::Sprite>& rowList() const { return rowList_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }
    MenuItem& menu() { return *menu_; }
    const std::shared_ptr<runtime::Sprite>& menuContainer() const { return menuContainer_; }
    double height() const { return height_; }

  private:
    static size_t index(int tab) { return tab == TAB_BANGHOI ? 0 : tab == TAB_USER ? 1 : 2; }
    void layOut();
    void fetch(int tab);
    void onReply(uint64_t serial, int tab, const nlohmann::json& reply);
    // A fetch that failed or timed out: the strip takes taps again, no rows stand.
    void onFetchFailed();
    void fillRows(const nlohmann::json& list, int tab, bool wide);
    std::shared_ptr<ItemLoaderBoard> row(size_t i);
    void onRowTap(int id);

    IPanelHost& shell_;
    double height_ = 720;
    int selected_ = 0;
    bool tabsEnabled_ = true;
    uint64_t serial_ = 0;
    std::optional<nlohmann::json> data_[3];
    std::shared_ptr<runtime::MovieClip> bgLeaderBoard_;
    std::shared_ptr<runtime::Sprite> menuContainer_;
    std::unique_ptr<MenuItem> menu_;
    std::shared_ptr<runtime::MovieClip> tabs_[3];
    std::shared_ptr<runtime::MovieClip> arrow_;
    std::shared_ptr<runtime::Sprite> rowList_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    std::vector<std::shared_ptr<ItemLoaderBoard>> rows_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
