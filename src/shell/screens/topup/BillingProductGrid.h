#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace kit {
class IPhonePageScroller;
}

namespace runtime {
class DisplayObjectContainer;
}

namespace shell {

// The store's product grid of the top-up panel ("ProductList" at (10, 68)): pages of six
// tiles, two lines of three, swiped sideways; a tap on a tile buys its product (a swipe that
// starts on one does not).
class BillingProductGrid {
  public:
    static constexpr double TILE_WIDTH = 358;
    static constexpr double TILE_HEIGHT = 253;
    static constexpr int PER_PAGE = 6;

    // buy: the purchase of a product id; imagePath: what picture paths are relative to.
    BillingProductGrid(std::function<void(const std::string&)> buy, std::string imagePath);
    ~BillingProductGrid();

    // The container found or made on the panel and emptied.
    void open(runtime::DisplayObjectContainer& panel);
    // Stops the paging and takes the container off the panel.
    void close();
    // pageWidth, pageHeight: the page area. Builds nothing once the container left the panel.
    void build(const nlohmann::json& list, double pageWidth, double pageHeight);
    // Drives the paging (the milliseconds since the previous frame).
    void process(double frameMs);

    bool isOpen() const;
    const std::shared_ptr<runtime::Sprite>& container() const { return container_; }
    // The tiles in product order.
    const std::vector<std::shared_ptr<runtime::Sprite>>& tiles() const { return tiles_; }
    const std::unique_ptr<kit::IPhonePageScroller>& scroller() const { return scroller_; }
    std::string imagePath;

  private:
    std::function<void(const std::string&)> buy_;
    std::shared_ptr<runtime::Sprite> container_;
    std::vector<std::shared_ptr<runtime::Sprite>> tiles_;
    std::unique_ptr<kit::IPhonePageScroller> scroller_;
};

}  // namespace shell
