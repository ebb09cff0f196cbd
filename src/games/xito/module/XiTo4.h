#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/xito/view/XiToLuatHost.h"
#include "games/shared/module/GameModuleBase.h"
#include "runtime/core/EventDispatcher.h"

namespace xito {

class BoxCardsOwner;
class CompoLuatXiTo;
class GUIProcess;
class XiToTable;

// The main object of the Xì tố module (game 42): it shows the table (its child), runs the match
// controller on it (its member) and keeps the game contract; the top-up of the table stack,
// the deal button, the turn's time-out and the jackpot win on the local seat.
class XiTo4 : public games::GameModuleBase {
  public:
    static constexpr int EVENT_ID = 42;

    // Made by the host, with the services of the door.
    explicit XiTo4(const host::GameServices& services);
    ~XiTo4() override;

    XiToTable& table() const { return *table_; }
    GUIProcess* guiProcess() const { return guiProcess_.get(); }

    // --- the game contract ---
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void setGameConfig(const nlohmann::json& gameConfig) override;
    void userLeaveGame(double userId, int32_t position) override;
    void addUserSit(double userId) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;
    void setCardStyle(bool) override;
    bool getInterfaceBoard() override { return true; }
    bool getCardStyle() override;
    void setLockBoard(bool isLocked) override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    // --- for the match ---
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    const std::shared_ptr<CompoLuatXiTo>& compoLuat() const { return compoLuat_; }
    void ShowCompoTransferMoney();
    static bool isIpad();

  protected:
    // Once, on the stage: the table's pieces and the match controller wired to them.
    void setUp() override;

  private:
    // What the table asks of the match and reports to it.
    void wireTable();
    std::optional<double> matchCoin(double userId) const;
    int matchPlayerNo(double userId, bool availableOnly) const;
    void onTransferMoney(const nlohmann::json& data);
    void openTopUpFlow();
    void latTayClicked();

    // What the rules panel is told of the board.
    XiToLuatHost luatFacts() const;
    bool isVipRoom() const;
    bool isDefaultMaxStackBoard() const;
    std::optional<int> joinedRoomTotalPlayer() const;
    // The top-up event: opens the dialog unless the player cannot top up.
    void onCastMoney(const nlohmann::json& data);
    void onTimeOver(const nlohmann::json& data);
    void onDealClick();

    std::shared_ptr<XiToTable> table_;
    std::unique_ptr<GUIProcess> guiProcess_;
    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::shared_ptr<CompoLuatXiTo> compoLuat_;
    runtime::ListenerGroup hostListeners_;
    runtime::ListenerHandle dealClick_;
};

}  // namespace xito
