#pragma once

#include <cstdint>
#include <functional>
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
class DisplayObject;
class DisplayObjectContainer;
class SimpleButton;
}  // namespace runtime

namespace games {

// What every game's main object is: the display object the host shows, holding the game's
// table as its child, and its side of the game contract, made with the door's services. The
// game is set up once, when it first reaches the stage or first hears from the host. The
// host's calls the match answers are handed to the game's match here; where the table is a
// seat table, its seats follow the host's seat calls here (unless the match places the
// players itself); every other operation has a body that does nothing. A game overrides only
// what it does otherwise.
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

    // --- to the match (the first three once the game is set up) ---
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void processGameDataForViewer(const nlohmann::json& content) override;
    // "recodt" to the match, "isolo" relaid; other keys are the game's.
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;

    // The table's child of that name.
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;

    // --- the seats of a seat table, or the match's where it places the players ---
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void addUserSit(double userId) override;
    void userLeaveGame(double userId, int32_t position) override;
    void setLockBoard(bool isLocked) override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;

    // --- the board type, where the game keeps it among the display preferences ---
    void setInterfaceBoard(bool modern) override;
    bool getInterfaceBoard() override;

    // --- what a game may have no use for ---
    void setGameConfig(const nlohmann::json&) override {}
    void setCardStyle(bool) override {}
    bool getCardStyle() override { return false; }
    // The start button the game names hidden.
    void hideStartButton() override;

  protected:
    // What initialise does, the once it runs.
    virtual void setUp() {}
    void stageChanged(bool onStage) override;

    // Who places the players on the host's seat calls (a re-layout, one more seated, one gone):
    // the seat table, where the table is one, or the match.
    enum class Seating { table, match };
    // The match that reads the game's messages and answers the host's calls it is for (from
    // when it is made).
    void playWith(MatchPlay& match, Seating seating = Seating::table) {
        match_ = &match;
        seating_ = seating;
    }
    // The table's start button (made when first asked for), for hideStartButton.
    void startButtonIs(std::function<runtime::DisplayObject*()> button) {
        startButton_ = std::move(button);
    }
    // The board type kept in that store of the display preferences ("BoardType", modern unless
    // kept otherwise); a seat table is laid out by it.
    void keepBoardTypeIn(const char* store) { boardTypeStore_ = store; }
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
    Seating seating_ = Seating::table;
    const char* boardTypeStore_ = nullptr;
    std::function<runtime::DisplayObject*()> startButton_;
};

}  // namespace games
