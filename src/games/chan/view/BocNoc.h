#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/chan/view/BoxCard.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class SimpleButton;
class TextField;
}  // namespace runtime

namespace danhchan {

class ChanArt;

// The draw pile in the middle of the table: its picture, the number of cards left, the draw
// button (one press, one request: it turns itself off) and the button that opens the pile
// viewer after a win.
class BocNoc : public runtime::Sprite {
  public:
    explicit BocNoc(const ChanArt& art);

    std::shared_ptr<runtime::MovieClip> disc, remainCard, bocNoc_btn;
    std::shared_ptr<runtime::SimpleButton> xemNoc_btn;
    // Reported by a press while drawing is on; by a press on the view button.
    std::function<void()> onDraw, onView;

    void setEnableBocnoc(bool on);
    bool enableBocnoc() const { return enableBocnoc_; }
    void setEnableXemnoc(bool on);
    bool enableXemnoc() const { return enableXemnoc_; }
    void setNumRemainCard(int n);
    int numRemainCard() const { return numRemainCard_; }
    std::string countText() const;
    // The parts at their places, the count "23", both buttons off. Placing the control is its
    // owner's.
    void Reset();

  private:
    runtime::TextField* countField() const;
    bool enableBocnoc_ = false, enableXemnoc_ = false;
    int numRemainCard_ = 0;
};

// The cards left in the pile after a win, in one row on a panel that can be dragged and closed.
class BoxCardXemNoc : public BoxCard {
  public:
    explicit BoxCardXemNoc(ChanServices* services);
    void setListCard(const std::vector<int>& ids);
    std::shared_ptr<runtime::SimpleButton> closeButton;

  private:
    std::shared_ptr<runtime::Sprite> cards_;
    runtime::ListenerGroup drag_;
};

}  // namespace danhchan
