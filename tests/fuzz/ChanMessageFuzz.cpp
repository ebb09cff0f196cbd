// Fuzzes the Chắn message reader with arbitrary texts: every command's reader must take any
// content, and what it reads must be safe to hand to the rules (cards as indexes, cước codes,
// groupings, checks), whatever the server sends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/chan/protocol/MessageParser.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleChecks.h"
#include "games/chan/rules/utils/CardGroups.h"
#include "games/chan/rules/utils/CuocParser.h"
#include "runtime/net/WireValue.h"

namespace {

using namespace danhchan;

// Only cards of the deck, and never more than the list can hold.
void cardsSafe(const CardList& cards, size_t most = kDeck) {
    // Callers pass a tighter limit than the deck where a message has one, such as kMaxHand for a
    // deal.
    if (cards.size() > most) std::abort();
    for (int c : cards)
        if (!DanhChanRule::isCard(c)) std::abort();
    CardList copy = cards;
    // Sorting may reorder the cards but must neither drop nor add one; only the count is compared.
    if (CardGroups::SortCards(cards).size() != cards.size()) std::abort();
    (void)CardGroups::ListIsChan(cards);
    (void)CardGroups::GetListChan2(copy);
    for (int c : cards)
        (void)DanhChanRule::getCardName(c);
}

// Runs the rules' checks and ignores their verdicts: only a crash or a sanitizer report counts.
// The same hand also fills the can't-eat and eaten lists, so the checks meet full overlap between
// them.
void playWith(int card, int inPlay, const CardList& hand) {
    DanhChanUser user;
    user.ListCardsCantEat = hand;
    const std::vector<int> eaten(hand.begin(), hand.end());
    (void)RuleChecks::checkEat(card, inPlay, hand, user, eaten, true);
    (void)RuleChecks::checkDiscard(card, inPlay, hand, user, false);
    (void)DanhChanRule::GetListCardChiu(inPlay);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed =
        runtime::wire::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const nlohmann::json& c = *parsed;
    using P = MessageParser;

    // Every reader gets the same content, whatever its command, so each must cope with missing or
    // foreign keys.
    const auto deal = P::randCard(c);
    cardsSafe(deal.lc, kMaxHand);
    if (deal.upi && deal.upi->size() > kMaxPlayers) std::abort();
    const auto eat = P::an(c);
    if (eat.lc.size() > 2) std::abort();
    for (int card : eat.lc)
        if (card != kNoCard && !DanhChanRule::isCard(card)) std::abort();
    // Both places are asked for even when the list is shorter, so cardAt has to answer for an
    // empty list too.
    playWith(cardAt(eat.lc, 0), cardAt(eat.lc, 1), deal.lc);
    const auto chiu = P::chiu(c);
    cardsSafe(chiu.lc, kChiuCards);
    // Neither card number is checked first, so the rules must take whatever int the readers
    // return.
    playWith(chiu.c, P::danhBai(c).c, chiu.lc);
    const auto won = P::userU(c);
    cardsSafe(won.lc, kMaxWinningHand);
    cardsSafe(won.cbu, kMaxWinningHand);
    // The codes go to the client's form and back; the way back is only run, not compared.
    const auto cuoc = CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat(won.csl);
    (void)CuocParser::ParseDataCuocXuongFromClientFormatToServerFormat(cuoc);
    for (const auto& e : cuoc)
        (void)DanhChanRule::getCuocNameById(e.id, e.cc);
    cardsSafe(P::xemNoc(c).lc);
    // Holds for content without a choice as well: the reader must still return 1 to 5.
    if (const auto chg = P::chonNoc(c).chg; chg < 1 || chg > 5) std::abort();
    (void)P::bocNoc(c), (void)P::duoi(c), (void)P::traCua(c), (void)P::gaNhai(c);
    (void)P::userLeave(c), (void)P::boChiu(c), (void)P::haveUserU(c);
    (void)P::totalCoinChicken(c), (void)P::chuaTronBai(c);
    if (const auto view = P::gameData(c); view.mt)
        for (const auto& p : *view.mt) {
            // sc is a count, so a negative one is refused like one above a full hand.
            if (p.sc < 0 || p.sc > static_cast<int>(kMaxHand) || p.ccl.size() > kMaxHand)
                std::abort();
            cardsSafe(p.bct);
            for (const auto& g : p.ccl)
                cardsSafe(g, kMaxGroup);
        }
    cardsSafe(P::reconnect(c).lc, kMaxHand);
    return 0;
}
