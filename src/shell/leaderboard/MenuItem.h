#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
}

namespace shell {

class CompoLeaderBoard;

// One game of the leaderboard's per-game menu: its name in the item's clip, its id and its
// players.
class itemMenuGame : public runtime::Sprite {
  public:
    static constexpr double HEIGHT = 75;
    static constexpr uint32_t SELECTED_COLOR = 0xFFE400;

    itemMenuGame();
    void selected();
    void unselected();
    void setGamename(const std::string& name);
    std::string gamename() const;
    bool isSelected() const { return selected_; }

    std::string gameid;
    nlohmann::json data = nlohmann::json::array();
    const std::shared_ptr<runtime::MovieClip>& itemMenu() const { return itemMenu_; }

  private:
    void draw(int frame, uint32_t color);

    std::shared_ptr<runtime::MovieClip> itemMenu_;
    bool selected_ = false;
};

// The leaderboard's menu of games on the left of the players tab, over the panel's background:
// built once from the first players reply, it keeps its selection for the panel's life.
class MenuItem {
  public:
    // container: where the game items go, one under the other.
    MenuItem(CompoLeaderBoard& owner, std::shared_ptr<runtime::MovieClip> background,
             std::shared_ptr<runtime::Sprite> container);
    void init(const nlohmann::json& games);
    void show();
    void hide();

    const std::shared_ptr<itemMenuGame>& currentselected() const { return currentselected_; }
    const std::vector<std::shared_ptr<itemMenuGame>>& items() const { return items_; }

  private:
    void onItem(const std::shared_ptr<itemMenuGame>& item);

    CompoLeaderBoard& owner_;
    std::shared_ptr<runtime::MovieClip> bgLeaderBoard_;
    std::shared_ptr<runtime::Sprite> container_;
    std::vector<std::shared_ptr<itemMenuGame>> items_;
    std::shared_ptr<itemMenuGame> currentselected_;
};

}  // namespace shell
