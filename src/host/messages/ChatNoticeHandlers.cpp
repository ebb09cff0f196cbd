/*
 * Turns the server's chat, error and notice messages into what the player sees. A chat message may
 * appear twice, as a balloon at the sender's seat and as an entry in the chat box; errors and
 * system notices go to popups, dialogs or the game screen, and announcements to the shell. The
 * handlers reach shared state through featureLoader() and its Global. In the chat handler order
 * matters, since early returns decide which of the two places still gets the text.
 */
#include "host/messages/ChatNoticeHandlers.h"

#include <cctype>
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/board/CompoInputPassword.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/LobbyScreen.h"
#include "host/messages/FeatureLoader.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/ErrorCode.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/RoomInfo.h"
#include "host/social/CompoChat.h"
#include "kit/format/Format.h"
#include "kit/format/StringFormat.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/IShellServices.h"

namespace host {

using namespace runtime::wire;

namespace {

// The cast is needed because isalnum is undefined for negative values, which bytes of accented
// UTF-8 letters can be where char is signed.
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// ASCII white space and the no-break space (two bytes in UTF-8).
size_t spaceAt(const std::string& s, size_t i) {
    // Returns how many bytes the space at i takes, or 0 for no space, so the caller can step by
    // the result.
    const unsigned char c = s[i];
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) return 2;
    return 0;
}

// Escaped for the notice popup, which shows HTML.
void showNotice(GameLoader& l, const std::string& text) {
    l.globalComponents->compoNotify()->Show(runtime::escapeHtmlText(text));
}

}  // namespace

// Codes go first and spaces second, because removing a code can bring two spaces together: "a (:x)
// b" becomes "a  b" and then "a b". A run of two or more spaces turns into one plain space; a
// single one, even a tab or line break, is kept as it is.
std::string chatBalloonText(const std::string& text) {
    std::string noCodes;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "(:") == 0) {
            size_t j = i + 2;
            while (j < text.size() && isWordChar(text[j]))
                ++j;
            // At least one word character is required, so "(:)" stays in the text.
            if (j > i + 2 && j < text.size() && text[j] == ')') {
                i = j + 1;
                continue;
            }
        }
        noCodes += text[i++];
    }
    std::string out;
    for (size_t i = 0; i < noCodes.size();) {
        size_t run = 0, n = 0, k = i;
        while (k < noCodes.size() && (n = spaceAt(noCodes, k)) > 0) {
            k += n;
            ++run;
        }
        if (run >= 2) {
            out += ' ';
        } else if (run == 1) {
            out.append(noCodes, i, k - i);
        } else {
            // One byte at a time is enough for longer UTF-8 letters: 0xC2 only ever starts a
            // character, so the no-break space test cannot match in the middle of one.
            out += noCodes[k];
            k = i + 1;
        }
        i = k;
    }
    return out;
}

std::string stripChatBrackets(const std::string& text) {
    // The first closing bracket must also be the last character: "[hi]" gives "hi", "[a][b]" stays
    // whole, and "[]" gives an empty text.
    if (text.size() < 2 || text.front() != '[' || text.find(']') != text.size() - 1) return text;
    return text.substr(1, text.size() - 2);
}

void ChatMessageHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    const auto raw = looseText(content, "cc");
    if (!l || !raw) return;
    auto& g = *l->global;
    std::string text = kit::StringFormat::ConvertTags2(*raw);
    std::string serverTime = looseText(content, "st").value_or("");
    for (auto& c : serverTime)
        if (c == '-') c = '/';
    // Comes before the success test, so a refusal whose text is invalid is not shown either.
    if (Global::hasInvalidText(text)) return;
    if (looseInt32(content, "suc") != 1) {
        g.Notice(text);
        return;
    }
    std::string nick = looseText(content, "ns").value_or("");
    const double sender = looseNumber(content, "uisr");
    double chatId = looseNumber(content, "uid");
    // A positive id is replaced by the sender's, so the message is filed under who wrote it. Zero,
    // negative ids and NaN pass through unchanged, which lets the comparison with TAB_PHONG below
    // work on the received value.
    if (chatId > 0) chatId = sender;
    if (chatId == GlobalConstants::TAB_PHONG && !std::isnan(sender) && l->gameScreen) {
        const UserInfo user(g.getUser(sender));
        if (user.isSet() && user.position() > 0) {
            auto panel =
                std::dynamic_pointer_cast<CompoUserInfoPlay>(l->gameScreen->getChildObjectbyName(
                    "compoUserInfoPlay_" + std::to_string(user.position())));
            if (panel) {
                // Leaves the handler altogether, so a muted player's message reaches neither the
                // balloon nor the chat box.
                if (panel->IsLockChat()) return;
                // This changes the text for the chat box too, while the codes and spaces are
                // cleaned only in the balloon's copy.
                text = stripChatBrackets(text);
                const std::string balloon = chatBalloonText(text);
                if (g.isGameXiTo()) {
                    panel->AppendChat(balloon, 3000);
                } else {
                    panel->AppendChat(balloon);
                }
            }
        }
    }
    // Stops the chat box entry only; a balloon at the seat has already been shown by now.
    if (!l->isLobby() && g.isTourRoom() && !g.isCanChat) return;
    if (g.isVongGiauMat()) nick = Global::defaultNickName;
    l->globalComponents->compoChat()->appendChat(nick, text, chatId, nick, serverTime);
    if (g.isGameTaiXiu() && l->gameScreen) {
        // The dice game keeps a short chat of its own, offered by name.
        if (auto* game = dynamic_cast<runtime::NamedOperations*>(l->gameScreen->gameObject().get());
            game && game->hasOperation("updateChatInGame"))
            game->callOperation("updateChatInGame", {nick, text, chatId, serverTime});
    }
}

void ErrorHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    const std::string msg = looseText(content, "msg").value_or("");
    switch (looseInt32(content, "ec")) {
        case ErrorCode::WRONG_PASSWORD:
            l->globalComponents->compoInputPassword()->showWrongPassword();
            return;
        case ErrorCode::START_GAME: {
            if (l->isLobby()) return;
            // Bet, time and rules are taken from the joined room again and written to both Global
            // and the settings dialog, so the two agree before the notice appears.
            const RoomInfo room(g.joinedRoom());
            g.betCoin = room.betCoin();
            g.betTime = g.getRoomBetTime();
            g.rules = room.rules();
            auto setting = l->globalComponents->compoSetting();
            setting->setBetCoin(g.betCoin);
            setting->setBetTime(g.betTime);
            setting->SetRule(g.rules);
            showNotice(*l, msg);
            return;
        }
        default: {
            auto notify = l->globalComponents->compoNotify();
            if (g.isGameBar()) {
                notify->Show(runtime::escapeHtmlText(msg), true, true, 3000);
            } else {
                notify->Show(runtime::escapeHtmlText(msg));
            }
            if (g.isGameTaiXiu()) notify->setY(60);
            return;
        }
    }
}

void NoticeSystemHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    auto& g = *l->global;
    const std::string coin = kit::Format::Coin(looseText(content, "c").value_or("0"));
    switch (looseInt32(content, "nt")) {
        case 0: {
            const std::string name = looseText(content, "nn").value_or("");
            if (name.empty()) return;
            const bool me = looseNumber(content, "uid") == g.myUserId;
            auto named = [&](std::string text) {
                // For another player the first "Bạn" (you) gives way to the name: "Bạn đã rời bàn"
                // becomes "An đã rời bàn". The length is in bytes, 5 for this word in UTF-8, as
                // replace expects.
                if (const auto at = text.find("Bạn"); !me && at != std::string::npos)
                    text.replace(at, std::string("Bạn").size(), name);
                return text;
            };
            // During play the notice goes to the game screen, whoever it is about. Outside play
            // another player's removal also goes there, and only our own opens the popup.
            if (g.isPlaying() || !me) {
                const std::string text =
                    named(g.isPlaying() ? g.getMessageKickedOut() : g.MessageNoticeOwnerKickOut());
                if (l->gameScreen) l->gameScreen->setNotice(text);
            } else {
                l->globalComponents->compoNotify()->Show(g.MessageNoticeOwnerKickOut());
            }
            return;
        }
        case 1:
            l->globalComponents->compoNotify()->Show(StringUtils::formatString(
                g.getMessageLevelUp(), looseInt32(content, "ln"), coin, g.currency()));
            return;
        case 2:
            // The bar shows the balance held in MyInfo(), while the amount from the message
            // appears only in the notice.
            if (l->lobbyScreen && l->lobbyScreen->compoBottomControlBar)
                l->lobbyScreen->compoBottomControlBar->setCoin(g.MyInfo().coin());
            l->globalComponents->compoNotify()->Show(StringUtils::formatString(
                GlobalConstants::NOTICE_RECEIVE_AWARDCOIN_FOR_NEWUSER, coin, g.currency()));
            return;
        default:
            return;
    }
}

namespace {

void toAdminStrip(const nlohmann::json& content, const char* key) {
    auto* l = featureLoader();
    const std::string text = looseText(content, key).value_or("");
    if (!l || text.empty() || !l->shell()) return;
    l->shell()->showMessageAdmin(text);
}

}  // namespace

void NoticeChatHandler::handleMessage(const nlohmann::json& content) {
    toAdminStrip(content, "msg");
}

void ReceiveAnnouncement::handleMessage(const nlohmann::json& content) {
    toAdminStrip(content, "anc");
}

void PlayEmotionHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l) return;
    // An unreadable id comes out as NaN, which equals nothing, so the test below checks for it
    // separately from our own id.
    const double user = looseNumber(content, "uid");
    // Our own emotion was shown when we picked it.
    if (std::isnan(user) || user == l->global->myUserId) return;
    l->global->playEmotionByUserId(user, looseText(content, "v").value_or(""));
}

void BuzzMessageHandler::handleMessage(const nlohmann::json&) {}

void MaintainServerHandler::handleMessage(const nlohmann::json&) {}

}  // namespace host
