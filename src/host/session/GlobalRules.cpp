// Global: the joined board's settings as room variables, the rule texts of invitations,
// confirmations, the board list and the new player's popup, their comparison with the board
// state, turn-time labels and the bet condition; the largest bet the local user may set, the
// dice game's limits, what a Binh stand-up costs, and the settings dialog offered to an owner
// who cannot afford the board.
#include <cmath>
#include <map>
#include <vector>

#include "host/api/GlobalConstants.h"
#include "host/api/RuleTexts.h"
#include "host/api/StringUtils.h"
#include "host/api/TextCut.h"
#include "host/session/BetLimits.h"
#include "host/session/Global.h"
#include "host/session/SessionViews.h"
#include "kit/format/Format.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextUnits.h"

namespace host {

namespace {

// Drops one comma at most: "1,2," becomes "1,2", but "1,," becomes "1,".
std::string withoutTrailingComma(std::string text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

}  // namespace

// The room getters wrap the joined room anew on each call, so they follow a change of room or of
// its variables without any refresh.
std::string Global::getRoomRules() const {
    return RoomInfo(joinedRoom()).rules();
}

double Global::getRoomBetCoin() const {
    return RoomInfo(joinedRoom()).betCoin();
}

int32_t Global::getRoomBetTime() const {
    // Kept in a named local because the conversion takes a pointer, and the address of a temporary
    // cannot be taken.
    const nlohmann::json v = RoomInfo(joinedRoom()).timeOut();
    return runtime::wire::looseInt32(&v);
}

double Global::getRoomTaiXiuMaxBet() const {
    return RoomInfo(joinedRoom()).getTaiXiuMaxBet();
}

std::string Global::getRuleString(const std::string& rules, int32_t gameId) {
    return RuleTexts::ruleString(rules, gameId);
}

std::string Global::getRuleForNewUser(const std::string& rules, int32_t gameId) {
    return RuleTexts::ruleForNewUser(rules, gameId);
}

std::string Global::getRuleForListBoard(const std::string& rules, int32_t gameId) {
    return RuleTexts::ruleForListBoard(rules, gameId);
}

std::string Global::getRuleSetupOnBoard(const RoomInfo& roomInfo) const {
    return roomInfo.isGopGa() ? "\nBàn Góp Gà" : "";
}

// The game's list holds "seconds,label" entries parted by semicolons, and the first match wins:
// with "15,A;30,B" the value 30 gives "B". A value of 45 is not listed there and falls back to "45
// giây"; an unlisted 0 or negative value gives "".
std::string Global::timeOutToText(int32_t value) const {
    const std::string list = gameID == GlobalConstants::BinhGameId   ? timeOutTextBinh()
                             : gameID == GlobalConstants::CoCaNguaId ? timeOutTextCoCaNgua()
                                                                     : timeOutTextDefault();
    for (const auto& entry : StringUtils::split(list, ';')) {
        const auto parts = StringUtils::split(entry, ',');
        const nlohmann::json seconds = parts[0];
        // The size test guards the read of the label, and the empty test keeps an entry without
        // seconds from matching a value.
        if (parts.size() > 1 && runtime::wire::looseInt32(&seconds) == value && !parts[0].empty())
            return parts[1];
    }
    // A time the game's list does not name (a board made elsewhere) still says how long.
    return value > 0 ? std::to_string(value) + " giây" : "";
}

// The parameters hide the fields of the same name, so this-> marks the board's side of each
// comparison.
bool Global::isDifferenceSetting(double betCoin, int32_t timeOut,
                                 const std::optional<std::string>& rules, bool isSolo,
                                 bool isGopGa) const {
    // betCoin starts as NaN, which is unequal to everything, so until a bet is stored any setting
    // counts as different.
    if (betCoin != this->betCoin) return true;
    if (timeOut != betTime) return true;
    // Absent rules mean "do not compare". A trailing comma alone is no difference: "1,2," equals
    // "1,2".
    if (rules && *rules != this->rules &&
        withoutTrailingComma(*rules) != withoutTrailingComma(this->rules))
        return true;
    if (isGopGa != this->isGopGa) return true;
    // The solo choice counts only while a rules panel exists; without views it is ignored.
    const bool hasPanel = views_ && views_->hasRulesPanel();
    return hasPanel && isSolo != this->isSolo;
}

double Global::getBetCondition(const std::string& rules) const {
    // The fixed condition needs all three: this game, a B room and rules of exactly "1". Any other
    // mix takes the user's own condition.
    if (gameID == GlobalConstants::TienlenMNGame41Id && isB() && rules == "1")
        return GlobalConstants::TLMN41_BETCONDITION;
    return MyInfo().betCondition();
}

bool Global::checkUserCoinWithBetCoin() const {
    // The coin must cover the bet times the condition: a bet of 1000 with a condition of 4 needs
    // 4000. An unknown coin (NaN) fails the comparison and answers false.
    return MyInfo().coin() >= getRoomBetCoin() * getBetCondition(getRoomRules());
}

// Copies the user's standing and the board's limits into one plain input, so BetLimits decides
// without reading this object.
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
    // this-> is required: without it each parameter would be assigned to itself and the limits
    // would stay unchanged.
    this->maxItem = maxItem;
    this->maxMillionItem = maxMillionItem;
}

double Global::getMaxBetTaiXiu() const {
    return isRoomDefault() ? GlobalConstants::TAI_XIU_MAX_BET_ROOM_DEFAULT : getRoomTaiXiuMaxBet();
}

std::string Global::getMessageCoinWillLose() const {
    if (!isGameBinh()) return "";
    // The cost is 48 bets for each other player in the match plus 4, kept negative as a loss. With
    // 4 playing at a bet of 1000 it is -(48 * 3 + 4) * 1000 = -148000.
    const double amount = -(48.0 * (totalPlayerIsPlaying() - 1) + 4) * getRoomBetCoin();
    const auto whole = runtime::wire::clampedInt64(std::round(amount));
    return StringUtils::formatString(standUpImmediatelyMessageBinh(), kit::Format::Coin(whole));
}

void Global::ShowCompoSettingForRoomowner() {
    if (isTourRoom() || isGameTaiXiu()) return;
    const double roomBet = getRoomBetCoin();
    const double limit = getMaxBet();
    // Written as a negated "greater" so that a NaN bet also returns here, where "roomBet <= limit"
    // would let it through.
    if (!(roomBet > limit)) return;
    if (!views_) return;
    const bool isDefault = isRoomDefault();
    // The default room is offered its present bet with show false; other rooms are offered the
    // limit. In Xì tố show is also false when the user's coin still covers the bet condition.
    const bool show = !isDefault && !(isGameXiTo() && checkUserCoinWithBetCoin());
    views_->offerSettings(isDefault ? roomBet : limit, getRoomRules(), show);
}

}  // namespace host
