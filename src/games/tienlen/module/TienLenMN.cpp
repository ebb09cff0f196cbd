/*
 * Joins the game to its host: it owns the table view and the controller and connects the two. The
 * constructor creates and shows the table, and setUp later builds the GUIProcess on it and routes
 * deal events and button clicks there. Until then guiProcess_ is null, so the contract methods
 * that need it test it first. Listeners share the alive_ flag, which the destructor lowers before
 * the controller goes.
 */
#include "games/tienlen/module/TienLenMN.h"

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BanChoiMobile.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/CompoLuatTienLen.h"
#include "games/tienlen/view/TienLenTable.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace tlmn {

TienLenMN::TienLenMN(const host::GameServices& services)
    : GameModuleBase(services), table_(std::make_shared<TienLenTable>(services)) {
    setName("TienLenMN");
    table_->setName("TienLenTable");
    showTable(table_);
    keepBoardTypeIn(TienLenTable::STORE);
    startButtonIs([this] { return table_->dealCards_btn().get(); });
}

TienLenMN::~TienLenMN() {
    // The table may outlive the module in the display tree: what it reports then goes nowhere.
    *alive_ = false;
    // The hooks hold a bare controller pointer and do not test the flag, so they are emptied
    // before the controller is destroyed.
    table_->hooks = {};
    guiProcess_.reset();
}

// The table is initialised before the controller is built on it, and the buttons are hidden before
// their clicks are wired.
void TienLenMN::setUp() {
    auto& table = *table_;
    table.initialise();
    guiProcess_ = std::make_unique<GUIProcess>(table, services_);
    playWith(*guiProcess_);
    GUIProcess* gui = guiProcess_.get();
    // Each listener keeps its own reference to the flag, so it can still test it once the module
    // is gone; reaching it through this would not allow that.
    auto alive = alive_;

    table.hooks.localIsViewer = [gui] { gui->MPlayerNo = 0; };
    table.hooks.userLeft = [gui](double userId) { gui->userLeft(userId); };
    if (!hasWeakEventListener(table, kit::DealCardEvent::FINISH))
        addWeakEventListener<kit::DealCardEvent>(table, kit::DealCardEvent::FINISH,
                                                 [gui, alive](kit::DealCardEvent& e) {
                                                     if (*alive) gui->onFinishDealCards(e);
                                                 });
    if (!hasWeakEventListener(table, kit::DealCardEvent::FINISH_ALL))
        addWeakEventListener(table, kit::DealCardEvent::FINISH_ALL,
                             [gui, alive](runtime::Event&) {
                                 if (*alive) gui->processAfterDealCard();
                             });

    gui->hideAllButtons();
    // Binds a button to a controller method; a click after teardown finds the flag lowered and
    // does nothing.
    auto wire = [gui, alive](const std::shared_ptr<runtime::SimpleButton>& b,
                             void (GUIProcess::*fn)()) {
        b->addEventListener(runtime::MouseEvent::CLICK, [gui, alive, fn](runtime::Event&) {
            if (*alive) (gui->*fn)();
        });
    };
    wire(table.pass_btn(), &GUIProcess::Pass_btn_Click);
    wire(table.play_btn(), &GUIProcess::Play_btn_Click);
    wire(table.cancel_btn(), &GUIProcess::BoChon_btn_Click);
    wire(table.layLuot_btn(), &GUIProcess::LayLuot_btn_Click);
    wire(table.sort_btn(), &GUIProcess::Sort_btn_Click);
    wire(table.ketQua_btn(), &GUIProcess::KetQua_btn_Click);

    readPreferences();
}

void TienLenMN::readPreferences() {
    table_->ModernBoard =
        runtime::wire::truthy(TienLenTable::preference(TienLenTable::BOARD_TYPE_KEY, true));
    table_->BoBaiID = runtime::wire::int32Wrapped(
        TienLenTable::preference(TienLenTable::BO_BAI_KEY, TLMNConstants::CARD_MODERN));
}

// --- the contract ---

void TienLenMN::setGameConfig(const nlohmann::json& gameConfig) {
    // A config that is not an object, null included, is replaced by an empty one, so the table
    // gets an object in every case.
    table_->setGameConfig(gameConfig.is_object() ? gameConfig : nlohmann::json::object());
    compoLuat_ = std::make_shared<CompoLuatTienLen>(services_.screen);
    compoLuat_->countPlayersOn(services_.board);
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat_);
    services_.events.dispatchEvent(event);
}

// Before setUp there is no controller, and only the seats can be cleared.
void TienLenMN::clearUI() {
    if (guiProcess_)
        guiProcess_->clearTable();
    else
        table_->clearSeats();
}

void TienLenMN::setDisplayDealerButton(double userId) {
    if (!services_.session.hasSession()) return;
    auto& button = table_->dealCards_btn();
    if (offerStartButton(*button, userId)) table_->addChild(button);
}

void TienLenMN::setCardStyle(bool modern) {
    if (guiProcess_) guiProcess_->setCardStyle(modern);
}

// Answers false while there is no controller; setCardStyle drops its request in that state.
bool TienLenMN::getCardStyle() {
    return guiProcess_ ? guiProcess_->getCardStyle() : false;
}

void TienLenMN::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "UserWinJackpot") {
        table_->jackpot().receive(data, table_->dealShowing());
    } else if (cmd == "typeboard") {
        // Board 1 or 2 only: an id past the range of an int is no board, never a wrapped one.
        const double value = data.is_string() ? runtime::wire::numberFromAny(data)
                                              : runtime::wire::numberOrNaN(data);
        // Board ids count from 1 and frames from 0, so id 2 goes to frame 1. A value outside 1 to
        // 2 leaves the current board in place.
        if (const auto id = runtime::wire::wholeWithin(value, 1, 2))
            table_->Board_mc()->gotoFrame(static_cast<int>(*id) - 1);
    } else {
        GameModuleBase::handleUnknownObject(cmd, data);
    }
}

}  // namespace tlmn
