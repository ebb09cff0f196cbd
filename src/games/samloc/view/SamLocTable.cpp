#include "games/samloc/view/SamLocTable.h"

#include <algorithm>

#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/view/ChiaBaiTest.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/ResourceName.h"
#include "games/samloc/view/SamLocBoard.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SoundController.h"
#include "games/samloc/view/UserSeat_mc.h"
#include "games/shared/protocol/BuildKind.h"
#include "games/shared/table/BoardMC.h"
#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/OwnedTimeout.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/SeatPanel.h"
#include "runtime/core/Timer.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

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
    // The own full body opens up from its strip's foot into the room left of the left seat's
    // heap (which starts 130 right of the strip), below that seat's panel and row.
    layout.ownFullScale = 0.45;
    return layout;
}

constexpr Point TEST_PANEL = {5, 50};

}  // namespace

SamLocTable::SamLocTable(const host::GameServices& services)
    : games::SeatTable(services, seatLayout()),
      tableCards_(std::make_unique<SamLocBoard>(*this)),
      cardPool_(std::make_unique<games::CardPool>(&SamLocCards::getSSCardId)),
      sound_(
          std::make_unique<SoundController>([this] { return this->services().screen.isGame(); })),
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

Pictures SamLocTable::pictures() const {
    // The host's services outlive the table and what it hands out.
    return [&screen = services().screen, &session = services().session](const std::string& name) {
        // Until the host knows its game, the game is this one.
        const int id = session.hasSession() && session.gameID() > 0 ? session.gameID() : GAME_ID;
        return screen.getBitmapDataTextureOfAtlas(name, id, ResourceName::ATLAS);
    };
}

std::shared_ptr<runtime::BitmapData> SamLocTable::picture(const std::string& name) const {
    return pictures()(name);
}

int SamLocTable::roomType() const {
    return services().session.hasSession() ? services().board.roomType() : 0;
}

bool SamLocTable::matchRunning() const {
    return services().session.hasSession() && services().match.isPlaying();
}

int SamLocTable::turnSeconds() const {
    return services().session.hasSession() ? services().settings.betTime() : 20;
}

void SamLocTable::initialiseTable() {
    measure();
    displayController.Board_mc()->setVisible(true);
    makePositionButtons();
    if (games::kDebugBuild) {
        chiaBaiTest_ = std::make_shared<ChiaBaiTest>();
        chiaBaiTest_->setX(TEST_PANEL.x);
        chiaBaiTest_->setY(TEST_PANEL.y);
        addChildAt(chiaBaiTest_, std::max(0, numChildren() - 1));
    }
}

// --- the seats ---

std::shared_ptr<runtime::DisplayObject> SamLocTable::makeSeatView() {
    return std::make_shared<UserSeat_mc>(pictures());
}

int SamLocTable::playerNoOf(double userId, bool availableOnly) const {
    const auto user = boardState().getUserById(userId);
    if (!user || (availableOnly && !user->isAvailable)) return 0;
    return user->playerNo;
}

void SamLocTable::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto seat = seatOf(panel)) seat->alignUI(index);
}

void SamLocTable::removeTableCards() {
    for (int id = 0; id <= SamLocCards::FACE_DOWN; ++id)
        while (auto card = getChildByName(games::cardName(id)))
            removeChild(card);
}

void SamLocTable::seatsRelaid() {
    tableCards_->removeCardsThrew();
    removeTableCards();
    if (matchRunning()) return;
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
    if (MPlayerNo > 0 && panel.NoPlayer() == MPlayerNo)
        if (auto* question = displayController.compoBaoSamIfMade()) question->setVisible(false);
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

void SamLocTable::initBoxCards() {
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
    displayController.compoBaoSam()->reset();
    displayController.hideAllButtons();
    displayController.turnPrompt()->clear();
    tableCards_->reset();
    for (auto& object : listObjectRemovedWhenStartGame)
        if (object && object->parent()) object->parent()->removeChild(object);
    listObjectRemovedWhenStartGame.clear();
    cardPool_->reset();
}

void SamLocTable::ArrangePositionFollowClassic() {
    displayController.Board_mc()->gotoFrame(ModernBoard ? 0 : 1);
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
    games::clearOwnedTimeout(*this, ownTurnTimeout_);
}

void SamLocTable::stopCountdown() {
    cancelCountdown();
    sound_->stopSoundCountDown();
}

void SamLocTable::enableTimer(int playerNo, int seconds) {
    hideAllClock();
    // A countdown already sounding ends with the turn: no time-up sound follows it.
    stopCountdown();
    if (seconds < 0) seconds = turnSeconds();
    ownTimeRanOut_ = false;
    if (playerNo > 0 && playerNo == MPlayerNo) {
        playSound(C::SOUND_TOI_LUOT);
        std::weak_ptr<bool> alive = alive_;
        games::setOwnedTimeout(*this, ownTurnTimeout_, seconds * 1000.0, [this, alive, playerNo] {
            if (alive.expired()) return;
            ownTurnTimeout_ = 0;
            ownTimeRanOut_ = boardState().currentPlayer == playerNo;
        });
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

void SamLocTable::answerSam(bool isSam, int secondsLeft) {
    if (onSamAnswer) onSamAnswer(isSam);
    StartTimerSamOutside(secondsLeft);
}

void SamLocTable::StartTimerSamOutside(int seconds) {
    counterTimerSam_ = seconds;
    if (!timerSam_) {
        timerSam_ = std::make_unique<runtime::Timer>(1000);
        std::weak_ptr<bool> alive = alive_;
        timerSam_->addEventListener(runtime::TimerEvent::TIMER, [this, alive](runtime::Event&) {
            if (alive.expired()) return;
            --counterTimerSam_;
            auto& clip = displayController.TimerSam();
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
    if (auto* clip = displayController.TimerSamIfMade()) clip->setVisible(false);
}

// --- jackpot and item bars ---

void SamLocTable::ChangeStatusItemBar(bool isWin, int playerNo) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->changeStatus(isWin);
}

void SamLocTable::ChangeStatusItemBarById(bool isWin, double userId) {
    if (auto panel = getCompoUserInfoPlayByUserId(userId)) panel->changeStatus(isWin);
}

void SamLocTable::onClickDealCards() {
    if (onStartRequest) onStartRequest(chiaBaiTest_ ? chiaBaiTest_->getText() : CardList{});
}

std::shared_ptr<UserSeat_mc> SamLocTable::seatForOpening(int playerNo, int position) {
    auto button = positionButton(position);
    if (!button) return nullptr;
    const auto& me = services().session;
    const int mine = me.hasSession() && me.MyInfo().position() > 0 ? me.MyInfo().position() : 1;
    const int index = ((position - mine) % 4 + 4) % 4 + 1;
    auto seat = std::static_pointer_cast<UserSeat_mc>(makeSeatView());
    seat->setName("CardOut_" + std::to_string(position));
    seat->setX(button->x());
    seat->setY(button->y());
    seat->setScaleX(appScale);
    seat->setScaleY(appScale);
    seat->initBoxCards(SamLocConstants::OSpace + 5, BoBaiID, playerNo,
                       playerNo == MPlayerNo && playerNo > 0, *this);
    seat->alignUI(index);
    addChild(seat);
    listObjectRemovedWhenStartGame.push_back(seat);
    return seat;
}

}  // namespace samloc
