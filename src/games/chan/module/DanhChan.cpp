#include "games/chan/module/DanhChan.h"

#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/view/CompoLuatDanhChan.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace danhchan {

namespace {
DanhChan* instance = nullptr;
}  // namespace

DanhChan::DanhChan(const host::GameServices& services) : DanhChanPlay(services) {}

DanhChan::~DanhChan() {
    if (instance == this) instance = nullptr;
}

DanhChan* DanhChan::getInstance() {
    return instance;
}

void DanhChan::startUp() {
    if (started()) return;
    instance = this;
    DanhChanPlay::startUp();
}

void DanhChan::stageChanged(bool onStage) {
    DanhChanPlay::stageChanged(onStage);
    if (onStage) startUp();
}

void DanhChan::playMove(const nlohmann::json& content) {
    if (!started()) startUp();
    protocol().playMove(content);
}

std::shared_ptr<runtime::DisplayObject> DanhChan::getChildObjectbyName(const std::string& name) {
    return getChildByName(name);
}

void DanhChan::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    relayout(players, hasEffect);
}

void DanhChan::setGameConfig(const nlohmann::json& config) {
    gameConfig = config.is_object() ? config : nlohmann::json::object();
    compoLuat = std::make_shared<CompoLuatDanhChan>([this] { return totalCoinGa; });
    compoLuat->countPlayersOn(services().board);
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat);
        h->dispatchEvent(event);
    }
}

std::string DanhChan::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                                    const std::string& rmi) {
    return endOfMatch(rd, rmi);
}

void DanhChan::userLeaveGame(double userId, int32_t position) {
    leave(userId, position);
}

void DanhChan::processGameDataForViewer(const nlohmann::json& content) {
    DanhChanPlay::processGameDataForViewer(content);
}

void DanhChan::addUserSit(double userId) {
    seatNewcomer(userId);
}

void DanhChan::clearUI() {
    DanhChanPlay::clearUI();
}

void DanhChan::setDisplayDealerButton(double userId) {
    setDisplayDealerButtonFor(userId);
}

bool DanhChan::isPlaying(double userId) {
    return mainBoard.isPlaying(userId) && localIsPlaying();
}

void DanhChan::setCardStyle(bool) {
    setBoBaiID(DanhChanConstants::XEP_BAI_XOE);
}

bool DanhChan::getInterfaceBoard() {
    auto store = runtime::SharedObject::getLocal(DanhChanConstants::SHAREOBJECT_INTERFACE_CARD);
    if (auto v = store.get("BoardType")) return runtime::wire::truthy(*v);
    if (store.set("BoardType", true)) store.flush();
    return true;
}

void DanhChan::setLockBoard(bool isLocked) {
    lockBoard(isLocked);
}

void DanhChan::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    changeOwner(previousOwnerId, newOwnerId);
}

void DanhChan::updateCompoUserInfoPlay(double userId) {
    refreshPanel(userId);
}

void DanhChan::hideStartButton() {
    dealCards_btn()->setVisible(false);
}

void DanhChan::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "recodt") {
        reconnect(data);
        return;
    }
    if (cmd != "isolo") return;
    clearUI();
    auto* s = session();
    if (s) s->updatePosition(s->joinedRoom(), false);
}

}  // namespace danhchan
