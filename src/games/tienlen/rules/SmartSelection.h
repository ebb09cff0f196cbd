#pragma once

#include <optional>
#include <vector>

#include "games/tienlen/rules/TienLenBoard.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

// The smart selection of the player's own hand: a tapped card completes itself into the
// combination that answers or chops the play on the table, and two cards tapped for a lead
// complete into the longest or strongest combination holding both. Its rules are irregular on
// purpose: every client selects alike, so they are kept exactly as they are.
class SmartSelection {
  public:
    SmartSelection() = delete;

    // What the hand knows when selectCard has just added a card.
    struct Tap {
        bool optionOn = false;  // a rules panel is installed and its option is on
        bool isAlreadySelectedAutomatically = false;
        const TienLenBoard* board = nullptr;
        int playerNo = 0;         // the hand's player number
        Cards previousCardsDown;  // the last play shown on the table
        Cards selectedCards;      // in the order selected
        Cards cards;              // the hand in display order
    };
    struct Completion {
        enum class Kind {
            None,     // the selection stays as it is
            Replace,  // lay the hand out again (all down, selection cleared), then raise cards
            Raise,    // raise cards on top of the selection
        };
        Kind kind = Kind::None;
        Cards cards;
        bool isAlreadySelectedAutomatically = false;  // the hand's flag after the tap
    };
    static Completion afterSelectCard(const Tap& tap);

    // The answer or chop completing the selection (its first card) against the table.
    static std::optional<Cards> selectCardAutomatically(const Cards& selectedCards, Cards table,
                                                        Cards hand, bool inRound);
    static std::optional<Cards> findDoiForChooseAutomatically(int selected, const Cards& table,
                                                              const Cards& hand);
    static std::optional<Cards> findBaForChooseAutomatically(int selected, const Cards& table,
                                                             const Cards& hand);
    static std::optional<Cards> findSanhWithOneCardSelectAndHaveCurrentCards(int selected,
                                                                             const Cards& table,
                                                                             const Cards& hand);

    // The lead completion of two selected cards: whether it was tried (it sets the hand's
    // flag), and what to raise.
    struct Lead {
        bool tried = false;
        std::optional<Cards> raise;
    };
    static Lead arrangeRaiseCardWhenDontHaveCurrentCardAndHaveTwoSelectedCards(
        const Cards& selectedCards, const Cards& hand);
    static std::optional<Cards> find4DoiThongForChooseAutomatically(const Cards& selectedCards,
                                                                    const Cards& hand);
    static std::optional<Cards> find3DoiThongForChooseAutomatically(const Cards& selectedCards,
                                                                    const Cards& hand);
    static std::optional<Cards> findTuQuy(const Cards& selectedCards, const Cards& hand);
    static std::optional<Cards> findBaInCaseWithoutCurrentCards(const Cards& selectedCards,
                                                                const Cards& hand);
    static std::optional<Cards> findSanhHaveAllSelectedCardsAndLongestLengthForCaseHaveAnotherSanh(
        const Cards& selectedCards, const Cards& hand);

    // The steps of the straight for a lead.
    static Cards removeSimiliarCardInArray(const Cards& hand);
    static std::vector<Cards> findAllListSanhCanHave(const Cards& representatives);
    static std::vector<Cards> findAllListSanhCanMakeFromSelectedCards(const Cards& selectedCards,
                                                                      const Cards& pool);
    // Shortest first; candidates of one length keep the order they were recorded in.
    static void sortByLength(std::vector<Cards>& candidates);
    static bool checkHaveSanhLong(const Cards& pool);
    static bool checkRemainCardCanMakeSanh(const Cards& candidate, const Cards& pool);
};

}  // namespace tlmn
