#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/taixiu/rules/TaiXiuMessages.h"
#include "games/taixiu/rules/TaiXiuRules.h"
#include "games/taixiu/view/BetGroup.h"
#include "games/taixiu/view/BoxShakeDice.h"
#include "games/taixiu/view/Panels.h"
#include "games/taixiu/view/PhinhAnimationHandler.h"
#include "games/taixiu/view/PopupCuoc.h"
#include "games/taixiu/view/ResultDisplay.h"
#include "games/taixiu/view/SoundHandler.h"
#include "host/api/IScreen.h"
#include "host/api/ShortChat.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace taixiu {

// The dice table: the fixed parts (the board picture with the own gold and stake, the betting
// board and its chips, the win or loss effect, the sounds) and the pieces of a match, each made
// on first use and reused (countdown, banner, dealer, dice box, result dice, buttons, panels,
// bet popup). It shows what the match tells it and reports the player's taps by callbacks.
// Everything is placed on the 1280 x 720 design grid by the screen's scales.
class TaiXiuTable : public runtime::Sprite {
  public:
    // What the table is made with besides the screen.
    struct Setup {
        // The table's draws (dice throws, chip faces, songs).
        TaiXiuRules::RandomFraction random;
        SoundHandler::Backend sounds;
        // The folder of the module's file (its song lies below it).
        std::string moduleDir = "modules";
        // The dice box's step time (the device's).
        double diceStepMs = dice::Box::DESKTOP_STEP_MS;
        // The host's short chat box, and a panel put on the host's screen above the game.
        std::function<std::shared_ptr<host::ShortChat>()> makeShortChat;
        std::function<void(const std::shared_ptr<runtime::DisplayObject>&)> addDialog;
    };

    TaiXiuTable(const host::IScreen& screen, Setup setup);
    ~TaiXiuTable() override;

    const TaiXiuRules::RandomFraction& random() const { return setup_.random; }

    // Builds the fixed parts once, in the main object's order.
    void buildTable();
    bool built() const { return betGroup != nullptr; }

    double getAppScaleX() const;
    double getAppScaleY() const;
    double getStageScaleX(double v) const { return v * getAppScaleX(); }
    double getStageScaleY(double v) const { return v * getAppScaleY(); }

    // The own gold text ("Gold: 5.00T") and the own stake text ("Cược: 150.000").
    void showGold(const std::string& currency, double coin);
    void showStake(double value);
    // The online-count button's text: the board's users ("4 người chơi").
    void showOnline(int count);

    // What the player taps: the history button, the online count (the betting board reports
    // through betGroup->onTap). The bet popup's hooks are set before it is first shown.
    std::function<void()> onHistoryTap, onOnlineTap;
    PopupCuoc::Hooks popupHooks;

    // --- the pieces of a match, each made on first use ---
    runtime::MovieClip& timeBetMc();
    // The countdown digits back at their place.
    void alignTimeBetMC();
    runtime::MovieClip& hayDatCuocMC();
    runtime::MovieClip& textLacXucXac_mc();
    runtime::Shape& maskBoard();
    runtime::MovieClip& girlShakeDice();
    GirlShakeDiceOptimize& girlShakeDiceOptimize();
    BoxShakeDice& boxShakeDice();
    ResultDicesMc& resultDicesMc();
    runtime::MovieClip& lichSuCuoc_btn();
    runtime::MovieClip& txtOnline();
    // The host's short chat box on the board's left; null while the host gives none.
    host::ShortChat* compoShortChat();
    CompoHistoryBet& compoHistoryBet();
    CompoListUserInBoard& compoListUserInBoard();
    PopupCuoc& popupCuoc();
    bool hasPopupCuoc() const { return popupCuoc_ != nullptr; }
    // The popup at the left edge, or at the right edge when it would hide the cell.
    void placePopupClearOf(int cuocId);
    bool hasHistoryPanel() const { return compoHistoryBet_ != nullptr; }
    bool hasUserList() const { return compoListUserInBoard_ != nullptr; }
    bool hasResultDice() const { return resultDicesMc_ != nullptr; }
    bool hasBox() const { return boxShakeDice_ != nullptr; }
    bool hasDealer() const { return girlShakeDiceOptimize_ != nullptr; }

    // One of the table's children on top of the others.
    void raise(runtime::DisplayObject& child);
    // The place-your-bets banner played and on top, or hidden and stopped.
    void showBanner();
    void hideBanner();
    // The shake-dice message hidden and stopped.
    void hideShakeMessage();
    // The dealer clip list on top of the table (it stays hidden), or taken off it.
    void addGirlListOnTop();
    void removeGirlList();
    // The list's clip of its current frame played from frame 75: atNextToLast runs when it
    // reaches its next-to-last frame (a script left there by the last match is replaced), and it
    // stops at its last. Without such a clip, atNextToLast runs at once.
    void playGirlClip(std::function<void()> atNextToLast);
    // The dealer clip list hidden, and its clips stopped.
    void stopGirlList();
    // The dice box shown on top of the table, in the dealer clip list's place.
    void showDiceBox();
    // The result dice flying in to the foot of the table.
    void showResultDice(const DiceFaces& faces);
    // The win or loss effect at the screen's centre, started.
    void startEffect();
    // The bet popup on top of the host's screen again.
    void arrangePopup();
    // The room's users (sorted by their gold), centred on the screen.
    void showUserList(std::vector<UserInRoom>& rows);
    // Every piece of a match back to rest: dimming, dealer, dice box, result dice.
    void clearShake();

    std::shared_ptr<runtime::Sprite> board_mc;
    std::shared_ptr<runtime::TextField> goldText, stakeText;
    std::shared_ptr<BetGroup> betGroup;
    std::unique_ptr<PhinhAnimationHandler> phinhAnimation;
    std::shared_ptr<HieuUngThangThua> hieuUngThangThua;
    std::unique_ptr<SoundHandler> soundHandler;

  private:
    void makeBoard();
    // A drawn clip at a design point, scaled with the table; its children take no pointer.
    std::shared_ptr<runtime::MovieClip> placedClip(const char* clip, const char* name, double x,
                                                   double y) const;
    // One that takes no pointer at all, made hidden.
    std::shared_ptr<runtime::MovieClip> artClip(const char* clip, const char* name, double x,
                                                double y) const;
    // A panel of the game's made on first use and put on the host's screen.
    template <class Panel>
    Panel& hostPanel(std::shared_ptr<Panel>& panel, double scaleY);
    // A drawn button of the table (its children take no pointer) whose tap calls *tap.
    std::shared_ptr<runtime::MovieClip> buttonClip(const char* clip, const char* name, double x,
                                                   double y, std::function<void()> TaiXiuTable::*tap);

    const host::IScreen& screen_;
    Setup setup_;
    std::shared_ptr<runtime::MovieClip> timeBetMc_, hayDatCuocMC_, textLacXucXac_mc_, girlShakeDice_,
        lichSuCuoc_btn_, txtOnline_;
    std::shared_ptr<host::ShortChat> compoShortChat_;
    std::shared_ptr<runtime::Shape> maskBoard_;
    std::shared_ptr<GirlShakeDiceOptimize> girlShakeDiceOptimize_;
    std::shared_ptr<BoxShakeDice> boxShakeDice_;
    std::shared_ptr<ResultDicesMc> resultDicesMc_;
    std::shared_ptr<CompoHistoryBet> compoHistoryBet_;
    std::shared_ptr<CompoListUserInBoard> compoListUserInBoard_;
    std::shared_ptr<PopupCuoc> popupCuoc_;
};

}  // namespace taixiu
