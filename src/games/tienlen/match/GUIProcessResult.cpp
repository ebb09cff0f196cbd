// The end of a match: the table cleared, coins on the seats and the result text.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TienLenTable.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace tlmn {

namespace {

// One player's record of the extra-information text.
struct MoreInfo {
    // The id is a double so that it compares directly with the number read from the result row.
    // The rest are whole numbers held to the int range when read.
    double userId = 0;
    int autoWin = 0, numWin13 = 0, numWin3Bich = 0;
    int heo = 0, baDoi = 0, tuQuy = 0, bonDoi = 0;
    int playerNo = 0, winRank = 0, cardLength = 0;
    bool haveSubCoinUser = false;
};

std::vector<std::string> split(const std::string& text, char sep) {
    return host::StringUtils::split(text, sep);
}

// Never throws: a missing, malformed or infinite value reads as 0. "5" gives 5, while "5;" gives 0
// because one character is left over.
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

// The places are fixed, so a short record still works and its absent tail reads as 0. The last
// flag needs a 14th field that is exactly "1".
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

// Both lists are read by the same index, and entries beyond the shorter one are ignored. Ranks 3,
// 0, 3 for rows A, B, C give ";B;A;C", with A before C as they came.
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

// Joins two sources: rd gives the id, coins and nick of each player, and rmi gives the matching
// record, found by user id. Besides returning the text it changes status bars, and it may play a
// sound and show coins on the seats.
std::string GUIProcess::buildRows(const nlohmann::json& rd, const std::string& rmi, bool live,
                                  bool isReconnect) {
    namespace wire = runtime::wire;
    const auto& session = services.session;
    const bool g = session.hasSession();
    const auto me = session.Me();
    const double myId = me ? me->getId() : (g ? session.myUserId() : wire::NaN);
    const std::string myNick = g && me ? session.MyInfo().nickName().value_or(me->getName()) : "";
    const bool demLa = isDemLa();
    const auto records = split(rmi, '|');
    std::vector<std::string> rows;
    std::vector<int> ranks;
    for (const auto& row : wire::arrayOrEmpty(rd)) {
        const double uid = wire::numberOrNaN(wire::element(row, 0));
        double coin = wire::numberOrNaN(wire::element(row, 1));
        // A missing amount counts as 0, so the bet can still be added and the text gets a number.
        if (std::isnan(coin)) coin = 0;
        std::string nick = wire::textFromAny(wire::element(row, 5));
        if (live && nick == myNick && coin > 0) PlaySound(TLMNConstants::CONGTIEN);
        MoreInfo info;  // a row without its record gets an empty one
        for (const auto& r : records) {
            const auto m = readMoreInfo(r);
            if (m.userId == uid) {
                info = m;
                break;
            }
        }
        // The bet is added before the text and the coin effect are made, so both show the same
        // sum.
        if (info.haveSubCoinUser && isLuatTLMN41 && g) coin += services.settings.betCoin();
        if (g) nick = services.board.shownNick(nick, uid == myId);
        std::string text = safeNick(nick) + "," + host::StringUtils::text(coin) + ",";
        // Coins are left out only for a result rebuilt after a reconnect, where live is false and
        // isReconnect is true.
        if (live || !isReconnect)
            if (auto panel = getCompoUserInfoPlayByPlayerNo(info.playerNo))
                panel->showEffectCoin(coin);
        std::string note;
        auto piece = [&](const std::string& key) { note += gameMovie.configText(key) + " "; };
        // The sign picks the text and the bar: 1 is a win, -1 gives {resultTHUATRANG}, -2 gives
        // {resultDENTRANG}, and 0 leaves the bar and the note alone.
        if (info.autoWin > 0) {
            piece("{resultANTRANG}");
            ChangeStatusItemBarById(true, uid);
        } else if (info.autoWin < 0) {
            ChangeStatusItemBarById(false, uid);
            piece(info.autoWin <= -2 ? "{resultDENTRANG}" : "{resultTHUATRANG}");
        }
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
            // After a loss already noted from numWin3Bich, a live result adds nothing here, while
            // a later look at the result adds {resultTHUATRANG}.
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
        auto counted = [&](const char* key, int value) {
            if (value != 0) note += gameMovie.configText(key) + std::to_string(value) + " ";
        };
        counted("{resultHAI}", info.heo);
        counted("{result3DOI}", info.baDoi);
        counted("{resultTUQUI}", info.tuQuy);
        counted("{result4DOI}", info.bonDoi);
        // The row and its rank are added together, which keeps the indexes of the two lists in
        // step for the sorting.
        rows.push_back(text + note);
        ranks.push_back(info.winRank);
    }
    std::string ordered = arrangeReturnStringForOrderWinRank(rows, ranks);
    services.outbox.trace("returnString2: " + ordered);
    // Every row was added with a semicolon in front, so the first character is cut: ";A;B" becomes
    // "A;B".
    if (!ordered.empty()) ordered.erase(0, 1);
    return ordered;
}

// Stops dealing and the clocks, clears the cards and buttons, sets the bars and then returns the
// result text. It uses up the match state, since the ranks and isLuatTLMN41 are reset on the way,
// so a later request for the text goes through getEndMatchInfo.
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
    // A hand flagged by isGiet3Bich stays in view; any other own hand is removed.
    if (CardOwner && !CardOwner->isGiet3Bich) CardOwner->RemoveAll();
    gameMovie.play_btn()->setVisible(false);
    gameMovie.pass_btn()->setVisible(false);
    gameMovie.layLuot_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
    gameMovie.hieuUngLayLuot_mc()->setVisible(false);
    services.dialogs.enableCompoSettings(false);
    const bool demLa = isDemLa();
    // The bars are set by rank before buildRows runs, because a special win or loss found there
    // has to have the last word.
    for (int pn = 1; pn <= 4; ++pn) {
        const int rank = arrFinishRank[pn];
        const bool win = demLa ? rank == 1 : totalPlayer() < 4 ? rank == 1 : rank < 3;
        ChangeStatusItemBar(win, pn);
    }
    arrFinishRank = {0, 0, 0, 0, 0};
    const std::string text = buildRows(rd, rmi, true, false);
    if (services.board.isTourRoom()) handleTimeOutAutoStart();
    isLuatTLMN41 = false;
    return text;
}

// Passes live as false, so asking for the text again plays no coin sound and resets nothing on the
// table.
std::string GUIProcess::getEndMatchInfo(const nlohmann::json& rd, const std::string& rmi,
                                        bool isReconnect) {
    return buildRows(rd, rmi, false, isReconnect);
}

// Runs a clock of 5 on the local user's panel after a match in a tour room. Without a user or a
// panel nothing happens.
void GUIProcess::handleTimeOutAutoStart() {
    const auto me = services.session.Me();
    if (!me) return;
    if (auto panel = gameMovie.getCompoUserInfoPlayByUserId(me->getId()))
        panel->StartClock(5, false);
}

}  // namespace tlmn
