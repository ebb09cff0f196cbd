#include "shell/leaderboard/ItemLoaderBoard.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextFormat.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {
constexpr double WIDE[4] = {0, 110, 450, 920};
constexpr double NARROW[4] = {320, 380, 700, 980};
constexpr double COLUMN_TOP = 30;
constexpr double COLUMN_WIDTH = 400;
// The right-aligned last column ends inside the list's window in both forms.
constexpr double LAST_COLUMN_END = 1160;
}  // namespace

ItemLoaderBoard::ItemLoaderBoard() {
    setName("itemLoaderBoard");
    background_ = runtime::ClipLibrary::create("ItemThongTin_mc");
    background_->setName("ItemThongTin_mc");
    addChild(background_);
    for (int i = 0; i < 4; ++i) {
        runtime::TextFormat format{.font = "Arial", .size = 28, .color = 0xFFFFFF};
        if (i < 2) format.bold = true;
        if (i == 3) format.align = runtime::TextFormatAlign::Right;
        // The rank needs only its own narrow column.
        columns_[i] = makeTextLine(format, i == 0 ? 100 : COLUMN_WIDTH, 40, false);
        columns_[i]->setY(COLUMN_TOP);
        addChild(columns_[i]);
    }
    // The row is one target: a press on a text is a press on the row.
    setMouseChildren(false);
    setButtonMode(true);
    expand();
    setVisible(false);
}

void ItemLoaderBoard::Init(int id, const std::string& rank, const std::string& text2,
                           const std::string& text3, const std::string& text4) {
    id_ = id;
    const std::string* texts[4] = {&rank, &text2, &text3, &text4};
    for (int i = 0; i < 4; ++i)
        columns_[i]->setText(*texts[i]);
}

void ItemLoaderBoard::place(const double (&xs)[4], int frame) {
    background_->gotoAndStop(frame);
    for (int i = 0; i < 4; ++i)
        columns_[i]->setX(xs[i]);
    columns_[3]->setWidth(LAST_COLUMN_END - xs[3]);
}

void ItemLoaderBoard::expand() {
    expanded_ = true;
    place(WIDE, 1);
}

void ItemLoaderBoard::collapse() {
    expanded_ = false;
    place(NARROW, 2);
}

}  // namespace shell
