#include "games/samloc/module/SamLoc.h"

#include "games/samloc/match/ButtonActionHandler.h"
#include "games/samloc/match/SamLocController.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/CompoLuatSam.h"
#include "games/samloc/view/SamLocBoard.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SoundController.h"
#include "games/shared/table/BoardMC.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/CompoChiaBai.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace samloc {

SamLoc::SamLoc(const host::GameServices& services) : SamLocTable(services) {
    setName("SamLoc");
}

SamLoc::~SamLoc() {
    *alive_ = false;
    controller_.reset();
}

void SamLoc::stageChanged(bool onStage) {
    if (onStage && !initialised_) initialise();
}

void SamLoc::initialise() {
    if (initialised_) return;
    initialised_ = true;
    initialiseTable();
    buttonActionHandler_ = std::make_unique<ButtonActionHandler>(*this);
    controller_ = std::make_unique<SamLocController>(*this, *buttonActionHandler_);
    play_btn()->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        buttonActionHandler_->Play_btn_Click();
    });
    pass_btn()->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        buttonActionHandler_->Pass_btn_Click();
    });
    ketQua_btn()->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        buttonActionHandler_->KetQua_btn_Click();
    });
    hideAllButtons();
}

// --- the game contract ---

void SamLoc::playMove(const nlohmann::json& content) {
    if (!initialised_) initialise();
    controller_->playMove(content);
}

std::shared_ptr<runtime::DisplayObject> SamLoc::getChildObjectbyName(const std::string& name) {
    return getChildByName(name);
}

void SamLoc::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!initialised_) initialise();
    relaySeats(players, hasEffect);
}

void SamLoc::setGameConfig(const nlohmann::json& gameConfig) {
    setTexts(gameConfig);
    compoLuat_ = std::make_shared<CompoLuatSam>();
    compoLuat_->countPlayersOn(services().board);
    compoLuat_->setRule(compoLuat_->defaultRule());
    if (auto* h = host()) {
        h->setMyRules(compoLuat_->defaultRule());
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat_);
        h->dispatchEvent(event);
    }
}

std::string SamLoc::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rows,
                                                                  const std::string& moreInfo) {
    if (!initialised_) initialise();
    return controller_->updateInterfaceWhenEndMatchAndGetResultString(rows, moreInfo);
}

void SamLoc::userLeaveGame(double userId, int32_t position) {
    if (!initialised_) initialise();
    unseatUser(userId, position);
}

void SamLoc::processGameDataForViewer(const nlohmann::json& content) {
    if (!initialised_) initialise();
    controller_->processGameDataForViewer(content);
}

void SamLoc::addUserSit(double userId) {
    if (!initialised_) initialise();
    seatUser(userId);
}

void SamLoc::clearUI() {
    if (!initialised_) initialise();
    controller_->cancelDealStep();
    compoChiaBai()->stopDealCards();
    cardPool().clearUI();
    auto* s = session();
    if (s && s->MyInfo().isSet()) setLockBoard(s->isLocked());
    clearUIForNewMatch();
    MPlayerNo = 0;
    ketQua_btn()->setVisible(false);
    dealCards_btn()->setVisible(false);
    hideAllButtons();
    StopTimerSamOutside();
    // No time-up sound after the table is gone.
    stopCountdown();
    for (int p = 1; p <= MAX_SEATS; ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    mainBoard().clearAllUserInBoard();
}

void SamLoc::setDisplayDealerButton(double userId) {
    auto* s = session();
    if (!s) return;
    auto& button = dealCards_btn();
    if (s->isPlaying()) {
        button->setVisible(false);
        return;
    }
    const auto me = s->Me();
    const bool mine = userId == (me ? me->getId() : s->myUserId());
    button->setEnabled(mine);
    button->setVisible(mine);
    s->enableCompoSettings(true);
}

bool SamLoc::isPlaying(double userId) {
    auto* s = session();
    return s && mainBoard().isPlaying(userId) && s->isPlaying();
}

void SamLoc::setInterfaceBoard(bool modern) {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (!store.has(BOARD_TYPE_KEY)) store.set(BOARD_TYPE_KEY, true);
    if (store.set(BOARD_TYPE_KEY, modern)) store.flush();
    ModernBoard = modern;
}

bool SamLoc::getInterfaceBoard() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BOARD_TYPE_KEY)) return runtime::wire::truthy(*v);
    if (store.set(BOARD_TYPE_KEY, true)) store.flush();
    return true;
}

void SamLoc::setCardStyle(bool) {
    // One face set: whichever is asked for, it is set 1.
    BoBaiID = SamLocConstants::CARD_MODERN;
    auto store = runtime::SharedObject::getLocal(STORE);
    if (store.set(BO_BAI_KEY, BoBaiID)) store.flush();
    if (auto* hand = getBoxCardOwner()) hand->BoBaiID = BoBaiID;
    compoChiaBai()->CardType = 1;
}

bool SamLoc::getCardStyle() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BO_BAI_KEY)) {
        BoBaiID = runtime::wire::int32Wrapped(*v);
    } else {
        BoBaiID = SamLocConstants::CARD_MODERN;
        if (store.set(BO_BAI_KEY, BoBaiID)) store.flush();
    }
    return BoBaiID == 1;
}

void SamLoc::setLockBoard(bool isLocked) {
    if (!initialised_) return;
    refreshSeatButtons(isLocked);
}

int32_t SamLoc::getTotalPlayer() {
    return mainBoard().getTotalPlayer();
}

void SamLoc::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    changeOwner(previousOwnerId, newOwnerId);
}

void SamLoc::updateCompoUserInfoPlay(double userId) {
    refreshPanel(userId);
}

void SamLoc::hideStartButton() {
    dealCards_btn()->setVisible(false);
}

void SamLoc::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (!initialised_) initialise();
    if (cmd == "UserWinJackpot") {
        jackpot().receive(data, dealShowing());
    } else if (cmd == "typeboard") {
        const std::string text = runtime::wire::textFromAny(data);
        if (text == "1" || text == "2") Board_mc()->gotoFrame(text == "1" ? 0 : 1);
    } else if (cmd == "recodt") {
        controller_->handleDataForReconnect(data);
    } else if (cmd == "isolo") {
        clearUI();
        if (auto* s = session())
            if (auto room = s->joinedRoom()) s->updatePosition(room, false);
    }
}

}  // namespace samloc
