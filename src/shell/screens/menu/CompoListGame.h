#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"
#include "shell/assets/GameIconTexture.h"

namespace kit {
class IPhonePageScroller;
}

namespace shell {

class ItemGame;

// The main menu's game tiles: pages of six (two rows of three) swiped sideways with the kit's
// page scroller; a tile's quick tap calls the tap action with its game id.
class CompoListGame : public runtime::Sprite {
  public:
    static constexpr int PER_PAGE = 6;
    static constexpr double PAGE_WIDTH = 1100;
    static constexpr double VIEW_HEIGHT = 510;

    explicit CompoListGame(std::function<void(int)> onTap);
    ~CompoListGame() override;

    // Builds the pages; needs the grid on the stage (the scroller follows the stage's pointer).
    void Load(const std::vector<GameIconTexture>& list);

    const std::vector<std::shared_ptr<runtime::Sprite>>& pages() const { return pages_; }
    const std::vector<std::shared_ptr<ItemGame>>& tiles() const { return tiles_; }
    const std::unique_ptr<kit::IPhonePageScroller>& scroller() const { return scroller_; }

  private:
    void followFrames();

    std::function<void(int)> onTap_;
    std::shared_ptr<runtime::Sprite> content_;
    std::vector<std::shared_ptr<runtime::Sprite>> pages_;
    std::vector<std::shared_ptr<ItemGame>> tiles_;
    std::unique_ptr<kit::IPhonePageScroller> scroller_;
    runtime::ListenerHandle frames_;
    double lastFrame_ = -1;
};

}  // namespace shell
