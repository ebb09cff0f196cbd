#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/view/BinhTable.h"
#include "host/api/GameServices.h"
#include "host/api/IGame.h"

namespace binh {

class GUIProcess;

// The root of the Mậu binh module and its side of the game contract: the table with its seats,
// controls and preferences, and the controller that runs the match.
class BinhXapXam : public BinhTable, public host::IGame {
  public:
    // Made by the host, with the services of the door.
    explicit BinhXapXam(const host::GameServices& services);
    ~BinhXapXam() override;

    // The instance once it is initialised; null before.
    static BinhXapXam* getInstance();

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
    void setInterfaceBoard(bool value) override;
    void setCardStyle(bool value) override;
    bool getInterfaceBoard() override;
    bool getCardStyle() override;
    void setLockBoard(bool isLocked) override;
    int32_t getTotalPlayer() override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    // --- the table's steps ---
    GUIProcess* guiProcess() const { return guiProcess_.get(); }
    bool initialised() const { return initialised_; }
    void initialise();
    void initBoxCards(bool viewerOnly) override;
    void processChonKieuBinh() override;
    void processUIChonKieuBinh();
    void onClickDealCards() override;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const override;
    void handleUserWinJackpot(double userId, double coin);
    void onTimeOut(const nlohmann::json& data);
    void setStatusChiButtons() override;
    void updatePositionChiBtn();
    void layoutSeats(const std::vector<sorv::UserPtr>& players) override {
        updatePosition(players, false);
    }
    // The last layout pass's objects, in slot order.
    std::vector<std::shared_ptr<runtime::DisplayObject>> listDisplayObjects;
    bool dealActionAttached() const { return dealAction_; }

  protected:
    void stageChanged(bool onStage) override;
    void controlClicked(Control control) override;
    void onPositionClick(int position) override;
    void onArrangingModeChosen() override { processChonKieuBinh(); }

  private:
    std::shared_ptr<host::SeatPanel> makePanel(int position);
    void fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user);
    void setOwnerIcons(host::SeatPanel& panel);
    void ArrangePositionElements(host::SeatPanel& panel, int slot);
    int stateForFreeSeat() const;

    bool initialised_ = false;
    bool dealAction_ = false;
    std::unique_ptr<GUIProcess> guiProcess_;
};

}  // namespace binh
