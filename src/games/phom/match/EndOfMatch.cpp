/*
 * Turns the final records of a match into seat effects, sounds and one result text. Both public
 * result methods go through build(), whose live flag decides whether the outcome is written to the
 * board and shown at the seats or just worked out in locals. build() reads the entries twice: the
 * first pass finds the playerU that the second needs to make each record and its notes. The live
 * seat effects set board flags that build() reads after its second pass, so that order matters.
 */
#include "games/phom/match/EndOfMatch.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "games/phom/match/U9LaBoard.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/NumberStyleController.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/GameServices.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

using A = U9LaConstants;
using S = UserSeat_mc;

namespace {

std::vector<ResultEntry> entriesOf(const nlohmann::json& rd) {
    std::vector<ResultEntry> out;
    // Anything but a list gives no entries, and so an empty result text.
    if (!rd.is_array()) return out;
    for (const auto& e : rd) {
        // An entry is its text; one sent as a list reads as its items joined by ",".
        std::string text = runtime::wire::textFromAny(e);
        if (e.is_array()) {
            for (size_t i = 0; i < e.size(); ++i)
                text += (i ? "," : "") + runtime::wire::textFromAny(e[i]);
        }
        out.push_back(ResultEntry::read(text));
    }
    return out;
}

// The entry's record; a user without one (or with a short one) reads the missing fields as 0.
MoreInfo recordOf(const std::string& rmi, const ResultEntry& e, int32_t playerU) {
    MoreInfo info(MoreInfo::getMoreInfoByUserID(rmi, e.userId), playerU, e.coin);
    // An id of 0 counts as missing. The entry's own id takes its place, so the board and panel
    // lookups can still find the user.
    if (info.userId == 0) info.userId = e.userIdNumber();
    return info;
}

}  // namespace

Labels EndOfMatch::labels() const {
    // The returned function holds this object by pointer and looks the text up at each call, so it
    // must not outlive the object.
    return [this](const std::string& key) { return table_.configText(key); };
}

std::string EndOfMatch::getMoreInfoAndShowEffectWinOrLost(const MoreInfo& m) {
    const auto l = labels();
    table_.hideAllClock();
    auto panel = table_.getCompoUserInfoPlayByUserId(static_cast<double>(m.userId));
    // A user without a panel gets just the leaving note: no effect plays and no board flag is set,
    // though the clocks are already hidden.
    if (!panel) return m.getNoteWhenUserLeave(l);
    auto seat = GetterFunctionsHandler::seatOf(*panel);
    const auto& session = services_.session;
    const int dir = panel->IndexStartFromMe;
    // A viewer has no positive MPlayerNo, so is not treated as local even when the ids match.
    const bool local = session.hasSession() &&
                       static_cast<double>(m.userId) == session.myUserId() && table_.MPlayerNo > 0;
    panel->showEffectCoin(std::strtod(m.winLoseCoin.c_str(), nullptr));
    table_.addChild(panel);
    const auto play = [&](int kind) {
        if (seat) seat->playWinOrLoseEffect(kind, dir, local);
    };
    std::string notes = m.kindNote(l);
    // At most one branch plays. uType 2 with haveUThong 1 matches none of them, and its effect
    // comes from the haveUThong block below as U_THONG; uType 1 with haveUThong 1 plays U_TRON
    // here and U_THONG_KEP there.
    if (m.uType == 1)
        play(S::U_TRON);
    else if (m.uType == 2 && m.haveUThong == 0)
        play(S::U);
    else if (m.uType == 4)
        play(S::U_KHAN);
    else if (m.uType < 0) {
        play(S::DEN);
        // build() reads this flag after its loop, to choose the sound and to hide the points.
        board_.haveUserDen = true;
    }
    // The finishing order is shown only when playerU is 0.
    if (m.playerU == 0 && seat) seat->showWinnerOrder(m.winrank, local);
    if (m.haveDenLao > 0) {
        notes += l("DenAnLao") + " ";
        play(S::DEN);
        board_.haveUserDenLao = true;
    } else if (seat) {
        // Points appear only when haveDenLao is not positive; otherwise the DEN effect stands in
        // their place.
        seat->showDiem(dir, m.diem);
    }
    if (m.haveUK > 2 && m.uType >= 0) notes += l("UK") + " ";
    if (m.haveDongHoa > 0) {
        notes += l("DongHoaThuong") + " ";
        if (seat) seat->playDongHoaOrDongHoaTrangEffect(S::DONG_HOA, dir, local);
    }
    if (m.haveDongHoaTrang > 0) {
        notes += l("DongHoaTrang") + " ";
        if (seat) seat->playDongHoaOrDongHoaTrangEffect(S::DONG_HOA_TRANG, dir, local);
    }
    if (m.haveUThong > 0) {
        notes += l("UThong") + " ";
        if (seat && m.uType == 2)
            seat->playUThongEffect(S::U_THONG, dir, local);
        else if (seat && m.uType > 0)
            seat->playUThongEffect(S::U_THONG_KEP, dir, local);
    }
    if (m.numMom > 0 && m.playerU == 0) {
        notes += l("PN_Mom") + " ";
        // The note is added in any case, but the effect needs more than one available user.
        if (board_.numUserAvailable() > 1) play(S::MOM);
    }
    return notes + m.roundAndCountNotes(l);
}

std::string EndOfMatch::build(const nlohmann::json& rd, const std::string& rmi, bool live) {
    const auto l = labels();
    const auto entries = entriesOf(rd);
    const auto& session = services_.session;
    const double me = session.hasSession() ? session.myUserId() : -1;
    bool anyU = false, anyDen = false;
    // The reconnect starts from the board's stored value, which stays in use if no entry has a
    // positive uType.
    int32_t playerU = live ? 0 : board_.playerU;
    for (const auto& e : entries) {
        // Made with playerU 0, since this pass is what finds it. Only uType, haveDenLao and the
        // user id are read from these records.
        const MoreInfo info = recordOf(rmi, e, 0);
        const auto* user = board_.getUserById(static_cast<double>(info.userId));
        const int32_t pn = user ? user->playerNo : 0;
        if (live) {
            if (info.uType > 0) board_.playerU = pn;
            if (info.uType < 0) board_.playerDen = pn;
        } else {
            if (info.uType > 0) {
                anyU = true;
                // -1 marks a positive uType whose user has no seat number. Being nonzero, it still
                // keeps the points text out of the notes below.
                playerU = pn > 0 ? pn : -1;
            }
            if (info.uType < 0 || info.haveDenLao > 0) anyDen = true;
        }
    }
    // Read back from the board, so a value it held before the loop counts when no entry set a new
    // one.
    if (live) playerU = board_.playerU;
    std::vector<ResultRow> rows;
    bool someoneU = false, localMom = false;
    for (const auto& e : entries) {
        const MoreInfo info = recordOf(rmi, e, playerU);
        std::string notes;
        if (live)
            notes = getMoreInfoAndShowEffectWinOrLost(info);
        else if (table_.getCompoUserInfoPlayByUserId(static_cast<double>(info.userId)))
            notes = info.getMoreInfo(l);
        else
            notes = info.getNoteWhenUserLeave(l);
        if (info.uType > 0)
            someoneU = true;
        else if (playerU == 0)
            notes += l("Diem") + ": " + std::to_string(info.diem);
        // Without a session me is -1, so an ordinary positive user id doesn't match it.
        if (static_cast<double>(info.userId) == me && info.numMom > 0) localMom = true;
        rows.push_back({e.nick, e.coin, notes, info.winrank});
    }
    // Holds for the reconnect; the live path works out its own value from the board flags.
    bool cut = anyU || anyDen;
    if (live) {
        const int available = board_.numUserAvailable();
        if (!board_.haveUserDenLao && localMom && available > 1 && !someoneU)
            table_.playSound(A::SOUND_MOM);
        // Must follow the loop above, where the seat effects set both flags. Nothing plays here
        // when the board's playerU is the local seat.
        if (someoneU && board_.playerU != table_.MPlayerNo)
            table_.playSound(board_.haveUserDen || board_.haveUserDenLao ? A::SOUND_DEN
                                                                         : A::SOUND_THUA_U);
        cut = someoneU || board_.haveUserDen || board_.haveUserDenLao;
        if (cut)
            for (int p = 1; p <= table_.seatCount(); ++p)
                if (auto panel = table_.panelAt(p))
                    if (auto seat = GetterFunctionsHandler::seatOf(*panel)) {
                        // The loop above may have shown points at some seats before a later record
                        // called for hiding them, so every seat is gone through again.
                        auto& points = seat->diem_mc();
                        if (auto digits = points->getChildByName<runtime::DisplayObjectContainer>("numberMovie"))
                            NumberStyleController::hideAllNumberOf(*digits);
                        // No points plate without its digits.
                        points->setVisible(false);
                    }
    }
    // The points are taken out of the text as well, found by the same label that was put in front
    // of them.
    if (cut)
        for (auto& r : rows) r.notes = hideMarked(r.notes, l("Diem"));
    std::string text;
    for (const auto& r : arrangeForOrder(rows)) {
        // The separator goes only between rows: three rows have two, a single row none.
        if (!text.empty()) text += ";";
        text += host::StringUtils::resultRow({r.nick, r.coin, r.notes});
    }
    return text;
}

std::string EndOfMatch::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                                      const std::string& rmi) {
    auto& c = table_.displayController();
    board_.isEndGame = true;
    c.hideAllButtons();
    // The board's player limit, or 4 without a session, capped at MAX_PLAYERS. A limit of 2 visits
    // seats 1 and 2.
    const int seats = std::min(services_.session.hasSession() ? services_.board.maxPlayer() : 4,
                               U9LaBoardModel::MAX_PLAYERS);
    for (int pn = 1; pn <= seats; ++pn)
        if (auto* area = table_.getterFunctionsHandler().getBoxCardsPhom(pn)) area->hideHighlightCards();
    const std::string text = build(rd, rmi, true);
    // Set after build(), once the effects and the text are done; the countdown to the next match
    // starts last.
    board_.nextAction = U9LaConstants::CHIA_BAI;
    table_.callTimerForStartNextMatch();
    return text;
}

std::string EndOfMatch::reconnectResultString(const nlohmann::json& rd, const std::string& rmi) {
    // This path shows the result button but leaves nextAction as it is and starts no countdown.
    table_.displayController().ketQua_btn()->setVisible(true);
    return build(rd, rmi, false);
}

}  // namespace u
