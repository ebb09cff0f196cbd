#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace runtime

namespace danhchan {

// The countdown ring over a card: the ring art TimerMc runs from frame 1 to 100 over
// timeCount seconds, linearly, then goes. Started at most once; it runs to its end even when
// its card leaves the table, and it can move to another card (CardHaveTimer::setTimer).
class CardTimer : public runtime::Sprite {
  public:
    CardTimer();
    ~CardTimer() override;

    int timeCount = 9;
    bool isRunning = false;
    void Start();
    // The ring's frame now (0 when it shows none).
    int ringFrame() const;

  private:
    std::shared_ptr<runtime::MovieClip> ring_;
    double frame_ = 1;
};

// One card of the Chắn table: its art item (two frames: 1 in rows, 2 in the fanned hand, and
// a "highlight_mc" child, hidden when made), a countdown ring, and what the rows mark on it.
// Not the shared games::Card_mc, a pooled framework picture of the 52-card deck: a Chắn card is
// made anew from the game's own art and carries its running ring when it moves.
class CardHaveTimer : public runtime::Sprite {
  public:
    // The sprite of a card id (0..99) or of the back (101), from the card art of its group;
    // null for any other id. Every call makes a new sprite.
    static std::shared_ptr<CardHaveTimer> make(int id);
    // The art class of a card id: "Card_" and 10 x kind + number, "Card_101" for the back; ""
    // for no card.
    static std::string artName(int id);

    explicit CardHaveTimer(std::shared_ptr<runtime::MovieClip> art);
    ~CardHaveTimer() override;

    std::shared_ptr<runtime::MovieClip> card;
    std::shared_ptr<runtime::DisplayObject> highlight_mc;
    std::shared_ptr<CardTimer> cardTimer;
    std::string CardID;
    bool isSelected = false;
    int groupIndexWinBox = 0;
    bool isShowMask = false;

    // The art's frame: 1 in rows, 2 in the fanned hand.
    void showFrame(int frame);
    // The art sized to w x h (at the frame it shows).
    void sizeArt(double w, double h);
    void setHighlight(bool on);
    bool highlighted() const;
    void startTimer();
    // A running countdown handed over: it goes on over this card, leaving the one that showed
    // it. None changes nothing.
    void setTimer(const std::shared_ptr<CardTimer>& timer);
    // The dark shade of a drawn card over the art, of that width.
    void addMask(double width);
    int cardId() const;
    // In a fan each card but the last is mostly under the next one: its name and kind ("Tam
    // Vạn") run along its leading edge, in the strip that stays in sight, for a card of w x h
    // turned by angle (degrees). Hidden again in a row, where the art's own text shows whole.
    void showFanName(double w, double h, double angle);
    void hideFanName();
    // The name along the edge; null until the card was first fanned.
    const std::shared_ptr<runtime::TextField>& fanName() const { return fanName_; }

  private:
    std::shared_ptr<runtime::Sprite> fanNameHolder_;
    std::shared_ptr<runtime::TextField> fanName_;
};

}  // namespace danhchan
