// Fuzzes the Sâm lốc readers of the server's messages ("pm" of every command, "recodt", "gd")
// and of the end-of-match records with arbitrary texts: whatever arrives, what they read is safe
// to hand to the rules (card ids 0-53, player numbers 1-4, one mark per card).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "games/samloc/protocol/SamLocMessages.h"
#include "games/samloc/rules/SamLocAutoSelect.h"
#include "games/samloc/rules/SamLocCombinationUtils.h"
#include "games/samloc/rules/SamLocResult.h"
#include "games/samloc/rules/SamLocRule.h"
#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

namespace {

using namespace samloc;

void cardsSafe(const CardList& cards) {
    if (cards.size() > MAX_CARDS) std::abort();
    for (int c : cards)
        if (c < 0 || c > SamLocCards::FACE_DOWN) std::abort();
}

void playersSafe(const std::optional<std::vector<PlayerEntry>>& players) {
    if (!players) return;
    for (const auto& e : *players)
        if (e.pn < 1 || e.pn > SamLocBoardState::MAX_PLAYER) std::abort();
}

// What the table does with two lists: judge one against the other and complete a selection.
void judge(const CardList& table, const CardList& play, const CardList& hand) {
    (void)SamLocCombinationUtils::getType(play);
    CardList t = table, p = play;
    (void)SamLocRule::checkToDown(t, p);
    (void)SamLocAutoSelect::selectCardAutomatically(play, table, hand, true);
    for (int kind = -3; kind <= 7; ++kind)
        if (GetCardAutoWin(hand, kind, table).size() != hand.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The readers trace dropped ids; here the trace goes nowhere.
    runtime::log::setLevel(runtime::log::Level::Off);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The extra text of the end of a match is a plain text.
    const auto extra = SamLocExtraText::split(text);
    cardsSafe(extra.denCards);
    if (auto m = getMoreInfoByPlayerNo(extra.records, 1)) {
        cardsSafe(m->listCard);
        (void)m->getMyMoreInfo({}, {});
    }
    (void)MoreInfo::read(text);

    const auto parsed = runtime::wire::parse(std::string_view(text));
    if (!parsed) return 0;
    const nlohmann::json& c = *parsed;
    const auto deal = readDeal(c);
    cardsSafe(deal.cards);
    playersSafe(deal.players);
    const auto down = readDownCard(c);
    cardsSafe(down.cards);
    (void)readPassPlay(c);
    (void)readNextPlayer(c);
    (void)readUserLeave(c);
    (void)readEndRound(c);
    (void)readSam(c);
    const auto remain = readRemainCard(c);
    if (remain.lists.size() > SamLocBoardState::MAX_PLAYER) std::abort();
    for (const auto& list : remain.lists)
        cardsSafe(list);
    const auto snap = readReconnect(c);
    cardsSafe(snap.lastDownCards);
    cardsSafe(snap.cards);
    playersSafe(snap.players);
    if (!(snap.timeOutMs >= 0)) std::abort();
    playersSafe(readViewerData(c).players);
    judge(snap.lastDownCards, down.cards, deal.cards);
    return 0;
}
