#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/maubinh/protocol/UserResult.h"
#include "runtime/display/Sprite.h"
#include "runtime/ui/UIComponent.h"

namespace kit {
class CheckBox;
}
namespace runtime {
class MovieClip;
}

namespace binh {

// The review's picture of one card id ("binh::Card_" and the id): a clip of the card over the
// look of a card face, classic on frame 1 and modern on frame 2; null for an id of no card.
std::shared_ptr<runtime::MovieClip> reviewCard(int id);

// The review of the last match: up to four rows of nick, coins, chi count, the arranged cards
// in lines of 3, 5 and 5 (each card stopped at the face of its row's card style), and a status
// mark for a hand that was not submitted ("T" on frame 1, any other status on frame 2).
class CompoReviewMatch : public runtime::UIComponent {
  public:
    static constexpr const char* SELECT_CHECK_BOX = "CompoReviewMatchSelectCheckBox";
    static constexpr int ROWS = 4;
    static constexpr double CARD_WIDTH = 47, CARD_HEIGHT = 60;

    CompoReviewMatch() : UIComponent(620, 440) {}

    std::vector<ReviewRow> ResultData;
    int BoBaiID = 1;
    bool selectCheckBox() const;
    void setSelectCheckBox(bool value);

    void Show();
    void LoadData();
    // The row art of row i (from 1).
    std::shared_ptr<runtime::Sprite> row(int i) const;

  protected:
    void configUI() override;

  private:
    std::shared_ptr<kit::CheckBox> checkBox_;
    std::shared_ptr<runtime::Sprite> rows_[ROWS + 1];
};

}  // namespace binh
