/*
 * Handles the server's friend, board-invitation and guild-invitation messages. A handler gets the
 * host entry through loaderReady, drops the message if the session is not there yet, and where
 * needed compares the ids in the message with the own id to tell an echo from a request to the
 * player. Requests open a yes/no dialog whose callbacks send the answer through the controller;
 * outcomes become a notice. Friend ids and the players who have already asked are kept in Global,
 * while the pending board invitation, its serial number and its timer belong to
 * InviteJoinBoardHandler.
 */
#include "host/messages/FriendHandlers.h"

#include <algorithm>
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/board/CompoSettingM.h"
#include "host/connection/GameLoaderController.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/CompoReceiveInviteJoinBoard.h"
#include "host/social/SocialText.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Timer.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "sorv/entities/User.h"

namespace host {

using K = JSONKeys;
using nlohmann::json;
namespace wire = runtime::wire;
using social::idOf;
using social::idText;

namespace {

// Checks the global state and the controller but not globalComponents, so code that opens a dialog
// has to test that pointer itself. Callbacks call this again instead of keeping the pointer, since
// the session may have changed by the time of the click.
GameLoader* loaderReady() {
    auto* loader = GameLoader::getInstance();
    return loader && loader->global && loader->controller ? loader : nullptr;
}

void notify(GameLoader& loader, const std::string& html) {
    if (loader.globalComponents) loader.globalComponents->compoNotify()->Show(html);
}

bool contains(const std::vector<double>& list, double id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// For texts that go into an HTML notice: characters with a meaning in HTML are shown, not
// interpreted. A field that yields no text becomes an empty string, so the template is still
// filled.
std::string escaped(const json& content, const char* key) {
    return runtime::escapeHtmlText(wire::looseText(content, key).value_or(""));
}

}  // namespace

void ReceiveListFriendIDHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    for (const auto& id : wire::arrayOrEmpty(content, K::RECEIVE_LIST_FRIEND_ID))
        social::addFriendId(*loader->global, idOf(id));
}

void MakeFriendHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    auto& global = *loader->global;
    const double requester = idOf(content, K::USER_ID);
    const double me = global.MyInfo().userId();
    // The own id as requester means the server is echoing a request this player sent, so it is
    // only confirmed and must not reach the question below.
    if (requester == me) {
        notify(*loader, global.makeFriendSentMessage());
        return;
    }
    // Only a request to me is remembered and answered.
    if (idOf(content, K::USERID_RECIEVER) != me) return;
    requesterId = requester;
    // A player who has asked before is declined at once, without a second dialog; the decline is
    // still sent.
    if (contains(global.listUserInviteMeMakeFriend, requester)) {
        answer(requester, false);
        return;
    }
    // Recorded before the dialog opens, so a repeat that arrives while the question is unanswered
    // already takes the branch above.
    global.listUserInviteMeMakeFriend.push_back(requester);
    if (!loader->globalComponents) return;
    // The callbacks capture the requester by value, because requesterId moves on when another
    // player asks. They also hold this, so the handler must outlive the open dialog.
    loader->globalComponents->compoNotify()->ShowWithArgreeAndNoAgree(
        StringUtils::formatString(global.makeFriendReceiveMessage(),
                                  escaped(content, K::NICK_NAME)),
        [this, requester] { answer(requester, true); },
        [this, requester] { answer(requester, false); });
}

// Sends the reply with the roles turned round: a request from 7 to 12 is answered with USER_ID 12
// and USERID_RECIEVER 7. On agreement the friend is added locally at once, without waiting for the
// server.
void MakeFriendHandler::answer(double requester, bool agree) {
    auto* loader = loaderReady();
    if (!loader) return;
    if (agree) social::addFriendId(*loader->global, requester);
    loader->controller->sendConfirmMakeFriend(
        {{K::USER_ID, wire::fromNumber(loader->global->MyInfo().userId())},
         {K::AGRREE, agree ? "1" : "0"},
         {K::USERID_RECIEVER, wire::fromNumber(requester)}});
}

void ConfirmMakeFriendHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    auto& global = *loader->global;
    const double id = idOf(content, K::USER_ID);
    // The name shown comes from the user record, not from the message, so an id that getUser does
    // not know ends the handling here.
    const auto user = global.getUser(id);
    if (!user) return;
    const std::string nick = runtime::escapeHtmlText(user->getName());
    const std::string ms = wire::looseText(content, K::MESSAGE_SHOW).value_or("");
    std::string text;
    if (ms == "-1") {
        text = global.makeFriendAlreadyMessage();
    } else if (ms == "0") {
        text = global.makeFriendFailedMessage();
    } else if (ms == "1") {
        text = global.makeFriendSuccessMessage();
        social::addFriendId(global, id);
    } else if (ms == "2") {
        text = global.makeFriendDenyMessage();
    } else {
        return;
    }
    notify(*loader, StringUtils::formatString(text, nick));
}

// The timer's listener captures this, so the timer has to be stopped before the handler goes.
InviteJoinBoardHandler::~InviteJoinBoardHandler() {
    if (timer_) timer_->stop();
}

void InviteJoinBoardHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object() || !loader->globalComponents) return;
    auto& global = *loader->global;
    // An invitation that arrives during a game, or for one of the two user kinds below, is dropped
    // with no reply and leaves a pending one untouched.
    if (loader->isGame()) return;
    const int32_t kind = global.MyInfo().userKind();
    if (kind == GlobalConstants::ADMIN_USERTYPE || kind == GlobalConstants::MOD_USERTYPE) return;

    Invitation next;
    next.betCoin = wire::looseNumber(content, K::BET_COIN);
    // An infinite or NaN bet would otherwise be shown, sent back and stored as the session's bet.
    if (!std::isfinite(next.betCoin)) next.betCoin = 0;
    next.timeOut = wire::looseInt32(content, K::TIME_OUT);
    next.position = wire::looseInt32(content, K::POSITION);
    next.inviterId = idOf(content, K::USER_ID);
    next.rules = wire::looseText(content, K::RULES).value_or("");
    next.isGopGa = wire::looseTruth(content, K::IS_GOPGA);
    next.inviterCoin = wire::looseNumber(content, K::COIN);
    next.isSolo = wire::looseTruth(content, K::IS_SOLO);
    const int32_t players = wire::looseInt32(content, K::TOTAL_PLAYER);

    const std::string ruleText =
        loader->globalComponents->compoSetting()->GetRuleString(next.rules);
    const std::string bet = kit::Format::Coin(wire::clampedInt64(next.betCoin));
    const std::string time = global.timeOutToText(next.timeOut);
    // The player count is passed only when it is above zero. The rule text is then argument 4
    // instead of argument 3, counted from zero, so the two templates must number their places
    // differently.
    const std::string text =
        players > 0
            ? StringUtils::formatString(global.inviteToPlayInPlayBoardMessage(), global.currency(),
                                        bet, time, std::to_string(players), ruleText)
            : StringUtils::formatString(global.inviteToPlayMessage(), global.currency(), bet, time,
                                        ruleText);
    // The dialog's fields are joined by "|": the inviter's texts cannot add one.
    auto field = [&](const char* key) {
        auto value = wire::looseText(content, key).value_or("");
        std::replace(value.begin(), value.end(), '|', '/');
        return value;
    };
    // Seven parts in a fixed order: nick, level, the inviter's coin, emotion, the question, the
    // solo flag and the isGopGa flag. A nick "a|b" goes in as "a/b" and so cannot shift the parts
    // behind it.
    const std::string message =
        field(K::NICK_NAME) + "|" + field(K::LEVEL_NO) + "|" +
        wire::textFromAny(json(next.inviterCoin)) + "|" + field(K::EMOTION_NAME) + "|" + text +
        "|" + (next.isSolo ? "true" : "false") + "|" + (next.isGopGa ? "true" : "false");

    // A new invitation replaces the pending one; the earlier inviter gets no answer.
    invitation_ = next;
    pending_ = true;
    // The first invitation gets 1 and the next 2. A click left over from the first then calls
    // answer with 1, which no longer matches serial_ and is ignored.
    const uint64_t which = ++serial_;
    auto dialog = loader->globalComponents->compoReceiveInviteJoinBoard();
    dialog->setTimeOut(ANSWER_TIME);
    dialog->Show(
        message, [this, which] { answer(which, true); }, [this, which] { answer(which, false); });

    // Created once and reused, with a repeat count of one. The listener can pass the current
    // serial_ because the timer is restarted for each invitation and so runs for the latest one.
    if (!timer_) {
        timer_ = std::make_shared<runtime::Timer>(ANSWER_TIME, 1);
        timerListener_ = timer_->addEventListener(runtime::TimerEvent::TIMER, [this](auto&) {
            if (!pending_) return;
            // Declining comes before hiding, so pending_ is already false should Hide lead to one
            // of the dialog's callbacks.
            answer(serial_, false);
            auto* l = loaderReady();
            // Only the invitation closes: its buttons stop answering.
            if (l && l->globalComponents)
                l->globalComponents->compoReceiveInviteJoinBoard()->Hide();
        });
    }
    // Restarting gives a replacing invitation the full ANSWER_TIME, not what was left of the
    // earlier one.
    timer_->reset();
    timer_->start();
}

void InviteJoinBoardHandler::answer(uint64_t which, bool accept) {
    // One answer per invitation: a later click or the time-out finds nothing pending.
    if (!pending_ || which != serial_) return;
    // Cleared before anything is sent, so a call that comes back in here meanwhile cannot send a
    // second answer.
    pending_ = false;
    if (timer_) timer_->stop();
    auto* loader = loaderReady();
    if (!loader) return;
    const auto& inv = invitation_;
    if (accept) {
        auto& global = *loader->global;
        // Accepting takes over the inviter's terms as the session's time, bet and rules before the
        // confirmation goes out, so they are in place when the server reacts.
        global.betTime = inv.timeOut;
        global.betCoin = inv.betCoin;
        global.rules = inv.rules;
        global.inviteBetCoin = inv.betCoin;
        loader->controller->confirmInvite(true, inv.inviterId, inv.betCoin, inv.timeOut,
                                          inv.position, inv.rules, inv.isSolo, inv.isGopGa);
    } else {
        loader->controller->confirmInvite(false, inv.inviterId, inv.betCoin, inv.timeOut,
                                          inv.position);
    }
}

void ConfirmInviteJoinBoardHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    if (wire::looseTruth(content, K::CONFIRM_STATUS)) return;
    const std::string nick = wire::looseText(content, K::NICK_NAME).value_or("");
    notify(*loader, StringUtils::formatString(loader->global->userDenyJoinBoardMessage(),
                                              runtime::escapeHtmlText(nick)));
    if (loader->globalComponents) loader->globalComponents->compoPUBInGame()->showBtnMoiChoi(nick);
}

void InviteJoinBangHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    auto& global = *loader->global;
    // An answer to a guild invitation is told apart by its request type and handled first; the
    // status codes below are for the other messages.
    const auto* tor = wire::at(content, K::TYPE_OF_REQUEST);
    if (tor && wire::textFromAny(*tor) == GlobalConstants::CONFIRM) {
        const auto* agr = wire::at(content, K::AGRREE);
        // The answer comes as true or as "1"; "0" is a refusal.
        const bool yes = agr && (agr->is_boolean() ? agr->get<bool>() : wire::isOne(*agr));
        auto text = social::replaceFirst(global.MessageNotiveJoinAssociation(), "[nick]",
                                         escaped(content, K::NICK_NAME));
        text = social::replaceFirst(text, "[Answer]",
                                    yes ? global.No_AnswerYes() : global.No_AnswerNo());
        notify(*loader, text);
        return;
    }
    switch (wire::looseInt32(content, K::STATUS_OF_REQUEST)) {
        case 1: {
            const double me = global.MyInfo().userId();
            // A receiver other than the own id makes this the echo to the inviter, which gets a
            // plain notice and no question.
            if (idOf(content, K::USERID_RECIEVER) != me) {
                notify(*loader, social::replaceFirst(global.MessageNoticeInviteJoinAssociation(),
                                                     "[nick]", escaped(content, K::NICK_NAME)));
                return;
            }
            const int32_t inviter = wire::looseInt32(content, K::USER_ID);
            const int32_t guild = wire::looseInt32(content, K::ASSOCIATION_ID);
            // A repeat from the same inviter is ignored without a reply, even for another guild,
            // unlike a repeated friend request, which is declined.
            if (contains(global.listUserInviteMeJoinBang, inviter)) return;
            global.listUserInviteMeJoinBang.push_back(inviter);
            inviterId = inviter;
            associationId = guild;
            auto text = social::replaceFirst(global.MessageInviteJoinAssociation(), "[Inviter]",
                                             escaped(content, K::OWNER_ASSOCIATION_NAME));
            text = social::replaceFirst(text, "[AssociationName]",
                                        escaped(content, K::ASSSOCIATION_NAME));
            if (!loader->globalComponents) return;
            // Each question answers its own inviter and guild.
            auto reply = [inviter, guild](bool yes) {
                auto* l = loaderReady();
                if (!l) return;
                l->controller->sendConfirmJoinBang({{K::USER_ID, inviter},
                                                    {K::AGRREE, yes ? "1" : "0"},
                                                    {K::TYPE_OF_REQUEST, GlobalConstants::CONFIRM},
                                                    {K::ASSOCIATION_ID, guild}});
            };
            loader->globalComponents->compoNotify()->ShowWithArgreeAndNoAgree(
                text, [reply] { reply(true); }, [reply] { reply(false); });
            return;
        }
        case 0:
            notify(*loader, global.MessageSystemBusy());
            return;
        case 2:
            notify(*loader, global.MessageOnlyOwnerCanInvite());
            return;
        case 3:
            notify(*loader, global.MessageUserHavedAssociation());
            return;
        case 4:
            notify(*loader, global.MessageUserNotEnoughtGold());
            return;
        default:
            return;
    }
}

}  // namespace host
