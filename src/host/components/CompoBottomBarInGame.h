#pragma once

#include <memory>

#include "kit/manager/VTSprite.h"

namespace runtime {
class PushButton;
}

namespace host {

class GameLoader;

// The bottom bar of the lobby (true) and of the game screen (false): chat, sound, top-up, and
// the lobby's contact or the table's settings button.
class CompoBottomBarInGame : public kit::VTSprite {
  public:
    static constexpr const char* CHAT = "CHAT";
    static constexpr double HEIGHT = 70;

    explicit CompoBottomBarInGame(bool isLobby);
    ~CompoBottomBarInGame() override;

    GameLoader* gameLoader = nullptr;
    // Back to its collapsed state: the expand button alone.
    void reset();
    bool isOpen() const { return open_; }
    void toggle();
    void ShowNapGoldButton(bool show);
    bool napGoldShown() const { return showNapGold_; }
    bool isLobbyForm() const { return isLobby_; }

  private:
    void add(const std::shared_ptr<runtime::PushButton>& button, double& x);

    bool isLobby_;
    bool open_ = false;
    bool showNapGold_ = false;
    std::shared_ptr<runtime::Sprite> row_;
    std::shared_ptr<runtime::PushButton> napGold_;
};

}  // namespace host
