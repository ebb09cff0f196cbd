#include "games/lieng/module/Lieng.h"

#include "games/lieng/match/ProtocolFactory.h"
#include "games/lieng/match/ReconnectHandler.h"
#include "games/lieng/view/CompoLuatLieng.h"
#include "games/lieng/view/DisplayController.h"
#include "host/api/IGameHost.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace lieng {

Lieng::Lieng(const host::GameServices& services) : LiengMatch(services) {}

Lieng::~Lieng() = default;

bool Lieng::isLobbyScreen() const {
    auto* h = host();
    return h && h->isLobby();
}

std::optional<int> Lieng::joinedRoomTotalPlayer() const {
    auto* s = session();
    const auto room = s ? s->joinedRoom() : nullptr;
    if (!room) return std::nullopt;
    const auto* ttp = room->getVariable("ttp");
    return ttp ? runtime::wire::int32Wrapped(*ttp) : 0;
}

void Lieng::playMove(const nlohmann::json& content) {
    if (!initialised()) initialise();
    ProtocolFactory::dispatch(content);
}

std::shared_ptr<runtime::DisplayObject> Lieng::getChildObjectbyName(const std::string& name) {
    if (!initialised()) return nullptr;
    // The seat widgets' layer is not searched.
    for (const auto& layer : {layerBG(), layerCompoUserInfoPlay(), layerHU(), layerPopup()})
        if (auto child = layer->getChildByName(name)) return child;
    return nullptr;
}

void Lieng::updatePosition(const std::vector<sorv::UserPtr>& players, bool) {
    updatePositions(players);
}

void Lieng::setGameConfig(const nlohmann::json& gameConfig) {
    gameConfig_ = gameConfig.is_object() ? gameConfig : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatLieng>(static_cast<const LuatHost&>(*this));
    compoLuat_->luat().countPlayersOn(services().board);
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat_);
        h->dispatchEvent(event);
    }
}

std::string Lieng::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                                 const std::string& moreInfo) {
    return endOfMatch(resultData, moreInfo, true);
}

void Lieng::userLeaveGame(double userId, int32_t position) {
    userLeave(userId, position);
}

void Lieng::processGameDataForViewer(const nlohmann::json& content) {
    processViewerSnapshot(content);
}

void Lieng::addUserSit(double userId) {
    LiengMatch::addUserSit(userId);
}

void Lieng::clearUI() {
    clearTable();
}

void Lieng::setDisplayDealerButton(double userId) {
    showDealerButton(userId);
}

bool Lieng::isPlaying(double userId) {
    return isPlayingUser(userId);
}

void Lieng::setLockBoard(bool isLocked) {
    LiengMatch::setLockBoard(isLocked);
}

int32_t Lieng::getTotalPlayer() {
    return mainBoard.getTotalPlayer();
}

void Lieng::updateBoardOwner(double, double newOwnerId) {
    ownerChanged(newOwnerId);
}

void Lieng::hideStartButton() {
    if (initialised()) displayController->dealCards_btn()->setVisible(false);
    startNewMatchFromSetting = true;
}

void Lieng::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "typeboard") {
        typeBoard(data);
    } else if (cmd == "recodt") {
        if (!initialised()) initialise();
        ReconnectHandler handler;
        handler.parsePackage(data);
        if (handler.checkValid()) handler.accept();
    } else if (cmd == "isolo") {
        clearUI();
        if (auto* s = session())
            if (auto room = s->joinedRoom()) s->updatePosition(room, false);
    }
}

}  // namespace lieng
