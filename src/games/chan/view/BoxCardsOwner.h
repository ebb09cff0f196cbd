#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/chan/view/BoxCard.h"
#include "games/shared/table/CardDrag.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class MouseEvent;
}

namespace danhchan {

// What the own hand reports to the match that drives it, and what it asks at a press.
struct HandHooks {
    // A press acts on the card (the own turn, with a move that takes a card) rather than
    // dragging it.
    std::function<bool()> pressActsOnCard;
    // A card was raised to act on, or the raised card went down again.
    std::function<void(CardHaveTimer& card)> selected;
    std::function<void()> unselected;
    // The notice line is to be emptied.
    std::function<void()> clearNotice;
    // The hand is sorted for play (after the reveal, or at a chíu offer): the turn's buttons
    // and, with showText, the notice of the turn.
    std::function<void(bool showText)> sortedForPlay;
    // The reveal of the dealt cards has ended.
    std::function<void()> revealed;
};

// The local player's hand of up to 20 cards, face up in a wide fan (or a row): on the own turn
// a press raises one card to act on; off turn a press drags a card to another place; while the
// dealt cards are revealed, clicks pick them one after another into an order of the player's.
// Chắn keeps its own hand beside the shared one: its cards are the game's long cards of the
// 100-card deck (with the countdown ring), fanned 20 wide, a press raises the one card to act
// on (no swipe over several), and the reveal lets the player pick the order of the cards by
// hand. The drag itself is the shared one.
class BoxCardsOwner : public BoxCard {
  public:
    // Small enough that the fan of 20 leaves the centre and the seats around it clear.
    static constexpr double FAN_WIDTH = 48;
    static constexpr double FAN_HEIGHT = 170;

    BoxCardsOwner(int playerNo, HandHooks hooks, ChanServices* services, int boBaiID);
    ~BoxCardsOwner() override;

    int MPlayerNo;
    // The card style the hand is laid in (DanhChanConstants: the fan or the row).
    int boBaiID;
    std::shared_ptr<CardHaveTimer> selectedCard;
    int selectedCardId = -1;
    double UpSpace = 10;
    std::shared_ptr<CardHaveTimer> cardDrag;
    int countCard = 0;
    int countID = 0;
    bool startSortManually = true;
    bool sortedCardByHand = false;
    std::vector<std::shared_ptr<CardHaveTimer>> cardSortManuallyList;
    std::vector<std::shared_ptr<CardHaveTimer>> cardSortedDisplayList;
    std::vector<double> ArrRotation;

    std::shared_ptr<CardHaveTimer> addCard(int id) override;
    void AddCard(int id) { addCard(id); }
    void CreateArrayRotation(int n);
    // The selection cleared, the container at its place for the style, the hand laid.
    void Defragment();
    void DefragmentXoe();
    void DefragmentNgang();
    void ShowAllCard();
    void SortManually(bool showText = false);
    void SortAfter();
    // The card out of the hand, still placed and turned as it lay; the hand laid again.
    std::shared_ptr<CardHaveTimer> RemoveCard(int id);
    std::shared_ptr<CardHaveTimer> RemoveCardLose(int id) override;
    void RemoveAll() override;
    bool isCanChiu(int cardId) const;
    void RefeshAllCardSelected();
    void SelectCard(const std::shared_ptr<CardHaveTimer>& card);
    void UnSelectCard();
    // The turn is over: every raised card down, the selection (and its buttons) dropped.
    void putDown();
    void SwapCard(const std::shared_ptr<CardHaveTimer>& dragged,
                  const std::shared_ptr<CardHaveTimer>& target);
    // Whether the reveal of the dealt cards is under way.
    bool revealing() const { return revealing_; }

  private:
    bool fanStyle() const;
    void layInStyle();
    void raise(CardHaveTimer& card, bool up);
    void onPress(const std::shared_ptr<CardHaveTimer>& card, runtime::MouseEvent& e);
    void onRelease(runtime::MouseEvent& e);
    void onMove(runtime::MouseEvent& e);
    void onClick(const std::shared_ptr<CardHaveTimer>& card, runtime::MouseEvent& e);
    void sortAfterArrangingByHand();
    void endDrag();
    void onCompleteShowAllCards();
    std::shared_ptr<CardHaveTimer> cardAt(double stageX, double stageY,
                                          const CardHaveTimer* without) const;

    HandHooks hooks_;
    runtime::ListenerGroup cardListeners_;
    games::CardDrag drag_;
    bool revealing_ = false;
};

}  // namespace danhchan
