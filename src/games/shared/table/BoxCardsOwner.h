#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardDrag.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MouseEvent;
}

namespace games {

// How a game's hand lies and answers the pointer.
struct HandSettings {
    // How far a selected card stands up.
    double raise = 17;
    double cardWidth = 151;
    double cardHeight = 200;
    // Where the seat view puts the hand container; the re-centring starts from it.
    double homeX = -258;
    // The step of a re-lay for n cards: the base step plus fullExtra from fullFrom cards, plus
    // spreadExtra from spreadFrom cards, and the card's width below that (no overlap).
    size_t fullFrom = 11;
    double fullExtra = 0;
    size_t spreadFrom = 7;
    double spreadExtra = 20;
    // The width, from the hand's home, that the hand is centred across; a hand that would be
    // wider lies closer, so that it never reaches past it (the design width by default).
    double rowWidth = 1280;
    // A press on the own turn toggles the card at once (else the release on it does).
    bool toggleOnPress = false;
    // Outside the own turn a tap (a drag let go in place) lets the next re-lay lower the cards
    // again; else they keep their heights until a drag is dropped.
    bool resetAfterTap = true;
    // A dragged card stays inside this rectangle from the hand's origin.
    double dragMaxX = 1280 - 151;
    double dragMaxY = 313;
};

// What the hand tells the table; a hook left empty tells nobody.
struct HandHooks {
    // A card was pressed.
    std::function<void()> pressed;
    // The raised cards changed: whether any are raised, and where the first one's left edge is.
    std::function<void(bool hasSelection, double x)> selectionChanged;
    // The unselect-all button is to show, or to hide.
    std::function<void(bool visible)> showUnselect;
    // What sees every pointer move and release while a card is dragged (the stage).
    std::function<runtime::EventDispatcher*()> pointerArea;
};

// The local player's hand: in the own turn presses and swipes raise cards; outside it a card
// is dragged to another place in the row (a press and release in place toggles it). A game
// says whose turn it is and may complete a selection (selectCard).
class BoxCardsOwner : public BoxCards {
  public:
    BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo, CardPool* pool,
                  int boBaiID, HandSettings settings, HandHooks hooks);
    ~BoxCardsOwner() override;

    const HandSettings settings;
    int MPlayerNo = 0;
    // In the order they were selected.
    std::vector<int> selectedCards;
    bool isDescending = false;
    bool isSwiftCard = false;
    // Off: a re-lay keeps each card's height and the selection.
    bool allowResetSelectedCard = true;
    bool isAlreadySelectedAutomatically = false;
    bool isPassPlay = false;

    void addCard(int id) override;
    void RemoveAll() override;
    void removeCards(const std::vector<int>& ids);
    // Re-laid at the spread and centred on the design width.
    void recentre();
    std::shared_ptr<Card_mc> getCardMC(int id) const;
    // Re-lays at the step; a dragged card toggles and is let go.
    void defragment2(double step);
    // Re-lays at the base step; a dragged card is let go as it stands.
    void defragment();
    // The step of a re-lay for n cards.
    double spread(size_t n) const;
    double spread() const { return spread(Cards_.size()); }
    void Sort();
    // The dragged card goes right after the target, and the row is re-laid.
    void swapCard(const std::shared_ptr<Card_mc>& dragged, const std::shared_ptr<Card_mc>& target);
    virtual void selectCard(int id);
    virtual void unselectCard(int id);
    void resetCardYToZero();
    bool hasTheseCards(const std::vector<int>& ids) const;
    void stopDrag();
    const std::shared_ptr<Card_mc>& cardDrag() const { return cardDrag_; }
    bool isSelected(int id) const;

  protected:
    virtual bool isMyTurn() const = 0;
    // Whether the hand takes the pointer at all.
    virtual bool takesTouches() const { return true; }
    // A card is pressed in the own turn, or raised.
    virtual void touched(int) {}
    // Raises or lowers the card, selecting or unselecting it.
    void toggle(const std::shared_ptr<Card_mc>& card);
    // The first selected card's left edge, for the table.
    double selectionX() const;

    HandHooks hooks_;

  private:
    // Every card at i x step, on top in row order; with the reset flag all down, none selected.
    void layOut(double step);
    void onPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void onOut(const std::shared_ptr<Card_mc>& card, const runtime::MouseEvent& e);
    void onRelease(const std::shared_ptr<Card_mc>& card);
    void onStageMove(runtime::MouseEvent& e);
    void onStageRelease(runtime::MouseEvent& e);
    void endDragRelease(bool byCard);
    std::shared_ptr<Card_mc> cardUnder(const Card_mc& dragged) const;

    std::map<const Card_mc*, std::unique_ptr<runtime::ListenerGroup>> handlers_;
    std::shared_ptr<Card_mc> cardDrag_;
    CardDrag drag_;
    int dragIndex_ = 0;
};

}  // namespace games
