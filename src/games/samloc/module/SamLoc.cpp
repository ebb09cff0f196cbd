/*
 * Joins the host's calls to the table and the match. The constructor builds the table, then the
 * match that drives it, and connects the table's answers back to the match or the event
 * dispatcher. Button wiring waits for setUp, and clearUI and handleUnknownObject call initialise
 * before they touch the table. The remaining overrides pass on configuration, departures and
 * display preferences, several of them adding to what the base class does.
 */
#include "games/samloc/module/SamLoc.h"

#include "games/samloc/match/SamLocController.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/view/CompoLuatSam.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/shared/table/BoardMC.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/StoredPreference.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace samloc {

// The match takes a reference to the table, so table_ must be initialised before match_; the
// declaration order in the class, not the order written here, guarantees that.
SamLoc::SamLoc(const host::GameServices& services)
    : GameModuleBase(services),
      table_(std::make_shared<SamLocTable>(services)),
      match_(std::make_unique<SamLocController>(*table_, services)) {
    setName("SamLoc");
    showTable(table_);
    playWith(*match_);
    keepBoardTypeIn(STORE);
    // The button is looked up each time the function runs instead of being captured now.
    startButtonIs([this] { return table_->displayController.dealCards_btn().get(); });
    table_->onSamAnswer = [this](bool isSam) { match_->sendBaoSam(isSam); };
    table_->onStartRequest = [this](const CardList& cards) {
        kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, {{"lc", cards}});
        services_.events.dispatchEvent(event);
    };
}

// The table is shared and may outlive this object, while both callbacks capture this, so they are
// emptied first. The match goes next, while table_ still keeps the table it refers to.
SamLoc::~SamLoc() {
    table_->onSamAnswer = nullptr;
    table_->onStartRequest = nullptr;
    match_.reset();
}

void SamLoc::setUp() {
    table_->initialiseTable();
    auto& controls = table_->displayController;
    auto& buttons = match_->buttonActionHandler;
    controls.play_btn()->addEventListener(
        runtime::MouseEvent::CLICK, [&buttons, play = controls.play_btn().get()](runtime::Event&) {
            // A click on a disabled play button is dropped here; the pass and result buttons have
            // no such test. The button is captured as a raw pointer so that its own listener does
            // not keep it alive.
            if (play->enabled()) buttons.Play_btn_Click();
        });
    controls.pass_btn()->addEventListener(runtime::MouseEvent::CLICK,
                                          [&buttons](runtime::Event&) { buttons.Pass_btn_Click(); });
    controls.ketQua_btn()->addEventListener(
        runtime::MouseEvent::CLICK, [&buttons](runtime::Event&) { buttons.KetQua_btn_Click(); });
    controls.hideAllButtons();
}

// --- the game contract ---

void SamLoc::playMove(const nlohmann::json& content) {
    services_.outbox.trace("playMove: " + runtime::wire::textFromAny(content, "cmd"));
    GameModuleBase::playMove(content);
}

void SamLoc::setGameConfig(const nlohmann::json& gameConfig) {
    match_->setTexts(gameConfig);
    compoLuat_ = std::make_shared<CompoLuatSam>(services_.screen);
    compoLuat_->countPlayersOn(services_.board);
    // The rule is set before the event goes out, so listeners receive an object that already has
    // its default rule.
    compoLuat_->setRule(compoLuat_->defaultRule());
    services_.settings.setMyRules(compoLuat_->defaultRule());
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat_);
    services_.events.dispatchEvent(event);
}

void SamLoc::userLeaveGame(double userId, int32_t position) {
    GameModuleBase::userLeaveGame(userId, position);
    match_->mainBoard.userExit(userId);
}

void SamLoc::clearUI() {
    initialise();
    auto& table = *table_;
    auto& controls = table.displayController;
    // The pending deal step and the running animation are stopped before the cards are cleared, so
    // neither acts on an emptied table.
    match_->cancelDealStep();
    controls.compoChiaBai()->stopDealCards();
    table.cardPool().clearUI();
    if (services_.session.hasSession() && services_.session.MyInfo().isSet())
        setLockBoard(services_.board.isLocked());
    match_->clearUIForNewMatch();
    table.MPlayerNo = 0;
    controls.ketQua_btn()->setVisible(false);
    controls.dealCards_btn()->setVisible(false);
    controls.hideAllButtons();
    table.StopTimerSamOutside();
    // No time-up sound after the table is gone.
    table.stopCountdown();
    // Seats are numbered from 1 up to and including MAX_SEATS, and a seat without a panel is
    // skipped.
    for (int p = 1; p <= SamLocTable::MAX_SEATS; ++p)
        if (auto panel = table.panelAt(p)) table.removeChild(panel);
    match_->mainBoard.clearAllUserInBoard();
}

void SamLoc::setDisplayDealerButton(double userId) {
    if (services_.session.hasSession())
        offerStartButton(*table_->displayController.dealCards_btn(), userId);
}

void SamLoc::setCardStyle(bool) {
    // One face set: whichever is asked for, it is set 1.
    auto& table = *table_;
    table.BoBaiID = SamLocConstants::CARD_MODERN;
    games::keepPreference(STORE, BO_BAI_KEY, table.BoBaiID);
    // There may be no hand yet; the table keeps the face set either way.
    if (auto* hand = table.getBoxCardOwner()) hand->BoBaiID = table.BoBaiID;
    table.displayController.compoChiaBai()->CardType = 1;
}

bool SamLoc::getCardStyle() {
    auto& table = *table_;
    // Not a pure query: it also loads the stored face set into the table, with CARD_MODERN as the
    // fallback. A stored 2 would make the result false.
    table.BoBaiID = runtime::wire::int32Wrapped(
        games::storedPreference(STORE, BO_BAI_KEY, SamLocConstants::CARD_MODERN));
    return table.BoBaiID == 1;
}

void SamLoc::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    initialise();
    auto& table = *table_;
    if (cmd == "UserWinJackpot") {
        table.jackpot().receive(data, table.displayController.dealShowing());
    } else if (cmd == "typeboard") {
        const std::string text = runtime::wire::textFromAny(data);
        // The board's frames count from 0, so "1" shows frame 0 and "2" frame 1. Any other text
        // leaves the board as it is and is not passed to the base class.
        if (text == "1" || text == "2")
            table.displayController.Board_mc()->gotoFrame(text == "1" ? 0 : 1);
    } else {
        GameModuleBase::handleUnknownObject(cmd, data);
    }
}

}  // namespace samloc
