#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/tienlen/view/TienLenTable.h"
#include "host/api/GameServices.h"
#include "host/api/IGame.h"

namespace tlmn {

class GUIProcess;

// The root of the Tiến lên module and its side of the game contract: the table (its controls,
// seats, sounds, display preferences and the start button) with the controller that runs the
// match.
class TienLenMN : public TienLenTable, public host::IGame {
  public:
    // Made by the host, with the services of the door.
    explicit TienLenMN(const host::GameServices& services);
    ~TienLenMN() override;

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
    void setInterfaceBoard(bool modern) override;
    void setCardStyle(bool modern) override;
    bool getInterfaceBoard() override;
    bool getCardStyle() override;
    void setLockBoard(bool isLocked) override;
    int32_t getTotalPlayer() override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    // --- for the controller, the hand and the seats ---
    GUIProcess* guiProcess() const { return guiProcess_.get(); }
    bool initialised() const { return initialised_; }
    void initialise();

    void initBoxCards(bool asViewer) override;
    void PlaySound(int n) override;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const override;
    // The smart selection's option in the host's settings dialog (off without a panel).
    bool isAutoChooseCardOn() const;

  protected:
    void stageChanged(bool onStage) override;
    int playerNoOf(double userId, bool availableOnly) const override;
    void localIsViewer() override;
    void userLeft(double userId) override;

  private:
    void readPreferences();

    bool initialised_ = false;
    std::unique_ptr<GUIProcess> guiProcess_;
};

}  // namespace tlmn
