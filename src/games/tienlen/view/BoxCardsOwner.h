#pragma once

#include <functional>
#include <map>
#include <memory>

#include "games/tienlen/rules/TienLenBoard.h"
#include "games/tienlen/view/BoxCards.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MouseEvent;
}

namespace tlmn {

// What the hand reads of the match and what it tells the table; the hand changes neither. A
// hook left empty reads nothing and tells nobody.
struct HandHooks {
    // Whose turn it is and each player's first-play card.
    const TienLenBoard* board = nullptr;
    // The set on the table that a play has to beat (what the smart selection completes against).
    const Cards* cardsToBeat = nullptr;
    // The smart selection's option is on.
    std::function<bool()> smartSelectionOn;
    // A card was pressed.
    std::function<void()> pressed;
    // The raised cards changed: whether any are raised, and where the first one's left edge is.
    std::function<void(bool hasSelection, double x)> selectionChanged;
    // The unselect-all button is to show, or to hide.
    std::function<void(bool visible)> showUnselect;
    // What sees every pointer move and release while a card is dragged (the stage).
    std::function<runtime::EventDispatcher*()> pointerArea;
};

// The local player's hand: taps and swipes raise cards in the own turn, drags reorder them
// while another player is on turn, and a selection may complete itself (smart selection).
class BoxCardsOwner : public BoxCards {
  public:
    static constexpr double upSpace = 17;
    static constexpr double CARD_WIDTH = 151;
    static constexpr double CARD_HEIGHT = 200;
    // Where the seat view puts the hand container; the re-centring starts from it.
    static constexpr double HOME_X = -258;

    BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo, CardPool* pool,
                  int boBaiID, HandHooks hooks);
    ~BoxCardsOwner() override;

    int MPlayerNo = 0;
    Cards selectedCards;
    bool isDescending = false;
    bool isSwiftCard = false;
    bool allowResetSelectedCard = true;
    bool isAlreadySelectedAutomatically = false;
    bool isPassPlay = false;
    bool isGiet3Bich = false;

    void addCard(int id) override;
    void RemoveAll() override;
    void removeCards(const Cards& ids);
    // Re-laid at the spread and centred on the design width.
    void recentre();
    std::shared_ptr<Card_mc> getCardMC(int id) const;
    void defragment2(double step);
    void defragment();
    // The step of a re-lay for n cards.
    double spread(size_t n) const;
    double spread() const { return spread(Cards_.size()); }
    void Sort();
    void swapCard(const std::shared_ptr<Card_mc>& dragged, const std::shared_ptr<Card_mc>& target);
    void selectCard(int id);
    void unselectCard(int id);
    void resetCardYToZero();
    bool hasTheseCards(const Cards& ids) const;
    void stopDrag();
    void effectCardFirstPlay(int id);
    void removeEffectCardFirstPlay(int id);
    const std::shared_ptr<Card_mc>& cardDrag() const { return cardDrag_; }

  private:
    bool isSelected(int id) const;
    // Every card at i x step, on top in row order; with the reset flag all down, none selected.
    void layOut(double step);
    bool isMyTurn() const;
    int cardFirstPlay() const;
    void toggle(const std::shared_ptr<Card_mc>& card);
    void onPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void onOut(const std::shared_ptr<Card_mc>& card);
    void onRelease(const std::shared_ptr<Card_mc>& card);
    void onStageMove(runtime::MouseEvent& e);
    void onStageRelease(runtime::MouseEvent& e);
    void endDragRelease(bool byCard);
    void removeStageListeners();
    std::shared_ptr<Card_mc> cardUnder(const Card_mc& dragged) const;

    HandHooks hooks_;
    std::map<const Card_mc*, std::unique_ptr<runtime::ListenerGroup>> handlers_;
    std::shared_ptr<Card_mc> cardDrag_;
    runtime::Point dragStart_;
    runtime::Point dragOffset_;
    int dragIndex_ = 0;
    runtime::ListenerGroup stageListeners_;
};

}  // namespace tlmn
