#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/shared/betting/Chips.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class Bitmap;
class TextField;
}  // namespace runtime

namespace bettingview {

class phinhX_mc;

// One pot pile: stacks of chips for the pot's amount and the amount written under them. A pile
// is never rebuilt by a new amount: each drawing adds the chips of the new amount on top, up to
// the pile's limit, and only clearAllContent empties it. The amount is drawn once per change
// into a picture rather than shown as live text.
class GroupPhinh_mc : public runtime::Sprite {
  public:
    // The winner pile shows no amount.
    static constexpr const char* WINNER_NAME = "groupPhinhWinner_mc";
    // Counted chips (the three large kinds) the first stack takes, and the pile in all.
    static constexpr unsigned FIRST_STACK = 15;
    static constexpr unsigned PILE_LIMIT = 30;

    explicit GroupPhinh_mc(betting::Chips::Rule rule = betting::Chips::liengPot());
    ~GroupPhinh_mc() override;

    // Draws the chips of a new amount (a tenth of the bet at least) and the prefix followed by
    // the amount in the short coin form. The amount already drawn changes nothing; 0 is only
    // remembered.
    void updateCoin(double amount, double bet, const std::string& prefix, bool fade = true);
    void setText(const std::string& text);
    void setTextColour(uint32_t colour);
    // Label, chips and the remembered amount gone.
    void clearAllContent();

    const std::string& text() const { return text_; }
    int chipCount() const;

    // The amount last drawn: -1 when empty or cleared, 0 after a drawing of 0. The win flight
    // takes from it what leaves the pot.
    double previousCoin = -1;
    unsigned totalCoin = 0;
    std::shared_ptr<phinhX_mc> phinh5X_mc;    // at (44, 0), drawn below
    std::shared_ptr<phinhX_mc> phinh100X_mc;  // at (16, 0)

  private:
    void drawText();

    betting::Chips::Rule rule_;
    std::string text_;
    uint32_t colour_ = 0xFFCC00;
    std::shared_ptr<runtime::Bitmap> amount_;
    std::shared_ptr<runtime::TextField> field_;
};

}  // namespace bettingview
