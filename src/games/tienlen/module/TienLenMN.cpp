#include "games/tienlen/module/TienLenMN.h"

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNRequests.h"
#include "games/tienlen/view/BanChoiMobile.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/CompoLuatTienLen.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/ICompoLuat.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/disposable/AssetsManager.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace tlmn {

TienLenMN::TienLenMN(const host::GameServices& services) : TienLenTable(services) {
    setName("TienLenMN");
}

TienLenMN::~TienLenMN() {
    *alive_ = false;
    guiProcess_.reset();
}

void TienLenMN::stageChanged(bool onStage) {
    if (onStage && !initialised_) initialise();
}

void TienLenMN::initialise() {
    if (initialised_) return;
    initialised_ = true;
    measure();

    Board_mc();
    guiProcess_ = std::make_unique<GUIProcess>(*this);

    makePositionButtons();

    if (!hasWeakEventListener(*this, kit::DealCardEvent::FINISH))
        addWeakEventListener<kit::DealCardEvent>(
            *this, kit::DealCardEvent::FINISH,
            [this](kit::DealCardEvent& e) { guiProcess_->onFinishDealCards(e); });
    if (!hasWeakEventListener(*this, kit::DealCardEvent::FINISH_ALL))
        addWeakEventListener(*this, kit::DealCardEvent::FINISH_ALL,
                             [this](runtime::Event&) { guiProcess_->processAfterDealCard(); });

    guiProcess_->hideAllButtons();
    auto wire = [this](const std::shared_ptr<runtime::SimpleButton>& b, void (GUIProcess::*fn)()) {
        b->addEventListener(runtime::MouseEvent::CLICK,
                            [this, fn](runtime::Event&) { (guiProcess_.get()->*fn)(); });
    };
    wire(pass_btn(), &GUIProcess::Pass_btn_Click);
    wire(play_btn(), &GUIProcess::Play_btn_Click);
    wire(cancel_btn(), &GUIProcess::BoChon_btn_Click);
    wire(layLuot_btn(), &GUIProcess::LayLuot_btn_Click);
    wire(sort_btn(), &GUIProcess::Sort_btn_Click);
    ketQua_btn()->setVisible(false);
    wire(ketQua_btn(), &GUIProcess::KetQua_btn_Click);

    readPreferences();

    if (TLMNRequests::kDebugBuild) {
        chiaBaiTest_ = std::make_shared<ChiaBaiTest>();
        chiaBaiTest_->setX(10 * appScalePositionX);
        chiaBaiTest_->setY(90 * appScalePositionY);
        addChild(chiaBaiTest_);
    }
}

void TienLenMN::readPreferences() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto board = store.get(BOARD_TYPE_KEY))
        ModernBoard = runtime::wire::truthy(*board);
    else if (store.set(BOARD_TYPE_KEY, true))
        store.flush();
    if (auto set = store.get(BO_BAI_KEY))
        BoBaiID = runtime::wire::int32Wrapped(*set);
    else if (store.set(BO_BAI_KEY, TLMNConstants::CARD_MODERN))
        store.flush();
}

// --- sounds ---

void TienLenMN::PlaySound(int n) {
    if (guiProcess_ && guiProcess_->CardOwner && guiProcess_->CardOwner->isPassPlay) return;
    soundMC()->gotoAndStop(1);
    const double delay = n == TLMNConstants::TOI_LUOT   ? 800
                         : n == TLMNConstants::CONGTIEN ? 1200
                                                        : 0;
    if (delay <= 0) {
        if (n > 0) PlaySoundDelay(n);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const uint32_t id = runtime::Loop::current().setTimeout(
        [this, alive, n] {
            if (!alive.expired()) PlaySoundDelay(n);
        },
        delay);
    if (assetManager) assetManager->addTimeoutID(id);
}

// --- the contract ---

void TienLenMN::playMove(const nlohmann::json& content) {
    if (!guiProcess_) initialise();
    guiProcess_->playMove(content);
}

std::shared_ptr<runtime::DisplayObject> TienLenMN::getChildObjectbyName(const std::string& name) {
    return getChildByName(name);
}

void TienLenMN::setGameConfig(const nlohmann::json& gameConfig) {
    gameConfig_ = gameConfig.is_object() ? gameConfig : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatTienLen>();
    compoLuat_->countPlayersOn(services().board);
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat_);
        h->dispatchEvent(event);
    }
}

std::string TienLenMN::updateInterfaceWhenEndMatchAndGetResultString(
    const nlohmann::json& resultData, const std::string& moreInfo) {
    if (!guiProcess_) initialise();
    return guiProcess_->updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo);
}

void TienLenMN::processGameDataForViewer(const nlohmann::json& content) {
    if (!guiProcess_) initialise();
    guiProcess_->processGameDataForViewer(content);
}

void TienLenMN::clearUI() {
    ketQua_btn()->setVisible(false);
    if (guiProcess_) {
        guiProcess_->clearUI();
        guiProcess_->MPlayerNo = 0;
    }
    for (int p = 1; p <= POSITIONS; ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    cardPool_->clearUI();
}

void TienLenMN::setDisplayDealerButton(double userId) {
    auto* s = session();
    if (!s) return;
    auto& button = dealCards_btn();
    if (!s->isPlaying()) {
        const auto me = s->Me();
        const double myId = me ? me->getId() : s->myUserId();
        const bool mine = userId == myId;
        button->setEnabled(mine);
        button->setVisible(mine);
        if (mine) addChild(button);
        s->enableCompoSettings(true);
    } else {
        button->setVisible(false);
    }
}

bool TienLenMN::isPlaying(double userId) {
    auto* s = session();
    return guiProcess_ && s && guiProcess_->mainBoard.isPlaying(userId) && s->isPlaying();
}

void TienLenMN::setInterfaceBoard(bool modern) {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (!store.has(BOARD_TYPE_KEY)) store.set(BOARD_TYPE_KEY, true);
    store.set(BOARD_TYPE_KEY, modern);
    store.flush();
    ModernBoard = modern;
}

bool TienLenMN::getInterfaceBoard() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BOARD_TYPE_KEY)) return runtime::wire::truthy(*v);
    if (store.set(BOARD_TYPE_KEY, true)) store.flush();
    return true;
}

void TienLenMN::setCardStyle(bool modern) {
    if (guiProcess_) guiProcess_->setCardStyle(modern);
}

bool TienLenMN::getCardStyle() {
    return guiProcess_ ? guiProcess_->getCardStyle() : false;
}

int32_t TienLenMN::getTotalPlayer() {
    return guiProcess_ ? guiProcess_->mainBoard.totalPlayer : 0;
}

void TienLenMN::hideStartButton() {
    dealCards_btn()->setVisible(false);
}

void TienLenMN::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "UserWinJackpot") {
        jackpot().receive(data, dealShowing());
    } else if (cmd == "typeboard") {
        const int id = runtime::wire::int32Wrapped(
            data.is_string() ? nlohmann::json(runtime::wire::numberFromAny(data)) : data);
        if (id == 1 || id == 2) Board_mc()->gotoFrame(id - 1);
    } else if (cmd == "recodt") {
        if (!guiProcess_) initialise();
        guiProcess_->processGameDataForReconnect(data);
    } else if (cmd == "isolo") {
        clearUI();
        if (auto* s = session())
            if (auto room = s->joinedRoom()) s->updatePosition(room, false);
    }
}

bool TienLenMN::isAutoChooseCardOn() const {
    auto* h = host();
    auto* panel = h ? h->settingsRulePanel() : nullptr;
    if (!panel) return false;
    const auto more = panel->getMoreData();
    return more.is_object() && runtime::wire::truthy(more.value("isCheckAutoChooseCard", false));
}

// --- the card rows ---

void TienLenMN::initBoxCards(bool asViewer) {
    auto* s = session();
    auto& gui = *guiProcess_;
    const auto me = s ? s->Me() : nullptr;
    const auto user = me ? gui.mainBoard.getUserById(me->getId()) : nullptr;
    gui.MPlayerNo = user && !asViewer ? user->playerNo : 0;
    const bool viewerForm = gui.MPlayerNo == 0;
    if (viewerForm) gui.CardOwner.reset();
    const int roomType = s ? s->roomType() : 0;
    for (int p = 1; p <= POSITIONS; ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(27 * appScalePositionX, BoBaiID, panel->NoPlayer(), cardPool_.get());
        if (panel->NoPlayer() == gui.MPlayerNo) {
            if (gui.CardOwner) gui.CardOwner->RemoveAll();
            HandHooks hooks;
            hooks.board = &gui.mainBoard;
            hooks.cardsToBeat = &gui.previousCardsDown;
            hooks.smartSelectionOn = [this] { return isAutoChooseCardOn(); };
            hooks.pressed = [this] { PlaySound(TLMNConstants::SOUND_PRESS_CARD); };
            // The first raised card's left edge, from the hand's frame to the table's units.
            std::weak_ptr<kit::VTSprite> box = seat->ownerCards_mc;
            hooks.selectionChanged = [this, box](bool hasSelection, double x) {
                double at = x;
                if (auto b = box.lock(); b && b->parent())
                    at = globalToLocal(b->parent()->localToGlobal({x, 0})).x / appScalePositionX;
                guiProcess_->callBackSelectedCard(hasSelection, at);
            };
            hooks.showUnselect = [this](bool visible) { cancel_btn()->setVisible(visible); };
            hooks.pointerArea = [this]() -> runtime::EventDispatcher* {
                if (auto* st = stage()) return st;
                return this;
            };
            gui.CardOwner = std::make_unique<BoxCardsOwner>(seat->ownerCards_mc, layout::HAND_STEP,
                                                            panel->NoPlayer(), cardPool_.get(),
                                                            BoBaiID, std::move(hooks));
            gui.CardOwner->MPlayerNo = panel->NoPlayer();
            gui.CardOwner->WCARD = 152 * appScale;
            gui.CardOwner->HCARD = 200 * appScale;
            seat->ownerCards_mc->setX(BoxCardsOwner::HOME_X);
            addChild(panel);
        } else if (viewerForm) {
            for (int i = 0; i < 3; ++i)
                seat->getBoxCards()->initCardForOtherUser();
        }
        seat->alignUI(panel->IndexStartFromMe, false, viewerForm, roomType);
    }
}

}  // namespace tlmn
