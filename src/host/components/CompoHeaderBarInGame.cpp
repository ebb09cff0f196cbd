/*
 * Draws the bar's box with the board label at the left and the bet at the right. The label is
 * composed from two stored ids, and each setter stores its own part and redraws the whole label,
 * so the ids may arrive in either order.
 */
#include "host/components/CompoHeaderBarInGame.h"

#include "host/utils/Widgets.h"

namespace host {

CompoHeaderBarInGame::CompoHeaderBarInGame() {
    widgets::box(*this, 0, 0, WIDTH, HEIGHT, 0x0B1A33, 0.8, 20);
    board_ = widgets::text("", 26, 0xFFFFFF, true, 230);
    board_->setX(16);
    board_->setY(16);
    addChild(board_);
    bet_ = widgets::text("", 26, 0xFFD54F, true, 160, runtime::TextFormatAlign::Right);
    // The field is 160 wide: from 420 - 176 = 244 it reaches 404, which leaves the same margin of
    // 16 as on the left.
    bet_->setX(WIDTH - 176);
    bet_->setY(16);
    addChild(bet_);
}

CompoHeaderBarInGame::~CompoHeaderBarInGame() = default;

void CompoHeaderBarInGame::SetBetCoin(const std::string& text) {
    bet_->setText(text);
}

void CompoHeaderBarInGame::SetBoardID(const std::string& id) {
    boardId_ = id;
    showBoard();
}

void CompoHeaderBarInGame::SetMatchID(const std::string& id) {
    matchId_ = id;
    showBoard();
}

void CompoHeaderBarInGame::showBoard() {
    std::string text = "Bàn " + boardId_;
    // Ids 12 and 345 give "Bàn 12 (345)"; an empty match id leaves out the brackets.
    if (!matchId_.empty()) text += " (" + matchId_ + ")";
    board_->setText(text);
}

void CompoHeaderBarInGame::ShowAll() {
    clickHandling_ = true;
}

void CompoHeaderBarInGame::ClearAll() {
    clickHandling_ = false;
    boardId_.clear();
    matchId_.clear();
    board_->setText("");
    bet_->setText("");
}

std::string CompoHeaderBarInGame::boardText() const {
    return board_->text();
}

std::string CompoHeaderBarInGame::betText() const {
    return bet_->text();
}

}  // namespace host
