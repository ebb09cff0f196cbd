#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/phom/rules/U9LaBoardModel.h"
#include "games/shared/table/SeatTable.h"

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
class GetterFunctionsHandler;
class UserSeat_mc;

// The Phỏm table as its views see it: the seats (turned so that the local user sits at the
// bottom, with the empty-seat buttons and the seat views left behind by leavers), the controls,
// the card pool, the lookups, the scale of the design grid, the sound clip, the clocks, the
// display preferences and the local player's number. The main object is this table with the
// game contract and the match; it registers itself as the one instance.
class U9LaTable : public games::SeatTable {
  public:
    static constexpr const char* CARD_OUT = "CardOut_";
    static constexpr const char* BOARD_TYPE_KEY = "BoardType";
    static constexpr const char* BO_BAI_KEY = "BoBaiID";
    static constexpr double USER_OWNER_POSITION_X = 141;
    static constexpr double LIST_POSITION_X[5] = {0, 377, 1128, 377, 5};
    static constexpr double LIST_POSITION_Y[5] = {0, 533, 218, 8, 218};

    explicit U9LaTable(const host::GameServices& services);
    ~U9LaTable() override;

    // The registered table; null before one initialised itself or after it is gone.
    static U9LaTable* getInstance();

    // --- the match's parts the views read ---
    virtual U9LaBoardModel& board() = 0;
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
    GetterFunctionsHandler& getterFunctionsHandler() { return *getterFunctionsHandler_; }

    // --- the design grid ---
    double fullScreenWidth() const;
    double fullScreenHeight() const;
    double getAppScale() const;
    double getStageScaleX(double x) const;
    double getStageScaleY(double y) const;

    // --- services ---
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
    void callTimerForStartNextMatch();
    void huongDanHaBai();
    const std::shared_ptr<runtime::MovieClip>& soundMC();

    // --- the life of a match ---
    void resetForStartMatch();
    void clearUIForNewMatch();
    // Back to an empty table: pool, seat views and rows emptied, the match state reset, no
    // local player, every seat panel off the table, the result button hidden.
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

  protected:
    // The scales and the anchors for the host's screen.
    void measureTable();
    // Registers this table as the instance.
    void registerInstance();

    // --- the seats' game parts ---
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    runtime::Point seatPoint(int index) const override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void localIsViewer() override { MPlayerNo = 0; }
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;

    std::unique_ptr<CardPool> cardPool_;
    std::unique_ptr<DisplayController> displayController_;
    std::unique_ptr<GetterFunctionsHandler> getterFunctionsHandler_;
    std::shared_ptr<runtime::MovieClip> sound_;
    std::shared_ptr<runtime::Timeline> hint_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace u
