#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/module/GameModuleBase.h"

namespace samloc {

class CompoLuatSam;
class SamLocController;
class SamLocTable;

// The root of the Sâm lốc module and its side of the game contract: it holds the table (its
// only child, which the host finds seat panels and the test deal panel in) and the match that
// drives it, wires the table's gestures to the match, and keeps the display preferences.
class SamLoc : public games::GameModuleBase {
  public:
    static constexpr const char* STORE = "InterfaceStyle";
    static constexpr const char* BO_BAI_KEY = "BoBaiID";

    // Made by the host, with the services of the door.
    explicit SamLoc(const host::GameServices& services);
    ~SamLoc() override;

    // --- the game contract ---
    void playMove(const nlohmann::json& content) override;
    void setGameConfig(const nlohmann::json& gameConfig) override;
    void userLeaveGame(double userId, int32_t position) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;
    void setCardStyle(bool modern) override;
    bool getCardStyle() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    SamLocTable& table() { return *table_; }
    SamLocController& match() { return *match_; }
    const std::shared_ptr<CompoLuatSam>& compoLuat() const { return compoLuat_; }

  protected:
    // The table set up and its controls wired (at the first showing, or the first call).
    void setUp() override;

  private:
    std::shared_ptr<SamLocTable> table_;
    std::unique_ptr<SamLocController> match_;
    std::shared_ptr<CompoLuatSam> compoLuat_;
};

}  // namespace samloc
