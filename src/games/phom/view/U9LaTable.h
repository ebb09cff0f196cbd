#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/phom/rules/U9LaBoardModel.h"
#include "games/phom/view/TableParts.h"
#include "games/phom/view/U9LaMovies.h"
#include "games/shared/table/SeatTable.h"
#include "games/shared/table/StoredPreference.h"

namespace runtime {
class BitmapData;
class MovieClip;
class Sprite;
class Timeline;
}  // namespace runtime

namespace u {

class BoxCardsOwner;
class CardPool;
class DisplayController;
class EffectHandler;
class GetterFunctionsHandler;
class UserSeat_mc;

// The Phỏm table: the seats (turned so that the local user sits at the bottom, with the
// empty-seat buttons and the seat views left behind by leavers), the controls, the card pool,
// the effects, the lookups, the scale of the design grid, the sound clip, the clocks, the
// display preferences and the local player's number. It shows the match state it is handed
// (showBoard) and changes none of it; the presses of its controls go where its display
// controller's actions point.
class U9LaTable : public games::SeatTable {
  public:
    static constexpr const char* CARD_OUT = "CardOut_";
    static constexpr const char* BOARD_TYPE_KEY = games::BOARD_TYPE_KEY;
    static constexpr const char* BO_BAI_KEY = games::BO_BAI_KEY;
    static constexpr double USER_OWNER_POSITION_X = 141;
    static constexpr double LIST_POSITION_X[5] = {0, 377, 1128, 377, 5};
    static constexpr double LIST_POSITION_Y[5] = {0, 533, 218, 8, 218};

    explicit U9LaTable(const host::GameServices& services);
    ~U9LaTable() override;

    // The table's one-time set-up, once the host's screen is there: the scales, the board
    // picture, the empty-seat buttons, the preferences, the pile's backs.
    void initialise();

    // --- the match state it shows ---
    void showBoard(const U9LaBoardModel& board);
    // No match any more (the one shown is going): an empty state from here on.
    void showNoMatch() { showBoard(noMatch_); }
    const U9LaBoardModel& board() const { return *board_; }
    // The open change-meld dialog's display, when the table holds one.
    runtime::DisplayObject* changePhomDialog();
    // The set-or-run and change-meld dialogs closed (a new match, the local player left).
    void dialogsClosed();

    int MPlayerNo = 0;
    int BoBaiID = 1;
    bool isModernBoard = true;
    bool isShowEffectVongHaBai = false;
    nlohmann::json gameConfig;
    // The sounds asked for, in order (frame numbers).
    std::vector<int> soundsPlayed;

    CardPool& cardPool() { return *cardPool_; }
    DisplayController& displayController() { return *displayController_; }
    EffectHandler& effectHandler() { return *effectHandler_; }
    GetterFunctionsHandler& getterFunctionsHandler() { return *getterFunctionsHandler_; }
    const U9LaMovies& movies() const { return movies_; }
    // What the seat views and their rows are handed.
    std::shared_ptr<const SeatParts> seatParts() const { return parts_; }

    // --- the design grid ---
    TableScale scale() const { return TableScale(services().screen); }
    double fullScreenWidth() const { return scale().fullWidth(); }
    double fullScreenHeight() const { return scale().fullHeight(); }
    double getAppScale() const { return scale().appScale(); }
    double getStageScaleX(double x) const { return scale().x(x); }
    double getStageScaleY(double y) const { return scale().y(y); }

    // --- what it reads of the host ---
    std::string roomRules() const;
    // The configuration's text of a key; the key itself when there is none.
    std::string configText(const std::string& key) const;
    void playSound(int frame);
    void playSoundClick();
    // The local player's own hand, or null.
    BoxCardsOwner* CardOwner() const;
    // The seat view a leaver left at that position, or null.
    std::shared_ptr<UserSeat_mc> cardOut(int position) const;
    void enableButton(runtime::DisplayObject& control, bool on);
    void enableTimer(int playerNo);
    void hideAllClock();
    // The next deal's clock on the own panel (the configuration's "TimeDealCard" seconds).
    void callTimerForStartNextMatch();
    void huongDanHaBai();
    const std::shared_ptr<runtime::MovieClip>& soundMC();
    // The own hand's selection changed (x: its first selected card's, or 0): the discard and
    // eat buttons placed, shown and hidden by the match state.
    void callbackSelectedCard(double x);

    // --- the life of a match ---
    // The seats' rows emptied, the left-behind seat views gone, the controls hidden, the pool
    // emptied.
    void clearUIForNewMatch();
    // Back to an empty table: pool, seat views and rows emptied, no local player, every seat
    // panel off the table, the result button hidden.
    void clearTable();
    void initBoxCards(bool asViewer);
    // A seat view left on the table at a panel's (or a button's) place, named for its seat.
    std::shared_ptr<UserSeat_mc> addCardOut(int position, double x, double y, int index);

    // --- preferences ("InterfaceCard") ---
    void readPreferences();
    bool storedBoardType();
    bool storedCardStyleModern();
    void storeBoardType(bool modern);

    // The seats a board of this game has: the host's count, at most four.
    int seatCount() const override { return SeatTable::seatCount(); }

    // --- what the main object passes on from the host's contract ---
    using SeatTable::changeOwner;
    using SeatTable::makePositionButtons;
    using SeatTable::refreshPanel;
    using SeatTable::refreshSeatButtons;
    using SeatTable::relaySeats;
    using SeatTable::seatUser;
    using SeatTable::unseatUser;

  protected:
    // The scales and the anchors for the host's screen.
    void measureTable();

    // --- the seats' game parts ---
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    runtime::Point seatPoint(int index) const override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void localIsViewer() override { MPlayerNo = 0; }
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;

    U9LaBoardModel noMatch_;
    const U9LaBoardModel* board_ = &noMatch_;
    U9LaMovies movies_;
    std::unique_ptr<CardPool> cardPool_;
    std::shared_ptr<SeatParts> parts_;
    std::unique_ptr<DisplayController> displayController_;
    std::unique_ptr<GetterFunctionsHandler> getterFunctionsHandler_;
    std::unique_ptr<EffectHandler> effectHandler_;
    std::shared_ptr<runtime::MovieClip> sound_;
    std::shared_ptr<runtime::Timeline> hint_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace u
