// GlobalListeners: starting a match, the board settings dialog, creating a board and the
// invitations of the create/invite dialog and of the board's invite list.
#include <cmath>
#include <string>
#include <vector>

#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/ICompoLuat.h"
#include "host/connection/GameLoaderController.h"
#include "host/connection/GlobalListeners.h"
#include "host/session/RoomInfo.h"
#include "host/board/GameScreen.h"
#include "host/session/GlobalComponents.h"
#include "host/api/StringUtils.h"
#include "kit/events/VTolaEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"

namespace host {

using namespace runtime::wire;
using nlohmann::json;

namespace {

// Ids of an invitation: "12" or "12,15,"; the pieces as they are.
std::vector<std::string> splitIds(const std::string& text) {
    // Empty pieces are kept, so an index in an id list still matches the same index in a nick
    // list. The result has at least one piece: an empty text gives one empty piece, and "12,15,"
    // gives "12", "15" and "". inviteFromBoard relies on this when it takes front() without a
    // check.
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(',', from);
        // For "12,15" the first comma is at 2, so the piece is 2 characters long from 0, and the
        // next search starts at 3. After a trailing comma, from equals the text's size, which
        // substr accepts and answers with an empty string.
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// Whole, 64-bit; 0 for anything else.
int64_t idNumber(const std::string& text) {
    // The text is wrapped as a JSON string and not parsed as JSON, so an id from a list goes
    // through the same conversion as a value from the wire.
    return int64FromAny(json(text));
}

}  // namespace

// The notice is shown in here, so a caller has only to stop on false. It stands last in the
// callers' conditions, where short-circuiting keeps it from adding a second notice to an earlier
// refusal.
bool GlobalListeners::staffCheck() {
    auto& g = *gameLoader.global;
    const int32_t kind = g.MyInfo().userKind();
    if (kind != 55 && kind != 44) return true;
    notice(g.cannotPlayMessage());
    return false;
}

// The caller passes the refusal because the same three games are closed to both the settings and
// the invitations, each with its own wording.
bool GlobalListeners::excludedGameCheck(const char* refusal) {
    auto& g = *gameLoader.global;
    if (!g.isGameBar() && !g.isGameKeno() && !g.isGameQuaySo()) return true;
    notice(refusal);
    return false;
}

// --- the start ---

void GlobalListeners::onRequestStartGame(runtime::Event& event) {
    gameLoader.playSoundClick();
    auto& g = *gameLoader.global;
    // The request goes on while isMaintaining() is true; otherwise it ends here without a notice.
    // Creating and inviting test the same condition.
    if (!g.isMaintaining()) return;
    const json& data = eventData(event);
    auto setting = gameLoader.globalComponents->compoSetting();
    const auto room = g.joinedRoom();
    const RoomInfo board(room);
    // The flags of Global against themselves: only bet, time and rules can differ.
    const bool changed = g.isDifferenceSetting(board.betCoin(), g.getRoomBetTime(), board.rules(),
                                               setting->luat() ? g.isSolo : false, g.isGopGa);
    // Of all games, Poker and Lieng alone carry a player limit here, under the key "cmp"; a value
    // of 0 or less is not sent.
    const bool seatCount = g.isGamePoker() || g.isGameLieng();
    const int32_t cmp = looseInt32(data, "cmp");
    auto& controller = *gameLoader.controller;
    // Changed settings go out even when players are missing. With minPlayer 2 and one player
    // seated, a bet that differs from the board's still sends the request, while unchanged
    // settings fall through to the notice below.
    if (g.getNumPlayer(room) >= g.minPlayer || changed) {
        // Bet, time and rules come from Global, where onSetupSetting stores them before it raises
        // its start request. The solo and gopGa flags are read from the settings dialog itself.
        json content = {{"bc", fromNumber(g.betCoin)}, {"to", g.betTime}};
        content["isolo"] = setting->luat() ? setting->luat()->isSolo() : false;
        content["isGopGa"] = setting->isGopGa();
        // The default rule is stored in Global as well as sent. U9La and XiTo are left out, so
        // their empty rules go out as an empty text.
        if (g.rules.empty() && !g.isGameU9La() && !g.isGameXiTo())
            g.rules = setting->GetDefaultRule();
        content["rules"] = g.rules;
        // A list of one entry is left out of the request, just like a missing one.
        if (const auto* lc = at(data, "lc"); lc && lc->is_array() && lc->size() > 1)
            content["lc"] = *lc;
        if (seatCount && cmp > 0) content["cmp"] = cmp;
        if (gameLoader.gameScreen) gameLoader.gameScreen->hideStartButton();
        if (controller.sendable()) controller.requestStartGame(content);
        return;
    }
    // No start request goes out on this path, so a new player limit has to be sent by itself or it
    // would be lost.
    if (seatCount && cmp > 0 && controller.sendable()) controller.sendUpdateCustomMaxPlayer(cmp);
    if (gameLoader.gameScreen) {
        gameLoader.gameScreen->setNotice(g.dontHaveEnoughPlayerMessage());
        gameLoader.gameScreen->updateDealerUser(g.dealerId);
    }
}

void GlobalListeners::onRequestStartGameSuccessfully(runtime::Event&) {
    auto& g = *gameLoader.global;
    // A viewer gets no play timer, but the dialog is closed for everyone.
    if (g.MyInfo().isPlaying()) g.startTimerToUpdateTimePlay();
    gameLoader.globalComponents->compoSetting()->Hide();
}

// --- the settings dialog ---

void GlobalListeners::onUseSetting(runtime::Event&) {
    gameLoader.playSoundClick();
    auto& g = *gameLoader.global;
    // Both checks show their own message, and the short circuit lets the player see one at most.
    // Tài Xỉu, tested next, ends without a message.
    if (!excludedGameCheck("Không được phép cài đặt!") || g.isTourRoomAndShowMessage()) return;
    if (g.isGameTaiXiu()) return;
    auto& components = *gameLoader.globalComponents;
    const RoomInfo board(g.joinedRoom());
    // On a game board the limits and current bet are refreshed before the visibility test, so this
    // also happens when the click is about to close the dialog.
    if (gameLoader.isGame()) {
        if (gameLoader.controller->sendable()) gameLoader.controller->sendUpdateMaxBet();
        auto setting = components.compoSetting();  // also raised above the other children
        setting->setMaxBet(g.getMaxBet());
        setting->setMinBet(g.minBet);
        setting->setBetTime(g.getRoomBetTime());
        setting->setBetCoin(board.betCoin());
    }
    auto setting = components.compoSetting();
    // The same button opens and closes the dialog.
    if (setting->visible()) {
        setting->Hide();
        return;
    }
    // An owner in a running match edits the next one. onSetupSetting makes the same distinction
    // and sends such settings as next-match settings instead of a start request.
    if (g.MyInfo().isRoomOwner() && g.isPlaying()) {
        setting->ShowForNextMatch();
    } else {
        setting->Show();
    }
    // The rules panel is taken from the create-board dialog and handed over before SetRule and the
    // two flags fill in what the joined board uses.
    setting->setCompoLuatGame(components.compoBETDialog()->compoLuatGame());
    // Without a joined room, or in one that is no game board, there are no board rules to copy in.
    if (board.room() && board.room()->IsGame()) {
        setting->SetRule(board.rules());
        setting->setIsSolo(board.isSolo());
        setting->setIsGopGa(board.isGopGa());
    }
}

void GlobalListeners::onSetupSetting(runtime::Event& event) {
    auto& g = *gameLoader.global;
    if (g.isTourRoomAndShowMessage()) return;
    const json& data = eventData(event);
    auto setting = gameLoader.globalComponents->compoSetting();
    auto& controller = *gameLoader.controller;
    const bool owner = g.MyInfo().isRoomOwner();
    const std::string status = looseText(data, "Status").value_or("");
    const auto room = g.joinedRoom();
    // A status equal to the one Global holds is not sent again. Both this and the password belong
    // to the owner.
    if (status != g.boardStatus && owner && room && controller.sendable())
        controller.sendChangeStatusBoard(room->getId(), status);
    // The password is read before the dialog is hidden. For an unlocked board or a player who is
    // not the owner the field is emptied, so no old password stays in it.
    if (g.isLocked && owner) {
        if (controller.sendable()) controller.sendSetPasswordBoard(setting->BoardPassWord());
    } else {
        setting->setBoardPassWord("");
    }
    setting->Hide();

    const double bet = looseNumber(data, "BetCoin");
    // In Tài Xỉu the dialog's bet is the board's maximum bet and nothing else applies: with
    // taiXiuMaxBet at 5000, a bet of 5000 sends nothing and 8000 sends the new limit. No start
    // request follows.
    if (g.isGameTaiXiu()) {
        if (bet != g.taiXiuMaxBet && controller.sendable()) controller.sendSetTaiXiuMaxBet(bet);
        return;
    }
    // Someone who is not a player leaves here during a match, before Global is touched, so the
    // running match keeps its bet and rules.
    if (g.isPlaying() && !g.MyInfo().isPlayer()) return;
    // These fields must be set before the start event is dispatched: onRequestStartGame compares
    // them with the joined board and builds its content from them.
    g.betCoin = bet;
    g.betTime = looseInt32(data, "BetTime");
    g.rules = looseText(data, "Rules").value_or("");
    g.isSolo = looseTruth(data, "Solo");
    g.isGopGa = looseTruth(data, "GopGa");
    const bool seatCount = g.isGamePoker() || g.isGameLieng();
    // -1 marks a game without a player limit in the next-match call; the start request leaves the
    // key out instead.
    const int32_t maxPlayers = seatCount ? looseInt32(data, "maxPlayer") : -1;
    // A running match cannot be started again, so the owner's settings are sent for the next one
    // and no start event is raised.
    if (owner && g.isPlaying()) {
        if (controller.sendable())
            controller.sendApplySettingsForNextMatch(g.betCoin, g.betTime, g.rules, maxPlayers,
                                                     g.isSolo, g.isGopGa);
        return;
    }
    // "cmp" is the key under which onRequestStartGame looks for the player limit.
    json start = {{"ifs", true}, {"isolo", g.isSolo}, {"isGopGa", g.isGopGa}};
    if (seatCount) start["cmp"] = maxPlayers;
    kit::DealCardEvent request(kit::DealCardEvent::REQUEST_START, start);
    gameLoader.dispatchEvent(request);
}

// --- creating a board and inviting ---

void GlobalListeners::onCreateBoard(runtime::Event&) {
    gameLoader.playSoundClick();
    auto& g = *gameLoader.global;
    if (g.isTourRoomAndShowMessage()) return;
    // These games are refused here because showBETDialog would refuse them with the text about
    // inviting. Bar and Tài Xỉu end silently on the next test.
    if (g.isGameKeno() || g.isGameQuaySo()) {
        notice("Không được phép tạo bàn!");
        return;
    }
    if (g.isGameBar() || g.isGameTaiXiu()) return;
    // A maximum bet of 0 would open the dialog with an upper limit of 0, so the player is told to
    // top up instead.
    if (g.getMaxBet() == 0) {
        notice(
            "Tài khoản của bạn hiện có 0 Gold nên không vào bàn chơi được. Vui lòng nạp Gold "
            "để vào bàn chơi.");
        return;
    }
    if (!g.isMaintaining() || !staffCheck()) return;
    // Type 2 asks for the create form. showBETDialog repeats the checks since onShowBETDialog
    // reaches it without them.
    showBETDialog({{"Type", 2}});
}

void GlobalListeners::onShowBETDialog(runtime::Event& event) {
    const json& data = eventData(event);
    // An event without data opens the create form.
    showBETDialog(data.is_object() ? data : json{{"Type", 2}});
}

void GlobalListeners::showBETDialog(const json& data) {
    auto& g = *gameLoader.global;
    if (!excludedGameCheck("Không được phép mời chơi!") || g.isTourRoomAndShowMessage() ||
        !g.isMaintaining() || !staffCheck())
        return;
    auto& controller = *gameLoader.controller;
    // Away from the lobby no dialog opens: data with a UserId is an invitation from the board's
    // list, and anything else is ignored.
    if (!gameLoader.isLobby()) {
        if (at(data, "UserId")) inviteFromBoard(data);
        return;
    }
    auto dialog = gameLoader.globalComponents->compoBETDialog();
    const std::string userId = looseText(data, "UserId").value_or("");
    const std::string nickNames = looseText(data, "NickNames").value_or("");
    if (g.isGameTaiXiu()) {
        const double coin = g.MyInfo().coin();
        dialog->setTimeOut(g.timeOutTextDefault());
        dialog->BetTime = 15;
        // The limit is the player's own coins rounded down to a full thousand: 12750 less its
        // remainder 750 gives 12000, and 800 gives 0.
        dialog->setMaxBet(coin - std::fmod(coin, 1000));
        dialog->setMinBet(g.minBet);
        dialog->setDefaultBetCoin(g.minBet);
        dialog->UserId = userId;
        dialog->NickName = nickNames;
        dialog->Show();
        return;
    }
    dialog->setTimeOut(g.isGameBinh() ? g.timeOutTextBinh() : g.timeOutTextDefault());
    // The time starts again at 30 for Binh and 15 for other games each time the dialog opens,
    // replacing what the last invitation left.
    g.myBetTime = g.isGameBinh() ? 30 : 15;
    dialog->setMaxBet(g.getMaxBet());
    dialog->setMinBet(g.minBet);
    dialog->setDefaultBetCoin(g.minBet);
    // myRules holds the rules of an earlier invitation, so the dialog opens with them filled in.
    dialog->SetRule(g.myRules);
    dialog->BetTime = g.myBetTime;
    if (auto* luat = dialog->luat()) luat->setEnableOptionSolo(true);
    if (looseInt32(data, "Type") == 2) {
        if (controller.sendable()) controller.sendUpdateMaxBet();
        // For creation the dialog carries the local user's id and no nick, so nobody from an
        // earlier invitation stays in it.
        dialog->UserId = numberText(g.myUserId);
        dialog->NickName = "";
        dialog->Show(2);
        return;
    }
    dialog->UserId = userId;
    dialog->NickName = nickNames;
    dialog->Show();
    if (controller.sendable()) controller.sendUpdateMaxBet();
}

void GlobalListeners::inviteFromBoard(const json& data) {
    auto& g = *gameLoader.global;
    auto& controller = *gameLoader.controller;
    // Leaving before anything else keeps the notices below from claiming an invitation that could
    // not be sent.
    if (!controller.sendable()) return;
    const auto me = g.MyInfo();
    const int32_t seat = looseInt32(data, "Position");
    // The board's own rules and flags go with the invitation, so the invitee sees what it joins.
    const RoomInfo board(g.joinedRoom());
    // Bet and time come from Global, unlike the rules and flags. The 0 stands where onInviteToPlay
    // passes its player limit.
    auto invite = [&](int64_t id) {
        controller.inviteJoinBoard(static_cast<double>(id), seat, g.betCoin, g.betTime,
                                   board.rules(), me.emotionPath(), me.levelUser(), 0,
                                   board.isSolo(), board.isGopGa());
    };
    const auto ids = splitIds(looseText(data, "UserId").value_or(""));
    const auto* nickNames = at(data, "NickNames");
    // The presence of NickNames selects the list form, even for one id. Without it the first id
    // alone is used, with its nick under NickName.
    if (nickNames && !nickNames->is_null()) {
        const auto nicks = splitIds(looseText(nickNames).value_or(""));
        std::string seated;
        for (size_t i = 0; i < ids.size(); ++i) {
            // The index still advances past an empty piece, so later ids keep their nicks.
            if (ids[i].empty()) continue;
            const int64_t id = idNumber(ids[i]);
            if (IsPLayingWith(id)) {
                // Id and nick are paired by index: with "12,15," and "An,Binh,", id 15 at index 1
                // gets "Binh". If the nick list is shorter, an empty nick is used and the
                // separator alone still marks that someone was seated.
                seated += (i < nicks.size() ? nicks[i] : "") + ", ";
            } else {
                invite(id);
            }
        }
        // One seated player is enough for the second notice, though the others in the list have
        // been invited.
        if (seated.empty()) {
            notice(g.inviteListMessage());
        } else {
            // The last ", " is cut off, so "An, Binh, " shows as "An, Binh". A non-empty text
            // holds at least those two characters, so the subtraction cannot wrap.
            notice("Bạn đang ngồi chung bàn với " +
                   runtime::escapeHtmlText(seated.substr(0, seated.size() - 2)));
        }
        return;
    }
    const int64_t first = idNumber(ids.front());
    if (IsPLayingWith(first)) {
        notice("Bạn đang ngồi chung bàn với " +
               runtime::escapeHtmlText(looseText(data, "NickName").value_or("")));
    } else {
        invite(first);
    }
}

void GlobalListeners::onInviteToPlay(runtime::Event& event) {
    auto& g = *gameLoader.global;
    if (g.isTourRoomAndShowMessage() || !g.isMaintaining()) return;
    const json& data = eventData(event);
    if (!data.is_object()) return;
    auto& controller = *gameLoader.controller;
    const double bet = looseNumber(data, "BetCoin");
    const int32_t time = looseInt32(data, "TimeOut");
    // Bet and time are stored before the type is looked at, so they stay in Global even when a
    // later check refuses.
    g.betTime = time;
    g.betCoin = bet;
    int32_t maxPlayers = g.maxPlayer;
    const bool solo = looseTruth(data, "Solo");
    const bool gopGa = looseTruth(data, "GopGa");
    const bool seatCount = g.isGamePoker() || g.isGameLieng();
    auto& components = *gameLoader.globalComponents;

    if (looseInt32(data, "Type") == 2) {
        if (gameLoader.isGame()) return;
        // The last source that applies wins: the default rule, then "1" for XiTo, then the rules
        // panel of the create dialog if there is one.
        g.rules = components.compoSetting()->GetDefaultRule();
        if (seatCount) maxPlayers = looseInt32(data, "maxPlayer");
        if (g.isGameXiTo()) g.rules = "1";
        if (auto* luat = components.compoBETDialog()->luat()) g.rules = luat->Rule();
        if (controller.sendable())
            controller.createRoom(bet, time, g.rules, maxPlayers, solo, gopGa);
        return;
    }

    const std::string idText = looseText(data, "UserId").value_or("");
    // A comma decides the form: "12" gives the single id 12, while "12,15" counts as several and
    // leaves single at 0. A text without a number gives neither and ends below.
    const bool several = idText.find(',') != std::string::npos;
    const int64_t single = several ? 0 : idNumber(idText);
    const std::string nick = looseText(data, "NickName").value_or("");
    const std::string rules = looseText(data, "Rule").value_or("");
    const double condition = g.getBetCondition(rules);
    // Invitations from a board take the other way, through showBETDialog and inviteFromBoard.
    if (!gameLoader.isLobby()) return;
    if (seatCount) maxPlayers = looseInt32(data, "maxPlayer");
    const auto me = g.MyInfo();
    // -1 stands where inviteFromBoard passes the seat position.
    auto invite = [&](double id) {
        if (controller.sendable())
            controller.inviteJoinBoard(id, -1, bet, time, rules, me.emotionPath(), me.levelUser(),
                                       maxPlayers, solo, gopGa);
    };
    // Nicks come from players: escaped for the notice's markup.
    const std::string shownNick = runtime::escapeHtmlText(nick);
    if (single > 0) {
        const auto user = g.getUser(static_cast<double>(single));
        // The coins of a user Global does not know cannot be compared, so the invitation goes out
        // unchecked.
        if (!user) {
            invite(static_cast<double>(single));
            notice(StringUtils::formatString(g.inviteMessage(), shownNick));
            return;
        }
        // The rules set how many bets a player must own: a bet of 1000 with a condition of 5 needs
        // 5000. The invitee is tested first, then the inviter, each with its own notice.
        const double need = bet * condition;
        if (UserInfo(user).coin() < need) {
            notice(StringUtils::formatString(g.cannotInvitePlayerMessage(), shownNick, condition));
            return;
        }
        if (me.coin() < need) {
            notice(StringUtils::formatString(g.cannotInviteMessage(), condition));
            return;
        }
        invite(user->getId());
        notice(StringUtils::formatString(g.inviteMessage(), shownNick));
    } else if (several) {
        for (const auto& piece : splitIds(idText))
            invite(static_cast<double>(idNumber(piece)));
    } else {
        return;
    }
    g.rules = rules;
    // showBETDialog reads myRules when it next fills the dialog.
    g.myRules = rules;
    g.myBetTime = time;
}

}  // namespace host
