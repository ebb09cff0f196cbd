#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/disposable/VTSprite.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace runtime {
class MovieClip;
class Sprite;
class TextField;
}  // namespace runtime

namespace host {

class CompoBottomBarInGame;
class CompoBottomControlBar;
class CompoListGame;
class GameLoader;
class HeaderLobbyInfo;
class ListBoardNew;
class ThongTinScreen;

// The lobby of the current game: the header with the back button and the room groups, the
// board list, the column of the other games and the player's bars.
class LobbyScreen : public kit::VTSprite {
  public:
    static constexpr const char* INSTANCE_ERROR = "Cannot instance more than once";

    // Builds the whole lobby for the host's surface. Throws std::logic_error(INSTANCE_ERROR)
    // while another one exists.
    explicit LobbyScreen(GameLoader& gameLoader);
    ~LobbyScreen() override;

    GameLoader& gameLoader;
    std::shared_ptr<ListBoardNew> listBoard;
    std::shared_ptr<CompoListGame> compoListGame;
    std::shared_ptr<CompoBottomControlBar> compoBottomControlBar;
    std::shared_ptr<runtime::Sprite> header_mc;
    std::shared_ptr<runtime::MovieClip> back_btn;
    std::shared_ptr<HeaderLobbyInfo> headerLobbyInfo;
    // The room-group rows of the last "lgi".
    nlohmann::json listGroupRoom = nlohmann::json::array();

    std::shared_ptr<CompoBottomBarInGame> compoBottomBarInGame();
    const std::shared_ptr<ThongTinScreen>& thongTinScreen() const { return thongTinScreen_; }
    std::string title() const;

    // Leaves the host for the shell's menu (or, during a game switch, only closes the socket).
    void onBack(const std::string& message = "");
    void loadDataForCompoListBoard();
    void updateBoardData(const std::string& roomId);
    void addRoomToCompoListBoard(const sorv::RoomPtr& room);
    void removeBoard(const std::string& boardId);
    void updateBetCoin(const std::string& boardId, double betCoin);
    void updateRule(const std::string& boardId, const std::string& rules);
    void updateLockBoard(const std::string& boardId, bool isLocked);
    void updatePasswordBoardStatus(const std::string& roomId, bool status);
    void updateCompMenuListRoom(const sorv::RoomPtr& room);
    void updateHeaderLobbyInfoListRoom(const sorv::RoomPtr& room);
    void updateListGame();
    // The game switcher's icons from the shell's game tiles, as the shell has them now.
    void loadListGame();
    void loadHeaderListRoom();
    void expandListBoard();
    void collapseListBoard();
    void activeFocusListGame(bool isActive);
    void updateAvatar(const std::string& url);
    void loadDataThongTinScreen();
    void destroy();
    void updateCompoPUB(const sorv::RoomPtr&) {}
    void updateBoardStatus(const std::string&, const std::string&) {}
    void appendUser(const sorv::UserPtr&) {}
    void removeUser(const sorv::UserPtr&) {}

  private:
    void buildHeader();
    // Just beneath the header in the drawing order.
    void placeBelowHeader(runtime::DisplayObject& child);

    std::shared_ptr<CompoBottomBarInGame> bottomBar_;
    std::shared_ptr<ThongTinScreen> thongTinScreen_;
    std::shared_ptr<runtime::TextField> title_;

    static inline LobbyScreen* instance_ = nullptr;
};

}  // namespace host
