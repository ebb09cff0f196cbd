#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/module/GameModuleBase.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class Sprite;
}

namespace u {

class CompoLuatU;
class U9LaPlay;
class U9LaTable;

// The Phỏm module's main object, the display object the host shows: it holds the table as its
// child and the match as a member, wires the one to the other, and answers the host's
// contract. It sets the table up when it first reaches the stage.
class U9La : public games::GameModuleBase {
  public:
    // Made by the host, with the services of the door.
    explicit U9La(const host::GameServices& services);
    ~U9La() override;

    // --- the game contract ---
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;
    void setGameConfig(const nlohmann::json& config) override;
    void userLeaveGame(double userId, int32_t position) override;
    void addUserSit(double userId) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;
    void setInterfaceBoard(bool modern) override;
    bool getInterfaceBoard() override;
    bool getCardStyle() override;
    void setLockBoard(bool isLocked) override;
    void updateCompoUserInfoPlay(double userId) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& key, const nlohmann::json& data) override;

    // --- its parts ---
    U9LaTable& table() { return *table_; }
    U9LaPlay& match() { return *match_; }
    CompoLuatU* compoLuat() const { return compoLuat_.get(); }
    void handleUserWinJackpot(double userId, double coin);
    // The debug deal tool: always empty; its card list feeds the start request, its test card
    // every draw request.
    const std::shared_ptr<runtime::Sprite>& chiaBaiTest() const { return chiaBaiTest_; }
    static std::vector<int> chiaBaiTestCards() { return {}; }
    static int getCardTest() { return 0; }

  protected:
    void setUp() override;

  private:
    void onClickDealCards();

    std::shared_ptr<U9LaTable> table_;
    std::unique_ptr<U9LaPlay> match_;
    std::shared_ptr<runtime::Sprite> chiaBaiTest_;
    std::shared_ptr<CompoLuatU> compoLuat_;
    runtime::ListenerGroup listeners_;
    bool dealListening_ = false;
};

}  // namespace u
