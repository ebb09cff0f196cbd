#include "games/taixiu/match/GUIProcess.h"

#include <algorithm>

#include "games/taixiu/protocol/TaiXiuRequests.h"
#include "games/taixiu/rules/Countdown.h"
#include "games/taixiu/rules/MatchHistory.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "host/api/IGameHost.h"
#include "kit/events/KickUserEvent.h"
#include "kit/format/Format.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace taixiu {

namespace {

host::IGameHost* hostOf() {
    return host::IGameHost::getInstance();
}

int64_t myId() {
    return TaiXiuTable::myUserId();
}

void showClip(runtime::MovieClip& clip) {
    clip.setVisible(true);
    clip.gotoAndPlay(1);
}

void hideClip(runtime::MovieClip& clip) {
    clip.setVisible(false);
    clip.stop();
}

}  // namespace

GUIProcess::GUIProcess(TaiXiuTable& game) : game_(game) {}

GUIProcess::~GUIProcess() {
    stopShakeTimer();
    if (hideMessageTask_)
        if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(hideMessageTask_);
}

void GUIProcess::raise(runtime::DisplayObject& child) {
    if (child.parent() == &game_) game_.setChildIndex(&child, game_.numChildren() - 1);
}

void GUIProcess::notify(const std::string& text) {
    if (auto* h = hostOf()) h->showNotify(text);
}

// --- the screen's elements, each made on first use ---

runtime::MovieClip& GUIProcess::timeBetMc() {
    if (!timeBetMc_) {
        timeBetMc_ = runtime::ClipLibrary::create("TimerBetText");
        timeBetMc_->setName("timeBetMc");
        timeBetMc_->setMouseEnabled(false);
        timeBetMc_->setMouseChildren(false);
        timeBetMc_->setScaleX(game_.getAppScaleX());
        timeBetMc_->setScaleY(game_.getAppScaleX());
        NumberStyleController::showNumberOf(*timeBetMc_, 30);
        timeBetMc_->setVisible(false);
        game_.addChild(timeBetMc_);
        alignTimeBetMC();
    }
    return *timeBetMc_;
}

void GUIProcess::alignTimeBetMC() {
    auto& t = timeBetMc();
    t.setX(game_.getStageScaleX(595.4));
    t.setY(game_.getStageScaleY(11));
}

runtime::MovieClip& GUIProcess::hayDatCuocMC() {
    if (!hayDatCuocMC_) {
        hayDatCuocMC_ = runtime::ClipLibrary::create("HayDatCuocMc");
        hayDatCuocMC_->setName("hayDatCuocMC");
        hayDatCuocMC_->setMouseEnabled(false);
        hayDatCuocMC_->setMouseChildren(false);
        hayDatCuocMC_->setX(game_.getStageScaleX(460));
        hayDatCuocMC_->setY(game_.getStageScaleY(80));
        hayDatCuocMC_->setScaleX(game_.getAppScaleX());
        hayDatCuocMC_->setScaleY(game_.getAppScaleY());
        hideClip(*hayDatCuocMC_);
        game_.addChild(hayDatCuocMC_);
    }
    return *hayDatCuocMC_;
}

runtime::MovieClip& GUIProcess::textLacXucXac_mc() {
    if (!textLacXucXac_mc_) {
        textLacXucXac_mc_ = runtime::ClipLibrary::create("TextLacXucXac_mc");
        textLacXucXac_mc_->setName("textLacXucXac_mc");
        textLacXucXac_mc_->setMouseEnabled(false);
        textLacXucXac_mc_->setMouseChildren(false);
        textLacXucXac_mc_->setX(game_.getStageScaleX(420));
        textLacXucXac_mc_->setY(game_.getStageScaleY(80));
        textLacXucXac_mc_->setScaleX(game_.getAppScaleX());
        textLacXucXac_mc_->setScaleY(game_.getAppScaleY());
        textLacXucXac_mc_->setVisible(false);
        game_.addChild(textLacXucXac_mc_);
    }
    return *textLacXucXac_mc_;
}

runtime::Shape& GUIProcess::maskBoard() {
    if (!maskBoard_) {
        maskBoard_ = std::make_shared<runtime::Shape>();
        maskBoard_->setName("maskBoard");
        maskBoard_->graphics().beginFill(0x000000, 0.3);
        maskBoard_->graphics().drawRect(0, 0, 1280, 720);
        maskBoard_->graphics().endFill();
        maskBoard_->setScaleX(game_.getAppScaleX());
        maskBoard_->setScaleY(game_.getAppScaleY());
        maskBoard_->setVisible(false);
        game_.addChild(maskBoard_);
    }
    return *maskBoard_;
}

runtime::MovieClip& GUIProcess::girlShakeDice() {
    if (!girlShakeDice_) {
        girlShakeDice_ = runtime::ClipLibrary::create("ListGirlShakeDice");
        girlShakeDice_->setName("girlShakeDice");
        girlShakeDice_->gotoAndStop(1);
        if (auto first = girlShakeDice_->getChildByName<runtime::MovieClip>("Girl1")) first->gotoAndStop(1);
        girlShakeDice_->setVisible(false);
        girlShakeDice_->setMouseEnabled(false);
        girlShakeDice_->setMouseChildren(false);
    }
    girlShakeDice_->setX(game_.getStageScaleX(650.15));
    girlShakeDice_->setY(game_.getStageScaleY(447.35));
    girlShakeDice_->setScaleX(game_.getAppScaleX());
    girlShakeDice_->setScaleY(game_.getAppScaleY());
    return *girlShakeDice_;
}

GirlShakeDiceOptimize& GUIProcess::girlShakeDiceOptimize() {
    if (!girlShakeDiceOptimize_) {
        girlShakeDiceOptimize_ = std::make_shared<GirlShakeDiceOptimize>();
        girlShakeDiceOptimize_->setX(game_.getStageScaleX(480));
        girlShakeDiceOptimize_->setY(game_.getStageScaleY(200));
        girlShakeDiceOptimize_->setScaleX(game_.getAppScaleX());
        girlShakeDiceOptimize_->setScaleY(game_.getAppScaleY());
        girlShakeDiceOptimize_->setVisible(false);
        game_.addChild(girlShakeDiceOptimize_);
        girlShakeDiceOptimize_->stopShakeDice();
    }
    return *girlShakeDiceOptimize_;
}

BoxShakeDice& GUIProcess::boxShakeDice() {
    if (!boxShakeDice_) {
        boxShakeDice_ = std::make_shared<BoxShakeDice>(TaiXiuTable::randomSource());
        boxShakeDice_->setX(game_.getStageScaleX(511.15));
        boxShakeDice_->setY(game_.getStageScaleY(163.85));
        boxShakeDice_->setScaleX(game_.getAppScaleX());
        boxShakeDice_->setScaleY(game_.getAppScaleY());
        boxShakeDice_->setVisible(false);
        game_.addChild(boxShakeDice_);
    }
    boxShakeDice_->setAlpha(1);
    return *boxShakeDice_;
}

ResultDicesMc& GUIProcess::resultDicesMc() {
    if (!resultDicesMc_) {
        resultDicesMc_ = std::make_shared<ResultDicesMc>();
        resultDicesMc_->setX(518);
        resultDicesMc_->setY(650);
        resultDicesMc_->setVisible(false);
        game_.addChild(resultDicesMc_);
    }
    return *resultDicesMc_;
}

runtime::MovieClip& GUIProcess::lichSuCuoc_btn() {
    if (!lichSuCuoc_btn_) {
        lichSuCuoc_btn_ = runtime::ClipLibrary::create("mcHistoryButton");
        lichSuCuoc_btn_->setName("lichSuCuoc_btn");
        lichSuCuoc_btn_->setMouseChildren(false);
        lichSuCuoc_btn_->setX(game_.getStageScaleX(1080));
        lichSuCuoc_btn_->setY(game_.getStageScaleY(655));
        lichSuCuoc_btn_->setScaleX(game_.getAppScaleX());
        lichSuCuoc_btn_->setScaleY(game_.getAppScaleY());
        lichSuCuoc_btn_->setVisible(false);
        lichSuCuoc_btn_->addEventListener<runtime::MouseEvent>(
            runtime::MouseEvent::CLICK, [this](runtime::MouseEvent&) { onClickKetQuaVanTruoc(); });
        game_.addChild(lichSuCuoc_btn_);
    }
    return *lichSuCuoc_btn_;
}

runtime::MovieClip& GUIProcess::txtOnline() {
    if (!txtOnline_) {
        txtOnline_ = runtime::ClipLibrary::create("mcTotalUserOnline");
        txtOnline_->setName("txtOnline");
        txtOnline_->setMouseChildren(false);
        txtOnline_->setX(game_.getStageScaleX(833));
        txtOnline_->setY(game_.getStageScaleY(678));
        txtOnline_->setScaleX(game_.getAppScaleX());
        txtOnline_->setScaleY(game_.getAppScaleY());
        txtOnline_->addEventListener<runtime::MouseEvent>(
            runtime::MouseEvent::CLICK, [this](runtime::MouseEvent&) { onRefreshListUserInBoard(); });
        game_.addChild(txtOnline_);
    }
    return *txtOnline_;
}

host::ShortChat* GUIProcess::compoShortChat() {
    auto* h = hostOf();
    if (!compoShortChat_ && h) {
        compoShortChat_ = h->createShortChat();
        compoShortChat_->setName("compoShortChat");
        compoShortChat_->setScaleX(h->appScaleSize());
        compoShortChat_->setScaleY(h->appScaleSize());
        compoShortChat_->setX(h->getScaleHorizontal(115));
        compoShortChat_->setY(h->surfaceHeight() - compoShortChat_->height());
        compoShortChat_->setVisible(false);
        game_.addChild(compoShortChat_);
    }
    return compoShortChat_.get();
}

CompoHistoryBet& GUIProcess::compoHistoryBet() {
    if (!compoHistoryBet_) {
        compoHistoryBet_ = std::make_shared<CompoHistoryBet>();
        compoHistoryBet_->setScaleX(game_.getAppScaleX());
        compoHistoryBet_->setScaleY(game_.getAppScaleY());
        if (auto* h = hostOf()) h->addDialog(compoHistoryBet_);
    }
    return *compoHistoryBet_;
}

CompoListUserInBoard& GUIProcess::compoListUserInBoard() {
    if (!compoListUserInBoard_) {
        compoListUserInBoard_ = std::make_shared<CompoListUserInBoard>();
        compoListUserInBoard_->setScaleX(game_.getAppScaleX());
        compoListUserInBoard_->setScaleY(game_.getAppScaleX());
        if (auto* h = hostOf()) h->addDialog(compoListUserInBoard_);
    }
    return *compoListUserInBoard_;
}

BetLimits GUIProcess::limits() const {
    BetLimits l;
    auto* h = hostOf();
    if (!h) return l;
    l.money = h->MyInfo().coin();
    l.alreadyBet = game_.tienDaDat();
    l.isRoomDefault = h->isRoomDefault();
    if (auto room = h->joinedRoom())
        if (const auto* mb = room->getVariable("mb")) {
            const double v = runtime::wire::numberOrNaN(*mb);
            // An unreadable limit is no limit (a present banker still caps).
            if (v == v) l.roomMax = v;
        }
    if (!l.isRoomDefault)
        if (auto banker = h->getUser(static_cast<double>(ownerId)))
            l.bankerGold = host::UserInfo::fromUser(banker).coin();
    return l;
}

PopupCuoc& GUIProcess::popupCuoc() {
    if (!popupCuoc_) {
        PopupCuoc::Hooks hooks;
        hooks.limits = [this] { return limits(); };
        hooks.notify = [this](const std::string& text) { notify(text); };
        hooks.enableBoard = [this](bool on) {
            if (game_.betGroup) game_.betGroup->setEnableBetGroup(on);
        };
        hooks.send = [this](int cuocId, double amount) {
            if (!TaiXiuRequests::sendDatCuoc(cuocId, amount))
                notify("Mất kết nối với máy chủ, cược chưa được gửi.");
        };
        popupCuoc_ = std::make_shared<PopupCuoc>(std::move(hooks));
        popupCuoc_->setScaleX(game_.getAppScaleX());
        popupCuoc_->setScaleY(game_.getAppScaleY());
        if (auto* h = hostOf()) {
            popupCuoc_->setY(h->getScaleVertical(720 - popupCuoc_->popupCuoc_mc->height() + 17));
            h->addDialog(popupCuoc_);
        }
        popupCuoc_->setVisible(false);
    }
    return *popupCuoc_;
}

// --- a match ---

void GUIProcess::resetForStartMatch() {
    isSendGetListCuoc = false;
    game_.refreshAllInfo();
    if (auto* h = hostOf()) {
        h->setIsPlaying(true);
        h->setStandUpAfterPlaying(false);
        h->clearUsersWillBeStandUp();
        h->enableCompoSettings(true);
    }
}

void GUIProcess::startGame(const StartGame& m) {
    game_.setTienDaDat(0);
    alignTimeBetMC();
    resetForStartMatch();
    clearUI();
    game_.currentGirlShakeDice = 1;
    timerWaitingBetConfig = m.waitingBetTime;
    initTimers(m.waitingBetTime);
    ownerId = m.ownerId;
    if (game_.betGroup) game_.betGroup->setEnableBetGroup(true);
}

void GUIProcess::initTimers(int n) {
    if (!countdown_) {
        countdown_ = std::make_unique<runtime::Timer>(1000, 1);
        countdown_->addEventListener<runtime::TimerEvent>(runtime::TimerEvent::TIMER,
                                                          [this](runtime::TimerEvent&) { onTickCountdown(); });
        countdown_->addEventListener<runtime::TimerEvent>(
            runtime::TimerEvent::TIMER_COMPLETE, [this](runtime::TimerEvent&) { onCountdownComplete(); });
    }
    countdown_->reset();
    if (n <= 0) {
        // No betting time: the countdown is over at once (a repeat count of 0 would never end).
        NumberStyleController::hideAllNumberOf(timeBetMc());
        hideBanner();
        return;
    }
    countdown_->setDelay(1000);
    countdown_->setRepeatCount(n);
    countdown_->start();
    NumberStyleController::showNumberOf(timeBetMc(), n);
    alignTimeBetMC();
    auto& banner = hayDatCuocMC();
    showClip(banner);
    raise(banner);
}

void GUIProcess::onTickCountdown() {
    const auto t = Countdown::tick(timerWaitingBetConfig, countdown_->currentCount());
    if (t.digits) NumberStyleController::showNumberOf(timeBetMc(), *t.digits);
    else NumberStyleController::hideAllNumberOf(timeBetMc());
    if (t.hetGio && game_.soundHandler) game_.soundHandler->playSound(SoundHandler::HET_GIO);
    if (t.tenSeconds && !game_.alreadyPlaySoundLayTayRaNha) {
        game_.alreadyPlaySoundLayTayRaNha = true;
        if (game_.soundHandler) game_.soundHandler->playSoundLayTayRaNha1();
    }
    if (t.hideBanner) hideBanner();
}

void GUIProcess::onCountdownComplete() {
    hideBanner();
}

void GUIProcess::hideBanner() {
    if (hayDatCuocMC_) hideClip(*hayDatCuocMC_);
}

void GUIProcess::cancelGame() {
    hideBanner();
}

void GUIProcess::processReceiveDatCuoc(const DatCuoc& m) {
    game_.refreshAllInfo();
    if (!(m.betCoin == m.betCoin) || !game_.betGroup) {
        runtime::log::debug("taixiu: a bet without an amount is left out");
        return;
    }
    game_.betGroup->addTotal(m.cuocId, m.betCoin);
    if (m.userId == myId()) {
        game_.setTienDaDat(game_.tienDaDat() + m.betCoin);
        game_.betGroup->turnOnHighLight(m.cuocId);
    }
    if (game_.phinhAnimation) game_.phinhAnimation->movePhinh(m.betCoin, m.cuocId);
    if (game_.soundHandler)
        game_.soundHandler->playSound(m.betCoin < 100000 ? SoundHandler::CUOC_IT : SoundHandler::CUOC_NHIEU);
}

void GUIProcess::boardTapped(const std::string& name) {
    if (isSendGetListCuoc) return;
    // A request that could not go out leaves nothing pending: the next tap tries again.
    if (!TaiXiuRequests::sendGetListBet()) return;
    mousEventName = name;
    isSendGetListCuoc = true;
}

void GUIProcess::processGetListBet(const ListCuoc& m) {
    isSendGetListCuoc = false;
    auto* h = hostOf();
    if (!game_.betGroup || !game_.betGroup->enableBetGroup || !h) return;
    const double gold = h->MyInfo().coin();
    if (!(gold > 0)) {
        notify("Bạn không còn tiền để đặt cược");
        return;
    }
    if (!h->isRoomDefault() && h->MyInfo().isRoomOwner()) {
        if (game_.isNhaCaiLeave) notify("Nhà cái đã thoát ra, vui lòng đặt ván sau!");
        else if (ownerId == myId() || ownerId == -1) notify("Bạn là nhà cái, không thể đặt cược!");
        else notify("Nhà cái đã thoát ra, vui lòng đặt ván sau!");
        return;
    }
    if (mousEventName.find("cuoc") == std::string::npos) return;
    const auto cut = mousEventName.find('_');
    int cuocId = 0;
    try {
        cuocId = std::stoi(mousEventName.substr(cut + 1));
    } catch (const std::exception&) {
        return;
    }
    double sum = 0;
    for (const auto& user : m.users)
        for (const auto& bet : user.bets)
            if (bet.cuocId == cuocId && bet.betCoin == bet.betCoin) sum += bet.betCoin;
    auto& popup = popupCuoc();
    popup.cuocId = cuocId;
    popup.setMoney(gold);
    popup.totalBetCoin = kit::Format::Coin(static_cast<int64_t>(sum));
    game_.betGroup->setEnableBetGroup(false);
    popup.LisUserCuoc().setUserList(m, cuocId);
    popup.show();
}

void GUIProcess::processResult(const WaitingBetTimeOut& m) {
    encryptKey = m.encryptKey;
    listNickNameRulan = m.listNickNameRulan;
    faces = m.faces;
    listDiemOfDices.clear();
    if (faces) {
        for (int f : *faces) listDiemOfDices.push_back(std::to_string(f));
    } else {
        runtime::log::warn("taixiu: the dice of the match are unreadable; the shake runs without the roll");
    }
    auto& message = textLacXucXac_mc();
    message.setVisible(true);
    raise(message);
    auto& loop = runtime::Loop::current();
    if (hideMessageTask_) loop.clearTimeout(hideMessageTask_);
    std::weak_ptr<int> alive = alive_;
    hideMessageTask_ = loop.setTimeout(
        [this, alive] {
            if (alive.expired()) return;
            hideMessageTask_ = 0;
            if (textLacXucXac_mc_) textLacXucXac_mc_->setVisible(false);
        },
        3500);
    startEffectShakeDices();
    changeGirlShake(m.displayRulan || !m.listNickNameRulan.empty() ? 5 : game_.currentGirlShakeDice);
}

void GUIProcess::changeGirlShake(int n) {
    girlShakeDice().gotoAndStop(n);
    boxShakeDice().changeGirl(n);
}

void GUIProcess::stopShakeTimer() {
    if (shakeTask_)
        if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(shakeTask_);
    shakeTask_ = 0;
    shakeTick_ = 0;
}

void GUIProcess::startEffectShakeDices() {
    stopShakeTimer();
    std::weak_ptr<int> alive = alive_;
    shakeTask_ = runtime::Loop::current().setTimeout(
        [this, alive] {
            if (!alive.expired()) onTickShakeDice();
        },
        0);
}

void GUIProcess::onTickShakeDice() {
    shakeTask_ = 0;
    ++shakeTick_;
    double next = 0;
    switch (shakeTick_) {
        case 1: {
            auto& mask = maskBoard();
            mask.setVisible(true);
            raise(mask);
            NumberStyleController::hideAllNumberOf(timeBetMc());
            auto& list = girlShakeDice();
            game_.addChild(girlShakeDice_);
            list.setVisible(false);
            auto& dealer = girlShakeDiceOptimize();
            dealer.setVisible(true);
            raise(dealer);
            dealer.startShakeDice();
            if (game_.soundHandler) game_.soundHandler->playSound(SoundHandler::LAC_XI_NGAU);
            next = 3000;
            break;
        }
        case 2: {
            auto& list = girlShakeDice();
            const int frame = list.currentFrame();
            auto clip = list.getChildByName<runtime::MovieClip>("Girl" + std::to_string(frame >= 1 && frame <= 5 ? frame : 1));
            if (clip) {
                const int total = clip->totalFrames();
                std::weak_ptr<int> alive = alive_;
                std::weak_ptr<runtime::MovieClip> weak = clip;
                clip->addFrameScript(total - 1, nullptr);
                clip->addFrameScript(total - 1, [this, alive] {
                    if (!alive.expired()) effectDiceInBox();
                });
                clip->addFrameScript(total, [weak] {
                    if (auto c = weak.lock()) c->stop();
                });
                clip->setVisible(true);
                clip->gotoAndPlay(std::min(75, total));
            } else {
                effectDiceInBox();
            }
            NumberStyleController::hideAllNumberOf(timeBetMc());
            next = 500;
            break;
        }
        case 3:
            girlShakeDiceOptimize().setVisible(false);
            girlShakeDiceOptimize().stopShakeDice();
            NumberStyleController::hideAllNumberOf(timeBetMc());
            next = 3900;
            break;
        case 4: {
            auto& box = boxShakeDice();
            box.setVisible(false);
            box.stopShakeDices();
            auto& list = girlShakeDice();
            list.setVisible(false);
            for (int i = 0; i < list.numChildren(); ++i)
                if (auto c = std::dynamic_pointer_cast<runtime::MovieClip>(list.getChildAt(i))) c->stop();
            showResultShakeDice();
            girlShakeDiceOptimize().setVisible(false);
            girlShakeDiceOptimize().stopShakeDice();
            lichSuCuoc_btn().setVisible(true);
            next = 150;
            break;
        }
        default:
            if (faces && resultDicesMc_) resultDicesMc_->setVisible(true);
            stopShakeTimer();
            return;
    }
    std::weak_ptr<int> alive = alive_;
    shakeTask_ = runtime::Loop::current().setTimeout(
        [this, alive] {
            if (!alive.expired()) onTickShakeDice();
        },
        next);
}

void GUIProcess::effectDiceInBox() {
    runtime::log::debug("effectDiceInBox ********");
    auto& box = boxShakeDice();
    box.setVisible(true);
    raise(box);
    if (girlShakeDice_ && girlShakeDice_->parent()) girlShakeDice_->parent()->removeChild(girlShakeDice_.get());
    if (!faces) return;
    auto& random = TaiXiuTable::randomSource();
    std::array<std::array<double, 2>, 3> speeds{};
    for (auto& s : speeds) {
        s[0] = 30 + 40 * random();
        s[1] = 80 + 40 * random();
    }
    box.shake(speeds, *faces);
    if (game_.soundHandler) game_.soundHandler->playSound(SoundHandler::XI_NGAU_XOAY);
}

void GUIProcess::resetDataEndMatch() {
    isSendGetListCuoc = false;
    game_.refreshAllInfo();
    auto* h = hostOf();
    if (!h) return;
    h->setIsPlaying(false);
    kit::KickUserEvent kick(kit::KickUserEvent::BLACK_LIST);
    h->dispatchEvent(kick);
    h->sendExtCommandRequest();
    if (!h->isRoomDefault()) h->enableCompoSettings(false);
}

void GUIProcess::showResultShakeDice() {
    if (faces) {
        auto& dice = resultDicesMc();
        dice.setVisible(true);
        raise(dice);
        dice.showResult(*faces, game_.getAppScaleX(), game_.getAppScaleY());
    }
    if (maskBoard_) maskBoard_->setVisible(false);
    resetDataEndMatch();
    if (auto& effect = game_.hieuUngThangThua) {
        if (auto* h = hostOf()) {
            effect->setX(h->getScaleHorizontal(640) - effect->width() / 2);
            effect->setY(h->getScaleVertical(360) - effect->height() / 2);
        }
        effect->start();
    }
    if (game_.phinhAnimation) game_.phinhAnimation->moveWinPhinhAll();
    if (game_.betGroup) game_.betGroup->turnOnHighLightDiceCuoc();
    if (game_.soundHandler) {
        const double won = game_.soundHandler->coinWin;
        if (won > 0) game_.soundHandler->playSound(SoundHandler::WIN);
        else if (won < 0) game_.soundHandler->playSound(SoundHandler::LOSE);
    }
    if (popupCuoc_ && popupCuoc_->visible())
        if (auto* h = hostOf()) h->addDialog(popupCuoc_);
}

void GUIProcess::processHistoryResult(const ListRecentResult& m) {
    for (const auto& r : m.results)
        if (r) game_.history.addRecent(*r);
    lichSuCuoc_btn().setVisible(!game_.history.listHistoryResult().empty());
}

void GUIProcess::onClickKetQuaVanTruoc() {
    auto& panel = compoHistoryBet();
    if (panel.visible()) panel.hide();
    else panel.show(game_.history.listHistoryBet(), game_.history.listHistoryResult());
}

void GUIProcess::onRefreshListUserInBoard() {
    if (compoListUserInBoard_ && compoListUserInBoard_->visible()) {
        compoListUserInBoard_->hide();
        return;
    }
    TaiXiuRequests::sendGetListUserInBoard();
}

void GUIProcess::processListUserInRoom(ListUserInRoom m) {
    auto& list = compoListUserInBoard();
    list.show(m.users);
    auto* h = hostOf();
    if (!h) return;
    const double w = list.width(), hgt = list.height();
    list.setX(std::floor((h->surfaceWidth() - w) / 2));
    list.setY(std::floor((h->surfaceHeight() - hgt) / 2));
    if (h->surfaceHeight() < hgt) list.setY(0);
}

void GUIProcess::recountOnline(int less) {
    auto* h = hostOf();
    auto room = h ? h->joinedRoom() : nullptr;
    const int n = (room ? room->getUserCount() : 0) - less;
    if (auto text = txtOnline().getChildByName<runtime::TextField>("lblTotalUserOnline"))
        text->setText(std::to_string(std::max(0, n)) + " online");
}

void GUIProcess::handleChangeOwner() {
    // Nothing on the screen follows the owner: the layout is the same for every banker.
}

void GUIProcess::clearUI() {
    game_.isNhaCaiLeave = false;
    hideBanner();
    if (hideMessageTask_) runtime::Loop::current().clearTimeout(hideMessageTask_);
    hideMessageTask_ = 0;
    if (textLacXucXac_mc_) hideClip(*textLacXucXac_mc_);
    if (countdown_) countdown_->reset();
    stopShakeTimer();
    if (game_.betGroup) game_.betGroup->reset();
    if (game_.hieuUngThangThua) game_.hieuUngThangThua->reset();
    encryptKey.clear();
    auto* h = hostOf();
    if (game_.soundHandler) {
        if (h && h->isLobby()) game_.soundHandler->stopBackgroundMusic();
        game_.soundHandler->reset();
    }
    if (maskBoard_) maskBoard_->setVisible(false);
    if (girlShakeDiceOptimize_) {
        girlShakeDiceOptimize_->setVisible(false);
        girlShakeDiceOptimize_->stopShakeDice();
    }
    if (girlShakeDice_) {
        if (girlShakeDice_->numChildren() > 0)
            if (auto first = std::dynamic_pointer_cast<runtime::MovieClip>(girlShakeDice_->getChildAt(0)))
                first->gotoAndStop(1);
        girlShakeDice_->setVisible(false);
        if (boxShakeDice_) {
            boxShakeDice_->setVisible(false);
            boxShakeDice_->stopShakeDices();
        }
        if (resultDicesMc_) resultDicesMc_->setVisible(false);
        if (girlShakeDice_->parent()) girlShakeDice_->parent()->removeChild(girlShakeDice_.get());
    }
}

}  // namespace taixiu
