#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/board/BetDialogs.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class DisplayObject;
class Event;
class MovieClip;
}  // namespace runtime

namespace host {

class ICompoLuat;
class MyCompoBox;

// The lobby's create-board (type 2) and invitation (type 1) dialog: bet, turn time, the game's
// rules panel, solo, the shared pot and, in Poker, the seat count. A create reports them with
// a bubbling "InviteFromDialog" MenuInviteEvent.
class CompoBetDialogM : public kit::VTSprite {
  public:
    static constexpr int32_t NGHIN = 1000;
    static constexpr int32_t TRIEU = 1000000;

    CompoBetDialogM();
    ~CompoBetDialogM() override;

    std::shared_ptr<runtime::MovieClip> mainMovie;
    std::function<void()> playSoundClick;
    int32_t currUnit = NGHIN;
    std::string UserId;
    std::string NickName;
    int32_t BetTime = 0;

    const std::shared_ptr<runtime::DisplayObject>& compoLuatGame() const { return compoLuatGame_; }
    void setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel);
    ICompoLuat* luat() const;

    // 1 an invitation, 2 an own board.
    void Show(int32_t type = 1);
    void Hide();
    int32_t type() const { return type_; }
    void setDefaultBetCoin(double value);
    double currBetCoinChoiced() const { return bet_; }
    void SetRule(const std::string& rules);
    std::string GetRuleString(const std::string& rules) const;
    std::string GetDefaultRule() const;
    // Entries from the text, the first one selected.
    static void BindDataCombo(MyCompoBox& list, const std::string& text);
    // The first entry of that value selected, even on a disabled list.
    static void GoValueCombo(MyCompoBox& list, int32_t value);
    // An empty time list.
    void reset();

    const std::string& TimeOut() const { return timeOut_; }
    void setTimeOut(const std::string& list);
    double MaxBet() const { return maxBet_; }
    void setMaxBet(double bet);
    double MinBet() const { return minBet_; }
    void setMinBet(double bet) { minBet_ = bet; }

    const betdialogs::Controls& controls() const { return controls_; }
    // The host's scale was set: the lists follow it.
    void scaleChanged();

  private:
    void onClick(runtime::Event& event);
    void onUnitChanged();
    void onBetTyped();
    void onCreate();
    void changeBet(double bet);
    void showError(const std::string& text);
    void attachPanel();
    void placeGopGa();

    std::shared_ptr<runtime::DisplayObject> compoLuatGame_;
    betdialogs::Controls controls_;
    std::string timeOut_ = "30,Chậm;20,Trung bình;15,Nhanh";
    double bet_ = 0;
    double maxBet_ = 0;
    double minBet_ = 0;
    int32_t type_ = 0;
};

}  // namespace host
