#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/chan/match/DanhChanPlay.h"
#include "host/api/GameServices.h"
#include "host/api/IGame.h"

namespace danhchan {

// The main object of the Chắn module: the table and its match, with the game contract the
// host drives it through. One per loaded module.
class DanhChan : public DanhChanPlay, public host::IGame {
  public:
    // Made by the host, with the services of the door.
    explicit DanhChan(const host::GameServices& services);
    ~DanhChan() override;

    // The instance once its start-up has begun; null before.
    static DanhChan* getInstance();

    void playMove(const nlohmann::json& content) override;
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void setGameConfig(const nlohmann::json& gameConfig) override;
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void userLeaveGame(double userId, int32_t position) override;
    void processGameDataForViewer(const nlohmann::json& content) override;
    void addUserSit(double userId) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;
    bool isPlaying(double userId) override;
    void setInterfaceBoard(bool) override {}
    void setCardStyle(bool) override;
    bool getInterfaceBoard() override;
    bool getCardStyle() override { return false; }
    void setLockBoard(bool isLocked) override;
    int32_t getTotalPlayer() override { return mainBoard.totalPlayer; }
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    void startUp() override;

  protected:
    void stageChanged(bool onStage) override;
};

}  // namespace danhchan
