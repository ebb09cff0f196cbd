#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "games/maubinh/view/Cards.h"
#include "games/shared/table/CardDrag.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Geometry.h"

namespace binh {

// The modern arranging board as the one-row hand sees it: it highlights the chi under a dragged
// card and may take the card into a chi.
class IArrangeBoard {
  public:
    virtual ~IArrangeBoard();
    virtual void onOver(Card_mc& card) = 0;
    // True when it took the card into a chi.
    virtual bool AddCard(const std::shared_ptr<Card_mc>& card) = 0;
    virtual void ResetSelection() = 0;
    virtual std::shared_ptr<runtime::Sprite> boardBox() = 0;
};

// What the own hand asks of the table above it.
struct OwnerHooks {
    std::function<int()> playerNo;
    // The hand is grouped by suit (else ordered by value).
    std::function<bool()> isSorted;
    // The arrangement text changed (the table drops it after the own time-out).
    std::function<void(const std::string&)> sendArrangement;
    std::function<void(int frame)> playSound;
    std::function<void()> setStatusChiButtons;
    std::function<void()> autoSelectNextCardToChi;
    // Where pointer moves and releases are heard during a drag (the stage).
    std::function<runtime::EventDispatcher*()> pointerArea;
};

// The player's own hand in its two forms: the classic hand (rows of 3, 5 and 5; a card dragged
// onto another swaps the two) and the one-row hand of the modern mode (tap to select, with an
// automatic selection of a likely chi; drag onto the arranging board). Not the shared hand
// (shared/table), which plays cards on a turn: nobody has a turn while arranging, a drag
// swaps two places of the three chi or carries a card into the board, and a tap raises the
// likely chi with it.
class BoxCardsOwner : public BoxCards {
  public:
    static constexpr double DELTA = 6;
    static constexpr double RAISED = -18;
    static constexpr uint32_t GLOW = 0xFFFF99;

    BoxCardsOwner(std::shared_ptr<runtime::Sprite> box, double space, CardPool* pool, int boBaiId,
                  OwnerHooks hooks);
    ~BoxCardsOwner() override;

    std::shared_ptr<IArrangeBoard> boxCardBinh;
    bool isEnableArrangeCard = true;
    bool onCardDowning = false;
    bool isDraggingNormal = false;
    std::shared_ptr<Card_mc> cardDrag;

    // --- the classic hand ---
    std::shared_ptr<Card_mc> AddCard(int id, bool boxed) override;
    void Defragment() override;
    void enableArrangeCards(bool flag) { isEnableArrangeCard = flag; }
    std::string getListCardBinh() const;
    void SwapCard(const std::shared_ptr<Card_mc>& dragged, const std::shared_ptr<Card_mc>& target);

    // --- the one-row hand ---
    // Puts the arranging board's box at the bottom of this hand's container, hidden.
    void CreateBoxCardBinh();
    std::shared_ptr<Card_mc> AddCardHorizontal(int id) override;
    void defragmentHorizontal();
    binh::Cards getListSelectedCard() const;
    std::vector<std::shared_ptr<Card_mc>> getListSelectedCardMc() const;
    binh::Cards getListUnSelectedCard() const;
    void resetSelectedCards();
    void selectCardsForMove(const binh::Cards& ids);
    void selectAll();
    void removeCards(const binh::Cards& ids);
    void RemoveAll() override;
    void autoSelectNextCard(int id);
    // The release of a press on the one-row hand (the arranging board calls it too).
    void onUpCard(const std::shared_ptr<Card_mc>& card);
    // The card under the glow, if any.
    std::shared_ptr<Card_mc> glowing() const { return glowCard_.lock(); }

  private:
    bool horizontal(const Card_mc* card) const;
    void strip(Card_mc* card);
    void raise(Card_mc& card) { card.setY(RAISED); }
    // Classic hand.
    void onPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void onMoveCard(runtime::MouseEvent& e);
    void onRelease();
    // One-row hand.
    void onDownCard(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void onMouseMove(runtime::MouseEvent& e);
    void showGlow(const std::shared_ptr<Card_mc>& card, bool on);
    void follow(Card_mc& card, const runtime::MouseEvent& e);
    void grab(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e,
              games::CardDrag::Handler move, games::CardDrag::Handler up);

    OwnerHooks hooks_;
    // The handlers of each card this hand gave, by card; a card handed back loses them.
    std::map<const Card_mc*, std::shared_ptr<runtime::ListenerGroup>> handlers_;
    std::map<const Card_mc*, bool> kind_;  // true: a one-row card
    games::CardDrag drag_;
    std::shared_ptr<Card_mc> downCard_;
    std::weak_ptr<Card_mc> glowCard_;
    std::shared_ptr<runtime::Shape> glow_;
};

}  // namespace binh
