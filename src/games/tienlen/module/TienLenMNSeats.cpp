// The seats of the table (the shared seat table), with what Tiến lên adds: the player numbers
// of its match, and the local player's buttons going with the local seat.
#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/module/TienLenMN.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/SimpleButton.h"

namespace tlmn {

// Positions count from 1, so 0 or less from the board is taken as no seat and gives null. Before
// the controller exists there is no board to ask, and the answer is null too.
std::shared_ptr<host::SeatPanel> TienLenMN::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    if (!guiProcess_) return nullptr;
    const int position = guiProcess_->mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? panelAt(position) : nullptr;
}

// A user the board does not hold, or a call before the controller exists, gives 0, a number with
// which TLMNRequests sends neither a play nor a pass.
int TienLenMN::playerNoOf(double userId, bool) const {
    const auto boardUser = guiProcess_ ? guiProcess_->mainBoard.getUserById(userId) : nullptr;
    return boardUser ? boardUser->playerNo : 0;
}

void TienLenMN::localIsViewer() {
    if (guiProcess_) guiProcess_->MPlayerNo = 0;
}

// The leaver goes from the board first, whoever it is; the buttons are hidden only when the leaver
// is the local user, so another player's exit leaves them as they are.
void TienLenMN::userLeft(double userId) {
    if (guiProcess_) guiProcess_->mainBoard.userExit(userId);
    auto* s = session();
    const auto me = s ? s->Me() : nullptr;
    if (me && me->getId() == userId) {
        cancel_btn()->setVisible(false);
        layLuot_btn()->setVisible(false);
    }
}

void TienLenMN::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!initialised_) initialise();
    relaySeats(players, hasEffect);
}

void TienLenMN::addUserSit(double userId) {
    if (!initialised_) initialise();
    seatUser(userId);
}

void TienLenMN::userLeaveGame(double userId, int32_t position) {
    if (!initialised_) initialise();
    unseatUser(userId, position);
}

// The seat calls above initialise first when needed; this one does nothing before initialisation.
void TienLenMN::setLockBoard(bool isLocked) {
    if (!initialised_) return;
    refreshSeatButtons(isLocked);
}

void TienLenMN::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    changeOwner(previousOwnerId, newOwnerId);
}

void TienLenMN::updateCompoUserInfoPlay(double userId) {
    refreshPanel(userId);
}

}  // namespace tlmn
