/*
 * Judges a move against the hand, the card in play and the player's black lists, and answers with
 * a verdict instead of changing anything. checkEat chains three checks and merges their answers;
 * checkDiscard runs the list check and then adds warnings that do not block the move. The bao flag
 * turns certain refusals into exemptions that carry a penalty kind. Parity counts over the hand
 * tell whether a card is already paired or spare.
 */
#include "games/chan/rules/RuleChecks.h"

#include <algorithm>

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/utils/CardGroups.h"

namespace danhchan {

namespace {

using R = DanhChanRule;
using Answer = Verdict::Answer;

Verdict allowed(std::string notice = "") {
    return {Answer::Allowed, std::move(notice), 0};
}
Verdict refused(std::string notice = "") {
    return {Answer::Refused, std::move(notice), 0};
}
Verdict exempted(int kind) {
    return {Answer::Exempted, "", kind};
}

bool contains(const std::vector<int>& list, int v) {
    return !R::isNonExist(list, v);
}

bool pairs(int a, int b) {
    return R::isChan(a, b) || R::isCa(a, b);
}

bool noCards(int card, int previous) {
    return !R::isCard(card) || !R::isCard(previous);
}

}  // namespace

// The std::string operand makes these compare the text of the keys, not pointers.
bool Verdict::IsPairCantEat() const { return notice == RuleChecks::CANT_EAT; }
bool Verdict::IsCantEatCaChuyenCho() const { return notice == RuleChecks::DOI_CHO; }
bool Verdict::IsCantDown() const { return notice == RuleChecks::CANT_DOWN; }
bool Verdict::IsHasChan() const { return notice == RuleChecks::HAS_CHAN; }
bool Verdict::IsHasCa() const { return notice == RuleChecks::HAS_CA; }

Verdict RuleChecks::isCantEat(int card, int previous, const DanhChanUser& user, bool bao) {
    if (noCards(card, previous)) return refused();
    // Without the bao rule every match refuses; with it, only a card on its exemption list
    // passes.
    auto decide = [&](const std::vector<int>& exemptions, int kind) {
        return bao && contains(exemptions, card) ? exempted(kind) : refused(CANT_EAT);
    };
    if (R::isChan(card, previous)) {
        const auto& letGo = user.ListCardsCantEat;
        // For a chắn the whole group counts: having let go any other copy of the card in play is
        // enough. In the cạ branch below, only the exact id of the hand card is looked up.
        if (std::any_of(letGo.begin(), letGo.end(), [&](int e) { return R::isChan(e, previous); }))
            return decide(user.ListCardsBoChan, R::BO_CHAN_AN_CHAN);
    } else if (R::isCa(card, previous)) {
        if (contains(user.ListCardsCantEat, card))
            return decide(user.ListCardsBoChan, R::BO_CHAN_AN_CA);
        if (contains(user.ListCardsCaCantEat, card))
            return decide(user.ListCardsBoCa, R::BO_CA_AN_CA);
    }
    return allowed();
}

Verdict RuleChecks::isInvalidRules(int card, int previous, const std::vector<int>& hand,
                                   const DanhChanUser& user, bool bao) {
    if (noCards(card, previous)) return refused();
    // A chắn mate in the hand has priority: the card in play may then be eaten only as a chắn, and
    // choosing a cạ is ăn treo tranh, which passes only under bao.
    if (R::DemChan(hand, previous) >= 1) {
        if (R::isChan(card, previous)) return allowed();
        if (R::isCa(card, previous)) return bao ? exempted(R::AN_TREO_TRANH) : refused(CANT_EAT);
        return refused();
    }
    // An odd number of mates means the card already has a partner. With 48 and 49 in hand, 48
    // counts one mate and may not leave for a cạ; with 48, 49 and 50 it counts two, so one card is
    // spare and the check goes on.
    if (R::DemChan(hand, card) % 2 == 1) {
        if (R::isChan(previous, card)) return allowed();
        return refused(R::isCa(previous, card) ? CANT_EAT : "");
    }
    return isInvalidOtherRules(card, previous, hand, user, bao);
}

Verdict RuleChecks::isInvalidOtherRules(int card, int previous, const std::vector<int>& hand,
                                        const DanhChanUser& user, bool bao) {
    if (noCards(card, previous)) return refused();
    if (isCoCaTrongBai(card, previous, hand)) return refused(pairs(previous, card) ? CANT_EAT : "");
    if (R::isChan(previous, card)) return allowed();
    if (!R::isCa(previous, card)) return refused();
    if (user.IsCantEatCa) return bao ? exempted(R::DANH_CA_AN_CA) : refused(CANT_EAT);
    // This refusal has no notice of its own; checkEat puts DOI_CHO on it.
    return user.IsAnDuocCa ? allowed() : refused();
}

Verdict RuleChecks::CheckAnCaChuyenCho(int card, int previous, const std::vector<int>& hand,
                                       const std::vector<int>& eatenCards) {
    if (noCards(card, previous)) return refused();
    if (!R::isCa(card, previous)) return allowed();
    int chan = 0, ca = 0;
    // Eaten cards lie in consecutive twos. Writing the bound as i + 1 < size keeps an empty list
    // from wrapping the unsigned size, and a last single card is ignored.
    for (size_t i = 0; i + 1 < eatenCards.size(); i += 2) {
        if (R::isChan(eatenCards[i], eatenCards[i + 1])) {
            ++chan;
        } else if (R::isCa(eatenCards[i], eatenCards[i + 1])) {
            ++ca;
        }
    }
    // Pairing is greedy: each unused card takes the first later card that forms a chắn or a cạ
    // with it, so the sorted order decides which pairs are found.
    const auto sorted = CardGroups::SortCards(hand);
    std::vector<bool> used(sorted.size(), false);
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            if (used[j] || !pairs(sorted[i], sorted[j])) continue;
            // The conditional yields the counter itself, so the increment lands on either chan or
            // ca.
            ++(R::isChan(sorted[i], sorted[j]) ? chan : ca);
            used[j] = true;
            break;
        }
    }
    // Eaten and hand pairs count together, with the hand taken as it is before the eat. One chắn
    // and one cạ eaten plus four chắn and three cạ in hand give chan 5 and ca 4, so the cạ is
    // refused.
    if (chan >= 5 && chan + ca == 9) return refused(DOI_CHO);
    return allowed();
}

bool RuleChecks::isCoChanTrongBai(int card, int previous, const std::vector<int>& hand) {
    if (R::DemChan(hand, card) % 2 == 0) return false;
    // A card that is a chắn with the card in play is not reported, even when its mate is in the
    // hand.
    return !(R::isCard(previous) && R::isChan(previous, card));
}

// The card in play has no influence here, hence the unnamed parameter; two cạ partners count as
// even and give false.
bool RuleChecks::isCoCaTrongBai(int card, int, const std::vector<int>& hand) {
    return R::DemCa3So(hand, card) % 2 == 1;
}

Verdict RuleChecks::isCantDown(int card, const DanhChanUser& user, bool bao) {
    if (contains(user.ListCardsCantDown, card))
        return bao && contains(user.ListCardsBoChan, card) ? exempted(R::BO_CHAN_DANH_CHAN)
                                                           : refused(CANT_DOWN);
    // Cards on this list are barred only once the player has eaten by cạ. The chắn list above is
    // tested first and so decides for a card on both.
    if (contains(user.ListCardsCaCantDown, card) && user.HasEatCa)
        return bao ? exempted(R::DANH_CA_KHI_DA_AN_CA) : refused(CANT_DOWN);
    return allowed();
}

Verdict RuleChecks::checkEat(int card, int previous, const std::vector<int>& hand,
                             const DanhChanUser& user, const std::vector<int>& eatenCards,
                             bool bao) {
    const Verdict first = isCantEat(card, previous, user, bao);
    if (first.refused()) return first;
    Verdict second = isInvalidRules(card, previous, hand, user, bao);
    // Set before the refusal test so that a refused cạ also carries this notice. It stays empty
    // when bao applies and the hand holds a chắn for the card in play.
    if (!user.IsAnDuocCa && R::isCa(card, previous))
        second.notice = bao && R::DemChan(hand, previous) > 0 ? "" : DOI_CHO;
    if (second.refused()) return second;
    const Verdict third = CheckAnCaChuyenCho(card, previous, hand, eatenCards);
    if (third.refused()) return third;
    // When both checks exempt the move, the first one's bao kind is reported, but the notice comes
    // from the second.
    Verdict result = first.exempted() ? first : second;
    result.notice = second.notice;
    return result;
}

Verdict RuleChecks::checkDiscard(int card, int previous, const std::vector<int>& hand,
                                 const DanhChanUser& user, bool bao) {
    if (!R::isCard(card)) return refused();
    Verdict v = isCantDown(card, user, bao);
    if (v.refused()) return v;
    // The warnings change only the notice, so the answer and the bao kind stay as the list check
    // gave them. A broken chắn is named ahead of a cạ.
    if (isCoChanTrongBai(card, previous, hand)) {
        v.notice = HAS_CHAN;
    } else if (isCoCaTrongBai(card, previous, hand)) {
        v.notice = HAS_CA;
    }
    return v;
}

}  // namespace danhchan
