#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace games {

// A seat's record of a deal's path but its seat index: x, y, rotation, player number, scaleX,
// scaleY, dx, dy.
using DealSeat = std::array<double, 8>;
// The path a deal component loads for those seats by seat index, dealt in the order of seats
// 1, 4, 3, 2.
std::string dealPath(const std::map<int, DealSeat>& bySeatIndex);

// The deal: card backs fly from the deck in the middle of the table to every seat, one card
// per seat at a time. Every landing raises DealCardEvent FINISH and the last one FINISH_ALL
// (both bubble). Make it with std::make_shared: the flights reach it weakly. A game sets where
// the deck lies, how many cards each seat gets, the scale of the deck and of the flying cards
// (appScale; a game may scale the whole component instead) and where the deck's jitter comes
// from.
class CompoChiaBai : public runtime::Sprite {
  public:
    CompoChiaBai();
    ~CompoChiaBai() override;

    // Holds "ListCards" (the deck) and "mcSound" below the flying cards.
    std::shared_ptr<runtime::Sprite> mainMovie;
    double Speed = 0.5;
    // Seconds between one card of a seat and its next (the seats of one card leave 0.03 s
    // apart).
    double roundDelay = 1.0 / 9;
    double ListCardsX = 0;
    double ListCardsY = 0;
    int CardType = 1;
    double appScale = 1;
    // Uniform in [0, 1); without it the jitter is the component's own whole numbers 0 to 10.
    std::function<double()> random;

    void NumCards(int n) { numCards_ = n; }
    int numCards() const { return numCards_; }
    // Seat records "x,y,rotation,playerNo,scaleX,scaleY,dx,dy,seatIndex" joined by "|".
    void LoadData(const std::string& path);
    void DealCards();
    void stopDealCards();
    void removeDealCards();

    size_t seatCount() const { return seats_.size(); }
    int seatsDealing() const { return seatsDealing_; }
    int cardIndex() const { return cardIndex_; }
    bool stopped() const { return stopped_; }
    // The flying cards still on the movie.
    int flyingCards() const;
    // The frame the deck's and the flying cards' backs show.
    int shownCardType() const { return shownCardType_; }

  private:
    struct Seat {
        double f[9] = {0, 0, 0, 0, 1, 1, 0, 0, 1};
    };
    void layout();

    std::vector<Seat> seats_;
    int numCards_ = 13;
    int seatsDealing_ = 0;
    int cardIndex_ = 0;
    bool stopped_ = false;
    int shownCardType_ = 1;
    std::shared_ptr<runtime::Sprite> listCards_;
    std::shared_ptr<runtime::MovieClip> sound_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The jitter's source where the game hands none; each deal its own.
    std::mt19937 ownRandom_{std::random_device{}()};
};

}  // namespace games
