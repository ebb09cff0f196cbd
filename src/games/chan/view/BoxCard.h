#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace danhchan {

class CardHaveTimer;
class ChanServices;

// A row of card sprites in a container, kept as a list of card ids: a seat's discard lane or
// eaten row, and the base of the own hand, the winner's hand and the pile viewer. Each sprite
// is named as every row names its cards (games::cardName) and found by that name. Chắn keeps
// its own rows beside the shared BoxCards: the shared row lays the framework's pooled card
// pictures, scaled whole; Chắn's cards are new sprites of the long cards of its 100-card deck,
// sized inside so that their countdown ring and shade keep their size, and its rows hold groups
// (the eaten pairs and chíu) and lanes whose spacing follows the seat.
class BoxCard {
  public:
    explicit BoxCard(ChanServices* services, double wcard = 29, double hcard = 117.5);
    virtual ~BoxCard();
    BoxCard(const BoxCard&) = delete;
    BoxCard& operator=(const BoxCard&) = delete;

    std::shared_ptr<runtime::Sprite> Box = std::make_shared<runtime::Sprite>();
    std::vector<int> Cards;
    // Cards of a plain row or lane; groups of the eaten row.
    int TotalCard = 0;
    double WCARD, HCARD;
    // Flying clips to take off the effect layer at the next delayed reveal.
    std::vector<std::weak_ptr<runtime::DisplayObject>> effect_mc;

    // A card at the end of the row (its upright form, at TotalCard x its width); none when the
    // id has no card.
    virtual std::shared_ptr<CardHaveTimer> addCard(int id);
    void AddCards(const std::vector<int>& ids);
    // One group of the eaten row: a chíu's four in their order 15 apart, any other group with
    // its first two swapped (the eaten card first) 40 apart; hidden until delay ms have passed
    // (0: until the caller shows them). The copy of the source card takes over its running
    // countdown and, when it was drawn, its shade.
    void AddCardWin(const std::vector<int>& ids, double delay,
                    const std::shared_ptr<CardHaveTimer>& source = nullptr, int seatIndex = 1);
    // One card of the discard lane, at its place, hidden and highlighted, shown after delay ms
    // (its countdown started with countdown, under bỏ ù, when delay is above 0; a drawn card
    // shaded).
    std::shared_ptr<CardHaveTimer> AddCardCuaChi(int id, double delay, bool masked = false,
                                                 int seatIndex = 1, bool countdown = false);
    void alignAllCardCuaChi(int seatIndex);
    void ShowCardAdd(const std::vector<std::shared_ptr<CardHaveTimer>>& sprites);
    void showAll();
    void showAllCardWin();
    void showCardByIndex(size_t i);
    std::shared_ptr<CardHaveTimer> GetCard(int id) const;
    // The card out of the row (the first of its id among the counted ones); none when absent.
    virtual std::shared_ptr<CardHaveTimer> RemoveCardLose(int id);
    virtual void RemoveAll();
    void ResetCardHiLi();
    // A card of a fanned hand: its fan face sized w x h, hanging from the fan's centre at that
    // angle (degrees).
    static void putInFan(CardHaveTimer& card, double angle, double w, double h);
    // A card of a row: upright, its row face sized w x h.
    static void putInRow(CardHaveTimer& card, double w, double h);

  protected:
    // A card sprite of the row, named and sized, upright, not yet placed nor added.
    std::shared_ptr<CardHaveTimer> makeCard(int id) const;
    // The first of the id among the counted cards out of the list; false when absent.
    bool forgetCounted(int id);

    ChanServices* services_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace danhchan
