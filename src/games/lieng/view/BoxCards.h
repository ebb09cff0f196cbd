#pragma once

#include <memory>
#include <vector>

namespace runtime {
class DisplayObjectContainer;
}

namespace games {
class CardPool;
class Card_mc;
}  // namespace games

namespace lieng {


// A seat's row of cards inside a holder: the local player's own hand, or another player's
// cards revealed at the showdown. Cards come from the table's pool and go back to it. Unlike the
// shared row (games::BoxCards) it lays its cards in a container it does not own, sized by the
// seat, and darkens and uncovers single cards for the showdown's losers and winners.
class BoxCards {
  public:
    BoxCards(runtime::DisplayObjectContainer& holder, double spacing, games::CardPool& pool);
    ~BoxCards();

    // A pooled card of the id, sized WCARD x HCARD at (count x spacing), named "card_" + id,
    // hidden.
    void addCard(int id);
    void AddCards(const std::vector<int>& ids);
    void showCardByIndex(size_t i);
    void showAll();
    std::shared_ptr<games::Card_mc> getCardMC(int id) const;
    void transparentAll();
    static void coverCard(games::Card_mc* card);
    static void unCoverCard(games::Card_mc* card);
    // Every card back to the pool and off the holder.
    void RemoveAll();

    runtime::DisplayObjectContainer& holder() const { return holder_; }
    size_t count() const { return Cards.size(); }

    double Space;
    double WCARD = 90;
    double HCARD = 120;
    std::vector<int> Cards;

  private:
    runtime::DisplayObjectContainer& holder_;
    games::CardPool& pool_;
};

}  // namespace lieng
