#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

class MarketItem;

// The item shop of the player menu: five category tabs with a pointer at the chosen one, and
// a grid of item tiles. The host asks the server for a category's items and hands them in as
// text; a tapped tile goes back to the host, which checks the gold and asks before buying.
class MarketMC : public kit::VTSprite {
  public:
    struct Tab {
        const char* button;
        int categoryId;
        double arrowY;
    };
    static constexpr std::array<Tab, 5> TABS{{{"btnGame", 5, 39},
                                              {"btnFood", 1, 135},
                                              {"btnWater", 2, 232},
                                              {"btnCigaret", 3, 328},
                                              {"btnWaiter", 4, 423}}};
    static constexpr int COLUMNS = 5;
    static constexpr double TILE_X0 = 15, TILE_STEP_X = 122, TILE_STEP_Y = 135;
    static constexpr double PICTURE_BOX = 70;

    MarketMC();
    ~MarketMC() override;

    std::shared_ptr<runtime::MovieClip> tabLeft;
    std::function<void(int categoryId)> MenuHandler;
    std::function<void(MarketItem& tile)> MarketItemHandle;
    // Put in front of every item's picture file.
    std::string AssetsIconPath;

    // Items joined by ";", fields by "|": id, name, picture file, price, phase count, time of
    // each phase, sub-movie flag, direction, hours of use left. An empty text changes nothing.
    void applyDataSource(const std::string& text);

    int currentTab() const { return currentTab_; }
    runtime::Sprite& grid() const { return *grid_; }
    const std::vector<std::shared_ptr<MarketItem>>& tiles() const { return tiles_; }

  private:
    void onTab(size_t index);
    void loadPicture(const std::shared_ptr<MarketItem>& tile, const std::string& file);

    int currentTab_ = 0;
    std::shared_ptr<runtime::Sprite> grid_;
    std::vector<std::shared_ptr<MarketItem>> tiles_;
};

}  // namespace host
