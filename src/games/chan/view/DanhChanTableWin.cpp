// The table's pieces of a won match: the declaration board, the winner's hand, the result
// popup and its button.
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/DanhChanTable.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/TableWidgets.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"

namespace danhchan {

// The board is made hidden, both as a whole and in its inner part, so this call alone shows
// nothing. The later addChild runs on every call and so lifts a board already on the table above
// its other children.
CompoBangXuongCuoc& DanhChanTable::compoBangXuongCuoc() {
    if (!board_) {
        board_ = std::make_shared<CompoBangXuongCuoc>(pending_);
        board_->bangXuongCuoc().setVisible(false);
        board_->setVisible(false);
        board_->setX(sx(0));
        board_->setY(sy(60));
        board_->setScaleX(scale());
        board_->setScaleY(scale());
        // Both callbacks hold a bare this, so they may only run while the table lives.
        board_->onPlaySound = [this](int id) { soundController().playActionSound(id); };
        board_->onSend = [this](const std::vector<CuocEntry>& list) { sendListCuoc(list); };
    }
    addChild(board_);
    return *board_;
}

void DanhChanTable::removeCompoBangXuongCuoc() {
    if (!board_) return;
    if (board_->parent()) board_->parent()->removeChild(board_);
    // The first reset clears the board object itself, the second drops the pointer; swapped, the
    // first would be called through null.
    board_->reset();
    board_.reset();
}

void DanhChanTable::clearDataXuongCuoc() {
    removeCompoBangXuongCuoc();
    // Positions count from 1. A position without a panel, or a panel without rows, is passed over.
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p))
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel)) seat->ClearEffectDangXuongCuoc();
}

BoxCardXuongCuoc& DanhChanTable::boxCardU() {
    if (!handOnTable_) {
        handOnTable_ = std::make_unique<BoxCardXuongCuoc>(this, 40, 140);
        handOnTable_->Box->setScaleX(scale());
        handOnTable_->Box->setScaleY(scale());
    }
    return *handOnTable_;
}

BoxCardXuongCuoc& DanhChanTable::boxCardUForMR() {
    // Made without size arguments and left unscaled, unlike the hand on the table.
    if (!handForResult_) handForResult_ = std::make_unique<BoxCardXuongCuoc>(this);
    return *handForResult_;
}

const std::shared_ptr<CompoMatchResultDC>& DanhChanTable::compoMatchResult() {
    if (!result_) {
        result_ = std::make_shared<CompoMatchResultDC>();
        result_->setScaleX(scale());
        result_->setScaleY(scale());
        // The popup joins the host's dialogs only at creation. Without a host it is still made and
        // returned, but has no parent.
        if (auto* h = host()) h->addDialog(result_);
    }
    return result_;
}

void DanhChanTable::clearCompoMatchResult() {
    if (!result_) return;
    if (result_->parent()) result_->parent()->removeChild(result_);
    // The next compoMatchResult() then builds a new popup and adds it to the dialogs again.
    result_.reset();
}

const std::shared_ptr<runtime::SimpleButton>& DanhChanTable::btKetQuaVanTruoc() {
    if (!ketQua_) {
        ketQua_ = TableWidgets::ButtonKetQua();
        ketQua_->setX(sx(120));
        ketQua_->setY(sy(5));
        ketQua_->setScaleX(scale());
        ketQua_->setScaleY(scale());
        ketQua_->setVisible(false);
        ketQua_->addEventListener(runtime::MouseEvent::CLICK,
                                  [this](runtime::Event&) { ShowRecentMatchInfo(); });
    }
    // Added only when it hangs elsewhere, so a repeated call changes neither its depth nor its
    // visibility.
    if (ketQua_->parent() != this) addChild(ketQua_);
    return ketQua_;
}

}  // namespace danhchan
