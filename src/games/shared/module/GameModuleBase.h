#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "games/shared/match/MatchSkeleton.h"
#include "games/shared/table/SeatTable.h"
#include "host/api/GameServices.h"
#include "host/api/IGame.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class DisplayObjectContainer;
class SimpleButton;
}  // namespace runtime

namespace games {

// What every game's main object is: the display object the host shows, holding the game's
// table as its child, and its side of the game contract, made with the door's services. The
// game is set up once, when it first reaches the stage or first hears from the host. Every
// operation a game has no use for has a body here that does nothing; a game overrides what
// it does. Where the table is a seat table, the seats follow the host's calls here.
class GameModuleBase : public kit::VTSprite, public host::IGame {
  public:
    explicit GameModuleBase(const host::GameServices& services);
    ~GameModuleBase() override;

    // The game set up (its table's pieces made and wired to the match); once.
    void initialise();
    bool initialised() const { return initialised_; }

    // The message read by the match, once the game is set up.
    void playMove(const nlohmann::json& content) override;
    // Whether the user plays the match now on the board.
    bool isPlaying(double userId) override;
    int32_t getTotalPlayer() override;

    // The table's child of that name.
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;

    // --- the seats of a seat table ---
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void addUserSit(double userId) override;
    void userLeaveGame(double userId, int32_t position) override;
    void setLockBoard(bool isLocked) override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;

    // --- what a game may have no use for ---
    void setGameConfig(const nlohmann::json&) override {}
    void setDisplayDealerButton(double) override {}
    void setInterfaceBoard(bool) override {}
    void setCardStyle(bool) override {}
    bool getInterfaceBoard() override { return false; }
    bool getCardStyle() override { return false; }
    void hideStartButton() override {}
    void handleUnknownObject(const std::string&, const nlohmann::json&) override {}

  protected:
    // What initialise does, the once it runs.
    virtual void setUp() {}
    void stageChanged(bool onStage) override;

    // The match that reads the game's messages (from when it is made).
    void playWith(MatchPlay& match) { match_ = &match; }
    // The game's table: the main object's child, where its named children are found.
    template <class Table>
    void showTable(std::shared_ptr<Table> table) {
        if constexpr (std::is_base_of_v<SeatTable, Table>) seats_ = table.get();
        showTableView(std::move(table));
    }
    // "isolo": the board left to one player; the table emptied and its seats laid out again.
    void relaySolo();
    // Whether the own user has that id.
    bool isMe(double userId) const;
    // Whether a user the match counts on the board is playing a match now.
    bool playingNow(bool onTheBoard) const;
    // The start button shown to the own user only, while no match runs; whether it is shown.
    bool offerStartButton(runtime::SimpleButton& button, double userId);

    host::GameServices services_;
    // False once the main object is gone: what its table still reports then goes nowhere.
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    void showTableView(std::shared_ptr<runtime::DisplayObjectContainer> table);

    bool initialised_ = false;
    runtime::DisplayObjectContainer* tableView_ = nullptr;
    SeatTable* seats_ = nullptr;
    MatchPlay* match_ = nullptr;
};

}  // namespace games
