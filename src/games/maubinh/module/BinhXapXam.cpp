#include "games/maubinh/module/BinhXapXam.h"

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/CompoLuatBinh.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/JoinBoardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
BinhXapXam* instance = nullptr;
}

BinhXapXam::BinhXapXam(const host::GameServices& services) : BinhTable(services) {
    setName("BinhXapXam");
}

BinhXapXam::~BinhXapXam() {
    if (instance == this) instance = nullptr;
    guiProcess_.reset();
}

BinhXapXam* BinhXapXam::getInstance() {
    return instance;
}

void BinhXapXam::stageChanged(bool onStage) {
    if (onStage && !initialised_) initialise();
}

void BinhXapXam::initialise() {
    if (initialised_) return;
    initialised_ = true;
    instance = this;
    guiProcess_ = std::make_unique<GUIProcess>(*this);
    measureSlots();
    makePositionButtons();
    if (!hasWeakEventListener(*this, kit::DealCardEvent::FINISH))
        addWeakEventListener<kit::DealCardEvent>(
            *this, kit::DealCardEvent::FINISH,
            [this](kit::DealCardEvent& e) { guiProcess_->onFinishDealACard(e); });
    if (!hasWeakEventListener(*this, kit::DealCardEvent::FINISH_ALL))
        addWeakEventListener(*this, kit::DealCardEvent::FINISH_ALL,
                             [this](runtime::Event&) { guiProcess_->ProcessAfterDealCard(); });
    readPreferences();
    changeBoardStyle(modernBoard);
    chonKieuBinh_mc()->SetSelectedValue(BinhType);
    processChonKieuBinh();
    addWeakEventListener<kit::TimeOverEvent>(
        *this, kit::TimeOverEvent::TIME_OUT,
        [this](kit::TimeOverEvent& e) { onTimeOut(e.data()); });
    chiaBaiTest->setX(5);
    chiaBaiTest->setY(70);
    addChild(chiaBaiTest);
}

// --- the contract ---

void BinhXapXam::playMove(const nlohmann::json& content) {
    if (!initialised_) initialise();
    guiProcess_->playMove(content);
}

std::shared_ptr<runtime::DisplayObject> BinhXapXam::getChildObjectbyName(const std::string& name) {
    return getChildByName(name);
}

void BinhXapXam::setGameConfig(const nlohmann::json& gameConfig) {
    gameConfig_ = gameConfig.is_object() ? gameConfig : nlohmann::json::object();
    compoLuat = std::make_shared<CompoLuatBinh>();
    compoLuat->luat_mc->solo.countPlayersOn(services().board);
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat);
        h->dispatchEvent(event);
    }
}

std::string BinhXapXam::updateInterfaceWhenEndMatchAndGetResultString(
    const nlohmann::json& resultData, const std::string& moreInfo) {
    if (!initialised_) initialise();
    guiProcess_->comparingCardUser = true;
    doiBai_btn()->setVisible(false);
    return guiProcess_->updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo);
}

void BinhXapXam::processGameDataForViewer(const nlohmann::json& content) {
    if (!initialised_) initialise();
    guiProcess_->processGameDataForViewer(content);
}

void BinhXapXam::clearUI() {
    hideMaskOnArrange();
    if (hasControl("dealCards_btn")) dealCards_btn()->setVisible(false);
    auto* s = session();
    if (s && s->Me()) setLockBoard(s->isLocked());
    if (guiProcess_) {
        if (s) s->enableCompoSettings(true);
        guiProcess_->clearUI();
        guiProcess_->MPlayerNo = 0;
        guiProcess_->CardOwner.reset();
        guiProcess_->HorizontalCardOwner.reset();
    }
    if (hasCountDown()) {
        mcTimerCountDown()->setVisible(false);
        if (auto text = mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
            text->setText("");
    }
    for (int p = 1; p <= SLOTS; ++p)
        if (auto panel = panelAt(p)) {
            panel->StopClock();
            removeChild(panel);
        }
}

void BinhXapXam::setDisplayDealerButton(double userId) {
    auto* s = session();
    if (!s) return;
    auto& button = dealCards_btn();
    if (!s->isPlaying()) {
        if (userId == myId()) {
            dealAction_ = true;
            addChild(button);
            button->setVisible(true);
            button->setScaleX(appScaleSize());
            button->setScaleY(appScaleSize());
            button->setX(static_cast<int>((stageWidth() - button->width()) / 2));
            button->setY(static_cast<int>((stageHeight() - button->height()) / 2));
        } else {
            dealAction_ = false;
            button->setVisible(false);
        }
        s->enableCompoSettings(true);
    } else {
        button->setVisible(false);
    }
}

bool BinhXapXam::isPlaying(double userId) {
    auto* s = session();
    return guiProcess_ && s && guiProcess_->mainBoard.isPlaying(userId) && s->isPlaying();
}

void BinhXapXam::setInterfaceBoard(bool value) {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (!store.has(BOARD_TYPE_KEY)) store.set(BOARD_TYPE_KEY, true);
    store.set(BOARD_TYPE_KEY, value);
    modernBoard = value;
    changeBoardStyle(modernBoard);
}

bool BinhXapXam::getInterfaceBoard() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BOARD_TYPE_KEY)) return runtime::wire::truthy(*v);
    store.set(BOARD_TYPE_KEY, true);
    return true;
}

void BinhXapXam::setCardStyle(bool value) {
    if (guiProcess_) guiProcess_->setCardStyle(value);
}

bool BinhXapXam::getCardStyle() {
    return guiProcess_ ? guiProcess_->getCardStyle() : false;
}

int32_t BinhXapXam::getTotalPlayer() {
    return guiProcess_ ? guiProcess_->mainBoard.totalPlayer : 0;
}

void BinhXapXam::hideStartButton() {
    dealCards_btn()->setVisible(false);
}

void BinhXapXam::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd.empty()) return;
    if (cmd == "UserWinJackpot") {
        handleUserWinJackpot(static_cast<double>(runtime::wire::int64FromAny(data, "uid")),
                             runtime::wire::numberFromAny(data, "c"));
    } else if (cmd == "recodt") {
        if (!initialised_) initialise();
        guiProcess_->processGameDataForReconnect(data);
    } else if (cmd == "isolo") {
        clearUI();
        if (auto* s = session())
            if (auto room = s->joinedRoom()) s->updatePosition(room, false);
    }
}

void BinhXapXam::handleUserWinJackpot(double userId, double coin) {
    auto* s = session();
    if (!s || myId() != userId) return;
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!panel) return;
    auto seat = seatOf(*panel);
    if (!seat) return;
    seat->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    panel->showEffectCoin(coin);
}

// --- actions ---

void BinhXapXam::onClickDealCards() {
    playSoundButtonClick();
    dealCards_btn()->setVisible(false);
    auto* h = host();
    if (!h) return;
    nlohmann::json data{{"lc", chiaBaiTest->getText()}};
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, std::move(data));
    h->dispatchEvent(event);
}

void BinhXapXam::onPositionClick(int position) {
    auto* h = host();
    if (!h) return;
    const int state = positionState(position);
    if (state == host::PositionState::SIT && !localIsPlayer()) {
        kit::JoinBoardEvent event(kit::JoinBoardEvent::USER_SIT_TO_PLAY, {{"position", position}});
        h->dispatchEvent(event);
    } else if (state == host::PositionState::INVITE && localIsPlayer()) {
        kit::CompoFriendEvent event(kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
                                    {{"position", position}});
        h->dispatchEvent(event);
    }
}

void BinhXapXam::controlClicked(Control control) {
    if (!guiProcess_) return;
    switch (control) {
        case Control::Deal:
            if (dealAction_) onClickDealCards();
            break;
        case Control::KetQua:
            if (auto* h = host()) h->showMatchResultAgain();
            break;
        default:
            guiProcess_->onControl(static_cast<int>(control));
    }
}

// --- arranging modes ---

void BinhXapXam::processChonKieuBinh() {
    const bool chosen = chonKieuBinh_mc()->GetSelectedValue();
    auto store = runtime::SharedObject::getLocal(STORE);
    store.set(BINH_TYPE_KEY, chosen);
    if (guiProcess_ && chosen != BinhType) guiProcess_->switchArrangingMode(BinhType);
    BinhType = chosen;
    processUIChonKieuBinh();
}

void BinhXapXam::processUIChonKieuBinh() {
    if (!BinhType) {
        doiBai_btn()->setX(892);
        doiBai_btn()->setY(400);
        binhXong_btn()->setX(892);
        binhXong_btn()->setY(400);
        chonKieuBinh_mc()->setX(935.3);
        chonKieuBinh_mc()->setY(605);
        ketQua_btn()->setX(871.75);
        ketQua_btn()->setY(639.25);
        mauBinh_btn()->setX(853);
        mauBinh_btn()->setY(345);
        sapXep_btn()->setX(893);
        sapXep_btn()->setY(460);
        return;
    }
    if (!stage()) return;
    auto& sort = sapXep_btn();
    auto& submit = binhXong_btn();
    // The host's menu button holds the stage's bottom-right corner, and the right seat's panel
    // ends a little above the submit: the column stands between the two.
    constexpr double HOST_CORNER = 65, GAP = 20;
    const double x = stageWidth() - sort->width();
    const double y = stageHeight() - sort->height() - 15 - HOST_CORNER;
    for (auto* b : {doiBai_btn().get(), sort.get()}) {
        b->setX(x);
        b->setY(y);
    }
    submit->setX(x);
    submit->setY(y - GAP - submit->height());
    mauBinh_btn()->setX(x);
    mauBinh_btn()->setY(submit->y() - GAP - submit->height());
}

void BinhXapXam::setStatusChiButtons() {
    auto* row = guiProcess_ ? guiProcess_->HorizontalCardOwner.get() : nullptr;
    auto* board = guiProcess_ ? guiProcess_->arrangeBoard() : nullptr;
    if (!row || !board) return;
    const bool cardsLeft = !row->Cards.empty();
    sapXep_btn()->setVisible(cardsLeft);
    if (auto upAll = board->Box->getChildByName("upAll_btn")) upAll->setVisible(cardsLeft);
    const auto selected = row->getListSelectedCard().size();
    if (selected == 0) {
        for (int n = 1; n <= 3; ++n)
            chiBtn(n)->setVisible(false);
    } else {
        const int room[4] = {0, 4, 6, 6};
        for (int n = 1; n <= 3; ++n)
            chiBtn(n)->setVisible(board->chi(n).getLen() + static_cast<int>(selected) < room[n]);
    }
    updatePositionChiBtn();
}

void BinhXapXam::updatePositionChiBtn() {
    auto* row = guiProcess_ ? guiProcess_->HorizontalCardOwner.get() : nullptr;
    double smallest = -1;
    if (row)
        for (const auto& card : row->getListSelectedCardMc())
            if (smallest < 0 || card->x() < smallest) smallest = card->x();
    double base = chiBtnCoordX + 50;
    if (smallest > khoangCachGiuaHaiNut * 2 - 60)
        base = chiBtnCoordX + 240 - 75;
    else if (smallest >= 0)
        base = chiBtnCoordX + smallest;
    for (int n = 3; n >= 1; --n) {
        chiBtn(n)->setX(base + (3 - n) * khoangCachGiuaHaiNut);
        chiBtn(n)->setY(chiBtnCoordY);
    }
}

void BinhXapXam::onTimeOut(const nlohmann::json& data) {
    if (guiProcess_) guiProcess_->onOwnTimeOut(data);
}

}  // namespace binh
