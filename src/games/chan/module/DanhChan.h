#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/chan/match/DanhChanPlay.h"
#include "games/chan/view/DisplayController.h"
#include "games/shared/module/GameModuleBase.h"

namespace danhchan {

class CompoLuatDanhChan;

// The main object of the Chắn module, the display object the host shows: it holds the table
// (displayController, its child) and the match that drives it, wires the table's reports to
// the match, and is the game contract the host drives both through.
class DanhChan : public games::GameModuleBase {
  public:
    // Made by the host, with the services of the door.
    explicit DanhChan(const host::GameServices& services);
    // The same with a table of the caller's (tests give one of their own).
    DanhChan(const host::GameServices& services, std::shared_ptr<DisplayController> table);
    ~DanhChan() override;

    void setGameConfig(const nlohmann::json& gameConfig) override;
    void setDisplayDealerButton(double userId) override;
    bool isPlaying(double userId) override;
    void setCardStyle(bool) override;
    bool getInterfaceBoard() override;

    DisplayController& table() { return *displayController; }
    DanhChanPlay& match() { return *match_; }

    // The table, a child of the main object.
    const std::shared_ptr<DisplayController> displayController;
    // The rules panel handed to the host by the last configuration.
    std::shared_ptr<CompoLuatDanhChan> compoLuat;

  protected:
    // Once, when the main object first reaches the display tree (or first hears from the host).
    void setUp() override;

  private:
    void wire();

    std::unique_ptr<DanhChanPlay> match_;
};

}  // namespace danhchan
