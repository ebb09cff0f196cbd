// Players going out of the match one by one, and the end of the match.
#include "games/tienlen/match/GUIProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TableCards.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace tlmn {

// Players leaving the match: instant wins, finishes, remaining cards, chops and leavers.
namespace {
using R = TienLenMNRule;

// Slots 1 to 4 of listUserAutoWin and arrFinishRank belong to players, so this check guards each
// indexing by a number from a message. Number 0 is refused: it stands for no player, and slot 0 of
// both arrays is padding.
bool validPlayer(int n) {
    return n >= 1 && n <= 4;
}
}  // namespace

// Kinds outside 1 to 9 and 11 to 14 are silent, so 0, negative kinds and 10 make no sound here.
// Callers that want a sound for 10 play TOI themselves. A listed kind plays the winner's sound
// only for the local player; everyone else, a watcher with MPlayerNo 0 included, hears THUA_TRANG.
void GUIProcess::PLayAutoWinSound(int kind, int playerNo) {
    const bool listed = (kind >= 1 && kind <= 9) || kind == 11 || kind == 12;
    const bool mine = playerNo == MPlayerNo && MPlayerNo > 0;
    if (!listed && kind != 13 && kind != 14) return;
    if (!mine) {
        PlaySound(UserSeat_mc::THUA_TRANG);
        return;
    }
    PlaySound(kind == 13   ? UserSeat_mc::THANG_TRANG_13_LA
              : kind == 14 ? UserSeat_mc::THANG_TRANG_3_BICH
                           : TLMNConstants::CHIA_BAI_TOI_TRANG);
}

// At a table of four the first two ranks win, otherwise only the first. Rank 2 of 4 is a win, rank
// 2 of 3 is not.
void GUIProcess::PlayItembarWinLoseEffect(int rank, int playerNo) {
    const bool win = totalPlayer() < 4 ? rank == 1 : rank < 3;
    ChangeStatusItemBar(win, playerNo);
}

void GUIProcess::ReceiveAutoWin(const AutoWinMessage& m) {
    // Both arrays start afresh before the winners are written. Rank 4 fails both win tests, rank 1
    // and rank below 3, so a player who is not named in the message counts as a loser when the
    // match ends.
    listUserAutoWin = {0, 0, 0, 0, 0};
    arrFinishRank = {4, 4, 4, 4, 4};
    const bool shake = services.sounds.shakeOn();
    for (const auto& w : m.winners) {
        if (!validPlayer(w.playerNo)) continue;
        // The rank and the raised cards hold also for a seat not on screen.
        listUserWin.push_back(w.playerNo);
        // The kind is kept because the hands arrive in a later message: addCardRemainAfterFinish
        // reads it to choose which cards to mark, then sets it back to 0.
        listUserAutoWin[w.playerNo] = w.kind;
        arrFinishRank[w.playerNo] = 1;
        auto panel = getCompoUserInfoPlayByPlayerNo(w.playerNo);
        auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
        if (!seat) continue;
        seat->playEffectUserFinish(0, w.kind, panel->IndexStartFromMe, w.playerNo == MPlayerNo,
                                   false, shake);
        PLayAutoWinSound(w.kind, w.playerNo);
    }
}

// The rank, the kind and the winner list are stored before the seat is looked up, so the early
// return for a player without a seat skips only the effect, the sound and the status bar.
void GUIProcess::ReceiveUserFinish(const UserFinishMessage& m) {
    gameMovie.compoChiaBai()->stopDealCards();
    const bool mine = m.playerNo == MPlayerNo && MPlayerNo > 0;
    // With this flag set, ReceiveRemainCard neither clears nor redraws the own hand, and the
    // clearing at the end of the match leaves it alone too.
    if (mine && CardOwner && m.finishType == 6) CardOwner->isGiet3Bich = true;
    if (auto* row = getBoxCards(m.playerNo)) row->RemoveAll();
    // The cards of this type come with the finish message itself. They wait in listCardDen until
    // GetCardAutoWin runs for kind -4, which is why the kind is stored as well.
    if (m.finishType == -4) {
        if (validPlayer(m.playerNo)) listUserAutoWin[m.playerNo] = -4;
        listCardDen = m.cards;
        if (mine) PlaySound(TLMNConstants::DEN);
    }
    // ReceiveRemainCard searches this list to tell the players who finished from those still
    // holding cards.
    if (isDemLa() && m.finishType > 0) listUserWin.push_back(m.playerNo);
    if (validPlayer(m.playerNo)) arrFinishRank[m.playerNo] = m.finishRank;
    auto panel = getCompoUserInfoPlayByPlayerNo(m.playerNo);
    auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
    if (!seat) return;
    // The fifth argument is true for every rank outside the isDemLa mode, and only for rank 1
    // within it.
    seat->playEffectUserFinish(m.finishRank, m.finishType, panel->IndexStartFromMe, mine,
                               !isDemLa() || m.finishRank == 1, services.sounds.shakeOn());
    if (m.finishType == 10)
        PlaySound(TLMNConstants::TOI);
    else
        PLayAutoWinSound(m.finishType, m.playerNo);
    // The bar changes as soon as the result is certain. Rank 2 matters only at a table of four,
    // where it is still a win; with three players nothing is set here for rank 2.
    if (m.finishRank == 1) PlayItembarWinLoseEffect(1, m.playerNo);
    if (m.finishRank == 2 && totalPlayer() == 4) PlayItembarWinLoseEffect(2, m.playerNo);
}

// Handles several finishers in one pass. The row, the status bar and the rank are dealt with
// before the seat lookup, so a finisher without a seat still gets them and the loop goes on to the
// next one.
void GUIProcess::ReceiveListUserFinish(const ListUserFinishMessage& m) {
    gameMovie.compoChiaBai()->stopDealCards();
    for (const auto& f : m.finishers) {
        if (auto* row = getBoxCards(f.playerNo)) row->RemoveAll();
        if (f.finishRank == 1) PlayItembarWinLoseEffect(1, f.playerNo);
        if (f.finishRank == 2 && totalPlayer() == 4) PlayItembarWinLoseEffect(2, f.playerNo);
        if (validPlayer(f.playerNo)) arrFinishRank[f.playerNo] = f.finishRank;
        auto panel = getCompoUserInfoPlayByPlayerNo(f.playerNo);
        auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
        if (!seat) continue;
        const bool mine = f.playerNo == MPlayerNo && MPlayerNo > 0;
        // For type 10 the sound is kept to the local player, but the win text goes into the chat
        // of whichever finisher's panel it is. Other types leave the choice of sound to
        // PLayAutoWinSound.
        if (f.finishType == 10) {
            if (mine) PlaySound(TLMNConstants::TOI);
            panel->AppendChat(gameMovie.configText("{Win}"));
        } else {
            PLayAutoWinSound(f.finishType, f.playerNo);
        }
        seat->playEffectUserFinish(f.finishRank, f.finishType, panel->IndexStartFromMe, mine,
                                   !isDemLa() || f.finishRank == 1, services.sounds.shakeOn());
    }
}

// Returns one mark per card, 1 when the card belongs to the combination that decided the result
// and 0 otherwise. The kind chooses the rule that finds the combination; an unknown kind, or one
// whose combination is not found, gives all zeros. For cards 20, 4, 9 with combination 9, 20 the
// marks are 0, 1, 1, matching the order 4, 9, 20.
std::vector<int> GUIProcess::GetCardAutoWin(const Cards& cards, int kind) {
    Cards winning;
    switch (kind) {
        case 11:
            winning = R::get3DoiThong(cards, false).value_or(Cards{});
            break;
        case 12:
            winning = R::get4DoiThong(cards, false).value_or(Cards{});
            break;
        case 1:
        case 5:
            winning = R::getTuQuy(cards, 2);
            break;
        case 6:
            winning = R::getTuQuy(cards, 3);
            break;
        case 2:
        case 7:
            // The whole hand counts for these kinds, so every card is marked.
            winning = cards;
            break;
        case 4:
        case 9:
            winning = R::get5DoiThong(cards, false).value_or(Cards{});
            break;
        case 3:
        case 8: {
            // getDoi is given an ascending copy, while the other rules get the cards in the order
            // they came.
            Cards sorted = cards;
            std::sort(sorted.begin(), sorted.end());
            winning = R::getDoi(sorted, true);
            break;
        }
        case -4:
            // The stored cards are used once: clearing them keeps a later call from marking cards
            // of an earlier finish.
            winning = listCardDen;
            listCardDen.clear();
            break;
        default:
            break;
    }
    // Marks follow the ascending order the cards are shown in, whatever order they came in.
    Cards sorted = cards;
    // addCardRemainAfterFinish sorts its own copy the same way, so mark i belongs to card i there.
    // Changing the order in one place means changing it in the other.
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> marks;
    for (int id : sorted) {
        auto it = std::find(winning.begin(), winning.end(), id);
        if (it != winning.end()) {
            // Each match is taken out of the combination, so an id is marked no more often than
            // the combination contains it.
            winning.erase(it);
            marks.push_back(1);
        } else {
            marks.push_back(0);
        }
    }
    return marks;
}

// Lays out one player's remaining cards with their marks. An empty hand returns first, so it
// starts no timer and leaves the player's stored kind as it was.
void GUIProcess::addCardRemainAfterFinish(const Cards& cards, int position, int playerNo,
                                          runtime::Point at, double scale, int insertAt) {
    if (cards.empty()) return;
    timers.after(2000, [this] { removePreviousCard(); });
    // The kind is read before the slot is zeroed below, so one result marks one hand. A player
    // number outside 1 to 4 gets kind 0, which marks nothing.
    const int kind = validPlayer(playerNo) ? listUserAutoWin[playerNo] : 0;
    const auto marks = GetCardAutoWin(cards, kind);
    if (validPlayer(playerNo)) listUserAutoWin[playerNo] = 0;
    Cards sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    TableCards::LeftLook look;
    look.at = at;
    look.scale = scale;
    look.insertAt = insertAt;
    // The local player's cards keep the hand's size and spacing, with HAND_STEP when there is no
    // CardOwner. Other hands are drawn at CARDS_LEFT_SCALE, and the caller must compute its left
    // edge from the same sizes.
    if (playerNo == MPlayerNo && MPlayerNo > 0) {
        look.cardWidth = CardW;
        look.cardHeight = CardH;
        look.step = CardOwner ? CardOwner->Space : layout::HAND_STEP;
    } else {
        look.cardWidth = CardW1 * layout::CARDS_LEFT_SCALE;
        look.cardHeight = CardH1 * layout::CARDS_LEFT_SCALE;
        look.step = layout::CARDS_LEFT_STEP;
    }
    gameMovie.tableCards().showLeft(position, sorted, marks, look);
}

void GUIProcess::ReceiveRemainCard(const RemainCardMessage& m) {
    const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY,
                 s = gameMovie.appScale;
    // The cards left take the middle of the table, where the last plays lay.
    clearPlayedCards();
    // Taken once after the played cards are cleared and shared by all hands. With 5 children the
    // cards go in at index 3; with fewer than 2 the index is held at 0.
    const int insertAt = std::max(0, gameMovie.numChildren() - 2);
    for (int n = 1; n <= totalPlayer(); ++n) {
        const auto user = mainBoard.getUserByPlayerNo(n);
        Cards cards;
        // Hands are ordered by player number, starting at 0, so player 3 reads entry 2. A list
        // that is too short, or a number with no user, leaves the hand empty and nothing is laid
        // out for it.
        if (user && n - 1 < static_cast<int>(m.hands.size())) cards = m.hands[n - 1];
        const size_t k = cards.size();
        const int position = user ? user->position : 0;
        auto panel = user ? gameMovie.panelAt(user->position) : nullptr;
        const bool mine = n == MPlayerNo && MPlayerNo > 0;
        if (!mine) {
            if (panel && k > 0) {
                const int index = panel->IndexStartFromMe;
                // When the local user only watches, the own panel at index 1 shows no cards. The
                // continue also passes over the isDemLa step at the end of the loop body.
                if (index == 1 && panel->IsMe() && MPlayerNo == 0) continue;
                // An index outside 1 to 4 falls back to the layout point of seat 4.
                const int at = index >= 1 && index <= 4 ? index : 4;
                // Overlapping cards take one step each except the last, which shows its full
                // width: 3 cards are two steps plus one card wide.
                const double width = static_cast<double>(k - 1) * layout::CARDS_LEFT_STEP +
                                     CardW1 * layout::CARDS_LEFT_SCALE;
                const auto& point = layout::CARDS_LEFT[at];
                // By its middle at the bottom and top seats, its right edge at the right seat.
                const double left = at == 2   ? point.x - width
                                    : at == 4 ? point.x
                                              : point.x - width / 2;
                // The position is worked out in layout units first and turned into screen units
                // only here, with separate factors for x and y.
                addCardRemainAfterFinish(cards, position, n, {left * sx, point.y * sy}, s,
                                         insertAt);
            }
        } else if (k > 0 && CardOwner && !CardOwner->isGiet3Bich) {
            // Where the hand was, at its scale.
            CardOwner->RemoveAll();
            const double hs = layout::HAND_SCALE;
            // The width formula of the other seats, with the hand's own spacing and everything
            // reduced by the hand scale, because the row is centred on HAND_CENTRE_X at that
            // scale.
            const double width = (static_cast<double>(k - 1) * CardOwner->Space + CardW) * hs;
            addCardRemainAfterFinish(cards, position, n,
                                     {(layout::HAND_CENTRE_X - width / 2) * sx,
                                      (layout::HAND_BOTTOM - layout::HAND_CARD_HEIGHT * hs) * sy},
                                     s * hs, insertAt);
        }
        if (isDemLa() &&
            std::find(listUserWin.begin(), listUserWin.end(), n) == listUserWin.end() && panel &&
            TienLenTable::seatOf(*panel) && k > 0)
            gameMovie.addChild(panel);
    }
    // These can be emptied only after the loop: the isDemLa check reads listUserWin, and
    // addCardRemainAfterFinish reads listUserAutoWin for every hand.
    listUserWin.clear();
    listUserAutoWin = {0, 0, 0, 0, 0};
    for (int pn = 1; pn <= gameMovie.maxPlayer(); ++pn) {
        if (auto panel = getCompoUserInfoPlayByPlayerNo(pn)) gameMovie.addChild(panel);
        if (auto* row = getBoxCards(pn)) row->RemoveAll();
    }
}

// The message names table positions, not player numbers, so the panels come from panelAt. A
// position without a panel is skipped, and the other side still shows its coins.
void GUIProcess::ReceiveEndRound(const EndRoundMessage& m) {
    if (auto panel = gameMovie.panelAt(m.chopperPosition)) panel->showEffectCoin(m.coinWin);
    if (auto panel = gameMovie.panelAt(m.choppedPosition)) panel->showEffectCoin(m.coinLose);
}

// Passes the turn from one player to the next; taking a user off the board is the work of
// userLeft. The isInRound flag of the message is applied to the next player, not to playerNo.
void GUIProcess::ReceiveUserLeave(const UserLeaveMessage& m) {
    if (auto user = mainBoard.getUserByPlayerNo(m.nextPlayer)) user->isInRound = m.isInRound;
    // The clock moves only if the player who left held the turn. This has to be tested before
    // currentPlayer is overwritten below.
    if (mainBoard.currentPlayer == m.playerNo) enableTimer(m.nextPlayer);
    mainBoard.previousPlayer = m.playerNo;
    mainBoard.currentPlayer = m.nextPlayer;
    enableButtonForNextPlayer(m.nextPlayer, m.isEndRound);
    // Cards picked before the turn came can be played at once, so the play button is shown for an
    // existing selection, after the general button update.
    if (MPlayerNo > 0 && mainBoard.currentPlayer == MPlayerNo && CardOwner &&
        !CardOwner->selectedCards.empty())
        gameMovie.play_btn()->setVisible(true);
    // When the round is over, the drawn cards and the board's record of them are dropped together,
    // so that the two keep agreeing.
    if (m.isEndRound) {
        removeCardsThrew();
        removeCurrentCards();
        mainBoard.currentCards.clear();
    }
    if (m.nextPlayer == MPlayerNo && MPlayerNo > 0) PlaySound(TLMNConstants::TOI_LUOT);
}

void GUIProcess::KetQua_btn_Click() {
    services.dialogs.showMatchResultAgain();
}

void GUIProcess::userLeft(double userId) {
    mainBoard.userExit(userId);
    const auto me = services.session.Me();
    // The buttons are hidden only when the user who left is the local one; another user's exit
    // changes just the board.
    if (me && me->getId() == userId) {
        gameMovie.cancel_btn()->setVisible(false);
        gameMovie.layLuot_btn()->setVisible(false);
    }
}

// The end of a match: the table cleared, coins on the seats and the result text.
namespace {

// One player's record of the extra-information text.
struct MoreInfo {
    // All numbers start at 0, which adds nothing to the result text, so a row without a record
    // gets an empty note. For the win fields the sign decides: positive is a win, -1 a loss, and
    // -2 or lower a loss with a different text.
    double userId = 0;
    int autoWin = 0, numWin13 = 0, numWin3Bich = 0;
    int heo = 0, baDoi = 0, tuQuy = 0, bonDoi = 0;
    int playerNo = 0, winRank = 0, cardLength = 0;
    bool haveSubCoinUser = false;
};

std::vector<std::string> split(const std::string& text, char sep) {
    return host::StringUtils::split(text, sep);
}

// Reads one field strictly, and whatever is not a whole finite number text becomes 0. For "12x"
// stod stops after 2 of 3 characters, so the result is 0 and not 12. A missing field, text that is
// no number and a value out of range also end as 0.
double field(const std::vector<std::string>& f, size_t i) {
    if (i >= f.size()) return 0;
    try {
        size_t used = 0;
        const double v = std::stod(f[i], &used);
        return used == f[i].size() && std::isfinite(v) ? v : 0;
    } catch (...) {
        return 0;
    }
}

// Fields 1 and 2 are not read. The record "7,a,b,0,0,-2,1,0,0,0,3,2,5,1" gives userId 7,
// numWin3Bich -2, heo 1, playerNo 3, winRank 2, cardLength 5 and haveSubCoinUser true.
MoreInfo readMoreInfo(const std::string& record) {
    const auto f = split(record, ',');
    MoreInfo m;
    m.userId = field(f, 0);
    auto i = [&](size_t n) { return runtime::wire::clampedInt32(field(f, n)); };
    m.autoWin = i(3);
    m.numWin13 = i(4);
    m.numWin3Bich = i(5);
    m.heo = i(6);
    m.baDoi = i(7);
    m.tuQuy = i(8);
    m.bonDoi = i(9);
    m.playerNo = i(10);
    m.winRank = i(11);
    m.cardLength = i(12);
    m.haveSubCoinUser = f.size() > 13 && f[13] == "1";
    return m;
}

// A nick cannot break the row's delimiters.
std::string safeNick(std::string nick) {
    for (char& c : nick)
        if (c == ',' || c == ';') c = ' ';
    return nick;
}

}  // namespace

// Going through all rows once per rank keeps rows of equal rank in the order they came. Rows A, B,
// C with ranks 2, 1, 9 give ";B;A;C". The leading semicolon stays for the caller to remove.
std::string GUIProcess::arrangeReturnStringForOrderWinRank(const std::vector<std::string>& rows,
                                                           const std::vector<int>& ranks) {
    std::string out;
    for (int r = 0; r <= 6; ++r)
        for (size_t i = 0; i < rows.size() && i < ranks.size(); ++i)
            if (ranks[i] == r) out += ";" + rows[i];
    // Ranks the list does not know still get their row, after the others.
    for (size_t i = 0; i < rows.size() && i < ranks.size(); ++i)
        if (ranks[i] < 0 || ranks[i] > 6) out += ";" + rows[i];
    return out;
}

// Builds the text "nick,coin,note" for each player, joined by semicolons in order of rank. The
// live flag governs the coin sound, one detail of the note and, with isReconnect, the coin effect.
// The status bars are changed in every mode.
std::string GUIProcess::buildRows(const nlohmann::json& rd, const std::string& rmi, bool live,
                                  bool isReconnect) {
    namespace wire = runtime::wire;
    const auto& session = services.session;
    const bool g = session.hasSession();
    const auto me = session.Me();
    // NaN equals nothing, so without a known user no row is taken for the own one.
    const double myId = me ? me->getId() : (g ? session.myUserId() : wire::NaN);
    const std::string myNick = g && me ? session.MyInfo().nickName().value_or(me->getName()) : "";
    const bool demLa = isDemLa();
    const auto records = split(rmi, '|');
    std::vector<std::string> rows;
    std::vector<int> ranks;
    for (const auto& row : wire::arrayOrEmpty(rd)) {
        const double uid = wire::numberOrNaN(wire::element(row, 0));
        double coin = wire::numberOrNaN(wire::element(row, 1));
        if (std::isnan(coin)) coin = 0;
        std::string nick = wire::textFromAny(wire::element(row, 5));
        // This compares the nick as received, so it has to come before shownNick may replace it.
        // The coin is also tested before the bet is added.
        if (live && nick == myNick && coin > 0) PlaySound(TLMNConstants::CONGTIEN);
        MoreInfo info;  // a row without its record gets an empty one
        // The first record with the row's user id counts. A row whose id is not a number matches
        // none, because NaN is unequal to everything.
        for (const auto& r : records) {
            const auto m = readMoreInfo(r);
            if (m.userId == uid) {
                info = m;
                break;
            }
        }
        if (info.haveSubCoinUser && isLuatTLMN41 && g) coin += services.settings.betCoin();
        if (g) nick = services.board.shownNick(nick, uid == myId);
        std::string text = safeNick(nick) + "," + host::StringUtils::text(coin) + ",";
        if (live || !isReconnect)
            if (auto panel = getCompoUserInfoPlayByPlayerNo(info.playerNo))
                panel->showEffectCoin(coin);
        std::string note;
        auto piece = [&](const std::string& key) { note += gameMovie.configText(key) + " "; };
        if (info.autoWin > 0) {
            piece("{resultANTRANG}");
            ChangeStatusItemBarById(true, uid);
        } else if (info.autoWin < 0) {
            ChangeStatusItemBarById(false, uid);
            piece(info.autoWin <= -2 ? "{resultDENTRANG}" : "{resultTHUATRANG}");
        }
        // Keeps the same loss from being written twice. With numWin3Bich and numWin13 both -2, a
        // live result has {resultDENTRANG} once, and a result that is not live adds
        // {resultTHUATRANG} after it.
        bool lost3Bich = false;
        if (info.numWin3Bich > 0) {
            piece("{resultThang3Bich}");
        } else if (info.numWin3Bich < 0) {
            ChangeStatusItemBarById(false, uid);
            piece(info.numWin3Bich <= -2 ? "{resultDENTRANG}" : "{resultThua3Bich}");
            lost3Bich = true;
        }
        if (info.numWin13 > 0) {
            piece("{resultANTRANG13LA}");
        } else if (info.numWin13 < 0) {
            ChangeStatusItemBarById(false, uid);
            if (info.numWin13 <= -2) {
                if (!lost3Bich)
                    piece("{resultDENTRANG}");
                else if (!live)
                    piece("{resultTHUATRANG}");
            } else {
                piece("{resultTHUATRANG}");
            }
        }
        if (demLa && info.cardLength > 0)
            note += std::to_string(info.cardLength) + " " + gameMovie.configText("{LA}") + " ";
        // Zero is left out, but a negative count is written with its sign, so -1 appears as "-1"
        // after its label.
        auto counted = [&](const char* key, int value) {
            if (value != 0) note += gameMovie.configText(key) + std::to_string(value) + " ";
        };
        counted("{resultHAI}", info.heo);
        counted("{result3DOI}", info.baDoi);
        counted("{resultTUQUI}", info.tuQuy);
        counted("{result4DOI}", info.bonDoi);
        rows.push_back(text + note);
        ranks.push_back(info.winRank);
    }
    std::string ordered = arrangeReturnStringForOrderWinRank(rows, ranks);
    services.outbox.trace("returnString2: " + ordered);
    if (!ordered.empty()) ordered.erase(0, 1);
    return ordered;
}

// The order matters: the bars are set from the ranks first, then buildRows may overrule them for
// players with a special win or loss. The ranks are zeroed after their use, and isLuatTLMN41 is
// cleared only after buildRows has used it for the coins.
std::string GUIProcess::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                                      const std::string& rmi) {
    gameMovie.compoChiaBai()->stopDealCards();
    hideAllClock();
    gameMovie.ketQua_btn()->setVisible(true);
    removeCardsThrew();
    pending_.reset();
    for (int pn = 1; pn <= gameMovie.maxPlayer(); ++pn) {
        if (auto* row = getBoxCards(pn)) row->RemoveAll();
        if (auto panel = getCompoUserInfoPlayByPlayerNo(pn)) gameMovie.addChild(panel);
    }
    if (CardOwner && !CardOwner->isGiet3Bich) CardOwner->RemoveAll();
    gameMovie.play_btn()->setVisible(false);
    gameMovie.pass_btn()->setVisible(false);
    gameMovie.layLuot_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
    gameMovie.hieuUngLayLuot_mc()->setVisible(false);
    services.dialogs.enableCompoSettings(false);
    const bool demLa = isDemLa();
    for (int pn = 1; pn <= 4; ++pn) {
        const int rank = arrFinishRank[pn];
        // In the isDemLa mode only rank 1 wins whatever the number of players. Rank 2 of 4 is
        // therefore a loss there and a win otherwise.
        const bool win = demLa ? rank == 1 : totalPlayer() < 4 ? rank == 1 : rank < 3;
        ChangeStatusItemBar(win, pn);
    }
    arrFinishRank = {0, 0, 0, 0, 0};
    const std::string text = buildRows(rd, rmi, true, false);
    if (services.board.isTourRoom()) handleTimeOutAutoStart();
    isLuatTLMN41 = false;
    return text;
}

// Gives the same text without clearing the table or playing the coin sound. The coin effect is
// shown only when isReconnect is false.
std::string GUIProcess::getEndMatchInfo(const nlohmann::json& rd, const std::string& rmi,
                                        bool isReconnect) {
    return buildRows(rd, rmi, false, isReconnect);
}

void GUIProcess::handleTimeOutAutoStart() {
    const auto me = services.session.Me();
    if (!me) return;
    if (auto panel = gameMovie.getCompoUserInfoPlayByUserId(me->getId()))
        panel->StartClock(5, false);
}

}  // namespace tlmn
