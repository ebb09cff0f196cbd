#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/api/GameServices.h"
#include "host/api/IGame.h"
#include "kit/disposable/VTSprite.h"

namespace tlmn {

class CompoLuatTienLen;
class GUIProcess;
class TienLenTable;

// The root of the Tiến lên module and its side of the game contract: it holds the table (the
// view, its one child) and the controller that runs the match, and wires them: the table's
// buttons, deal and seats report to the controller, which tells the table what to show.
class TienLenMN : public kit::VTSprite, public host::IGame {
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

    TienLenTable& table() const { return *table_; }
    // Null before the first time on screen.
    GUIProcess* guiProcess() const { return guiProcess_.get(); }
    const std::shared_ptr<CompoLuatTienLen>& compoLuat() const { return compoLuat_; }
    bool initialised() const { return initialised_; }
    void initialise();

  protected:
    void stageChanged(bool onStage) override;

  private:
    void readPreferences();

    bool initialised_ = false;
    host::GameServices services_;
    std::shared_ptr<TienLenTable> table_;
    std::unique_ptr<GUIProcess> guiProcess_;
    std::shared_ptr<CompoLuatTienLen> compoLuat_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tlmn
