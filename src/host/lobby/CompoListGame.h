#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/lobby/ItemGame.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace kit {
class IOSScrollArea;
}

namespace host {

class LobbyScreen;

// The lobby's column of the other games. A tap on an open game's icon leaves this game for
// that one; the arrow hides and shows the column, and the board list widens and narrows with
// it.
class CompoListGame : public kit::VTSprite {
  public:
    static constexpr double WIDTH = 260;
    static constexpr double DEFAULT_HEIGHT = 610;

    CompoListGame(ItemGame::EnterGame enterGame, LobbyScreen* lobby,
                  double height = DEFAULT_HEIGHT);
    ~CompoListGame() override;

    // One icon per entry, in the order given, then listed without the present game's.
    void Load(const std::vector<ItemGame::Entry>& data);
    void arrangeItemGame(int gameId);
    void onExtendClick();
    void active();
    void deactive();

    bool isHide = false;
    std::vector<std::shared_ptr<ItemGame>> listItem;
    std::shared_ptr<runtime::MovieClip> extendListGame_mc;
    const std::shared_ptr<runtime::Sprite>& iconContainer() const { return container_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }
    // The game ids listed, top to bottom.
    std::vector<int> shownGames() const;

  private:
    ItemGame::EnterGame enterGame_;
    LobbyScreen* lobby_;
    double height_;
    std::shared_ptr<runtime::Sprite> panel_;
    std::shared_ptr<runtime::Sprite> container_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
};

}  // namespace host
