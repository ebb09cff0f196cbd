#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace kit {

// A generic deal: one card flies from the deck to each receiver in turn, pass after pass,
// raising DealCardEvent FINISH after each landing and FINISH_ALL at the end (both bubble).
// Make it with std::make_shared: flights reach it through weak_from_this.
class CompoChiaBai : public runtime::Sprite {
  public:
    // Makes the card picture of a card id (52: the back). The owner of the card atlas installs
    // it; without one the card is a plain drawn back.
    static std::function<std::shared_ptr<runtime::DisplayObject>(int cardId)> createCard;
    // The clip whose frame 2 sounds the deal.
    static constexpr const char* SOUND_CLIP = "SoundChiaBai_mc";

    CompoChiaBai();
    ~CompoChiaBai() override;

    // Passes: one card per receiver per pass.
    void NumCards(int passes) { passes_ = passes; }
    // Receivers as "x,y,_,index,_,_" joined by "|". Empty: nothing. Otherwise it replaces the
    // receivers, cuts off a flight in progress (no FINISH for it) and starts from the first.
    void LoadData(const std::string& text);
    // Deals the next card, or finishes; called once by the owner, then after each landing.
    void DealCards();
    // The card in flight still lands and reports; then the deal finishes.
    void ForceStop() { stopped_ = true; }

    std::shared_ptr<runtime::Shape> backGround;
    std::shared_ptr<runtime::DisplayObject> card_mc;
    int currentIndex = 0;
    int currentNumCard = 0;
    double Speed = 0.5;  // seconds of one flight
    double Delay = 0;    // seconds before each flight

    static constexpr double DECK_X = 500, DECK_Y = 50, CARD_WIDTH = 97, CARD_HEIGHT = 127;

  private:
    struct Receiver {
        double x = 0, y = 0;
        int index = 0;
    };

    std::vector<Receiver> receivers_;
    int passes_ = 0;
    bool stopped_ = false;
    std::shared_ptr<runtime::MovieClip> sound_;
};

}  // namespace kit
