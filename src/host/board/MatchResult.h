#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class Sprite;
class TextField;
class PushButton;
}  // namespace runtime

namespace kit {
class CheckBox;
class IOSScrollArea;
}  // namespace kit

namespace host {

class IBoard;

// The body of the match result dialog: its frame with the close button and the title, the
// scrolling list of result rows and the "do not show for the next match" box.
class MatchResult : public kit::VTSprite {
  public:
    static constexpr double LIST_WIDTH = 736;
    static constexpr double LIST_HEIGHT = 473;
    static constexpr double LIST_X = 50;
    static constexpr double LIST_Y = 80;
    static constexpr double FRAME_WIDTH = 836;
    static constexpr double FRAME_HEIGHT = 640;
    static constexpr double ROW_GAP = 5;

    MatchResult();
    ~MatchResult() override;

    bool checkBoxChecked() const;
    void setStatusCheckbox(bool checked);
    int resultStyle = 1;
    // Set by no one in the host; with it clear no extra picture goes on winning rows.
    bool isShowExternal = false;

    // Rebuilds the rows from the result text with the own nick.
    void bindingdata(const std::string& text, const std::string& nick);

    // One row of the result text from its fields (nick, coin, note, and in the card style the
    // card ids joined by "^"). A "," or ";" inside a field (a nick may hold them) is written
    // so that it cannot end the field or the row; rows are joined by ";".
    static std::string resultRow(const std::vector<std::string>& fields);
    // The fields of one row, as resultRow was given them.
    static std::vector<std::string> rowFields(std::string_view row);
    void clearUI();

    std::shared_ptr<runtime::TextField> getTitle() const { return lbTitle; }
    const std::shared_ptr<runtime::PushButton>& closeButton() const { return btnClose; }
    // The rows and fillers in order.
    const std::shared_ptr<runtime::Sprite>& listContent() const { return content_; }

  private:
    std::shared_ptr<runtime::Sprite> makeRow(const std::string& row, size_t index,
                                             const std::string& nick, const IBoard* board) const;

    std::shared_ptr<runtime::PushButton> btnClose;
    std::shared_ptr<runtime::TextField> lbTitle;
    std::shared_ptr<kit::CheckBox> checkBox_;
    std::shared_ptr<runtime::Sprite> content_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
};

}  // namespace host
