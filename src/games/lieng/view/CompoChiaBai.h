#pragma once

#include <memory>
#include <string>

#include "games/shared/table/CardByCardDeal.h"

namespace runtime {
class MovieClip;
}

namespace lieng {

// The Liêng deal, one card at a time (games::CardByCardDeal) from the deck of its art
// "ChiaBai_mc" ("ListCards", "backGround"), which takes no touch while a card flies. Flying
// clips are new for each flight and carry the name FLYING, by which the table finds those left
// behind. Unlike the shared round-by-round deal (games::CompoChiaBai) a new set of receivers
// cuts off the card in flight.
class CompoChiaBai : public games::CardByCardDeal {
  public:
    static constexpr const char* FLYING = "dealtCard_mc";
    static constexpr double CARD_WIDTH = 37, CARD_HEIGHT = 52;

    CompoChiaBai();

    // Receivers "x,y,_,receiver,scaleX,scaleY" joined by "|". An empty text keeps the receivers
    // loaded before; another replaces them, cuts off a card in flight (its clip stays, no
    // notice comes for it) and starts again from the first card of the first receiver.
    void LoadData(const std::string& text);

    int BoBaiId = 1;

  protected:
    std::shared_ptr<runtime::MovieClip> flyingCard() override;
    void dealing(bool on) override;
};

}  // namespace lieng
