// Fuzzes the Tài xỉu readers with arbitrary bytes: as a "pm" content or snapshot for every
// message reader, and as the server's texts ("rmi", an "l5rr" element, "or"). Whatever comes
// in, what is read holds only faces 1 to 6, records with a user and finite amounts, and reads
// back the same once written in the server's format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/taixiu/protocol/TaiXiuWireReader.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "games/taixiu/rules/TaiXiuRules.h"
#include "runtime/net/WireValue.h"

namespace {

using namespace taixiu;

// Calls abort() rather than assert(), so the checks stay in builds that define NDEBUG.
void check(bool ok) {
    if (!ok) std::abort();
}

void facesSafe(const DiceFaces& faces) {
    for (int f : faces)
        check(f >= 1 && f <= 6);
}

void cellsSafe(const std::vector<int>& ids) {
    for (const auto& name : TaiXiuRules::getTenCuocList(ids))
        check(!name.empty());
}

void matchResult(std::string_view text) {
    const MatchResult r = ResultTexts::readMatchResult(text);
    // A text that is refused must leave nothing half read: no records, no ids, no faces and a
    // match id of 0.
    if (r.status != TextStatus::OK) {
        check(r.records.empty() && r.cuocIds.empty() && !r.faces && r.matchId == 0);
        return;
    }
    for (const auto& rec : r.records) {
        // Finite amounts also matter to the comparison further down, where a NaN would differ from
        // itself.
        check(rec.userId != 0 && std::isfinite(rec.result) && std::isfinite(rec.bonus));
        check(!rec.isBanker || rec.bets.empty());
        for (const auto& b : rec.bets)
            check(std::isfinite(b.coin));
    }
    if (r.faces) facesSafe(*r.faces);
    cellsSafe(r.cuocIds);

    // Writes the result out and reads it again. Amounts are compared with ==, so the written text
    // must carry each one exactly, not rounded.
    const MatchResult back = ResultTexts::readMatchResult(ResultTexts::writeMatchResult(r));
    // The sizes must agree before the loop, which indexes both lists with the same i; the bets are
    // handled in the same order.
    check(back.status == TextStatus::OK && back.records.size() == r.records.size());
    for (size_t i = 0; i < r.records.size(); ++i) {
        const auto &a = r.records[i], &b = back.records[i];
        check(a.userId == b.userId && a.result == b.result && a.bonus == b.bonus &&
              a.isBanker == b.isBanker && a.bets.size() == b.bets.size());
        for (size_t j = 0; j < a.bets.size(); ++j)
            check(a.bets[j].cuocId == b.bets[j].cuocId && a.bets[j].coin == b.bets[j].coin);
    }
    check(back.cuocIds == r.cuocIds && back.faces == r.faces && back.matchId == r.matchId);
}

void recentResult(const std::optional<RecentResult>& r) {
    if (!r) return;
    facesSafe(r->faces);
    cellsSafe(r->cuocIds);
    const auto back = ResultTexts::readRecentResult(ResultTexts::writeRecentResult(*r));
    check(back && back->cuocIds == r->cuocIds && back->faces == r->faces &&
          back->matchId == r->matchId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The raw bytes go to the text readers first, since input that isn't JSON ends the run further
    // down.
    matchResult(text);
    recentResult(ResultTexts::readRecentResult(text));
    if (const auto faces = ResultTexts::readFaces(text)) facesSafe(*faces);

    const auto parsed = runtime::wire::parse(text);
    if (!parsed) return 0;
    const nlohmann::json& c = *parsed;
    using R = TaiXiuWireReader;
    (void)R::command(c);
    (void)R::startGame(c);
    if (const auto closed = R::waitingBetTimeOut(c); closed.faces) facesSafe(*closed.faces);
    (void)R::listCuoc(c);
    (void)R::datCuoc(c);
    // Each listed result passes the same checks and round trip as one read from plain text.
    for (const auto& r : R::listRecentResult(c).results)
        recentResult(r);
    (void)R::listUserInRoom(c);
    (void)R::gameData(c);
    // A JSON string is tried again as a match result, now without its quotes and with escapes
    // resolved: the input "5" arrived above as three characters and arrives here as one.
    if (c.is_string()) matchResult(runtime::wire::textOnly(c));
    return 0;
}
