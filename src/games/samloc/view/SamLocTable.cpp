#include "games/samloc/view/SamLocTable.h"

#include <algorithm>

#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/protocol/SamLocRequests.h"
#include "games/samloc/view/ChiaBaiTest.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/CompoLuatSam.h"
#include "games/samloc/view/ResourceName.h"
#include "games/samloc/view/SamLocBoard.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SoundController.h"
#include "games/samloc/view/UserSeat_mc.h"
#include "games/shared/table/BoardMC.h"
#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/CompoChiaBai.h"
#include "games/shared/table/DrawnButton.h"
#include "games/shared/table/OwnedTimeout.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/widgets/SSButton.h"
#include "runtime/core/Timer.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace samloc {

namespace {

using C = SamLocConstants;
using Point = runtime::Point;

// The seats, by seat index: the local seat's panel stands above the hand, left of the middle
// (collapsed, its bar ends above the raised cards), the others at the right edge, the top and
// the left edge; the classic points lie further in.
games::SeatLayout seatLayout() {
    games::SeatLayout layout;
    layout.modern = {{{0, 0}, {290, 282}, {1010, 190}, {420, 8}, {10, 190}}};
    layout.classic = {{{0, 0}, {290, 282}, {960, 190}, {420, 20}, {60, 190}}};
    return layout;
}

constexpr Point PLAY_BTN = {1110, 415};
constexpr Point PASS_BTN = {950, 415};
// A phone that needs them higher has them 17 units up; this desktop never does.
constexpr double RAISED_BY = 17;
constexpr Point DEAL_BTN = {545, 324};
// Beside the back button: the top seat's opened hand takes the top right at the end.
constexpr Point RESULT_BTN = {110, 6};
constexpr Point DECK = {631, 289};
constexpr Point BAO_SAM = {390, 200};
constexpr Point TIMER_SAM = {616, 250};
constexpr Point TEST_PANEL = {5, 50};
constexpr const char* NUMBER_CLIP = "NumberSam_mc";

}  // namespace

std::shared_ptr<runtime::BitmapData> samPicture(const std::string& name) {
    auto* host = host::IGameHost::getInstance();
    if (!host) return nullptr;
    // Until the host knows its game, the game is this one.
    const int id = host->hasSession() && host->gameID() > 0 ? host->gameID() : SamLocTable::GAME_ID;
    return host->getBitmapDataTextureOfAtlas(name, id, ResourceName::ATLAS);
}

SamLocTable::SamLocTable(const host::GameServices& services)
    : games::SeatTable(services, seatLayout()),
      board_(std::make_unique<SamLocBoard>(*this)),
      cardPool_(std::make_unique<games::CardPool>(&SamLocCards::getSSCardId)),
      sound_(std::make_unique<SoundController>([this] {
          auto* h = host();
          return h && h->isGame();
      })),
      jackpot_(*this, [](host::SeatPanel& panel, double coin) {
          if (auto seat = seatOf(panel)) seat->showEffectWinJackpot(coin, panel.IndexStartFromMe);
          panel.showEffectCoin(coin);
      }) {}

SamLocTable::~SamLocTable() {
    *alive_ = false;
    cancelCountdown();
    if (timerSam_) timerSam_->stop();
}

double SamLocTable::randomUnit() {
    return std::uniform_real_distribution<double>(0, 1)(random_);
}

void SamLocTable::setTexts(const nlohmann::json& config) {
    gameConfig_ = GameConfigCollection(config.is_object() ? config : nlohmann::json::object());
}

void SamLocTable::initialiseTable() {
    measure();
    Board_mc()->setVisible(true);
    makePositionButtons();
    if (ChiaBaiTest::kDebugBuild) {
        chiaBaiTest_ = std::make_shared<ChiaBaiTest>();
        chiaBaiTest_->setX(TEST_PANEL.x);
        chiaBaiTest_->setY(TEST_PANEL.y);
        addChildAt(chiaBaiTest_, std::max(0, numChildren() - 1));
    }
}

// --- controls ---

std::shared_ptr<runtime::SimpleButton> SamLocTable::pictureButton(const char* name, const char* up,
                                                                  const char* down, Point downAt,
                                                                  const char* label, double x,
                                                                  double y) {
    std::shared_ptr<runtime::SimpleButton> button;
    auto upPic = samPicture(up);
    auto downPic = samPicture(down);
    if (upPic)
        button = std::make_shared<kit::SSButton>(upPic, Point{0, 0}, downPic ? downPic : upPic,
                                                 downPic ? downAt : Point{0, 0});
    else
        button = games::drawnButton(label, std::string(name) == "Play_btn" ? 0xE65100 : 0x1565C0);
    button->setName(name);
    button->setX(x * appScalePositionX);
    button->setY((raisedButtons() ? y - RAISED_BY : y) * appScalePositionY);
    button->setScaleX(appScale);
    button->setScaleY(appScale);
    button->setVisible(false);
    addChild(button);
    return button;
}

const std::shared_ptr<games::BoardMC>& SamLocTable::Board_mc() {
    if (!boardMc_) {
        boardMc_ = std::make_shared<games::BoardMC>(services().screen);
        boardMc_->setScaleX(appScale);
        boardMc_->setScaleY(appScale);
        boardMc_->setMouseEnabled(false);
        boardMc_->gotoFrame(ModernBoard ? 0 : 1);
        // In the middle of the table.
        const auto b = boardMc_->getBounds(boardMc_.get());
        boardMc_->setX((1280 * appScalePositionX - b.width * appScale) / 2);
        boardMc_->setY((720 * appScalePositionY - b.height * appScale) / 2);
        addChildAt(boardMc_, 0);
    }
    return boardMc_;
}

const std::shared_ptr<runtime::SimpleButton>& SamLocTable::play_btn() {
    if (!play_)
        play_ = pictureButton("Play_btn", ResourceName::BTN_DANH, ResourceName::BTN_DANH_OVER,
                              {-26, -15}, "Đánh", PLAY_BTN.x, PLAY_BTN.y);
    addChild(play_);
    return play_;
}

const std::shared_ptr<runtime::SimpleButton>& SamLocTable::pass_btn() {
    if (!pass_)
        pass_ = pictureButton("Pass_btn", ResourceName::BTN_BOQUA, ResourceName::BTN_BOQUA_OVER,
                              {-21, -18}, "Bỏ qua", PASS_BTN.x, PASS_BTN.y);
    addChild(pass_);
    return pass_;
}

const std::shared_ptr<runtime::SimpleButton>& SamLocTable::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = games::drawnButton("Bắt đầu", 0xC62828, 190, 72);
        dealCards_->setName("dealCards_btn");
        dealCards_->setX(DEAL_BTN.x * appScalePositionX);
        dealCards_->setY(DEAL_BTN.y * appScalePositionY);
        dealCards_->setScaleX(appScale);
        dealCards_->setScaleY(appScale);
        dealCards_->setVisible(false);
        dealCards_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            if (dealCards_->enabled() && dealCards_->visible()) onClickDealCards();
        });
    }
    addChild(dealCards_);
    return dealCards_;
}

const std::shared_ptr<runtime::SimpleButton>& SamLocTable::ketQua_btn() {
    if (!ketQua_) {
        ketQua_ = games::drawnButton("Kết quả", 0x2E7D32);
        ketQua_->setName("KetQua_btn");
        auto* h = host();
        ketQua_->setX(h ? h->getScaleHorizontal(RESULT_BTN.x) : RESULT_BTN.x);
        ketQua_->setY(h ? h->getScaleVertical(RESULT_BTN.y) : RESULT_BTN.y);
        const double s = h ? h->appScaleSize() : 1;
        ketQua_->setScaleX(s);
        ketQua_->setScaleY(s);
        ketQua_->setVisible(false);
        addChild(ketQua_);
    }
    return ketQua_;
}

const std::shared_ptr<games::CompoChiaBai>& SamLocTable::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = std::make_shared<games::CompoChiaBai>();
        compoChiaBai_->appScale = appScale;
        compoChiaBai_->Speed = 0.3;
        compoChiaBai_->CardType = 1;
        compoChiaBai_->ListCardsX = DECK.x * appScalePositionX;
        compoChiaBai_->ListCardsY = DECK.y * appScalePositionY;
        std::weak_ptr<bool> alive = alive_;
        compoChiaBai_->random = [this, alive] { return alive.expired() ? 0.0 : randomUnit(); };
        compoChiaBai_->setVisible(false);
        compoChiaBai_->setMouseEnabled(false);
        compoChiaBai_->setMouseChildren(false);
        addChild(compoChiaBai_);
    }
    // Directly above the deal button.
    if (dealCards_ && dealCards_->parent() == this)
        setChildIndex(compoChiaBai_.get(),
                      std::min(getChildIndex(dealCards_.get()) + 1, numChildren() - 1));
    return compoChiaBai_;
}

bool SamLocTable::dealShowing() const {
    return compoChiaBai_ && compoChiaBai_->visible();
}

const std::shared_ptr<CompoBaoSam>& SamLocTable::compoBaoSam() {
    if (!compoBaoSam_) {
        compoBaoSam_ = std::make_shared<CompoBaoSam>([this](bool isSam, int left) {
            sendBaoSam(isSam);
            StartTimerSamOutside(left);
        });
        compoBaoSam_->setX(BAO_SAM.x * appScalePositionX);
        compoBaoSam_->setY(BAO_SAM.y * appScalePositionY);
        compoBaoSam_->setScaleX(appScale);
        compoBaoSam_->setScaleY(appScale);
    }
    addChild(compoBaoSam_);
    return compoBaoSam_;
}

const std::shared_ptr<runtime::MovieClip>& SamLocTable::TimerSam() {
    if (!timerSamClip_) {
        timerSamClip_ = runtime::ClipLibrary::has(NUMBER_CLIP)
                            ? runtime::ClipLibrary::create(NUMBER_CLIP)
                            : std::make_shared<runtime::MovieClip>();
        timerSamClip_->setName("TimerSam");
        timerSamClip_->stop();
        timerSamClip_->setMouseEnabled(false);
        timerSamClip_->setMouseChildren(false);
        timerSamClip_->setX(TIMER_SAM.x * appScalePositionX);
        timerSamClip_->setY(TIMER_SAM.y * appScalePositionY);
        timerSamClip_->setScaleX(appScale * 1.6);
        timerSamClip_->setScaleY(appScale * 1.6);
        timerSamClip_->setVisible(false);
        addChild(timerSamClip_);
    }
    return timerSamClip_;
}

void SamLocTable::hideAllButtons() {
    pass_btn()->setVisible(false);
    play_btn()->setVisible(false);
}

// --- the seats ---

std::shared_ptr<runtime::DisplayObject> SamLocTable::makeSeatView() {
    return std::make_shared<UserSeat_mc>();
}

int SamLocTable::playerNoOf(double userId, bool availableOnly) const {
    const auto user = board_->getUserById(userId);
    if (!user || (availableOnly && !user->isAvailable)) return 0;
    return user->playerNo;
}

void SamLocTable::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto seat = seatOf(panel)) seat->alignUI(index);
}

void SamLocTable::removeTableCards() {
    for (int id = 0; id <= SamLocCards::FACE_DOWN; ++id)
        while (auto card = getChildByName("card_" + std::to_string(id)))
            removeChild(card);
}

void SamLocTable::seatsRelaid() {
    board_->removeCardsThrew();
    removeTableCards();
    auto* s = session();
    if (s && s->isPlaying()) return;
    for (int p = 1; p <= MAX_SEATS; ++p)
        if (auto panel = panelAt(p))
            if (auto seat = seatOf(*panel)) {
                if (auto* row = seat->getBoxCards()) row->RemoveAll();
                if (auto* hand = seat->getBoxCardsOwner()) hand->RemoveAll();
            }
    for (auto& object : listObjectRemovedWhenStartGame)
        if (object && object->parent()) object->parent()->removeChild(object);
    listObjectRemovedWhenStartGame.clear();
}

void SamLocTable::panelLeaving(host::SeatPanel& panel) {
    // The local seat emptied: its question goes (its count runs on unseen).
    if (MPlayerNo > 0 && panel.NoPlayer() == MPlayerNo && compoBaoSam_)
        compoBaoSam_->setVisible(false);
}

void SamLocTable::userLeft(double userId) {
    board_->userExit(userId);
}

std::shared_ptr<host::SeatPanel> SamLocTable::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    if (playerNo <= 0) return nullptr;
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p); panel && panel->NoPlayer() == playerNo) return panel;
    return nullptr;
}

std::shared_ptr<UserSeat_mc> SamLocTable::seatOf(const host::SeatPanel& panel) {
    return panel.getChildByName<UserSeat_mc>(SEAT_VIEW);
}

std::shared_ptr<UserSeat_mc> SamLocTable::getUserSeatByPlayerNo(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? seatOf(*panel) : nullptr;
}

SamLocHand* SamLocTable::getBoxCardOwner() const {
    auto seat = getUserSeatByPlayerNo(MPlayerNo);
    return seat ? seat->getBoxCardsOwner() : nullptr;
}

void SamLocTable::hideAllClock() {
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p)) panel->StopClock();
}

void SamLocTable::initBoxCards(bool viewer) {
    auto* s = session();
    const auto me = s ? s->Me() : nullptr;
    const auto user = me ? board_->getUserById(me->getId()) : nullptr;
    MPlayerNo = user && !viewer ? user->playerNo : 0;
    for (int p = 1; p <= seatCount(); ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = seatOf(*panel);
        if (!seat) continue;
        const int pn = panel->NoPlayer();
        seat->initBoxCards(C::OSpace + 5, BoBaiID, pn, pn == MPlayerNo, *this);
        seat->alignUI(panel->IndexStartFromMe);
    }
}

void SamLocTable::clearUIForNewMatch() {
    hideAllClock();
    removeTableCards();
    for (int p = 1; p <= MAX_SEATS; ++p)
        if (auto panel = panelAt(p))
            if (auto seat = seatOf(*panel)) seat->reset();
    compoBaoSam()->reset();
    hideAllButtons();
    board_->reset();
    for (auto& object : listObjectRemovedWhenStartGame)
        if (object && object->parent()) object->parent()->removeChild(object);
    listObjectRemovedWhenStartGame.clear();
    cardPool_->reset();
}

void SamLocTable::ArrangePositionFollowClassic() {
    Board_mc()->gotoFrame(ModernBoard ? 0 : 1);
    for (int p = 1; p <= MAX_SEATS; ++p) {
        auto panel = panelAt(p);
        if (!panel) continue;
        for (int i = 2; i <= 4; ++i) {
            const auto& from = ModernBoard ? slotClassic[i] : slotModern[i];
            const auto& to = ModernBoard ? slotModern[i] : slotClassic[i];
            if (panel->x() == from.x && panel->y() == from.y) {
                panel->setX(to.x);
                panel->setY(to.y);
            }
        }
    }
}

// --- the turn clock and the sounds ---

void SamLocTable::cancelCountdown() {
    games::clearOwnedTimeout(*this, countdownTimeout_);
}

void SamLocTable::stopCountdown() {
    cancelCountdown();
    sound_->stopSoundCountDown();
}

void SamLocTable::enableTimer(int playerNo, int seconds) {
    hideAllClock();
    // A countdown already sounding ends with the turn: no time-up sound follows it.
    stopCountdown();
    auto* s = session();
    const int turn = s ? s->betTime() : 20;
    if (seconds < 0) seconds = turn;
    if (playerNo > 0 && playerNo == MPlayerNo) {
        playSound(C::SOUND_TOI_LUOT);
        if (seconds > 5) {
            std::weak_ptr<bool> alive = alive_;
            games::setOwnedTimeout(*this, countdownTimeout_, (seconds - 5) * 1000.0, [this, alive] {
                if (alive.expired()) return;
                countdownTimeout_ = 0;
                sound_->playSoundCountDown();
            });
        } else {
            sound_->playSoundCountDown();
        }
    }
    // The clock ends with the turn, also when less of it is left (a reconnect).
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->StartClock(seconds);
}

void SamLocTable::playSound(int id) {
    sound_->playSound(id);
}

// --- the sâm declaration ---

void SamLocTable::sendBaoSam(bool isSam) {
    if (SamLocRequests::sendSamRequest(isSam, MPlayerNo) == RequestResult::NOT_CONNECTED)
        if (auto* h = host()) h->setNotice("Mất kết nối, lời báo Sâm chưa được gửi.");
}

void SamLocTable::StartTimerSamOutside(int seconds) {
    counterTimerSam_ = seconds;
    if (!timerSam_) {
        timerSam_ = std::make_unique<runtime::Timer>(1000);
        std::weak_ptr<bool> alive = alive_;
        timerSam_->addEventListener(runtime::TimerEvent::TIMER, [this, alive](runtime::Event&) {
            if (alive.expired()) return;
            --counterTimerSam_;
            auto& clip = TimerSam();
            if (counterTimerSam_ >= 1) {
                NumberStyleController::showNumberOf(clip.get(), counterTimerSam_, true);
                clip->setVisible(true);
                addChild(clip);
            } else {
                // No figure stands for 0: the display goes with the last second.
                timerSam_->stop();
                clip->setVisible(false);
            }
        });
    } else {
        timerSam_->reset();
    }
    timerSam_->start();
}

void SamLocTable::StopTimerSamOutside() {
    if (timerSam_) timerSam_->stop();
    if (timerSamClip_) timerSamClip_->setVisible(false);
}

// --- jackpot and item bars ---

void SamLocTable::ChangeStatusItemBar(bool isWin, int playerNo) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->changeStatus(isWin);
}

void SamLocTable::ChangeStatusItemBarById(bool isWin, double userId) {
    if (auto panel = getCompoUserInfoPlayByUserId(userId)) panel->changeStatus(isWin);
}

void SamLocTable::onClickDealCards() {
    auto* h = host();
    if (!h) return;
    const CardList deal = chiaBaiTest_ ? chiaBaiTest_->getText() : CardList{};
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, {{"lc", deal}});
    h->dispatchEvent(event);
}

}  // namespace samloc
