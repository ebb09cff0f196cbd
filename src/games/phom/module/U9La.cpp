/*
 * Presents the card game to the host as a module: it owns the table and the match, and passes the
 * host's calls on to them. Calls that may come early run initialise() first, while a few are
 * answered straight from the table or ignored until then. The match holds a reference to the
 * table, so the table is made first and outlives it. Requests and rule changes leave through the
 * services' event dispatcher.
 */
#include "games/phom/module/U9La.h"

#include "games/phom/match/U9LaPlay.h"
#include "games/phom/view/CompoLuatU.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;

// The table is told of the match's board before it is shown, and playWith comes last, when both
// sides exist.
U9La::U9La(const host::GameServices& services)
    : GameModuleBase(services),
      table_(std::make_shared<U9LaTable>(services)),
      match_(std::make_unique<U9LaPlay>(*table_, services_)) {
    setName("U9La");
    table_->setName("U9LaTable");
    table_->showBoard(match_->mainBoard);
    showTable(table_);
    playWith(*match_);
}

U9La::~U9La() {
    // The match drives the table: it goes first, and the table shows no match after it.
    table_->showNoMatch();
    // Reset by hand, because the match's destructor still reaches into the table's controls and
    // must find them alive.
    match_.reset();
}

void U9La::setUp() {
    table_->initialise();
    chiaBaiTest_ = std::make_shared<runtime::Sprite>();
    chiaBaiTest_->setName("chiaBaiTest");
    // Scale and place are read from the table once, at set-up. The holder starts hidden.
    chiaBaiTest_->setScaleX(table_->getAppScale());
    chiaBaiTest_->setScaleY(table_->getAppScale());
    chiaBaiTest_->setX(table_->getStageScaleX(5));
    chiaBaiTest_->setY(table_->getStageScaleY(110));
    chiaBaiTest_->setVisible(false);
    addChild(chiaBaiTest_);
}

// --- the game contract ---

std::shared_ptr<runtime::DisplayObject> U9La::getChildObjectbyName(const std::string& name) {
    // Direct children win over the base's lookup when both know the name.
    if (auto own = getChildByName(name)) return own;
    return GameModuleBase::getChildObjectbyName(name);
}

void U9La::setGameConfig(const nlohmann::json& config) {
    // Anything but an object becomes an empty object, so later lookups by key always have an
    // object to work on.
    table_->gameConfig = config.is_object() ? config : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatU>(&services_.screen);
    // The player count is set before the event goes out, so listeners receive a rules panel that
    // is already filled in. Each call makes a new panel and replaces the last.
    compoLuat_->countPlayersOn(services_.board);
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat_);
    services_.events.dispatchEvent(event);
}

void U9La::userLeaveGame(double userId, int32_t position) {
    initialise();
    match_->userLeft(userId, position);
}

void U9La::addUserSit(double userId) {
    // The base handles the new user first, and only then is the panel looked up. Only the local
    // user's own panel is moved, and without a session none is.
    GameModuleBase::addUserSit(userId);
    const auto& session = services_.session;
    if (session.hasSession() && userId == session.myUserId())
        if (auto panel = table_->getCompoUserInfoPlayByUserId(userId))
            panel->setY(table_->getStageScaleY(525));
}

void U9La::clearUI() {
    initialise();
    match_->clearTable();
}

void U9La::onClickDealCards() {
    // Hidden before the request is sent, so the button cannot be clicked again while the start is
    // pending.
    table_->displayController().dealCards_btn()->setVisible(false);
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, {{"lc", chiaBaiTestCards()}});
    services_.events.dispatchEvent(event);
}

void U9La::setDisplayDealerButton(double userId) {
    initialise();
    const auto& session = services_.session;
    const bool hasSession = session.hasSession();
    auto& deal = table_->displayController().dealCards_btn();
    // During a match the button is hidden for everybody, and the settings are left as they are.
    if (hasSession && services_.match.isPlaying()) {
        deal->setVisible(false);
        return;
    }
    if (hasSession && userId == session.myUserId()) {
        if (!dealListening_) {
            dealListening_ = true;
            listeners_ +=
                deal->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
                    if (dealListening_) onClickDealCards();
                });
        }
        deal->setVisible(true);
    } else {
        dealListening_ = false;
        deal->setVisible(false);
    }
    services_.dialogs.enableCompoSettings(true);
}

void U9La::setInterfaceBoard(bool modern) {
    table_->storeBoardType(modern);
}

bool U9La::getInterfaceBoard() {
    return table_->storedBoardType();
}

bool U9La::getCardStyle() {
    return table_->storedCardStyleModern();
}

void U9La::setLockBoard(bool isLocked) {
    initialise();
    GameModuleBase::setLockBoard(isLocked);
}

void U9La::updateCompoUserInfoPlay(double userId) {
    // Unlike its neighbours, this does not initialise: an update that comes before set-up is
    // dropped.
    if (initialised()) GameModuleBase::updateCompoUserInfoPlay(userId);
}

void U9La::hideStartButton() {
    if (auto* deal = table_->displayController().madeDealButton()) deal->setVisible(false);
}

void U9La::handleUnknownObject(const std::string& key, const nlohmann::json& data) {
    initialise();
    if (key == "UserWinJackpot") {
        // Ids are compared as doubles in this module, which is exact for whole numbers up to 2 to
        // the power of 53.
        handleUserWinJackpot(static_cast<double>(wire::int64FromAny(data, "uid")),
                             wire::numberFromAny(data, "c"));
    } else if (key == "typeboard") {
        // Frame number - 1 of the board picture; any other number leaves the picture.
        auto& picture = table_->displayController().board_mc();
        // With 4 frames, 4 selects index 3, while 0 and 5 leave the picture alone.
        if (const auto v = wire::wholeWithin(wire::numberFromAny(data), 1, picture->numFrames()))
            picture->gotoFrame(static_cast<int>(*v) - 1);
    } else {
        GameModuleBase::handleUnknownObject(key, data);
    }
}

void U9La::handleUserWinJackpot(double userId, double coin) {
    const auto& session = services_.session;
    // Only the local user's own win is shown, and a watcher without a panel sees no effect.
    if (!session.hasSession() || userId != session.myUserId()) return;
    auto panel = table_->getCompoUserInfoPlayByUserId(userId);
    auto seat = panel ? GetterFunctionsHandler::seatOf(*panel) : nullptr;
    if (!panel || !seat) return;
    seat->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    panel->showEffectCoin(coin);
}

}  // namespace u
