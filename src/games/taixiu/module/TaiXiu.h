#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/taixiu/match/GUIProcess.h"
#include "games/taixiu/view/TaiXiuTable.h"
#include "host/api/GameServices.h"
#include "host/api/IGame.h"
#include "runtime/core/NamedOperations.h"

namespace taixiu {

// The main object of the dice game (game 45): the table with its match controller, and the
// game contract the host drives it by. It has no seats: users bet on the board's cells; on a
// board that is not a system board the owner banks.
class TaiXiu : public TaiXiuTable, public host::IGame, public runtime::NamedOperations {
  public:
    // Made by the host, with the services of the door.
    explicit TaiXiu(const host::GameServices& services);
    ~TaiXiu() override;

    // Null until the object first reaches the stage.
    static TaiXiu* getInstance();

    void playMove(const nlohmann::json& content) override;
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void setGameConfig(const nlohmann::json&) override {}
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void userLeaveGame(double userId, int32_t position) override;
    void processGameDataForViewer(const nlohmann::json& content) override;
    void addUserSit(double userId) override;
    void clearUI() override;
    void setDisplayDealerButton(double) override {}
    bool isPlaying(double userId) override;
    void setInterfaceBoard(bool) override {}
    void setCardStyle(bool) override {}
    bool getInterfaceBoard() override { return false; }
    bool getCardStyle() override { return false; }
    void setLockBoard(bool) override {}
    int32_t getTotalPlayer() override { return 0; }
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double) override {}
    void hideStartButton() override {}
    void handleUnknownObject(const std::string&, const nlohmann::json&) override {}

    // A chat line of the board, into its short chat box (the host offers it by name).
    void updateChatInGame(const std::string& nick, const std::string& text, double userId,
                          const std::string& serverTime);
    // The empty layout hook of an owner change.
    void changeOwnerLayout() {}

    std::unique_ptr<GUIProcess> guiProcess;

  protected:
    void tableBuilt() override;

  private:
    void stageChanged(bool onStage) override;
    void build();
};

}  // namespace taixiu
