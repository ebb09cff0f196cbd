#pragma once

#include <map>
#include <memory>

#include "games/phom/view/BoxCards.h"
#include "games/shared/table/CardDrag.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class MouseEvent;
}  // namespace runtime

namespace u {

// The local player's own hand. On the player's turn a press selects or unselects a card; on
// another player's turn a press starts a drag that reorders the hand. The table also selects
// for the player: the two cards that eat the discard, a pressed card's melds while laying
// down, the cards that can be sent. The pointer over a card lights it (a glow), leaving it puts
// the glow out. It reads whose turn it is and the next action from the match state its table
// hands it, and tells the table of its selection through the table's hand hooks.
//
// Not the shared hand: here a press on the own turn selects at once (no swipe), the mark of a
// selected card follows the next action, a drag stays in a fixed band and a drop puts the card
// right after the one it lands on, the sort alternates between rank and suit order, and the
// hand holds the drawn card's placeholder.
class BoxCardsOwner : public BoxCards {
  public:
    static constexpr double UpSpace = 15;
    // Where a dragged card stays, in the hand's units.
    static constexpr runtime::Rectangle DRAG_AREA{-10, -80, 935, 90};
    // The hand ends left of this x of the 1280 x 720 grid, clear of the sort button and the
    // host's bottom bar: a hand too wide for the room at the full spacing closes up.
    static constexpr double RIGHT_EDGE = 1120;

    BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                  std::shared_ptr<const SeatParts> parts = nullptr);
    ~BoxCardsOwner() override;

    int MPlayerNo;
    Cards SelectedCards;
    Cards cardSelectedForAnGa;
    bool AutoSelectOtherCard = true;
    std::shared_ptr<Card_mc> cardDrag;

    void addCard(int id) override;
    // The spacing of the whole hand at once, not again for every card.
    void AddCards(const Cards& ids);
    void RemoveCard(int id) override;
    void RemoveCards(const Cards& ids);
    void RemoveAll() override;
    void HideCards();
    void Defragment();
    void Sort();
    // The table's press: as the player's on the own turn; otherwise a selected card is put
    // down and nothing is dragged, so an automatic deselection never reorders the hand.
    void pressCard(int id);
    // Every selected card pressed once more, so that none stays raised.
    void putDownSelected();
    void highlightCards(const Cards& ids);
    void autoSelectOtherCardsInPhom(int id);
    void highlightCardCanAnPhom(int discard);
    void autoSelectCardToGuiNoi();
    void stopDrag();
    void addCardWaiting();
    void ShowCardWaiting();
    void ReplaceCardWaiting(int id);
    bool checkExitsCard(int id) const;
    double AutoSpace() const;
    const std::shared_ptr<runtime::MovieClip>& cardWaiting();
    bool dragging() const { return cardDrag != nullptr; }

  private:
    double fittedSpace(size_t cards) const;
    // The spacing for a hand of `cards`; the cards move when it changes.
    void fit(size_t cards);
    // A card with its handlers at the next place of the spacing as it stands.
    void addAtSpace(int id);
    void attach(const std::shared_ptr<Card_mc>& card);
    void detach(Card_mc* card);
    void OnPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void OnRelease(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void OnOver(const std::shared_ptr<Card_mc>& card);
    void OnOut(const std::shared_ptr<Card_mc>& card);
    void onStageMove(runtime::MouseEvent& e);
    void onStageRelease(runtime::MouseEvent& e);
    void SelectCard(const std::shared_ptr<Card_mc>& card);
    void UnSelectCard(const std::shared_ptr<Card_mc>& card);
    void toggle(const std::shared_ptr<Card_mc>& card);
    void endDrag(runtime::Point stagePoint);
    void SwapCard(int dragged, int target);
    bool myTurn() const;
    bool ended() const;
    int nextAction() const;
    double firstSelectedX() const;
    void selectionChanged();

    std::map<Card_mc*, std::unique_ptr<runtime::ListenerGroup>> handlers_;
    games::CardDrag drag_;
    std::shared_ptr<runtime::MovieClip> cardWaiting_;
};

}  // namespace u
