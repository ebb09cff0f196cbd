#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/manager/VTSprite.h"

namespace runtime {
class BitmapData;
class PushButton;
}  // namespace runtime

namespace host {

class LobbyScreen;

// The lobby's column of the other games: a tap on a tile leaves this game for that one.
class CompoListGame : public kit::VTSprite {
  public:
    static constexpr double OPEN_WIDTH = 195;
    static constexpr double CLOSED_WIDTH = 65;

    struct Tile {
        int gameId = 0;
        std::shared_ptr<runtime::BitmapData> picture;  // nullptr: the game's name is drawn
        bool isOpen = true;
    };

    CompoListGame(std::function<void(int gameId)> action, LobbyScreen* lobby, double height);
    ~CompoListGame() override;

    void Load(std::vector<Tile> tiles);
    // Lays the tiles out again without that game's tile.
    void arrangeItemGame(int gameId);
    void active() { isActive_ = true; }
    void deactive() { isActive_ = false; }
    bool isActive() const { return isActive_; }
    // Opens or collapses the column.
    void onExtendClick();
    bool isOpen() const { return isOpen_; }
    // The tiles shown now, in order.
    std::vector<int> shownGames() const;
    // A tap on the tile of that game (what a press and release on it does).
    void onTileClick(int gameId);

  private:
    void layout();

    std::function<void(int)> action_;
    LobbyScreen* lobby_;
    double height_;
    std::vector<Tile> tiles_;
    int currentGame_ = 0;
    bool isActive_ = true;
    bool isOpen_ = true;
    std::shared_ptr<runtime::PushButton> extend_;
    std::shared_ptr<runtime::Sprite> column_;
};

}  // namespace host
