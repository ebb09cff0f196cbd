#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/phom/rules/Phom.h"
#include "games/phom/view/TableParts.h"
#include "games/shared/table/BoxCards.h"
#include "kit/disposable/VTSprite.h"

namespace u {

class Card_mc;

// A Phỏm row of cards drawn into a container: another player's face-down hand, a seat's
// discard row, a dialog's row; the base of the own hand and the meld area. The shared row with
// what Phỏm does its own way: a card is sized by its picture (its marks keep their size) and
// freed to the pool as it leaves the row; a face-down hand shows three backs and the count on
// the seat's digits; a discard row lays its cards out in a bound with the newest one raised and
// ringed; and the end-of-match fan of backs that carry the ids they hide.
class BoxCards : public games::BoxCards {
  public:
    // parts: the table's (its card pool); none, or once the table is gone, plain cards.
    BoxCards(std::shared_ptr<kit::VTSprite> box, double space,
             std::shared_ptr<const SeatParts> parts = nullptr);
    // The names below are bound to this row's own fields.
    BoxCards(const BoxCards&) = delete;
    BoxCards& operator=(const BoxCards&) = delete;
    ~BoxCards() override;

    // Phỏm's names of the shared row's count and card-face style.
    int& TotalCard = totalCard;
    int& CardType = BoBaiID;
    double boundW = 0;
    double boundH = 0;

    void addCard(int id) override;
    void AddCard(int id) { addCard(id); }
    // One more card in a face-down hand: the count on the seat's digit clip, a sprite for the
    // first three only (each behind the earlier ones).
    void AddCardOnHandForMobile(int id);
    void AddCardsForMobile(const Cards& ids);
    // A discard; highlighted, the newest is larger, raised and ringed.
    void AddDownCard(int id, bool highlight = true);
    // The row replaced by backs that carry the given ids (the end-of-match fan).
    void AddBaiXoe(const Cards& ids, int seatIndex);
    void removeHighlightLastCard();
    virtual void RemoveCard(int id);
    int RemoveLast();
    int RemoveLastForMobile();
    void RemoveAll() override;
    void ShowCard(int i) { showCardByIndex(i); }
    void ShowAll() { showAll(); }
    bool haveCard(int id) const;
    int getCardX(int id) const;
    int GetWidthBox() const;
    static int GetIDCard(const std::string& name) { return getCardId(name); }
    void createBound();
    void arrangeCardsInBoxCardDown();
    virtual void changeCardDirection(int seatIndex);
    void changeCardDirection2(int seatIndex);
    virtual void ChangeBoBai() {}

    std::shared_ptr<Card_mc> cardOf(int id) const;

  protected:
    // The row's card sprites in the order of Cards_, from one walk of the container: a
    // repeated id takes its sprites in turn, one with no sprite is null.
    std::vector<std::shared_ptr<Card_mc>> cardsInOrder() const;
    // A card of the pool at the row's next place, on top; the card.
    std::shared_ptr<Card_mc> place(int id);
    // A pool card named for the id, sized for the row, marks hidden, upright and opaque.
    std::shared_ptr<Card_mc> takeRowCard(int id);
    // The seat's count digits, when the container lies in a seat view.
    void showCount(int n) const;
    void hideCount() const;

    std::shared_ptr<const SeatParts> parts_;
};

// A card of the pool (a plain one without) in use, named for the id, its picture sized w x h,
// marks hidden, shown: as a Phỏm row, meld or reveal puts a card down.
std::shared_ptr<Card_mc> rowCard(CardPool* pool, int id, double w, double h);
inline std::shared_ptr<Card_mc> rowCard(const SeatParts* parts, int id, double w, double h) {
    return rowCard(parts ? parts->pool : nullptr, id, w, h);
}
// The card's picture sized w x h.
void sizeCard(Card_mc& card, double w, double h);

}  // namespace u
