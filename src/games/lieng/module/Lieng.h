#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/lieng/view/LuatHost.h"
#include "games/shared/module/GameModuleBase.h"

namespace lieng {

class CompoLuatLieng;
class LiengMatch;
class LiengTable;

// The root of the Liêng module (game 200) and its side of the game contract: it shows the table
// (its child), runs the match on it (its member) and hands the host the rules panel.
class Lieng : public games::GameModuleBase {
  public:
    // Made by the host, with the services of the door.
    explicit Lieng(const host::GameServices& services);
    ~Lieng() override;

    LiengTable& table() const { return *table_; }
    LiengMatch& match() const { return *match_; }

    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;
    void setGameConfig(const nlohmann::json& gameConfig) override;
    void userLeaveGame(double userId, int32_t position) override;
    void setLockBoard(bool isLocked) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    const nlohmann::json& gameConfig() const { return gameConfig_; }
    const std::shared_ptr<CompoLuatLieng>& compoLuat() const { return compoLuat_; }

  protected:
    // The table's pieces made and wired to the match; once (also when it comes on the stage).
    void setUp() override;

  private:
    // What the rules panel is told of the board.
    LuatHost luatFacts() const;

    std::shared_ptr<LiengTable> table_;
    std::unique_ptr<LiengMatch> match_;
    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::shared_ptr<CompoLuatLieng> compoLuat_;
};

}  // namespace lieng
