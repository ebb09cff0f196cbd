#include "games/chan/module/DanhChan.h"

#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/view/CompoLuatDanhChan.h"
#include "host/api/SeatPanel.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace danhchan {

DanhChan::DanhChan(const host::GameServices& services)
    : DanhChan(services, std::make_shared<DisplayController>(services)) {}

DanhChan::DanhChan(const host::GameServices& services, std::shared_ptr<DisplayController> table)
    : displayController(std::move(table)),
      services_(services),
      match_(std::make_unique<DanhChanPlay>(services, *displayController)) {
    setName("DanhChan");
    addChild(displayController);
    wire();
}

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

void DanhChan::startUp() {
    if (started_) return;
    started_ = true;
    displayController->buildTable();
    displayController->showGameBackgroud();
    match_->startUp();
    addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT, [this](kit::TimeOverEvent& e) {
            match_->onTimeOver(runtime::wire::looseInt32(e.data(), "playerNo"));
        });
}

void DanhChan::stageChanged(bool onStage) {
    VTSprite::stageChanged(onStage);
    if (onStage) startUp();
}

void DanhChan::playMove(const nlohmann::json& content) {
    startUp();
    match_->playMove(content);
}

std::shared_ptr<runtime::DisplayObject> DanhChan::getChildObjectbyName(const std::string& name) {
    return displayController->getChildByName(name);
}

void DanhChan::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    startUp();
    match_->relayout(players, hasEffect);
}

void DanhChan::setGameConfig(const nlohmann::json& config) {
    auto& m = *match_;
    m.gameConfig = config.is_object() ? config : nlohmann::json::object();
    compoLuat = std::make_shared<CompoLuatDanhChan>(services_, [&m] { return m.totalCoinGa; });
    compoLuat->countPlayersOn(services_.board);
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat);
    services_.events.dispatchEvent(event);
}

std::string DanhChan::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                                    const std::string& rmi) {
    startUp();
    return match_->endOfMatch(rd, rmi);
}

void DanhChan::userLeaveGame(double userId, int32_t position) {
    startUp();
    match_->leave(userId, position);
}

void DanhChan::processGameDataForViewer(const nlohmann::json& content) {
    startUp();
    match_->processGameDataForViewer(content);
}

void DanhChan::addUserSit(double userId) {
    startUp();
    match_->seatNewcomer(userId);
}

void DanhChan::clearUI() {
    match_->clearUI();
}

void DanhChan::setDisplayDealerButton(double userId) {
    match_->setDisplayDealerButtonFor(userId);
}

bool DanhChan::isPlaying(double userId) {
    return match_->mainBoard.isPlaying(userId) && match_->localIsPlaying();
}

void DanhChan::setCardStyle(bool) {
    match_->setBoBaiID(DanhChanConstants::XEP_BAI_XOE);
}

bool DanhChan::getInterfaceBoard() {
    auto store = runtime::SharedObject::getLocal(DanhChanConstants::SHAREOBJECT_INTERFACE_CARD);
    if (auto v = store.get("BoardType")) return runtime::wire::truthy(*v);
    if (store.set("BoardType", true)) store.flush();
    return true;
}

void DanhChan::setLockBoard(bool isLocked) {
    match_->lockBoard(isLocked);
}

void DanhChan::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    displayController->changeOwner(previousOwnerId, newOwnerId);
}

void DanhChan::updateCompoUserInfoPlay(double userId) {
    displayController->refreshPanel(userId);
}

void DanhChan::hideStartButton() {
    displayController->dealCards_btn()->setVisible(false);
}

void DanhChan::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "recodt") {
        startUp();
        match_->reconnect(data);
        return;
    }
    if (cmd != "isolo") return;
    clearUI();
    if (services_.session.hasSession())
        services_.seats.updatePosition(services_.board.joinedRoom(), false);
}

}  // namespace danhchan
