#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/maubinh/rules/XapXamRule.h"
#include "games/shared/table/CardPool.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace binh {

// One card on the table: the shared table card of a card id (53: the back) with what the hands
// keep on it, its homes and selection, and a frame that marks it as a drop target.
class Card_mc : public games::Card_mc {
  public:
    Card_mc();

    double oriX = 0, oriY = 0;  // home in the one-row hand
    double orgX = 0, orgY = 0;  // home in the three-row hand
    bool isDowning = false;
    int oriIndex = 0;
    bool isSelected = false;
    double origX = 0;
    std::weak_ptr<runtime::DisplayObject> oldParent;

    void createCard(int id);
    // Free again: scale 1, at (0, 0), homes cleared, the frame hidden.
    void reset() override;
    void showBorder();
    void hideBorder();
    bool borderShown() const { return border_->visible(); }
    // Shows the card at that size (the picture is drawn at its natural size).
    void setSize(double w, double h);

  private:
    friend class CardPool;
    // Scale 1, at (0, 0), upright, homes cleared, the frame hidden; in use or not.
    void unplace();
    std::shared_ptr<runtime::Shape> border_;
};

// The table's cards, reused by id until the pool is cleared after a match; a card taken again
// comes back unplaced, wherever it was moved since it was freed.
class CardPool : public games::CardPool {
  public:
    CardPool();
    std::shared_ptr<Card_mc> createCardById(int id);
};

// A row of cards inside a container of the table, found by their names "card_<id>". Not the
// shared row (shared/table): a hand here also lies boxed, in the three chi rows of 3, 5 and 5
// at its own steps across and down, or as one row of hidden cards the deal turns up one by
// one; its cards are this game's, sized by scale, with their homes in either form.
class BoxCards {
  public:
    BoxCards(std::shared_ptr<runtime::Sprite> box, double space, CardPool* pool, int boBaiId = 1);
    virtual ~BoxCards();

    std::shared_ptr<runtime::Sprite> Box;
    double Height = 0, Width = 0;
    double Space;
    binh::Cards Cards;
    int TotalCard = 0;
    double WCARD = 140, HCARD = 185;
    double BMSpace = 30;
    double BHSpace = 53;
    double PosX = 0, PosY = 0;
    int BoBaiID = 1;
    binh::Cards cardsData;

    virtual std::shared_ptr<Card_mc> AddCard(int id, bool boxed);
    void AddCards(const binh::Cards& ids, bool boxed);
    virtual std::shared_ptr<Card_mc> AddCardHorizontal(int id);
    void AddCardsHorizontal(const binh::Cards& ids);
    void ShowCard(size_t index);
    void HideCard(size_t index);
    void ShowAll();
    void HideAll();
    virtual void RemoveAll();
    // The card id of a sprite named "card_<id>" (the shared rows' reading); -1 for any other.
    static int GetIDCard(const std::string& name);
    virtual void Defragment();
    // A pooled card named and sized for this row, not added.
    std::shared_ptr<Card_mc> createCardById(int id);
    std::shared_ptr<Card_mc> cardMc(int id) const;
    // Column and row of the n-th card in rows of 3, 5 and 5.
    static void boxedPlace(int n, int& column, int& row);

  protected:
    CardPool* pool_;
};

}  // namespace binh
