/*
 * Takes a match from its start settings to its result and passes board updates on to the game
 * screen. A start message is either accepted at once or kept in kept_ while the player is asked,
 * and both answers go back through responseStartGame(). The end message stores the dealer, lets
 * the screen produce the result text, then clears the playing state before the deferred stand-ups
 * and kicks are dispatched. The handlers get their loader from host() and do nothing when it gives
 * null.
 */
#include "host/messages/MatchFlowHandlers.h"

#include <optional>

#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/ICompoLuat.h"
#include "host/connection/GameLoaderController.h"
#include "host/messages/MatchFlowMessages.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/MatchResult.h"
#include "host/session/JSONKeys.h"
#include "host/session/RoomInfo.h"
#include "host/board/GameScreen.h"
#include "host/session/GlobalComponents.h"
#include "kit/events/KickUserEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/net/WireValue.h"

namespace host {

using namespace runtime::wire;
using K = JSONKeys;

namespace {

// Null unless the loader, its global and its controller all exist, which is why callers use those
// two without checking them again.
GameLoader* host() {
    auto* loader = GameLoader::getInstance();
    return loader && loader->global && loader->controller ? loader : nullptr;
}

}  // namespace

void EndMatchHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = host();
    if (!loader || loader->isLobby()) return;
    auto& g = *loader->global;
    auto& components = *loader->globalComponents;
    const auto message = EndMatchMessage::read(content);
    // Stored ahead of the success check because the failed and the completed end both hand
    // g.dealerId to updateDealerUser().
    g.dealerId = message.dealerId;
    auto result = components.compoMatchResult();
    result->mainMovie->isShowExternal = false;
    g.stopTimerToUpdateTimePlay();
    // A failed end stops play and shows the message, but opens no result and dispatches no
    // stand-up or kick.
    if (!message.success) {
        g.setIsPlaying(false);
        loader->gameScreen->updateDealerUser(g.dealerId);
        components.compoNotify()->Show(g.endMatchErrorMessage());
        return;
    }
    const std::string text =
        loader->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(message.rows,
                                                                          message.moreInfo);
    // The game shows its own result and runs the after-match steps itself.
    if (text.empty()) return;
    auto setting = components.compoSetting();
    // Opens the settings the owner put off until after the match. Clearing the flag makes it
    // happen once; for a player who isn't the owner the flag stays as it is.
    if (setting->isOpenSettingAfterMatch && g.MyInfo().isRoomOwner()) {
        g.ShowCompoSettingForRoomowner();
        setting->isOpenSettingAfterMatch = false;
    }
    // ParseDataMatchResult() takes no arguments, so the text and nickname have to be set on the
    // dialog first.
    result->ResultData = text;
    result->NickName = g.MyInfo().nickName().value_or("");
    result->ParseDataMatchResult();
    g.setIsPlaying(false);
    loader->gameScreen->updateDealerUser(g.dealerId);
    g.refreshMyInfo();
    // Dispatched after setIsPlaying(false), so listeners find the match already over. The two
    // stand-up events depend on their conditions, while BLACK_LIST goes out whenever this point is
    // reached.
    if (!g.listUserWillBeStandUp.empty())
        loader->dispatchEvent(kit::KickUserEvent(kit::KickUserEvent::STAND_UP_BY_OWNER));
    if (g.isStandUpAfterPlaying)
        loader->dispatchEvent(kit::KickUserEvent(kit::KickUserEvent::STAND_UP));
    loader->dispatchEvent(kit::KickUserEvent(kit::KickUserEvent::BLACK_LIST));
    loader->controller->sendExtCommandRequest();
}

// Dereferences host() directly: call it only after host() has been found non-null, as
// handleMessage() and onAgree() do.
void ResponseStartGameHandler::adopt(const Settings& s) {
    auto& g = *host()->global;
    g.betCoin = s.betCoin;
    g.betTime = s.betTime;
    g.rules = s.rules;
    g.isSolo = s.isSolo;
    g.isGopGa = s.isGopGa;
}

void ResponseStartGameHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = host();
    if (!loader) return;
    auto& g = *loader->global;
    auto& components = *loader->globalComponents;
    const auto read = StartSettings::read(content);
    Settings s;
    s.betCoin = read.betCoin;
    s.betTime = read.betTime;
    s.rules = read.rules.value_or("");
    s.isSolo = read.isSolo;
    s.isGopGa = read.isGopGa;
    const std::string text =
        loader->controller->confirmationText(s.betCoin, s.betTime, s.rules, s.isSolo, s.isGopGa);

    auto setting = components.compoSetting();
    // The owner's globals take the new values before the comparison below, so for the owner
    // g.betCoin there is already the bet from this message.
    if (g.MyInfo().isRoomOwner()) {
        adopt(s);
        if (const auto& create = components._compoBETDialog())
            if (auto* luat = create->luat()) luat->setIsSolo(s.isSolo);
        setting->setIsGopGa(s.isGopGa);
    }
    // Absent rules count no rule difference.
    const std::optional<std::string> compared =
        s.rules.empty() ? std::optional<std::string>() : read.rules;
    // An accepted invitation's bet can force the question by itself: inviteBetCoin 500 against
    // g.betCoin 1000 asks even if the settings agree. At 0 it plays no part.
    const bool ask = g.isDifferenceSetting(s.betCoin, s.betTime, compared, s.isSolo, s.isGopGa) ||
                     (g.inviteBetCoin > 0 && g.inviteBetCoin != g.betCoin);
    if (ask) {
        // The answer comes after this call has returned, so the values move from the local s into
        // the handler. A later question overwrites them, and the callbacks hold this, so the
        // handler must outlive the dialog.
        kept_ = s;
        auto notify = components.compoNotify();
        notify->ShowWithArgreeAndNoAgree(
            text, [this] { onAgree(); }, [this] { onNotAgree(); });
        // Raised by the scaled 30 while the question is open. Both answers add the same amount
        // back; otherwise the shared notice would drift a little with every question.
        notify->setY(notify->y() - loader->getScaleVertical(30));
        return;
    }
    adopt(s);
    if (auto* luat = setting->luat()) luat->setIsSolo(s.isSolo);
    setting->setIsGopGa(s.isGopGa);
    loader->controller->responseStartGame(true);
}

void ResponseStartGameHandler::onAgree() {
    auto* loader = host();
    if (!loader) return;
    auto& components = *loader->globalComponents;
    auto notify = components.compoNotify();
    notify->setY(notify->y() + loader->getScaleVertical(30));
    adopt(kept_);
    auto setting = components.compoSetting();
    if (auto* luat = setting->luat()) luat->setIsSolo(kept_.isSolo);
    setting->setIsGopGa(kept_.isGopGa);
    setting->SetRule(kept_.rules);
    // The invitation's bet is settled by the answer, so it can't raise the question again at the
    // next start.
    loader->global->inviteBetCoin = 0;
    loader->controller->responseStartGame(true);
}

// Refusing leaves kept_ unused and adopts nothing; it only puts the notice back, replies false and
// drops the invitation's bet.
void ResponseStartGameHandler::onNotAgree() {
    auto* loader = host();
    if (!loader) return;
    auto notify = loader->globalComponents->compoNotify();
    notify->setY(notify->y() + loader->getScaleVertical(30));
    loader->controller->responseStartGame(false);
    loader->global->inviteBetCoin = 0;
}

void PlayMoveHandler::handleMessage(const nlohmann::json& content) {
    if (auto* loader = host()) loader->gameScreen->playMove(content);
}

void GetGameDataHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = host();
    // Someone who is playing keeps their own board; the viewer's data would be applied over the
    // running match.
    if (!loader || loader->global->MyInfo().isPlaying()) return;
    loader->gameScreen->processGameDataForViewer(content);
}

void ReconnectHandler::handleMessage(const nlohmann::json& content) {
    if (auto* loader = host()) loader->gameScreen->handleUnknownObject("recodt", content);
}

void DealerUserHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = host();
    if (!loader) return;
    loader->global->dealerId = looseNumber(content, K::USER_ID);
    loader->gameScreen->updateDealerUser(loader->global->dealerId);
}

void UpdateMatchIdHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = host();
    if (!loader) return;
    // The content only names the room. The match id is read from the room itself, and nothing
    // changes unless the room is known and the game screen is up.
    const auto room = loader->global->getRoom(looseNumber(content, K::ROOM_ID));
    if (!room || !loader->isGame()) return;
    const RoomInfo info(room);
    loader->global->matchId = info.matchId();
    loader->gameScreen->updateMatchId(room->getName(), info.matchId(), info.isDefault());
}

void UpdateCoinUserHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = host();
    if (!loader) return;
    const double userId = looseNumber(content, K::USER_ID);
    const auto me = loader->global->Me();
    // Without an own user yet, the update goes to the seat display like anyone else's.
    if (me && me->getId() == userId)
        loader->global->refreshMyInfo();
    else
        loader->gameScreen->updateCompoUserInfoPlay(userId);
}

void UnAutoJoinHandler::handleMessage(const nlohmann::json&) {
    if (auto* loader = host())
        loader->globalComponents->compoNotify()->Show(loader->global->unAutoJoinMessage());
}

}  // namespace host
