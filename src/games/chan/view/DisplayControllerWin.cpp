// The table's pieces of a won match: the declaration board, the winner's hand, the result
// popup and its button.
#include <cmath>

#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/DisplayController.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/TableWidgets.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/IDialogs.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"

namespace danhchan {

// Builds the board hidden on the first call. The addChild below runs at every call, so asking for
// the board also puts it on the table.
CompoBangXuongCuoc& DisplayController::compoBangXuongCuoc() {
    if (!board_) {
        board_ = std::make_shared<CompoBangXuongCuoc>(pending_);
        board_->bangXuongCuoc().setVisible(false);
        board_->setVisible(false);
        board_->setX(sx(0));
        board_->setY(sy(60));
        board_->setScaleX(scale());
        board_->setScaleY(scale());
        board_->onPlaySound = [this](int id) { soundController().playActionSound(id); };
        // The hook is looked up when the list is sent, so it may be set after the board is built.
        board_->onSend = [this](const std::vector<CuocEntry>& list) {
            if (hooks.cuocSent) hooks.cuocSent(list);
        };
    }
    addChild(board_);
    return *board_;
}

void DisplayController::removeCompoBangXuongCuoc() {
    if (!board_) return;
    if (board_->parent()) board_->parent()->removeChild(board_);
    // Two different resets: the first clears the board itself, which others may still hold, and
    // the second lets go of the pointer, so that the next request builds a new board.
    board_->reset();
    board_.reset();
}

// Places without a panel or a seat are passed over, so this can be called with the table partly
// filled.
void DisplayController::clearDataXuongCuoc() {
    removeCompoBangXuongCuoc();
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p))
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel)) seat->ClearEffectDangXuongCuoc();
}

BoxCardXuongCuoc& DisplayController::boxCardU() {
    if (!handOnTable_) {
        handOnTable_ = std::make_unique<BoxCardXuongCuoc>(this, 40, 140);
        handOnTable_->Box->setScaleX(scale());
        handOnTable_->Box->setScaleY(scale());
    }
    return *handOnTable_;
}

// A second hand apart from boxCardU, because a display object has one parent at a time and the
// table and the popup each need their own. Its scale is set in keepWinnerFanInResult.
BoxCardXuongCuoc& DisplayController::boxCardUForMR() {
    if (!handForResult_) handForResult_ = std::make_unique<BoxCardXuongCuoc>(this);
    return *handForResult_;
}

// With show false the hand is laid out and placed, but its visibility and its parent stay as they
// are.
void DisplayController::layWinnerHand(bool show) {
    // The rows of the winner's hand, in design units.
    constexpr double WINNER_ROW_WIDTH = 580;
    auto& hand = boxCardU();
    // Each row leaves the names of the one above in sight, and the last ends above a watcher's
    // bottom panel.
    hand.layRows(WINNER_ROW_WIDTH, 0, 58, 116);
    // Must follow layRows, since the centring reads the width that the laid rows give. A surface
    // of 1001 and a Box of 580 give 210.5, cut to 210.
    hand.Box->setX(std::trunc((services().screen.surfaceWidth() - hand.Box->width()) / 2));
    hand.Box->setY(sy(262));
    if (!show) return;
    hand.Box->setVisible(true);
    addChild(hand.Box);
}

// The popup goes to the dialogs service only when it is created; a later call returns it without
// adding it again.
const std::shared_ptr<CompoMatchResultDC>& DisplayController::compoMatchResult() {
    if (!result_) {
        result_ = std::make_shared<CompoMatchResultDC>();
        result_->setScaleX(scale());
        result_->setScaleY(scale());
        services().dialogs.addDialog(result_);
    }
    return result_;
}

void DisplayController::clearCompoMatchResult() {
    if (!result_) return;
    if (result_->parent()) result_->parent()->removeChild(result_);
    result_.reset();
}

void DisplayController::showShortBoxResult() {
    auto& popup = *compoMatchResult();
    popup.Show();
    popup.setX(sx(343.1));
    // Low enough to leave the top seat's name and coin in sight.
    popup.setY(sy(415));
    clearEffectUCuocCoGa();
}

// Puts the fan into the popup hidden; toggleRecentResult shows it. The popup carries the table's
// scale already, so the fan's 0.9 is relative to it: at a scale of 2 it appears at 1.8.
void DisplayController::keepWinnerFanInResult() {
    auto& copy = *boxCardUForMR().Box;
    copy.setScaleX(0.9);
    copy.setScaleY(0.9);
    copy.setVisible(false);
    compoMatchResult()->addChild(boxCardUForMR().Box);
}

// Does nothing when there is no popup yet, as it asks for an existing one instead of creating it.
void DisplayController::toggleRecentResult() {
    auto* popup = compoMatchResultIfAny();
    if (!popup) return;
    if (popup->visible()) {
        popup->setVisible(false);
        return;
    }
    popup->ShowRecent();
    // The has-test comes first because boxCardUForMR would otherwise create an empty hand just to
    // be asked for its parent.
    if (hasBoxCardUForMR() && boxCardUForMR().Box->parent() == popup) {
        // The fan opens above the popup's header, leaving the rows and the cước readable.
        auto& fan = *boxCardUForMR().Box;
        fan.setX(CompoMatchResultDC::WIDTH / 2);
        fan.setY(popup->body->y() - 75);
        fan.setVisible(true);
    }
    popup->setY(sy(375));
    services().dialogs.addDialog(compoMatchResult());
}

void DisplayController::hideKetQuaVanTruoc() {
    if (ketQua_) ketQua_->setVisible(false);
}

// The button starts hidden, and whoever wants it seen must make it visible.
const std::shared_ptr<runtime::SimpleButton>& DisplayController::btKetQuaVanTruoc() {
    if (!ketQua_) {
        ketQua_ = TableWidgets::ButtonKetQua(*art_);
        ketQua_->setX(sx(120));
        ketQua_->setY(sy(5));
        ketQua_->setScaleX(scale());
        ketQua_->setScaleY(scale());
        ketQua_->setVisible(false);
        ketQua_->addEventListener(runtime::MouseEvent::CLICK,
                                  [this](runtime::Event&) {
                                      if (hooks.recentResultPressed) hooks.recentResultPressed();
                                  });
    }
    // Added only when it is not on the table already, so repeated calls leave its place among the
    // children unchanged.
    if (ketQua_->parent() != this) addChild(ketQua_);
    return ketQua_;
}

}  // namespace danhchan
