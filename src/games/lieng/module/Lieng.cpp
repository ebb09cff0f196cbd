/*
 * Ties the table and the match together and passes the host's calls on to one or the other. The
 * match is constructed from *table_, so table_ has to stay declared before match_. The constructor
 * only connects the pieces; setUp() runs the match's initialise(), and calls that reach into the
 * table's layers or buttons test initialised() first.
 */
#include "games/lieng/module/Lieng.h"

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/view/CompoLuatLieng.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengTable.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace lieng {

Lieng::Lieng(const host::GameServices& services)
    : GameModuleBase(services),
      table_(std::make_shared<LiengTable>(services)),
      match_(std::make_unique<LiengMatch>(services, *table_)) {
    setName("Lieng");
    showTable(table_);
    playWith(*match_, Seating::match);
    // The top-up asked for on the table (it bubbles up to here).
    addEventListener<kit::IconUserFullEvent>(
        kit::IconUserFullEvent::CAST_MONEY,
        [this](kit::IconUserFullEvent& e) { match_->onOpenPopupTransferMoney(e.data()); });
}

Lieng::~Lieng() {
    // The match goes first: what it still runs reaches into the table.
    match_.reset();
}

void Lieng::setUp() {
    match_->initialise();
}

// The lambdas read the services when called, so the panel gets current values. They hold a bare
// this and may run only while this object lives. No session or no joined room gives nullopt,
// whereas a room without "ttp" gives 0.
LuatHost Lieng::luatFacts() const {
    LuatHost facts;
    facts.isLobbyScreen = [this] { return services_.screen.isLobby(); };
    facts.joinedRoomTotalPlayer = [this]() -> std::optional<int> {
        const auto room = services_.session.hasSession() ? services_.board.joinedRoom() : nullptr;
        if (!room) return std::nullopt;
        const auto* ttp = room->getVariable("ttp");
        return ttp ? runtime::wire::int32Wrapped(*ttp) : 0;
    };
    return facts;
}

std::shared_ptr<runtime::DisplayObject> Lieng::getChildObjectbyName(const std::string& name) {
    auto& t = *table_;
    // Nothing is found before the table is initialised. Afterwards the first layer holding the
    // name wins, so the background goes before the popups.
    if (!t.initialised()) return nullptr;
    // The seat widgets' layer is not searched.
    for (const auto& layer : {t.layerBG(), t.layerCompoUserInfoPlay(), t.layerHU(), t.layerPopup()})
        if (auto child = layer->getChildByName(name)) return child;
    return nullptr;
}

void Lieng::setGameConfig(const nlohmann::json& gameConfig) {
    // Keeps gameConfig() an object whatever the host passes.
    gameConfig_ = gameConfig.is_object() ? gameConfig : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatLieng>(luatFacts());
    // Done before the event goes out, so listeners receive a panel already tied to the board. Each
    // call makes a new panel.
    compoLuat_->luat().countPlayersOn(services_.board);
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat_);
    services_.events.dispatchEvent(event);
}

void Lieng::userLeaveGame(double userId, int32_t position) {
    match_->userLeave(userId, position);
}

void Lieng::setLockBoard(bool isLocked) {
    match_->setLockBoard(isLocked);
}

void Lieng::hideStartButton() {
    if (table_->initialised()) table_->displayController->dealCards_btn()->setVisible(false);
    // Set even when the table is not initialised yet; only hiding the button depends on that.
    match_->startNewMatchFromSetting = true;
}

void Lieng::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "typeboard")
        match_->typeBoard(data);
    else
        GameModuleBase::handleUnknownObject(cmd, data);
}

}  // namespace lieng
