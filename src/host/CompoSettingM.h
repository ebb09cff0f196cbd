#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/components/DialogBase.h"

namespace runtime {
class DisplayObject;
}

namespace host {

class ICompoLuat;

// The board settings dialog: bet, turn time, the game's rules panel, solo and the shared pot.
// Every choice lives in Global; the dialog only shows and reports it.
class CompoSettingM : public DialogBase {
  public:
    CompoSettingM();
    ~CompoSettingM() override;

    // The game's rules panel (a display object that is an ICompoLuat), or null.
    std::shared_ptr<runtime::DisplayObject> compoLuatGame;
    ICompoLuat* luat() const;
    void setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel);

    // The turn-time choices: entries joined by ";", seconds and label joined by ",".
    std::string TimeOut;
    int32_t BetTime = 0;
    double BetCoin = 0;
    bool isGopGa = false;
    std::string Status;
    bool isOpenSettingAfterMatch = false;

    void SetRule(const std::string& rules);
    std::string GetRules() const;
    std::string GetRuleString(const std::string& rules) const;
    std::string GetDefaultRule() const;
    bool isSolo() const;
    void setIsSolo(bool solo);

    void enableButtons(bool on) { buttonsEnabled_ = on; }
    void enableBetCoin(bool on) { betCoinEnabled_ = on; }
    bool buttonsEnabled() const { return buttonsEnabled_; }
    bool betCoinEnabled() const { return betCoinEnabled_; }

    void Show() override { Show(true); }
    void Show(bool closeButton);
    bool isShowCloseButton() const { return closeShown_; }

  private:
    bool buttonsEnabled_ = false;
    bool betCoinEnabled_ = false;
    bool closeShown_ = true;
};

}  // namespace host
