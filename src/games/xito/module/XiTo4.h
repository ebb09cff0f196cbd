#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/xito/view/XiToLuatHost.h"
#include "games/xito/view/XiToTable.h"
#include "host/api/GameServices.h"
#include "host/api/IGame.h"

namespace xito {

class CompoLuatXiTo;
class GUIProcess;

// The main object of the Xì tố module (game 42): the table, its match controller and the game
// contract; the top-up of the table stack, the deal button, the turn's time-out and the
// jackpot win on the local seat.
class XiTo4 : public XiToTable, public host::IGame, private XiToLuatHost {
  public:
    static constexpr int EVENT_ID = 42;

    // Made by the host, with the services of the door.
    explicit XiTo4(const host::GameServices& services);
    ~XiTo4() override;
    // None before initialisation.
    static XiTo4* getInstance();

    // Once, on the stage.
    void initialise();
    bool initialised() const { return guiProcess_ != nullptr; }
    GUIProcess* guiProcess() const { return guiProcess_.get(); }

    // --- the game contract ---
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
    bool getInterfaceBoard() override { return true; }
    bool getCardStyle() override;
    void setLockBoard(bool isLocked) override;
    int32_t getTotalPlayer() override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    // --- for the match ---
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    const std::shared_ptr<CompoLuatXiTo>& compoLuat() const { return compoLuat_; }
    void ShowCompoTransferMoney();
    static bool isIpad() { return isTabletLayout(); }

  protected:
    int localPlayerNo() const override;
    void setLocalPlayerNo(int playerNo) override;
    BoxCardsOwner* cardOwner() const override;
    void setCardOwner(std::unique_ptr<BoxCardsOwner> own) override;
    std::unique_ptr<BoxCardsOwner> takeCardOwner() override;
    std::optional<double> matchCoin(double userId) const override;
    int matchPlayerNo(double userId, bool availableOnly) const override;
    void onTransferMoney(const nlohmann::json& data) override;
    void openTopUpFlow() override;
    void latTayClicked() override;
    bool sendMove(int button, double amount) override;
    double potTotal(int pot) const override;
    void offerTopUp() override { ShowCompoTransferMoney(); }
    void dealerChanged(double userId) override { setDisplayDealerButton(userId); }
    int currentPot() const override;
    void stageChanged(bool onStage) override;
    void firstRaiseMarkerAgain() override;
    void localPlayerLeft() override { panelOut(); }

  private:
    bool isLobbyScreen() const override;
    bool isVipRoom() const override;
    bool isDefaultMaxStackBoard() const override;
    std::optional<int> joinedRoomTotalPlayer() const override;
    // The top-up event: opens the dialog unless the player cannot top up.
    void onCastMoney(const nlohmann::json& data);
    void onTimeOver(const nlohmann::json& data);
    void onDealClick();

    std::unique_ptr<GUIProcess> guiProcess_;
    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::shared_ptr<CompoLuatXiTo> compoLuat_;
    runtime::ListenerGroup hostListeners_;
    runtime::ListenerHandle dealClick_;
};

}  // namespace xito
