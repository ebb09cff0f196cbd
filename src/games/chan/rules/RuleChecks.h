#pragma once

#include <string>
#include <vector>

#include "games/chan/rules/DanhChanUser.h"

namespace danhchan {

// What a check answers. A move the bao rule alone lets through is Exempted: the client sends
// it like an allowed one, and the server reports the kind of that rule ("b").
struct Verdict {
    enum class Answer { Allowed, Refused, Exempted };
    Answer answer = Answer::Allowed;
    std::string notice;  // configuration key for the notice line; "" shows nothing
    int bao = 0;         // Exempted only: the bao kind

    bool refused() const { return answer == Answer::Refused; }
    bool exempted() const { return answer == Answer::Exempted; }
    // The notice flags of the player's record, told by the notice: rather than set a flag for
    // the gate to show and clear, a check answers with the notice it stands for.
    bool IsPairCantEat() const;
    bool IsCantEatCaChuyenCho() const;
    bool IsCantDown() const;
    bool IsHasChan() const;
    bool IsHasCa() const;
    bool operator==(const Verdict&) const = default;
};

// The checks a player's move goes through before it is sent (and, in the match model, before
// it is accepted): the card against the card in play, the hand, the player's own eaten pairs
// and black lists. Checks write nothing; BlackLists records the moves. A card in play that is
// no card (-1) leaves nothing to eat.
class RuleChecks {
  public:
    RuleChecks() = delete;

    // The notices, as configuration keys for the notice line.
    static constexpr const char* CANT_EAT = "{CantEat}";
    static constexpr const char* DOI_CHO = "{DoiCho}";
    static constexpr const char* CANT_DOWN = "{CantDown}";
    static constexpr const char* HAS_CHAN = "{HasChan}";
    static constexpr const char* HAS_CA = "{HasCa}";

    // Eat check 1: a card the player let go, or its cạ, is not eaten later.
    static Verdict isCantEat(int card, int previous, const DanhChanUser& user, bool bao);
    // Eat check 2 (ăn treo tranh) and its second half.
    static Verdict isInvalidRules(int card, int previous, const std::vector<int>& hand,
                                  const DanhChanUser& user, bool bao);
    static Verdict isInvalidOtherRules(int card, int previous, const std::vector<int>& hand,
                                       const DanhChanUser& user, bool bao);
    // Eat check 3: a cạ may not change the wait of a hand one pair from winning.
    static Verdict CheckAnCaChuyenCho(int card, int previous, const std::vector<int>& hand,
                                      const std::vector<int>& eatenCards);
    // The card completes a pair (or a set of four) in the hand / has an unpaired cạ there.
    static bool isCoChanTrongBai(int card, int previous, const std::vector<int>& hand);
    static bool isCoCaTrongBai(int card, int previous, const std::vector<int>& hand);
    // The list part of the discard check.
    static Verdict isCantDown(int card, const DanhChanUser& user, bool bao);

    // The eat gate: checks 1, 2 and 3 in turn, stopping at the first refusal.
    static Verdict checkEat(int card, int previous, const std::vector<int>& hand,
                            const DanhChanUser& user, const std::vector<int>& eatenCards, bool bao);
    // The discard check (also for giving back), with its warnings as the notice.
    static Verdict checkDiscard(int card, int previous, const std::vector<int>& hand,
                                const DanhChanUser& user, bool bao);
};

}  // namespace danhchan
