#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/shared/table/DealEntries.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/Tween.h"

namespace runtime {
class MovieClip;
}

namespace games {

// A deal that flies card backs one at a time from the deck to the receivers: pass 0 to every
// receiver in the order loaded, then pass 1, and so on. Each landing raises DealCardEvent FINISH
// {CurrentNumCard, UserIndex} with the landed clip, the end FINISH_ALL (both bubble). The game
// makes the card that flies (its art, size and start) and says how the flight eases; the cards
// go onto mainMovie and stay there after landing. A deal goes on to its next card only while
// nothing stopped or restarted it during a landing's notice. Make it with std::make_shared.
class CardByCardDeal : public runtime::Sprite {
  public:
    ~CardByCardDeal() override;

    void NumCards(int n) { numCards_ = n; }
    int numCards() const { return numCards_; }
    // Flies the next card, or ends the deal; nothing before any receivers are loaded.
    void DealCards();

    double Speed;
    // The game's art, parent of the deck and the flying cards.
    std::shared_ptr<runtime::MovieClip> mainMovie;

    size_t entries() const { return entries_.size(); }
    int currentIndex() const { return currentIndex_; }
    int currentNumCard() const { return currentNumCard_; }
    bool flying() const;

  protected:
    // what: the deal's name in the notices' guard; speed: a flight's seconds.
    CardByCardDeal(const char* what, double speed, runtime::Easing ease);

    // The receivers of the text; an empty text keeps those loaded before (false).
    bool loadEntries(const std::string& text);
    // The card for the next flight, at its start (not yet on mainMovie).
    virtual std::shared_ptr<runtime::MovieClip> flyingCard() = 0;
    // A card is about to fly (true), or the deal has ended (false).
    virtual void dealing(bool) {}
    // Stops the flight under way: no landing, no next card.
    void stopFlight();
    // The next card is the first card of the first receiver.
    void rewind();

  private:
    const char* what_;
    runtime::Easing ease_;
    std::vector<DealEntry> entries_;
    int numCards_ = 0;
    int currentIndex_ = 0;
    int currentNumCard_ = 0;
    std::shared_ptr<runtime::Tween> flight_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace games
