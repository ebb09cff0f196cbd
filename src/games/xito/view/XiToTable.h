#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "games/shared/bettingview/BettingSounds.h"
#include "games/shared/bettingview/BettingWidgets.h"
#include "games/shared/table/SeatTable.h"

namespace runtime {
class BitmapData;
class MovieClip;
class SimpleButton;
class Sprite;
class TextField;
class Timer;
}  // namespace runtime
namespace kit {
class VTSpriteSheetMovie;
}
namespace bettingview {
class GroupPhinh_mc;
}

namespace xito {

class BoxCardsOwner;
class CompoChiaBai;
class SoundControler;
class UserSeat_mc;

// The Xì tố table, the display container the host installs: five seats turned around the local
// player on the shared seat table, each seat panel a direct child named "compoUserInfoPlay_" and
// the seat with the seat view at its back; the seats left in a match ("BoxCardUserLeave_" and
// the seat) until the next table reset; the table's widgets, each made on first use; the voices
// and game sounds, the start-match countdown, the card pool and the top-up dialog. The main
// object wires it to the match: what the table asks of the match and what the player does on it
// go through its links.
class XiToTable : public games::SeatTable {
  public:
    static constexpr int GAME_ID = 42;
    static constexpr int SEATS = 5;
    static constexpr const char* LEAVER = "BoxCardUserLeave_";
    // The own panel's design y after a seat pass.
    static constexpr double OWN_PANEL_Y = 515;

    // What the table asks of the match and reports to it, wired by the main object.
    struct MatchLinks {
        std::function<int()> localPlayerNo;
        std::function<void(int)> setLocalPlayerNo;
        std::function<BoxCardsOwner*()> cardOwner;
        std::function<void(std::unique_ptr<BoxCardsOwner>)> setCardOwner;
        std::function<std::unique_ptr<BoxCardsOwner>()> takeCardOwner;
        // A player's table stack and number in the match; none, 0, for one outside it.
        std::function<std::optional<double>(double userId)> matchCoin;
        std::function<int(double userId, bool availableOnly)> matchPlayerNo;
        // The local player left his seat: the raise panel goes.
        std::function<void()> localPlayerLeft;
        // The first raiser's marker placed again after the seats moved.
        std::function<void()> firstRaiseMarkerAgain;
        // The top-up dialog's opening.
        std::function<void()> openTopUpFlow;
        std::function<void()> latTayClicked;
        std::function<double(int pot)> potTotal;
        std::function<int()> currentPot;
    };

    explicit XiToTable(const host::GameServices& services);
    ~XiToTable() override;

    MatchLinks links;
    // The last result asked for again (the result button).
    std::function<void()> onShowResult;

    // --- screen ratios and pictures ---
    double deviceRatioX = 1, deviceRatioY = 1;
    // A picture of the module's atlas for the hosted game; null when missing.
    std::shared_ptr<runtime::BitmapData> getTexture(const std::string& name) const;
    static bool isTabletLayout() { return false; }
    // The local user's id; NaN without one.
    double myId() const;
    bool localPlayer() const { return localIsPlayer(); }

    // --- the deals ---
    // The local player's deal target counter: 2 at a deal, one more at every next card.
    int cardId = -1;
    bool isChangeOwner = false;
    // Deals since the last seat pass.
    int totalPlayedMatch = 0;
    // The empty seats' states and the solo layout by the board's lock.
    void lockBoard(bool locked) { refreshSeatButtons(locked); }

    // --- display preferences ---
    int BoBaiID = 1;
    int BoardType() const { return boardType_; }
    void setBoardType(int type);

    // --- the widgets, made on first use ---
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<kit::VTSpriteSheetMovie>& Board_mc();
    bool hasBoard() const { return board_ != nullptr; }
    const std::shared_ptr<runtime::MovieClip>& Sound_mc();
    const std::shared_ptr<CompoChiaBai>& compoChiaBai();
    const std::shared_ptr<runtime::Sprite>& compoChiaBaiContainer() const { return dealLayer_; }
    const std::shared_ptr<runtime::SimpleButton>& xemTay_btn();
    const std::shared_ptr<runtime::SimpleButton>& latTay_btn();
    const std::shared_ptr<runtime::Sprite>& icon_First_Raise();
    // The first raiser's marker shown at (x, y), sliding there when animated.
    void placeFirstRaiseMarker(double x, double y, bool animate);
    const std::shared_ptr<runtime::SimpleButton>& ketQua_btn();
    bool hasKetQua() const { return ketQua_ != nullptr; }
    const std::shared_ptr<runtime::TextField>& TimerCountStartMatchText();
    const std::shared_ptr<runtime::SimpleButton>& iconTheo2La();
    const std::shared_ptr<runtime::SimpleButton>& chuyenTienBtn();
    // Pots 1 to 3, and pot 4 for any other number; each raised to the top.
    bettingview::GroupPhinh_mc& getGroupPhinh_mc(int n);
    const std::shared_ptr<bettingview::GroupPhinh_mc>& groupPhinhWinner_mc();
    // The pots emptied, coloured and at their places; the winner's pot forgotten and hidden.
    void resetPots();
    // The raise and call panel (its fold button on the table), the chip animator, the card
    // pool and the top-up dialog.
    bettingview::BettingWidgets bets;
    // The panel leaves and its fold button hides.
    void panelOut();
    // The panel comes in with the stack as its raise limit, its fold button over the table.
    void panelIn(double stack);

    // --- sounds ---
    std::unique_ptr<SoundControler> soundControler;
    // The voices' variants; uniform in [0, 1).
    std::function<double()> random;
    void newSoundControler();
    void PLaySound(int id);
    void PlaySoundCountDown();
    void StopSoundCountDown();
    bool countdownSoundPlaying() const { return sounds_.countingDown(); }
    // The game sound frames shown, in order.
    std::vector<int>& soundFrames() { return sounds_.framesPlayed; }

    // --- the start-match countdown ---
    void StartTimerCountStartMatch(int seconds);
    void StopTimerCountStartMatch();
    int counterTimerStart = 0;

    // --- seats ---
    std::shared_ptr<UserSeat_mc> seatViewOf(const host::SeatPanel& panel) const;
    std::shared_ptr<UserSeat_mc> leaverAt(int position) const;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    // Rotated index k of a seat position.
    int indexOf(int position) const;
    void hideAllClock();
    void ArrangePositionFollowClassic();
    void setIndexMyCompoUserInfoPlayerHigher();
    void setMyCompoUserInfoPlayerHighest();
    void showIconTheo2La();
    // Every seat of the match gets its rows; the own seat its own hand (none for a viewer).
    void initBoxCards(bool viewer);

    // Once, when the main object first shows: the ratios, widgets, seats and board.
    void initialiseTable();
    // The host has its session state (before it, its facts read as empty).
    bool hasSession() const { return services().session.hasSession(); }
    bool matchRunning() const { return bets.matchRunning(); }
    int localPlayerNo() const { return links.localPlayerNo ? links.localPlayerNo() : 0; }
    // What the main object does with the seats for the host.
    using SeatTable::changeOwner;
    using SeatTable::refreshSeatButtons;
    using SeatTable::relaySeats;
    using SeatTable::seatUser;
    using SeatTable::unseatUser;
    // Every seat of the match or left behind, by position 1 to 5.
    void forEachSeatView(const std::function<void(int, UserSeat_mc&)>& step) const;

  protected:
    void setLocalPlayerNo(int playerNo) {
        if (links.setLocalPlayerNo) links.setLocalPlayerNo(playerNo);
    }
    BoxCardsOwner* cardOwner() const { return links.cardOwner ? links.cardOwner() : nullptr; }
    std::optional<double> matchCoin(double userId) const {
        return links.matchCoin ? links.matchCoin(userId) : std::nullopt;
    }
    int matchPlayerNo(double userId, bool availableOnly) const {
        return links.matchPlayerNo ? links.matchPlayerNo(userId, availableOnly) : 0;
    }

    // Seat table parts.
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    double panelCoin(const host::SeatPanel& panel, const sorv::UserPtr& user) const override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void alignPanel(host::SeatPanel& panel) override;
    void placeSoloSeats(int state) override;
    void localIsViewer() override { setLocalPlayerNo(0); }
    void seatsRelaid() override;
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;

    int boardType_ = 1;

  private:
    // A design point of the 1280 by 720 table on the screen; place also sizes the object by the
    // screen's width ratio times scale.
    void moveTo(runtime::DisplayObject& object, runtime::Point design) const;
    void place(runtime::DisplayObject& object, runtime::Point design, double scale = 1) const;
    std::shared_ptr<runtime::SimpleButton> button(const char* name, const std::string& label,
                                                  uint32_t color, double width, double height);
    void onCountTick();
    void makeBettingWidgets();

    std::shared_ptr<runtime::SimpleButton> dealCards_, xemTay_, latTay_, ketQua_, iconTheo2La_,
        chuyenTien_;
    std::shared_ptr<kit::VTSpriteSheetMovie> board_;
    std::shared_ptr<runtime::Sprite> firstRaise_;
    std::shared_ptr<CompoChiaBai> compoChiaBai_;
    std::shared_ptr<runtime::Sprite> dealLayer_;
    std::shared_ptr<runtime::TextField> countText_;
    std::unique_ptr<runtime::Timer> countTimer_;
    std::array<std::shared_ptr<bettingview::GroupPhinh_mc>, 4> pots_{};
    std::shared_ptr<bettingview::GroupPhinh_mc> winnerPot_;
    // The time-up sound comes 5 s after the count-down starts.
    bettingview::BettingSounds sounds_{[this] { return !services().screen.isLobby(); }, 5000};
    std::mt19937 gen_{std::random_device{}()};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace xito
