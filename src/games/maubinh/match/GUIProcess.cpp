#include "games/maubinh/match/GUIProcess.h"

#include "games/maubinh/protocol/BXXCommand.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "sorv/SF.h"

namespace binh {

namespace {
double startDelay(const BinhTable& table) {
    const auto& config = table.gameConfig();
    const auto* v = runtime::wire::at(config, "TimeStartNewMatch");
    const double ms = v ? runtime::wire::numberFromAny(*v) : 0;
    return ms > 0 ? ms : 1;
}

void trace(const std::string& line) {
    sorv::SF::showLog(line);
    runtime::log::debug(line);
}
}  // namespace

GUIProcess::GUIProcess(BinhTable& table)
    : gameMovie(table), timerStartNewMatch(startDelay(table), 1) {
    auto* s = table.session();
    remainTimeoutGame = s ? s->betTime() : 0;
}

GUIProcess::~GUIProcess() = default;

// --- dispatch ---

void GUIProcess::playMove(const nlohmann::json& content) {
    const int cmd = runtime::wire::int32Wrapped(content, BXXJSONKeys::COMMAND);
    switch (cmd) {
        case BXXCommand::RAND_CARD:
            ReceiveDealCard(content);
            break;
        case BXXCommand::BINH_XONG:
            ReceiveBinhXong(content);
            break;
        case BXXCommand::DOI_BAI:
            ReceiveDoiBai(content);
            break;
        case BXXCommand::MAU_BINH:
            ReceiveMauBinh(content);
            break;
        case BXXCommand::VIEW_ALL:
            ReceiveViewAll(content);
            break;
        default:
            trace("There is no command name = " + std::to_string(cmd));
    }
}

// --- a viewer's table ---

void GUIProcess::processGameDataForViewer(const nlohmann::json& content) {
    auto* s = gameMovie.session();
    if (s) s->setIsPlaying(true);
    const auto* md = runtime::wire::at(content, BXXJSONKeys::MATCH_DATA);
    const auto list = md ? readPlayerList(*md) : std::nullopt;
    mainBoard.updatePlayerInfo(list, gameMovie);
    gameMovie.initBoxCards(true);
    const int total = std::min(mainBoard.totalPlayer, Board::MAX_RECORDS);
    for (int pn = 1; pn <= total; ++pn) {
        auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        auto seat = BinhTable::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCardsViewerForChi(30, gameMovie.BoBaiID, pn, panel->IndexStartFromMe,
                                       &gameMovie.cardPool);
        for (auto* holder : {static_cast<runtime::DisplayObject*>(seat->boBaiSapXep.get()),
                             static_cast<runtime::DisplayObject*>(seat->boBaiXoChi.get())}) {
            holder->setScaleX(0.7);
            holder->setScaleY(0.7);
            holder->setVisible(false);
        }
        if (auto* user = mainBoard.getUserByPlayerNo(pn)) user->cardList = listCardUp;
    }
    if (!list) return;
    for (int pn = 1; pn <= total; ++pn) {
        auto* user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        user->cardList = listCardUp;
        const nlohmann::json* entry = nullptr;
        for (const auto& e : *md)
            if (runtime::wire::numberOrNaN(e, BXXJSONKeys::USER_ID) == user->userId) entry = &e;
        if (!entry) continue;
        const int status = runtime::wire::int32Wrapped(*entry, BXXJSONKeys::PLAYER_STATUS);
        auto* fan = getBaiXoe(pn);
        if (status == 0 || status == 1) {
            if (!fan) continue;
            fan->AddCards(listCardUp, false);
            if (status == 0) fan->Box->setVisible(true);
            fan->Box->setScaleX(0.7);
            fan->Box->setScaleY(0.7);
        } else if (status == 2) {
            user->isAvailable = false;
        }
    }
}

// --- the table reset ---

void GUIProcess::clearUI() {
    gameMovie.isTimeOut = false;
    stopTimerForNewMatchDefaultBoard();
    processEnableChonKieuBinh(false);
    gameMovie.processChonKieuBinh();
    gameMovie.clearUserSeat();
    if (gameMovie.hasControl("dealCards_btn")) gameMovie.dealCards_btn()->setVisible(false);
    if (auto* s = gameMovie.session()) s->setIsPlaying(false);

    anHetCacButtons();
    hideAllClock();
    for (auto& card : listCardMustRemoved)
        if (card && card->parent()) card->parent()->removeChild(card);
    listCardMustRemoved.clear();

    comparingCardUser = false;
    timerDisplayChi.reset();
    kindMauBinh = 0;
    current = 0;
    tmpSec = -1;
    isBinhChi1 = false;

    for (int k = 1; k <= BinhTable::SLOTS; ++k) {
        if (auto* fan = getBaiXoe(k)) fan->RemoveAll();
        if (auto panel = gameMovie.panelAt(k)) {
            panel->StopClock();
            if (auto seat = BinhTable::seatOf(*panel)) {
                seat->reset();
                panel->setChildIndex(seat.get(), 0);
            }
        }
    }
    if (CardOwner) CardOwner->RemoveAll();
    if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
    if (auto* board = arrangeBoard()) board->ResetAllCard();
    flight_.reset();

    if (gameMovie.hasControl("ketQua3Chi_mc")) gameMovie.ketQua3Chi_mc()->setVisible(false);
    auto& deal = gameMovie.compoChiaBai();
    deal->setVisible(false);
    deal->stopDealCard();
    resetNotice3Chi();

    TatCaChuaBinh = false;
    isSendedMauBinh = false;
    if (CardOwner) {
        CardOwner->Box->setScaleX(1);
        CardOwner->Box->setScaleY(1);
        CardOwner->RemoveAll();
    }
    gameMovie.cardPool.clearUI();
}

void GUIProcess::resetNotice3Chi() {
    if (!gameMovie.hasControl("notice3Chi_mc")) return;
    auto& panel = gameMovie.notice3Chi_mc();
    panel->setVisible(false);
    for (int i = 1; i <= 4; ++i)
        if (auto notice = panel->getChildByName<runtime::DisplayObjectContainer>(
                "chi" + std::to_string(i) + "_notice_mc")) {
            notice->setVisible(false);
            if (auto text = notice->getChildByName<runtime::TextField>("chi_txt")) text->setText("");
        }
    if (auto total = panel->getChildByName<runtime::DisplayObjectContainer>("boxtong"))
        if (auto text = total->getChildByName<runtime::TextField>("sum_txt")) text->setText("");
}

void GUIProcess::hideAllClock() {
    for (int k = 1; k <= gameMovie.seatCount(); ++k)
        if (auto panel = gameMovie.panelAt(k)) panel->StopClock();
}

void GUIProcess::playSound(int frame) {
    gameMovie.playSound(frame);
}

void GUIProcess::processEnableChonKieuBinh(bool show) {
    if (show && timeoutChonKieuBInh) {
        runtime::Loop::current().clearTimeout(timeoutChonKieuBInh);
        timeoutChonKieuBInh = 0;
    }
    gameMovie.chonKieuBinh_mc()->setVisible(show);
}

// --- automatic start on a system board ---

void GUIProcess::startTimerForNewMatchDefaultBoard() {
    auto* s = gameMovie.session();
    if (!s || timerStartNewMatch.running()) return;
    if (s->isPlaying() || s->MyInfo().position() <= 0 || !s->isRoomDefault()) return;
    if (!s->getUser(gameMovie.myId())) {
        trace("automatic start: the local user is not in the room");
        return;
    }
    if (s->numPlayers() < s->minPlayer()) return;
    trace("automatic start in " + std::to_string(timerStartNewMatch.delay()) + " ms");
    startNewMatchListener_.remove();
    startNewMatchListener_ = timerStartNewMatch.addEventListener(
        runtime::TimerEvent::TIMER_COMPLETE, [this](runtime::Event&) { onStartNewMatchTimer(); });
    timerStartNewMatch.reset();
    timerStartNewMatch.start();
}

void GUIProcess::stopTimerForNewMatchDefaultBoard() {
    timerStartNewMatch.reset();
    startNewMatchListener_.remove();
}

void GUIProcess::onStartNewMatchTimer() {
    stopTimerForNewMatchDefaultBoard();
    auto* s = gameMovie.session();
    if (!s || !s->MyInfo().isRoomOwner() || s->isPlaying()) return;
    trace("automatic start: the owner starts the match");
    gameMovie.onClickDealCards();
}

// --- arranging buttons ---

void GUIProcess::anHetCacButtons() {
    gameMovie.mauBinh_btn()->setVisible(false);
    gameMovie.doiBai_btn()->setVisible(false);
    gameMovie.sapXep_btn()->setVisible(false);
    gameMovie.binhXong_btn()->setVisible(false);
    gameMovie.doiChi_btn()->setVisible(false);
    gameMovie.showControlButtons(false);
}

BoxCards* GUIProcess::getBaiXoe(int playerNo) const {
    auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return nullptr;
    auto seat = BinhTable::seatOf(*panel);
    return seat ? seat->getBoxCards() : nullptr;
}

// --- stand-up and card style ---

void GUIProcess::clearUIWhenUserStandUp() {
    auto* s = gameMovie.session();
    if (!s || s->MyInfo().isPlayer()) return;
    anHetCacButtons();
    if (gameMovie.hasControl("notice3Chi_mc")) gameMovie.notice3Chi_mc()->setVisible(false);
    if (gameMovie.hasControl("binhLung")) gameMovie.binhLung()->setVisible(false);
    s->enableCompoSettings(true);
    mainBoard.userExit(gameMovie.myId());
}

void GUIProcess::setCardStyle(bool modern) {
    gameMovie.BoBaiID = modern ? 2 : 1;
    auto store = runtime::SharedObject::getLocal(BinhTable::STORE);
    store.set(BinhTable::BO_BAI_KEY, gameMovie.BoBaiID);
    if (CardOwner) CardOwner->BoBaiID = gameMovie.BoBaiID;
    if (HorizontalCardOwner) HorizontalCardOwner->BoBaiID = gameMovie.BoBaiID;
    for (int pn = 1; pn <= 4; ++pn)
        if (auto* fan = getBaiXoe(pn)) fan->BoBaiID = gameMovie.BoBaiID;
    gameMovie.compoChiaBai()->CardType = gameMovie.BoBaiID;
}

bool GUIProcess::getCardStyle() const {
    return gameMovie.BoBaiID == 2;
}

}  // namespace binh
