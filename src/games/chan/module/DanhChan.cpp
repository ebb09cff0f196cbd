/*
 * Ties the table on screen to the match behind it and passes the host's calls on to them.
 * Construction makes the table, then the match on top of it, then joins the two through hooks;
 * setUp later builds the table's display and starts the match. What the player does at the table
 * reaches the match through those hooks.
 */
#include "games/chan/module/DanhChan.h"

#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/view/CompoLuatDanhChan.h"
#include "games/shared/table/StoredPreference.h"
#include "host/api/SeatPanel.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace danhchan {

DanhChan::DanhChan(const host::GameServices& services)
    : DanhChan(services, std::make_shared<DisplayController>(services)) {}

// match_ is made from *displayController, so displayController must stay declared before it in the
// class: members are initialised in declaration order.
DanhChan::DanhChan(const host::GameServices& services, std::shared_ptr<DisplayController> table)
    : GameModuleBase(services),
      displayController(std::move(table)),
      match_(std::make_unique<DanhChanPlay>(services, *displayController)) {
    setName("DanhChan");
    showTable(displayController);
    playWith(*match_, Seating::match);
    startButtonIs([this] { return displayController->dealCards_btn().get(); });
    wire();
}

// The table is shared and may outlive this object, while its hooks hold plain references to the
// match. This body runs before match_ is destroyed, so the hooks go first.
DanhChan::~DanhChan() {
    // The table's reports reach a match that is gone no more.
    displayController->hooks = {};
}

void DanhChan::wire() {
    auto& m = *match_;
    auto& hooks = displayController->hooks;
    hooks.playerNoOf = [&m](double userId, bool) { return m.playerNoOf(userId); };
    hooks.localIsViewer = [&m] { m.localIsViewer(); };
    hooks.seatsRelaid = [&m] { m.seatsRelaid(); };
    hooks.panelLeaving = [&m](host::SeatPanel& panel) { m.panelLeaving(panel); };
    hooks.userLeft = [&m](double userId) { m.userLeft(userId); };
    hooks.dealPressed = [&m] { m.onClickDealCards(); };
    hooks.recentResultPressed = [&m] { m.ShowRecentMatchInfo(); };
    hooks.cuocSent = [&m](const std::vector<CuocEntry>& list) { m.sendListCuoc(list); };
    m.mainBoard.trace = [outbox = &services_.outbox](const std::string& line) {
        outbox->trace(line);
    };
}

void DanhChan::setUp() {
    displayController->buildTable();
    displayController->showGameBackgroud();
    match_->startUp();
    addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT, [this](kit::TimeOverEvent& e) {
            match_->onTimeOver(runtime::wire::looseInt32(e.data(), "playerNo"));
        });
}

void DanhChan::setGameConfig(const nlohmann::json& config) {
    auto& m = *match_;
    // Anything but an object becomes {}, so gameConfig always holds an object for later key
    // lookups.
    m.gameConfig = config.is_object() ? config : nlohmann::json::object();
    // The callback reads totalCoinGa at the time of the call, so the panel gets the current total,
    // not the one at configuration.
    compoLuat = std::make_shared<CompoLuatDanhChan>(services_, [&m] { return m.totalCoinGa; });
    compoLuat->countPlayersOn(services_.board);
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat);
    services_.events.dispatchEvent(event);
}

void DanhChan::setDisplayDealerButton(double userId) {
    match_->setDisplayDealerButtonFor(userId);
}

bool DanhChan::isPlaying(double userId) {
    // Both must hold: a user who is in play still gives false while the local user is not playing.
    return match_->mainBoard.isPlaying(userId) && match_->localIsPlaying();
}

void DanhChan::setCardStyle(bool) {
    match_->setBoBaiID(DanhChanConstants::XEP_BAI_XOE);
}

bool DanhChan::getInterfaceBoard() {
    return runtime::wire::truthy(
        games::storedPreference(DanhChanConstants::SHAREOBJECT_INTERFACE_CARD, "BoardType", true));
}

}  // namespace danhchan
