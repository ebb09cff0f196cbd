#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/phom/rules/Phom.h"
#include "games/phom/view/TableParts.h"
#include "runtime/display/Sprite.h"

namespace u {

class Card_mc;

// A row of cards drawn into a container: another player's face-down hand (three sprites at
// most and a count), a seat's discard row, a dialog's row; the base of the own hand and the
// meld area. A card the row shows is the container's child "card_" + its id. Not the shared
// row: a face-down hand here shows three backs and the count on the seat's digits, and a
// discard row lays its cards out in a bound with the newest one raised and ringed.
class BoxCards {
  public:
    // parts: the table's (its card pool); none, or once the table is gone, plain cards.
    BoxCards(std::shared_ptr<runtime::Sprite> box, double space,
             std::shared_ptr<const SeatParts> parts = nullptr);
    virtual ~BoxCards();

    std::shared_ptr<runtime::Sprite> Box;
    double Space;
    Cards Cards_;
    int TotalCard = 0;
    double WCARD = 116;
    double HCARD = 121;
    int CardType = 1;
    double boundW = 0;
    double boundH = 0;

    virtual void AddCard(int id);
    virtual void AddCards(const Cards& ids);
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
    virtual void RemoveAll();
    void ShowCard(int i);
    void ShowAll();
    bool haveCard(int id) const;
    int getCardX(int id) const;
    int GetWidthBox() const;
    static int GetIDCard(const std::string& name);
    void createBound();
    void arrangeCardsInBoxCardDown();
    virtual void changeCardDirection(int seatIndex);
    void changeCardDirection2(int seatIndex);
    virtual void ChangeBoBai() {}

    std::shared_ptr<Card_mc> cardOf(int id) const;
    static std::string nameOf(int id) { return "card_" + std::to_string(id); }

  protected:
    // The row's card sprites in the order of Cards_, from one walk of the container: a
    // repeated id takes its sprites in turn, one with no sprite is null.
    std::vector<std::shared_ptr<Card_mc>> cardsInOrder() const;
    // A card of the pool at the row's next place, on top; the card.
    std::shared_ptr<Card_mc> place(int id);
    // A card of the table's pool (a plain one without), in use.
    std::shared_ptr<Card_mc> poolCard(int id) const;
    // A pool card named for the id, sized for the row, marks hidden.
    std::shared_ptr<Card_mc> takeCard(int id);
    void sizeCard(Card_mc& card, double w, double h) const;
    // The seat's count digits, when the container lies in a seat view.
    void showCount(int n) const;
    void hideCount() const;

    std::shared_ptr<const SeatParts> parts_;
};

}  // namespace u
