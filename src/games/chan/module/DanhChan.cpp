#include "games/chan/module/DanhChan.h"

#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/view/CompoLuatDanhChan.h"
#include "games/chan/view/SoundController.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace danhchan {

namespace {
DanhChan* instance = nullptr;
}  // namespace

DanhChan::DanhChan() = default;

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
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat);
        h->dispatchEvent(event);
    }
}

std::string DanhChan::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json&,
                                                                    const std::string& rmi) {
    // The winner's cước, voiced one by one: "records@typeU[*notice];codes;...", the codes
    // joined by "_"; a drawn match (0) or a win by a player leaving (1) names none.
    auto& voice = soundController();
    voice.ResetAll();
    const auto at = rmi.find('@');
    const auto fields =
        host::StringUtils::split(at == std::string::npos ? "" : rmi.substr(at + 1), ';');
    const auto head = host::StringUtils::split(fields.front(), '*').front();
    const nlohmann::json typeText = head;
    const double typeU = head.empty() ? 0 : runtime::wire::looseNumber(&typeText);
    if (typeU > 1 && fields.size() >= 2) {
        std::vector<std::string> codes;
        for (auto& code : host::StringUtils::split(fields[1], '_'))
            if (!code.empty()) codes.push_back(code);
        voice.AddSoundsXuongCuoc(codes);
        voice.PlayAllSound();
    }
    return "";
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

void DanhChan::handleUnknownObject(const std::string& cmd, const nlohmann::json&) {
    if (cmd != "isolo") return;
    clearUI();
    auto* s = session();
    if (s) s->updatePosition(s->joinedRoom(), false);
}

}  // namespace danhchan
