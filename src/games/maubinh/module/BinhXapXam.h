#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/module/GameModuleBase.h"
#include "runtime/core/EventDispatcher.h"

namespace binh {

class BinhTable;
class GUIProcess;

// The root of the Mậu binh module and its side of the game contract: it holds the table (its
// child, the display the host shows) and the controller that runs the match on it, wires the
// table's presses to the controller, and hands each of the host's calls to the one of the two
// it is for.
class BinhXapXam : public games::GameModuleBase {
  public:
    // Made by the host, with the services of the door.
    explicit BinhXapXam(const host::GameServices& services);
    ~BinhXapXam() override;

    // --- the game contract ---
    void setGameConfig(const nlohmann::json& gameConfig) override;
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void clearUI() override;
    void setInterfaceBoard(bool value) override;
    void setCardStyle(bool value) override;
    bool getInterfaceBoard() override;
    bool getCardStyle() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    // --- its parts ---
    const std::shared_ptr<BinhTable>& table() const { return table_; }
    GUIProcess* guiProcess() const { return guiProcess_.get(); }

  protected:
    // The table laid out and the controller's listeners on it; once, when first shown or used.
    void setUp() override;

  private:
    std::shared_ptr<BinhTable> table_;
    std::unique_ptr<GUIProcess> guiProcess_;
    // The controller's listeners on the table; they go before the controller.
    runtime::ListenerGroup listeners_;
};

}  // namespace binh
