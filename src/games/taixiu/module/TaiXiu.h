#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/taixiu/match/GUIProcess.h"
#include "games/taixiu/view/TaiXiuTable.h"
#include "games/shared/module/GameModuleBase.h"
#include "runtime/core/NamedOperations.h"

namespace taixiu {

// The main object of the dice game (game 45): the game contract the host drives it by, over
// the table it shows (its child) and the match controller that drives the table. It has no
// seats: users bet on the board's cells; on a board that is not a system board the owner banks.
class TaiXiu : public games::GameModuleBase, public runtime::NamedOperations {
  public:
    // What the game is made with besides the host's services.
    struct Options {
        // The table's draws; from the device's random source when empty.
        TaiXiuRules::RandomFraction random;
        // The sound layer; the runtime's when empty.
        SoundHandler::Backend sounds;
        // The folder of the module's file (the song lies below it).
        std::string moduleDir = "modules";
    };

    // Made by the host, with the services of the door.
    explicit TaiXiu(const host::GameServices& services);
    TaiXiu(const host::GameServices& services, Options options);
    ~TaiXiu() override;

    void playMove(const nlohmann::json& content) override;
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void userLeaveGame(double userId, int32_t position) override;
    void processGameDataForViewer(const nlohmann::json& content) override;
    void addUserSit(double userId) override;
    void clearUI() override;
    bool isPlaying(double userId) override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    // The dice board reads none of these keys: it has no seats to lay out again.
    void handleUnknownObject(const std::string&, const nlohmann::json&) override {}

    // A chat line of the board, into its short chat box (the host offers it by name).
    void updateChatInGame(const std::string& nick, const std::string& text, double userId,
                          const std::string& serverTime);
    // The empty layout hook of an owner change.
    void changeOwnerLayout() {}

    // The table, and the match controller (null until the game first reaches the stage).
    std::shared_ptr<TaiXiuTable> table;
    std::unique_ptr<GUIProcess> guiProcess;

  private:
    void setUp() override;
};

}  // namespace taixiu
