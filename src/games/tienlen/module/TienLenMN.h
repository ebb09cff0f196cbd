#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/module/GameModuleBase.h"

namespace tlmn {

class CompoLuatTienLen;
class GUIProcess;
class TienLenTable;

// The root of the Tiến lên module and its side of the game contract: it holds the table (the
// view, its one child) and the controller that runs the match, and wires them: the table's
// buttons, deal and seats report to the controller, which tells the table what to show.
class TienLenMN : public games::GameModuleBase {
  public:
    // Made by the host, with the services of the door.
    explicit TienLenMN(const host::GameServices& services);
    ~TienLenMN() override;

    // --- the game contract ---
    void setGameConfig(const nlohmann::json& gameConfig) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;
    void setCardStyle(bool modern) override;
    bool getCardStyle() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    TienLenTable& table() const { return *table_; }
    // Null before the first time on screen.
    GUIProcess* guiProcess() const { return guiProcess_.get(); }
    const std::shared_ptr<CompoLuatTienLen>& compoLuat() const { return compoLuat_; }

  protected:
    void setUp() override;

  private:
    void readPreferences();

    std::shared_ptr<TienLenTable> table_;
    std::unique_ptr<GUIProcess> guiProcess_;
    std::shared_ptr<CompoLuatTienLen> compoLuat_;
};

}  // namespace tlmn
