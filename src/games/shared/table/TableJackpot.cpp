/*
 * Takes a win from receive to the show callback, either straight away or through the one-place
 * store `held_`, where a later win during the deal replaces an earlier one.
 */
#include "games/shared/table/TableJackpot.h"

#include "games/shared/table/SeatTable.h"
#include "host/api/SeatPanel.h"
#include "runtime/net/WireValue.h"

namespace games {

void TableJackpot::receive(const nlohmann::json& data, bool dealRunning) {
    if (dealRunning)
        held_ = data;
    else
        show(data);
}

void TableJackpot::showHeld() {
    if (!held_) return;
    const auto data = std::move(*held_);
    // A moved-from optional still counts as full, so it is emptied here, before showing, and the
    // callback may hold a new win.
    held_.reset();
    show(data);
}

void TableJackpot::show(const nlohmann::json& data) {
    const double uid = static_cast<double>(runtime::wire::int64FromAny(data, "uid"));
    const double coin = runtime::wire::numberFromAny(data, "c");
    showWin(uid, coin);
}

void TableJackpot::showWin(double userId, double coin) {
    const auto me = table_.services().session.Me();
    if (!me || me->getId() != userId) return;
    if (auto panel = table_.getCompoUserInfoPlayByUserId(userId)) show_(*panel, coin);
}

}  // namespace games
