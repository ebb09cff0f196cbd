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
class TextField;
}

namespace binh {


// The review of the last match: up to four rows of nick, coins, chi count, the arranged cards
// in lines of 3, 5 and 5, and whether the hand was submitted.
class CompoReviewMatch : public runtime::UIComponent {
  public:
    static constexpr const char* SELECT_CHECK_BOX = "CompoReviewMatchSelectCheckBox";
    static constexpr int ROWS = 4;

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
