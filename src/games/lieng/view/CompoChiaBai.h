#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class Tween;
}  // namespace runtime

namespace lieng {

// The Liêng deal: card backs fly one at a time from the deck to the receivers, the first card to
// every receiver in the order loaded, then the second, and so on. Every landing raises
// DealCardEvent FINISH {CurrentNumCard, UserIndex} with the landed clip, the end FINISH_ALL
// (both bubble). Flying clips are new for each flight and carry the name FLYING, by which the
// table finds those left behind. Make it with std::make_shared. Unlike the shared deal
// (games::CompoChiaBai), which flies a card to every seat at once, round by round, it flies one
// card at a time, and a new set of receivers cuts off the card in flight.
class CompoChiaBai : public runtime::Sprite {
  public:
    static constexpr const char* FLYING = "dealtCard_mc";
    static constexpr double CARD_WIDTH = 37, CARD_HEIGHT = 52;

    CompoChiaBai();
    ~CompoChiaBai() override;

    // Receivers "x,y,_,receiver,scaleX,scaleY" joined by "|". An empty text keeps the receivers
    // loaded before; another replaces them, cuts off a card in flight (its clip stays, no
    // notice comes for it) and starts again from the first card of the first receiver.
    void LoadData(const std::string& text);
    void NumCards(int n) { numCards_ = n; }
    // Flies the next card, or ends the deal; nothing before any receivers are loaded.
    void DealCards();

    std::shared_ptr<runtime::MovieClip> mainMovie;  // ChiaBai_mc: "ListCards", "backGround"
    double Speed = 0.1;
    int BoBaiId = 1;

    size_t receivers() const { return receivers_.size(); }
    int currentIndex() const { return index_; }
    int currentCard() const { return card_; }
    bool flying() const;

  private:
    struct Receiver {
        double x = 0, y = 0;
        int index = 0;
        double scaleX = 1, scaleY = 1;
    };

    std::vector<Receiver> receivers_;
    int numCards_ = 0;
    int index_ = 0;
    int card_ = 0;
    std::weak_ptr<runtime::DisplayObject> inFlight_;
    std::shared_ptr<runtime::Tween> flight_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lieng
