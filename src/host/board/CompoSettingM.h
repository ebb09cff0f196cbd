#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class DisplayObject;
class Event;
}  // namespace runtime

namespace host {

class ICompoLuat;
class Setting_mc;

// The board settings dialog: bet, turn time, the game's rules panel, solo, the shared pot and,
// in Poker, the seat count. The owner edits them, everybody else looks; a setup reports them
// with a bubbling "Setup" SettingEvent. Every choice that must last lives in Global.
class CompoSettingM : public kit::VTSprite {
  public:
    static constexpr int32_t NGHIN = 1000;
    static constexpr int32_t TRIEU = 1000000;

    CompoSettingM();
    ~CompoSettingM() override;

    std::shared_ptr<Setting_mc> mainMovie;
    std::function<void()> playSoundClick;
    bool isOpenSettingAfterMatch = false;
    int32_t currUnit = NGHIN;

    // The game's rules panel (a display object that is an ICompoLuat), or null.
    const std::shared_ptr<runtime::DisplayObject>& compoLuatGame() const { return compoLuatGame_; }
    void setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel);
    ICompoLuat* luat() const;

    void Show(bool isWithCloseButton = true);
    void ShowForNextMatch(bool isWithCloseButton = true);
    void Hide();
    bool isShowCloseButton() const { return closeShown_; }
    void enableButtons(bool on);
    void enableBetCoin(bool on);
    bool buttonsEnabled() const { return buttonsEnabled_; }
    bool betCoinEnabled() const { return betCoinEnabled_; }
    void updateCustomMaxPlayer(int32_t numUserInRoom, int32_t customMaxPlayer);

    void SetRule(const std::string& rules);
    std::string GetRules() const;
    std::string GetRuleString(const std::string& rules) const;
    std::string GetDefaultRule() const;

    // The time list: entries joined by ";", seconds and label joined by ",".
    const std::string& TimeOut() const { return timeOut_; }
    void setTimeOut(const std::string& list);
    int32_t BetTime() const { return betTime_; }
    void setBetTime(int32_t seconds);
    double BetCoin() const { return betCoin_; }
    void setBetCoin(double bet);
    double MaxBet() const { return maxBet_; }
    void setMaxBet(double bet);
    double MinBet() const { return minBet_; }
    void setMinBet(double bet) { minBet_ = bet; }
    const std::string& Status() const { return status_; }
    void setStatus(const std::string& status) { status_ = status; }
    const std::string& BoardPassWord() const { return boardPassWord_; }
    void setBoardPassWord(const std::string& password) { boardPassWord_ = password; }
    bool isSolo() const { return isSolo_; }
    void setIsSolo(bool solo);
    bool isGopGa() const;
    void setIsGopGa(bool on);

    // The host's scale was set: the lists follow it.
    void scaleChanged();

  private:
    void onResourceClick(runtime::Event& event);
    void onBetTyped();
    void onSetup();
    void onUnitChanged();
    void changeBet(double bet);
    void showError(const std::string& text);
    void open(bool isWithCloseButton, bool forNextMatch);
    void attachPanel();
    void alignPanelForGame();
    void placeGopGa();
    void applyGopGaRule();
    void selectTime(int32_t seconds);
    void bindList(class MyCompoBox& list, const std::string& pairs);

    std::shared_ptr<runtime::DisplayObject> compoLuatGame_;
    std::string timeOut_ = "30,chậm;20,Trung bình;15,nhanh";
    int32_t betTime_ = 20;
    double betCoin_ = 0;
    double maxBet_ = 0;
    double minBet_ = 0;
    std::string status_;
    std::string boardPassWord_;
    bool isSolo_ = false;
    bool closeShown_ = true;
    bool buttonsEnabled_ = false;
    bool betCoinEnabled_ = false;
};

}  // namespace host
