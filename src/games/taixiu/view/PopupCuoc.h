#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/taixiu/rules/BetAmount.h"
#include "games/taixiu/rules/TaiXiuMessages.h"
#include "games/taixiu/view/CompoBetInfo.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace host {
class IScreen;
}

namespace taixiu {

// Every bet placed on the popup's cell this match: bettor and amount, five rows to the window.
class CompoListUserInBoardCuoc : public runtime::Sprite {
  public:
    CompoListUserInBoardCuoc();
    void setUserList(const ListCuoc& reply, int cuocId);

    std::shared_ptr<runtime::MovieClip> mcUserInBoardCuoc;
    std::shared_ptr<runtime::Sprite> mcUserList;
    std::shared_ptr<kit::IOSScrollArea> scroll;
    // The rows shown, then the hidden blank ones up to five.
    std::vector<std::shared_ptr<runtime::MovieClip>> rows;
};

// The bet popup: an amount built with the buttons (or typed) within the player's limits, the
// cell's payout panel and its bettors; a confirm sends the bet, which shows once the server
// broadcasts it.
class PopupCuoc : public runtime::Sprite {
  public:
    struct Hooks {
        std::function<BetLimits()> limits;         // read when opening and for every button
        std::function<void(const std::string&)> notify;
        std::function<void(bool)> enableBoard;     // the board's flag
        std::function<void(int cuocId, double amount)> send;
    };
    PopupCuoc(const host::IScreen& screen, Hooks hooks);

    int cuocId = 0;
    std::string totalBetCoin = "0";
    void setMoney(double money);
    void setRate(double rate);
    CompoListUserInBoardCuoc& LisUserCuoc() { return *lisUserCuoc_; }
    // Opens for cuocId, or refuses with a notice (the board's flag back on).
    void show();
    void hide();

    double coinBet() const { return coinBet_; }
    double rate() const { return rate_; }
    double money() const { return money_; }

    // What a tap on a named control does (the popup finds its controls by name).
    void tapped(const std::string& name);
    // The player typed into the field (a tap on it gives it the keys).
    void typed();

    std::shared_ptr<runtime::MovieClip> popupCuoc_mc;
    std::shared_ptr<runtime::TextField> betInput_txt;
    std::shared_ptr<runtime::MovieClip> thounsandRad_mc, milionRad_mc;
    std::shared_ptr<CompoBetInfo> betInfo;

    // The drawn popup's check boxes: children whose name holds "checkBox", of the unit their
    // name ends with ("1k" a thousand, "1m" a million), ticked when their "checker" shows frame 2.
    struct CheckBox {
        std::shared_ptr<runtime::MovieClip> box;
        double rate = 0;
        bool selected() const;
        void setSelected(bool on) const;
    };
    std::vector<CheckBox> checkBoxes() const;

  private:
    // The unit the amount buttons step by: the first ticked check box's, else the current one.
    double buttonRate() const;
    void CoinBet(double value);
    void allTheGold();
    void agreeHandler();
    void closeQuietly();
    BetLimits currentLimits() const;
    BetLimits limitsWithMoney() const;
    // The field given the keys, with the caret at its end; the keys taken from it.
    void focusField();
    void releaseField();
    // The field's text, kept to come back to when a typed amount is refused.
    void showAmount(const std::string& text);
    void refuseAboveGold();

    Hooks hooks_;
    std::shared_ptr<CompoListUserInBoardCuoc> lisUserCuoc_;
    double money_ = 0;
    double coinBet_ = 0;
    double rate_ = BetAmount::G1Ngan;
    std::string shownAmount_ = "0";
};

}  // namespace taixiu
