#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "host/api/SSCard.h"

namespace host {

class IScreen;

// The pool of card pictures every game shares, one list per framework card id.
class CardsManager {
  public:
    // Where the cards are drawn from: the host's screen, with the shared card atlas. The host
    // sets it while it lives (null: cards are made blank).
    static void drawFrom(const IScreen* screen);
    static const IScreen* art();

    static constexpr int BACK = 52;
    // More pooled cards than this are forgotten by releaseAllCards.
    static constexpr int RELEASE_LIMIT = 200;

    // An idle pooled card of that id (above 52: the back), or a new one added to the pool.
    static std::shared_ptr<SSCard> createCardById(int id);
    // A new card outside the pool.
    static std::shared_ptr<SSCard> getSSCardById(int id);
    // Every pooled card idle; above the limit the pool forgets them all.
    static void releaseAllCards();
    static int countBoBai();
    // Drops the pool (tests start from none).
    static void reset();

  private:
    using Pool = std::array<std::vector<std::shared_ptr<SSCard>>, BACK + 1>;
    static std::optional<Pool>& pool();
};

}  // namespace host
