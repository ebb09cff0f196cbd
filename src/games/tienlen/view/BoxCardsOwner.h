#pragma once

#include <functional>
#include <memory>

#include "games/shared/table/BoxCardsOwner.h"
#include "games/tienlen/rules/TienLenBoard.h"
#include "games/tienlen/view/BoxCards.h"
#include "games/tienlen/view/CardPool.h"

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

// The local player's hand: the shared hand (taps and swipes raise cards in the own turn, drags
// reorder them while another player is on turn), with what Tiến lên adds: whose turn it is and
// the first play's card from the board it is given, the hint on that card, and a selection that
// completes itself (smart selection).
class BoxCardsOwner : public games::BoxCardsOwner {
  public:
    static constexpr double upSpace = 17;
    static constexpr double CARD_WIDTH = 151;
    static constexpr double CARD_HEIGHT = 200;
    // Where the seat view puts the hand container; the re-centring starts from it.
    static constexpr double HOME_X = -258;

    BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo, CardPool* pool,
                  int boBaiID, HandHooks hooks);

    bool isGiet3Bich = false;

    void selectCard(int id) override;
    void unselectCard(int id) override;
    void effectCardFirstPlay(int id);
    void removeEffectCardFirstPlay(int id);

  protected:
    bool isMyTurn() const override;
    void touched(int id) override;

  private:
    int cardFirstPlay() const;

    const TienLenBoard* board_;
    const Cards* cardsToBeat_;
    std::function<bool()> smartSelectionOn_;
};

}  // namespace tlmn
