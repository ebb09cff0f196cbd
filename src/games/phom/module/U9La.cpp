#include "games/phom/module/U9La.h"

#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/match/EndOfMatch.h"
#include "games/phom/match/MeldHandlers.h"
#include "games/phom/match/ProtocolFactory.h"
#include "games/phom/match/ReconnectHandler.h"
#include "games/phom/match/RoundHandlers.h"
#include "games/phom/match/TurnHandlers.h"
#include "games/phom/match/U9LaBoard.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/CompoLuatU.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaMovies.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;

U9La::U9La(const host::GameServices& services) : U9LaTable(services) {
    setName("U9La");
}

U9La::~U9La() {
    // The handlers hold this object's parts.
    if (initialised_) ProtocolFactory::clear();
}

void U9La::stageChanged(bool onStage) {
    if (onStage && !initialised_) initialise();
}

void U9La::initialise() {
    if (initialised_) return;
    initialised_ = true;
    registerInstance();
    measureTable();
    effectHandler_ = std::make_unique<EffectHandler>(*this);
    mainBoard_ = std::make_unique<U9LaBoard>(*this, *effectHandler_);
    buttonActionHandler_ =
        std::make_unique<ButtonActionHandler>(*this, *mainBoard_, *effectHandler_);
    buttonActionHandler_->attach();
    installHandlers();
    displayController().board_mc();
    makePositionButtons();
    readPreferences();
    displayController().ketQua_btn()->setVisible(false);
    if (auto backs = displayController().cardRemain_btn()->getChildByName<runtime::Sprite>("boBai"))
        for (int i = 0; i < backs->numChildren(); ++i) {
            auto back = std::dynamic_pointer_cast<runtime::MovieClip>(backs->getChildAt(i));
            if (back && back->name() != "dbt") back->gotoAndStop(BoBaiID);
        }
    chiaBaiTest_ = std::make_shared<runtime::Sprite>();
    chiaBaiTest_->setName("chiaBaiTest");
    chiaBaiTest_->setScaleX(getAppScale());
    chiaBaiTest_->setScaleY(getAppScale());
    chiaBaiTest_->setX(getStageScaleX(5));
    chiaBaiTest_->setY(getStageScaleY(110));
    chiaBaiTest_->setVisible(false);
    addChild(chiaBaiTest_);
    // A seat's clock running out is heard and left alone: the server moves on.
    listeners_ += addEventListener(kit::TimeOverEvent::TIME_OUT, [](runtime::Event&) {});
}

void U9La::installHandlers() {
    if (!mainBoard_) return initialise();
    const MatchParts parts{*this, *mainBoard_, *effectHandler_};
    installTurnHandlers(parts);
    installMeldHandlers(parts);
    installRoundHandlers(parts);
    installReconnectHandler(parts);
}

U9LaBoardModel& U9La::board() {
    if (!mainBoard_) initialise();
    return *mainBoard_;
}

// --- the game contract ---

void U9La::playMove(const nlohmann::json& content) {
    if (!initialised_) initialise();
    ProtocolFactory::dispatch(content);
}

std::shared_ptr<runtime::DisplayObject> U9La::getChildObjectbyName(const std::string& name) {
    return getChildByName(name);
}

void U9La::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!initialised_) initialise();
    relaySeats(players, hasEffect);
}

void U9La::setGameConfig(const nlohmann::json& config) {
    gameConfig = config.is_object() ? config : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatU>();
    compoLuat_->countPlayersOn(services().board);
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat_);
        h->dispatchEvent(event);
    }
}

std::string U9La::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                                const std::string& moreInfo) {
    if (!initialised_) initialise();
    EndOfMatch end(*this, *mainBoard_);
    return end.updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo);
}

void U9La::userLeaveGame(double userId, int32_t position) {
    if (!initialised_) initialise();
    unseatUser(userId, position);
}

void U9La::processGameDataForViewer(const nlohmann::json& content) {
    if (!initialised_) initialise();
    rebuildForViewer(*this, *mainBoard_, content);
}

void U9La::addUserSit(double userId) {
    if (!initialised_) initialise();
    seatUser(userId);
    auto* s = session();
    if (s && userId == s->myUserId())
        if (auto panel = getCompoUserInfoPlayByUserId(userId)) panel->setY(getStageScaleY(525));
}

void U9La::clearUI() {
    if (!initialised_) initialise();
    clearTable();
}

void U9La::onClickDealCards() {
    auto* h = host();
    displayController().dealCards_btn()->setVisible(false);
    if (!h) return;
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, {{"lc", chiaBaiTestCards()}});
    h->dispatchEvent(event);
}

void U9La::setDisplayDealerButton(double userId) {
    if (!initialised_) initialise();
    auto* s = session();
    auto& deal = displayController().dealCards_btn();
    if (s && s->isPlaying()) {
        deal->setVisible(false);
        return;
    }
    if (s && userId == s->myUserId()) {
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
    if (auto* h = host()) h->enableCompoSettings(true);
}

bool U9La::isPlaying(double userId) {
    if (!mainBoard_) return false;
    auto* s = session();
    return mainBoard_->isPlaying(userId) && s && s->isPlaying();
}

void U9La::setInterfaceBoard(bool modern) {
    storeBoardType(modern);
}

void U9La::setCardStyle(bool) {}

bool U9La::getInterfaceBoard() {
    return storedBoardType();
}

bool U9La::getCardStyle() {
    return storedCardStyleModern();
}

void U9La::setLockBoard(bool isLocked) {
    if (!initialised_) initialise();
    refreshSeatButtons(isLocked);
}

int32_t U9La::getTotalPlayer() {
    return mainBoard_ ? mainBoard_->totalPlayer : 0;
}

void U9La::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    changeOwner(previousOwnerId, newOwnerId);
}

void U9La::updateCompoUserInfoPlay(double userId) {
    if (!initialised_) return;
    refreshPanel(userId);
}

void U9La::hideStartButton() {
    if (auto* deal = displayController().madeDealButton()) deal->setVisible(false);
}

void U9La::handleUnknownObject(const std::string& key, const nlohmann::json& data) {
    if (!initialised_) initialise();
    if (key == U9LaJSONKeys::RECONNECT) {
        ProtocolFactory::reconnect(data);
    } else if (key == "UserWinJackpot") {
        handleUserWinJackpot(static_cast<double>(wire::int64FromAny(data, "uid")),
                             wire::numberFromAny(data, "c"));
    } else if (key == "typeboard") {
        const int v = static_cast<int>(wire::numberFromAny(data));
        auto& picture = displayController().board_mc();
        if (v >= 1 && v <= picture->numFrames()) picture->gotoFrame(v - 1);
    } else if (key == "isolo") {
        clearUI();
        if (auto* s = session())
            if (auto room = s->joinedRoom()) s->updatePosition(room, false);
    }
}

void U9La::handleUserWinJackpot(double userId, double coin) {
    auto* s = session();
    if (!s || userId != s->myUserId()) return;
    auto panel = getCompoUserInfoPlayByUserId(userId);
    auto seat = panel ? GetterFunctionsHandler::seatOf(*panel) : nullptr;
    if (!panel || !seat) return;
    seat->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    panel->showEffectCoin(coin);
}

}  // namespace u
