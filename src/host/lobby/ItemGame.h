#pragma once

#include <functional>
#include <memory>

#include "kit/disposable/VTSprite.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"
#include "runtime/net/WireValue.h"

namespace runtime {
class BitmapData;
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

class LobbyScreen;

// One game's icon in the lobby's game switcher. A tap on an open game leaves this game for it (a
// press whose pointer moves is the column's drag, no tap); a closed game is grey and takes no
// tap; a game whose module is not there says so on its icon and, tapped, is left to the shell,
// which says so at once while the lobby stays.
class ItemGame : public kit::VTSprite {
  public:
    struct Entry {
        int gameId = 0;
        std::shared_ptr<runtime::BitmapData> imagePath;
        bool isOpen = true;
        bool available = true;
    };
    using EnterGame = std::function<void(int gameId)>;

    explicit ItemGame(LobbyScreen* lobby);
    ~ItemGame() override;

    // filter: the closed game's grey look.
    void ParseData(const Entry& content, bool filter, EnterGame enterGame);
    void resetOriPos();

    int gameId = 0;
    double oriX = runtime::wire::NaN;
    double oriY = runtime::wire::NaN;
    int timeMove = 0;
    bool isOpen() const { return isOpen_; }
    bool available() const { return available_; }

  private:
    void onPress();
    void restore();
    void onTap();
    // The pointer left the place of the press by more than a tap's jitter.
    bool dragged() const;

    LobbyScreen* lobby_;
    EnterGame enterGame_;
    bool isOpen_ = true;
    bool available_ = true;
    std::shared_ptr<runtime::MovieClip> background_;
    std::shared_ptr<runtime::Sprite> icon_;
    runtime::ListenerGroup pressListeners_;
    runtime::Point pressedAt_;
};

}  // namespace host
