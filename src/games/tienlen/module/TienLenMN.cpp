#include "games/tienlen/module/TienLenMN.h"

#include <algorithm>
#include <cmath>

#include "games/tienlen/protocol/TLMNRequests.h"
#include "games/tienlen/match/GUIProcess.h"
#include "host/api/PositionState.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BanChoiMobile.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/CompoLuatTienLen.h"
#include "games/tienlen/view/ResourceName.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/board/CompoSettingM.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/ICompoLuat.h"
#include "host/board/GameScreen.h"
#include "host/board/GlobalComponents.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/widgets/SSButton.h"
#include "kit/disposable/AssetsManager.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"

namespace tlmn {

namespace {
// A drawn button face: a rounded plate with its label.
std::shared_ptr<runtime::Sprite> plate(const std::string& text, uint32_t color, double w,
                                       double h) {
    auto face = std::make_shared<runtime::Sprite>();
    face->graphics().lineStyle(3, 0xFFFFFF);
    face->graphics().beginFill(color);
    face->graphics().drawRoundRect(0, 0, w, h, 24, 24);
    face->graphics().endFill();
    auto field = std::make_shared<runtime::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(runtime::TextFormat{.font = "Arial", .size = 26,
                                                    .color = 0xFFFFFF, .bold = true,
                                                    .align = runtime::TextFormatAlign::Center});
    field->setWidth(w);
    field->setHeight(h);
    field->setY(h / 2 - 17);
    field->setText(text);
    face->addChild(field);
    return face;
}

std::shared_ptr<runtime::SimpleButton> drawnButton(const std::string& text, uint32_t color,
                                                   double w = 150, double h = 64) {
    auto up = plate(text, color, w, h);
    auto down = plate(text, color / 2 & 0x7F7F7F, w, h);
    return std::make_shared<runtime::SimpleButton>(up, up, down, up);
}

constexpr runtime::Point MODERN[5] = {{0, 0}, {520, 520}, {1120, 200}, {520, 8}, {10, 198}};
constexpr double CLASSIC_X[5] = {0, 268, 1120, 520, 10};
constexpr const char* REMAIN_PREFIX = "boxCardToShowAfterFinish_";
}  // namespace

TienLenMN::TienLenMN() : cardPool_(std::make_unique<CardPool>()) {
    setName("TienLenMN");
}

TienLenMN::~TienLenMN() {
    *alive_ = false;
    guiProcess_.reset();
}

host::GameLoader* TienLenMN::loader() const {
    return host::GameLoader::getInstance();
}

void TienLenMN::stageChanged(bool onStage) {
    if (onStage && !initialised_) initialise();
}

bool TienLenMN::isMobile() {
    const auto maker = runtime::DeviceInfo::current().manufacturer;
    return maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
}

void TienLenMN::vibrate(int) {
    // A desktop has no vibration; phones would ask their extension here.
}

std::string TienLenMN::configText(const std::string& key) const {
    if (auto it = gameConfig_.find(key); it != gameConfig_.end() && it->is_string())
        return it->get<std::string>();
    return key;
}

void TienLenMN::initialise() {
    if (initialised_) return;
    initialised_ = true;
    auto* l = loader();
    double w = 1280, h = 720;
    if (l) {
        w = l->surfaceWidth();
        h = l->surfaceHeight();
    }
    if (h > w) std::swap(w, h);
    appScale = w / h > 1280.0 / 720.0 ? h / 720 : w / 1280;
    appScalePositionX = w / 1280;
    appScalePositionY = h / 720;
    for (double* f : {&appScale, &appScalePositionX, &appScalePositionY})
        if (!(*f > 0)) *f = 1;
    for (int i = 1; i <= 4; ++i) {
        const double sx = l ? l->getScaleHorizontal(MODERN[i].x) : MODERN[i].x;
        const double sy = l ? l->getScaleVertical(MODERN[i].y) : MODERN[i].y;
        slotModern[i] = {sx, sy};
        slotClassic[i] = {l ? l->getScaleHorizontal(CLASSIC_X[i]) : CLASSIC_X[i], sy};
    }
    userOwnerPositionX = 268 * appScalePositionX;

    Board_mc();
    guiProcess_ = std::make_unique<GUIProcess>(*this);

    for (int p = 1; p <= POSITIONS; ++p) {
        auto button = std::make_shared<runtime::SimpleButton>();
        button->setName("position_" + std::to_string(p));
        button->setScaleX(appScale);
        button->setScaleY(appScale);
        button->setVisible(false);
        positionButtons_[p] = button;
        setPositionState(p, host::PositionState::SIT);
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [this, p](runtime::Event&) { onPositionClick(p); });
        addChild(button);
    }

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

// --- controls ---

std::shared_ptr<runtime::SimpleButton> TienLenMN::makeButton(const char* name, const char* up,
                                                             const char* down, const char* text,
                                                             double x, double y) {
    std::shared_ptr<runtime::SimpleButton> button;
    auto* l = loader();
    const int gameId = l && l->global ? l->global->gameID : 40;
    auto upPic = l ? l->getBitmapDataTextureOfAtlas(up, gameId, ResourceName::ATLAS) : nullptr;
    auto downPic = l ? l->getBitmapDataTextureOfAtlas(down, gameId, ResourceName::ATLAS) : nullptr;
    if (upPic)
        button = std::make_shared<kit::SSButton>(upPic, runtime::Point{0, 0},
                                                 downPic ? downPic : upPic, runtime::Point{0, 0});
    else
        button = drawnButton(text, std::string(name) == "Play_btn" ? 0xE65100 : 0x1565C0);
    button->setName(name);
    button->setX(x * appScalePositionX);
    button->setY(y * appScalePositionY);
    button->setScaleX(appScale);
    button->setScaleY(appScale);
    button->setVisible(false);
    std::weak_ptr<runtime::SimpleButton> weak = button;
    button->addEventListener(runtime::MouseEvent::MOUSE_OVER, [this, weak](runtime::Event&) {
        if (auto b = weak.lock(); b && b->parent() == this) addChild(b);
    });
    addChild(button);
    return button;
}

const std::shared_ptr<runtime::SimpleButton>& TienLenMN::play_btn() {
    if (!play_)
        play_ = makeButton("Play_btn", ResourceName::BTN_DANH, ResourceName::BTN_DANH_OVER,
                           "Đánh", 1040, 330);
    return play_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenMN::pass_btn() {
    if (!pass_)
        pass_ = makeButton("Pass_btn", ResourceName::BTN_BOQUA, ResourceName::BTN_BOQUA_OVER,
                           "Bỏ qua", 753, 425);
    return pass_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenMN::cancel_btn() {
    if (!cancel_)
        cancel_ = makeButton("Cancel_btn", ResourceName::BO_CHON_BTN, ResourceName::BO_CHON_BTN,
                             "Bỏ chọn", 560, 425);
    return cancel_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenMN::layLuot_btn() {
    if (!layLuot_)
        layLuot_ = makeButton("LayLuot_btn", ResourceName::BTN_LAYLUOT,
                              ResourceName::BTN_LAYLUOT_OVER, "Lấy lượt", 946, 425);
    return layLuot_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenMN::sort_btn() {
    if (!sort_) {
        sort_ = makeButton("Sort_btn", "btn_xep", "btn_xep_over", "Xếp bài", 1120, 425);
        sort_->setVisible(true);
    }
    return sort_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenMN::ketQua_btn() {
    if (!ketQua_) {
        ketQua_ = drawnButton("Kết quả", 0x2E7D32);
        ketQua_->setName("KetQua_btn");
        auto* l = loader();
        ketQua_->setX(l ? l->getScaleHorizontal(1110) : 1110);
        ketQua_->setY(l ? l->getScaleVertical(110) : 110);
        const double s = l ? l->appScaleSize : 1;
        ketQua_->setScaleX(s);
        ketQua_->setScaleY(s);
        ketQua_->setVisible(false);
        addChild(ketQua_);
    }
    return ketQua_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenMN::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = drawnButton("Bắt đầu", 0xC62828, 190, 72);
        dealCards_->setName("dealCards_btn");
        dealCards_->setX(545 * appScalePositionX);
        dealCards_->setY(300 * appScalePositionY);
        dealCards_->setScaleX(appScale);
        dealCards_->setScaleY(appScale);
        dealCards_->setVisible(false);
        dealCards_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            if (dealCards_->enabled()) onClickDealCards();
        });
        addChild(dealCards_);
    }
    return dealCards_;
}
const std::shared_ptr<runtime::MovieClip>& TienLenMN::hieuUngLayLuot_mc() {
    if (!hieuUngLayLuot_) {
        hieuUngLayLuot_ = runtime::ClipLibrary::has("HieuUngLayLuot_mc")
                              ? runtime::ClipLibrary::create("HieuUngLayLuot_mc")
                              : std::make_shared<runtime::MovieClip>();
        hieuUngLayLuot_->setName("HieuUngLayLuot_mc");
        hieuUngLayLuot_->setX(911 * appScalePositionX);
        hieuUngLayLuot_->setY(412 * appScalePositionY);
        hieuUngLayLuot_->setMouseEnabled(false);
        hieuUngLayLuot_->setMouseChildren(false);
        hieuUngLayLuot_->setVisible(false);
        hieuUngLayLuot_->stop();
        addChild(hieuUngLayLuot_);
    }
    return hieuUngLayLuot_;
}
const std::shared_ptr<CompoChiaBai>& TienLenMN::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = std::make_shared<CompoChiaBai>();
        compoChiaBai_->setScaleX(appScale);
        compoChiaBai_->setScaleY(appScale);
        compoChiaBai_->Speed = 0.3;
        compoChiaBai_->ListCardsX = 582 * appScalePositionX;
        compoChiaBai_->ListCardsY = 290 * appScalePositionY;
        compoChiaBai_->setVisible(false);
        addChild(compoChiaBai_);
    }
    return compoChiaBai_;
}
const std::shared_ptr<BanChoiMobile>& TienLenMN::Board_mc() {
    if (!board_) {
        board_ = std::make_shared<BanChoiMobile>();
        board_->setX(105 * appScalePositionX);
        board_->setY(70 * appScalePositionY);
        board_->setScaleX(appScale);
        board_->setScaleY(appScale);
        board_->setMouseEnabled(false);
        addChildAt(board_, 0);
    }
    return board_;
}
const std::shared_ptr<runtime::MovieClip>& TienLenMN::soundMC() {
    if (!sound_) {
        sound_ = runtime::ClipLibrary::has("TLMNSounds_mc")
                     ? runtime::ClipLibrary::create("TLMNSounds_mc")
                     : std::make_shared<runtime::MovieClip>();
        sound_->setName("soundMC");
        sound_->stop();
    }
    return sound_;
}

std::shared_ptr<runtime::SimpleButton> TienLenMN::positionButton(int position) const {
    return position >= 1 && position <= POSITIONS ? positionButtons_[position] : nullptr;
}
int TienLenMN::positionState(int position) const {
    return position >= 1 && position <= POSITIONS ? positionStates_[position] : 0;
}

void TienLenMN::setPositionState(int position, int state) {
    auto button = positionButton(position);
    if (!button) return;
    if (positionStates_[position] == state && button->upState()) return;
    positionStates_[position] = state;
    static constexpr const char* LABELS[4] = {"", "Ngồi", "Mời", "Khóa"};
    static constexpr uint32_t COLORS[4] = {0, 0x00897B, 0x6A1B9A, 0x616161};
    auto face = plate(LABELS[state], COLORS[state], 130, 130);
    button->setUpState(face);
    button->setOverState(face);
    button->setDownState(face);
    button->setHitTestState(face);
}

// --- sounds ---

void TienLenMN::PlaySound(int n) {
    if (guiProcess_ && guiProcess_->CardOwner && guiProcess_->CardOwner->isPassPlay) return;
    soundMC()->gotoAndStop(1);
    const double delay = n == TLMNConstants::TOI_LUOT ? 800 : n == TLMNConstants::CONGTIEN ? 1200 : 0;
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

void TienLenMN::PlaySoundDelay(int n) {
    soundMC()->gotoAndStop(n + 1);
    soundsPlayed.push_back(n);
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
    if (auto* l = loader()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat_);
        l->dispatchEvent(event);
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
    auto* l = loader();
    if (!l || !l->global) return;
    auto& button = dealCards_btn();
    if (!l->global->isPlaying()) {
        const auto me = l->global->Me();
        const double myId = me ? me->getId() : l->global->myUserId;
        const bool mine = userId == myId;
        button->setEnabled(mine);
        button->setVisible(mine);
        if (mine) addChild(button);
        if (l->gameScreen) l->gameScreen->enableCompoSettings(true);
    } else {
        button->setVisible(false);
    }
}

bool TienLenMN::isPlaying(double userId) {
    auto* l = loader();
    return guiProcess_ && l && l->global && guiProcess_->mainBoard.isPlaying(userId) &&
           l->global->isPlaying();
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
        if (!compoChiaBai_ || !compoChiaBai_->visible())
            showEffectJackpotWithVar(data);
        else
            varHieuUngJackpot_ = data;
    } else if (cmd == "typeboard") {
        const int id = runtime::wire::int32Wrapped(
            data.is_string() ? nlohmann::json(runtime::wire::numberFromAny(data)) : data);
        if (id == 1 || id == 2) Board_mc()->gotoFrame(id - 1);
    } else if (cmd == "recodt") {
        if (!guiProcess_) initialise();
        guiProcess_->processGameDataForReconnect(data);
    } else if (cmd == "isolo") {
        clearUI();
        auto* l = loader();
        if (l && l->gameScreen && l->global)
            if (auto room = l->global->joinedRoom()) l->gameScreen->updatePosition(room, false);
    }
}

// --- jackpot ---

void TienLenMN::checkAndShowEffectJackpot() {
    if (!varHieuUngJackpot_) return;
    const auto data = std::move(*varHieuUngJackpot_);
    varHieuUngJackpot_.reset();
    showEffectJackpotWithVar(data);
}

void TienLenMN::showEffectJackpotWithVar(const nlohmann::json& data) {
    const double uid = static_cast<double>(runtime::wire::int64FromAny(data, "uid"));
    const double coin = runtime::wire::numberFromAny(data, "c");
    handleUserWinJackpot(uid, coin);
}

void TienLenMN::handleUserWinJackpot(double userId, double coin) {
    auto* l = loader();
    if (!l || !l->global) return;
    const auto me = l->global->Me();
    if (!me || me->getId() != userId) return;
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!panel) return;
    auto seat = seatOf(*panel);
    if (!seat) return;
    seat->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    panel->showEffectCoin(coin);
}

bool TienLenMN::isAutoChooseCardOn() const {
    auto* l = loader();
    if (!l || !l->globalComponents) return false;
    auto dialog = l->globalComponents->compoSetting();
    auto* panel = dialog ? dialog->luat() : nullptr;
    if (!panel) return false;
    const auto more = panel->getMoreData();
    return more.is_object() && runtime::wire::truthy(more.value("isCheckAutoChooseCard", false));
}

void TienLenMN::onClickDealCards() {
    auto* l = loader();
    if (!l) return;
    const Cards deal = chiaBaiTest_ ? chiaBaiTest_->getText() : Cards{};
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, TLMNRequests::startOptions(deal));
    l->dispatchEvent(event);
}

// --- the card rows ---

void TienLenMN::initBoxCards(bool asViewer) {
    auto* l = loader();
    auto& gui = *guiProcess_;
    const auto me = l && l->global ? l->global->Me() : nullptr;
    const auto user = me ? gui.mainBoard.getUserById(me->getId()) : nullptr;
    gui.MPlayerNo = user && !asViewer ? user->playerNo : 0;
    const bool viewerForm = gui.MPlayerNo == 0;
    if (viewerForm) gui.CardOwner.reset();
    const int roomType = l && l->global ? l->global->roomType() : 0;
    for (int p = 1; p <= POSITIONS; ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(27 * appScalePositionX, BoBaiID, panel->NoPlayer(), this);
        if (panel->NoPlayer() == gui.MPlayerNo) {
            if (gui.CardOwner) gui.CardOwner->RemoveAll();
            gui.CardOwner = std::make_unique<BoxCardsOwner>(seat->ownerCards_mc, 93,
                                                            panel->NoPlayer(), this, BoBaiID);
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

void TienLenMN::removeBoxCardAfterFinish() {
    for (int p = 1; p <= POSITIONS; ++p)
        if (auto box = getChildByName(REMAIN_PREFIX + std::to_string(p))) removeChild(box);
}

}  // namespace tlmn
