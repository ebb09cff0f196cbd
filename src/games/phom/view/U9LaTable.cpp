#include "games/phom/view/U9LaTable.h"

#include <algorithm>

#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/DialogSelect.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace u {

namespace {
U9LaTable* instance = nullptr;

games::SeatLayout layout() {
    games::SeatLayout l;
    for (int i = 1; i <= 4; ++i)
        l.modern[i] = l.classic[i] = {U9LaTable::LIST_POSITION_X[i], U9LaTable::LIST_POSITION_Y[i]};
    l.ownPanelX = U9LaTable::USER_OWNER_POSITION_X;
    return l;
}
}  // namespace

U9LaTable::U9LaTable(const host::GameServices& services)
    : SeatTable(services, layout()),
      cardPool_(std::make_unique<CardPool>()),
      displayController_(std::make_unique<DisplayController>(*this)),
      getterFunctionsHandler_(std::make_unique<GetterFunctionsHandler>(*this)) {}

U9LaTable::~U9LaTable() {
    *alive_ = false;
    if (instance == this) instance = nullptr;
}

U9LaTable* U9LaTable::getInstance() {
    return instance;
}

void U9LaTable::registerInstance() {
    instance = this;
}

// --- the design grid ---

double U9LaTable::fullScreenWidth() const {
    auto* h = host();
    return h && h->surfaceWidth() > 0 ? h->surfaceWidth() : 1280;
}

double U9LaTable::fullScreenHeight() const {
    auto* h = host();
    return h && h->surfaceHeight() > 0 ? h->surfaceHeight() : 720;
}

double U9LaTable::getAppScale() const {
    return fullScreenWidth() / 1280;
}

double U9LaTable::getStageScaleX(double x) const {
    return host() ? x * fullScreenWidth() / 1280 : x;
}

double U9LaTable::getStageScaleY(double y) const {
    return host() ? y * fullScreenHeight() / 720 : y;
}

void U9LaTable::measureTable() {
    appScale = getAppScale();
    appScalePositionX = fullScreenWidth() / 1280;
    appScalePositionY = fullScreenHeight() / 720;
    for (int i = 1; i <= 4; ++i)
        slotModern[i] = slotClassic[i] = {getStageScaleX(LIST_POSITION_X[i]),
                                          getStageScaleY(LIST_POSITION_Y[i])};
    userOwnerPositionX = getStageScaleX(USER_OWNER_POSITION_X);
}

// --- services ---

std::string U9LaTable::roomRules() const {
    auto* s = session();
    return s ? s->getRoomRules() : std::string();
}

std::string U9LaTable::configText(const std::string& key) const {
    if (auto it = gameConfig.find(key); it != gameConfig.end() && it->is_string())
        return it->get<std::string>();
    return key;
}

const std::shared_ptr<runtime::MovieClip>& U9LaTable::soundMC() {
    if (!sound_) {
        sound_ = runtime::ClipLibrary::has("U9LaSounds_mc")
                     ? runtime::ClipLibrary::create("U9LaSounds_mc")
                     : std::make_shared<runtime::MovieClip>();
        sound_->stop();
    }
    return sound_;
}

void U9LaTable::playSound(int frame) {
    soundsPlayed.push_back(frame);
    auto& clip = soundMC();
    clip->gotoAndStop(1);
    clip->gotoAndStop(frame);
}

void U9LaTable::playSoundClick() {
    if (auto* h = host()) h->playSoundClick();
}

BoxCardsOwner* U9LaTable::CardOwner() const {
    if (MPlayerNo <= 0) return nullptr;
    auto seat = getterFunctionsHandler_->getUserSeatByPlayerNo(MPlayerNo);
    return seat ? seat->getBoxCardOwner() : nullptr;
}

std::shared_ptr<UserSeat_mc> U9LaTable::cardOut(int position) const {
    return getChildByName<UserSeat_mc>(CARD_OUT + std::to_string(position));
}

void U9LaTable::enableButton(runtime::DisplayObject& control, bool on) {
    displayController_->enableButton(control, on);
}

void U9LaTable::clearTable() {
    cardPool().clearUI();
    if (auto* s = session(); s && s->Me()) refreshSeatButtons(s->isLocked());
    clearUIForNewMatch();
    MPlayerNo = 0;
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    board().isReceiveViewerData = false;
    board().isReceiveReconnectData = false;
    displayController().ketQua_btn()->setVisible(false);
    displayController().markEffectCardsInUse();
}

runtime::DisplayObject* U9LaTable::changePhomDialog() {
    return displayController_->madeChangePhomBox();
}

void U9LaTable::dialogsClosed() {
    if (auto* select = displayController_->madeSelectPhomBox()) select->hide();
    if (auto* change = displayController_->madeChangePhomBox()) change->hide();
}

void U9LaTable::hideAllClock() {
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p)) panel->StopClock();
}

void U9LaTable::enableTimer(int playerNo) {
    hideAllClock();
    auto* s = session();
    if (auto panel = getterFunctionsHandler_->getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(s ? s->betTime() : 0);
}

void U9LaTable::callTimerForStartNextMatch() {
    std::shared_ptr<host::SeatPanel> panel;
    if (MPlayerNo > 0)
        panel = getterFunctionsHandler_->getCompoUserInfoPlayByPlayerNo(MPlayerNo);
    else if (auto* s = session())
        panel = getCompoUserInfoPlayByUserId(s->myUserId());
    board().nextAction = U9LaConstants::CHIA_BAI;
    const auto* time = runtime::wire::at(gameConfig, "TimeDealCard");
    if (panel) panel->StartClock(runtime::wire::looseInt32(time));
}

void U9LaTable::huongDanHaBai() {
    auto& ring = displayController_->vongHaBai();
    addChild(ring);
    ring->setVisible(true);
    if (!hint_) {
        std::weak_ptr<runtime::MovieClip> weak = ring;
        runtime::TimelineOptions options;
        options.onComplete = [weak] {
            if (auto r = weak.lock()) r->setVisible(false);
        };
        hint_ = std::make_shared<runtime::Timeline>(options);
        runtime::TweenOptions in, out;
        in.from = {{"alpha", 0}};
        out.delay = 2;
        hint_->add(*ring, 2, {{"alpha", 1}}, in);
        hint_->add(*ring, 2, {{"alpha", 0}}, out);
    }
    hint_->play();
}

// --- the life of a match ---

void U9LaTable::resetForStartMatch() {
    if (auto* s = session()) {
        s->setIsPlaying(true);
        s->setStandUpAfterPlaying(false);
        s->clearUsersWillBeStandUp();
    }
    if (auto* h = host()) h->enableCompoSettings(true);
    if (auto* deal = displayController_->madeDealButton()) deal->setVisible(false);
}

void U9LaTable::clearUIForNewMatch() {
    hideAllClock();
    auto& c = *displayController_;
    for (int p = 1; p <= 4; ++p) {
        auto panel = panelAt(p);
        if (!panel) continue;
        auto seat = GetterFunctionsHandler::seatOf(*panel);
        if (!seat) continue;
        seat->reset();
        if (auto* row = seat->getBoxCardsDown()) row->RemoveAll();
        if (auto* melds = seat->getBoxCardsPhom()) melds->RemoveAll();
        if (auto* hand = seat->getBoxCards()) hand->RemoveAll();
        if (seat->numberMovieMade()) seat->NumberMovie()->setVisible(false);
        seat->boxCardsDown_mc()->setVisible(true);
    }
    c.clearAllCardOut();
    for (int p = 1; p <= 4; ++p)
        if (auto out = cardOut(p)) removeChild(out);
    if (c.boxCardsU) c.boxCardsU->RemoveAll();
    if (auto* deal = c.madeDealButton()) deal->setVisible(false);
    c.cardUpGetForEffect()->setVisible(false);
    c.cardUpDownForEffect()->setVisible(false);
    c.sort_btn()->setVisible(false);
    c.cardRemain_btn()->setVisible(false);
    c.vongHaBai()->setVisible(false);
    c.haphom_btn()->setVisible(false);
    c.guiNoi_btn()->setVisible(false);
    c.play_btn()->setVisible(false);
    c.anphom_btn()->setVisible(false);
    c.doiphom_btn()->setVisible(false);
    c.an_chot_mc()->setVisible(false);
    c.U_Btn()->setVisible(false);
    dialogsClosed();
    board().resetBoard();
    cardPool_->clearUI();
    c.markEffectCardsInUse();
}

void U9LaTable::initBoxCards(bool asViewer) {
    auto* s = session();
    const auto* me = s ? board().getUserById(s->myUserId()) : nullptr;
    MPlayerNo = asViewer || !me ? 0 : me->playerNo;
    for (int p = 1; p <= seatCount(); ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = GetterFunctionsHandler::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(U9LaConstants::HSpace, U9LaConstants::OSpace, BoBaiID,
                           panel->NoPlayer() == MPlayerNo, MPlayerNo == 0, panel->IndexStartFromMe,
                           panel->NoPlayer());
    }
}

std::shared_ptr<UserSeat_mc> U9LaTable::addCardOut(int position, double x, double y, int index) {
    if (position < 1 || position > 4) return nullptr;
    if (auto old = cardOut(position)) removeChild(old);
    auto view = std::make_shared<UserSeat_mc>();
    view->init();
    view->setName(CARD_OUT + std::to_string(position));
    view->setX(x);
    view->setY(y);
    view->setScaleX(getAppScale());
    view->setScaleY(getAppScale());
    view->indexStartFromMe = index;
    addChild(view);
    return view;
}

// --- preferences ---

void U9LaTable::readPreferences() {
    isModernBoard = true;
    BoBaiID = U9LaConstants::CARD_MODERN;
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (auto board = store.get(BOARD_TYPE_KEY))
            isModernBoard = runtime::wire::truthy(*board);
        else if (store.set(BOARD_TYPE_KEY, true))
            store.flush();
        if (auto face = store.get(BO_BAI_KEY)) {
            const int id = runtime::wire::int32Wrapped(*face);
            // Only the two faces there are.
            if (id == U9LaConstants::CARD_MODERN || id == U9LaConstants::CARD_CLASSIC) BoBaiID = id;
        } else if (store.set(BO_BAI_KEY, U9LaConstants::CARD_MODERN)) {
            store.flush();
        }
    } catch (const std::exception&) {
        BoBaiID = U9LaConstants::CARD_MODERN;
    }
}

bool U9LaTable::storedBoardType() {
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (auto board = store.get(BOARD_TYPE_KEY)) return runtime::wire::truthy(*board);
        if (store.set(BOARD_TYPE_KEY, true)) store.flush();
    } catch (const std::exception&) {
    }
    return true;
}

bool U9LaTable::storedCardStyleModern() {
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (auto face = store.get(BO_BAI_KEY))
            return runtime::wire::int32Wrapped(*face) != U9LaConstants::CARD_CLASSIC;
        if (store.set(BO_BAI_KEY, U9LaConstants::CARD_MODERN)) store.flush();
    } catch (const std::exception&) {
    }
    return true;
}

void U9LaTable::storeBoardType(bool modern) {
    isModernBoard = modern;
    try {
        auto store = runtime::SharedObject::getLocal(U9LaConstants::SHAREOBJECT_INTERFACE_CARD);
        if (!store.has(BOARD_TYPE_KEY)) store.set(BOARD_TYPE_KEY, true);
        if (store.set(BOARD_TYPE_KEY, modern)) store.flush();
    } catch (const std::exception&) {
    }
}

// --- the seats ---

std::shared_ptr<runtime::DisplayObject> U9LaTable::makeSeatView() {
    auto view = std::make_shared<UserSeat_mc>();
    view->init();
    return view;
}

int U9LaTable::playerNoOf(double userId, bool) const {
    const auto* user = const_cast<U9LaTable*>(this)->board().getUserById(userId);
    return user && user->isAvailable ? user->playerNo : 0;
}

runtime::Point U9LaTable::seatPoint(int index) const {
    auto at = layoutPoint(index);
    // The host's seat panel is larger than the one the anchors were drawn for: a seat moves
    // in just far enough for its panel to stay on the stage (the right one, and the bottom
    // one of a viewer).
    std::shared_ptr<host::SeatPanel> any;
    for (int p = 1; p <= seatCount() && !any; ++p)
        any = panelAt(p);
    const double scale = getAppScale();
    const double w = (any ? any->backgroundWidth() : 262) * scale;
    const double h = (any ? any->bodyHeight() : 191) * scale;
    at.x = std::max(0.0, std::min(at.x, fullScreenWidth() - w - getStageScaleX(2)));
    at.y = std::max(0.0, std::min(at.y, fullScreenHeight() - h));
    if (index == 1 && localIsPlayer())
        if (auto* s = session())
            if (auto own = getCompoUserInfoPlayByUserId(s->myUserId()))
                if (auto* st = stage())
                    // Foot on the stage's bottom: the host's panel writes its coin at its foot.
                    at.y = st->stageHeight() - own->bodyHeight() * scale;
    return at;
}

void U9LaTable::alignSeatView(host::SeatPanel& panel, int) {
    if (auto seat = GetterFunctionsHandler::seatOf(panel)) seat->alignUI();
}

void U9LaTable::panelLeaving(host::SeatPanel& panel) {
    auto seat = GetterFunctionsHandler::seatOf(panel);
    if (!seat) return;
    const int position = panel.PositionSeat;
    if (position < 1 || position > 4) return;
    if (auto old = cardOut(position)) removeChild(old);
    panel.removeChild(seat);
    seat->setName(CARD_OUT + std::to_string(position));
    seat->setX(panel.x());
    seat->setY(panel.y());
    seat->setScaleX(getAppScale());
    seat->setScaleY(getAppScale());
    seat->indexStartFromMe = panel.IndexStartFromMe;
    if (panel.IsMe()) {
        seat->ownerCards_mc()->setVisible(false);
        seat->dropOwnHand();
    } else {
        seat->boxCards_mc()->setVisible(false);
    }
    if (auto* hand = seat->getBoxCards()) hand->RemoveAll();
    seat->hideResultEffects();
    if (seat->numberMovieMade()) seat->NumberMovie()->setVisible(false);
    addChild(seat);
}

void U9LaTable::userLeft(double userId) {
    board().userExit(userId);
    auto* s = session();
    auto& c = *displayController_;
    if (s && userId == s->myUserId()) {
        c.cardUpGetForEffect()->setVisible(false);
        c.cardUpDownForEffect()->setVisible(false);
        c.sort_btn()->setVisible(false);
        c.vongHaBai()->setVisible(false);
        c.haphom_btn()->setVisible(false);
        c.guiNoi_btn()->setVisible(false);
        c.play_btn()->setVisible(false);
        c.anphom_btn()->setVisible(false);
        c.doiphom_btn()->setVisible(false);
        dialogsClosed();
        if (auto draw = c.nhanBai_btn()) c.enableButton(*draw, false);
        c.clearAllCardOut();
    }
    if (board().playerIdKeepChot == userId && s && !s->isPlaying())
        if (auto mark = c.madeAnChot()) mark->setVisible(false);
}

}  // namespace u
