// Global: the largest bet the local user may set, the dice game's limits, what a Binh stand-up
// costs, and the settings dialog offered to an owner who cannot afford the board.
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/session/BetLimits.h"
#include "host/session/Global.h"
#include "host/session/SessionViews.h"
#include "kit/format/Format.h"
#include "runtime/net/WireValue.h"

namespace host {

double Global::getMaxBet() const {
    const UserInfo me = MyInfo();
    const double coin = me.coin();
    BetLimits::Inputs in;
    in.gameId = gameID;
    // No coin known is no coin to bet.
    in.coin = std::isnan(coin) ? 0 : coin;
    in.level = me.levelUser();
    in.isGuildOwner = me.isAssOwner() == 1;
    in.isGuildSubOwner = me.isSubOwner();
    in.guildLevel = me.levelAss();
    in.minBet = minBet;
    in.maxBet = maxBet;
    in.maxItem = maxItem;
    in.maxMillionItem = maxMillionItem;
    in.isTourRoom = isTourRoom();
    return BetLimits::maxBet(in);
}

void Global::updateMaxBet(double maxItem, double maxMillionItem) {
    this->maxItem = maxItem;
    this->maxMillionItem = maxMillionItem;
}

double Global::getMaxBetTaiXiu() const {
    return isRoomDefault() ? GlobalConstants::TAI_XIU_MAX_BET_ROOM_DEFAULT : getRoomTaiXiuMaxBet();
}

std::string Global::getMessageCoinWillLose() const {
    if (!isGameBinh()) return "";
    const double amount = -(48.0 * (totalPlayerIsPlaying() - 1) + 4) * getRoomBetCoin();
    const auto whole = runtime::wire::clampedInt64(std::round(amount));
    return StringUtils::formatString(standUpImmediatelyMessageBinh(), kit::Format::Coin(whole));
}

void Global::ShowCompoSettingForRoomowner() {
    if (isTourRoom() || isGameTaiXiu()) return;
    const double roomBet = getRoomBetCoin();
    const double limit = getMaxBet();
    if (!(roomBet > limit)) return;
    if (!views_) return;
    const bool isDefault = isRoomDefault();
    const bool show = !isDefault && !(isGameXiTo() && checkUserCoinWithBetCoin());
    views_->offerSettings(isDefault ? roomBet : limit, getRoomRules(), show);
}

}  // namespace host
