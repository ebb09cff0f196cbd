#include "games/maubinh/protocol/BinhWire.h"

#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

namespace binh {

namespace wire = runtime::wire;

int readCardId(const nlohmann::json& value) {
    const int64_t id = wire::int64FromAny(value);
    return id >= 0 && id <= 53 ? static_cast<int>(id) : -1;
}

Cards readCardIds(const nlohmann::json& value) {
    Cards ids;
    const auto& list = wire::arrayOrEmpty(value);
    for (const auto& entry : list) {
        if (ids.size() == HAND_CARDS) {
            runtime::log::warn("binh: " + std::to_string(list.size() - HAND_CARDS) + " of " +
                               std::to_string(list.size()) + " card ids dropped (past a hand)");
            break;
        }
        ids.push_back(readCardId(entry));
    }
    return ids;
}

std::optional<std::vector<PlayerInfo>> readPlayerList(const nlohmann::json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<PlayerInfo> list;
    for (const auto& entry : value)
        list.push_back({wire::numberOrNaN(entry, BXXJSONKeys::USER_ID),
                        wire::int32Wrapped(entry, BXXJSONKeys::PLAYER_NO),
                        wire::int32Wrapped(entry, BXXJSONKeys::POSITION)});
    return list;
}

void readResultData(const nlohmann::json& entry, XapXamUser& user) {
    const auto at = [&](size_t i) { return wire::int32Wrapped(entry, i); };
    user.mauBinhType = at(0);
    user.demChiExit = at(2);
    user.demChiAW = at(3);
    user.demChiAch = at(4);
    user.demChiSapHam = at(5);
    user.demChi_Arr = {at(6), at(7), at(8)};
}

MoveAnswer readMoveAnswer(const nlohmann::json& content) {
    const nlohmann::json* code = wire::at(content, BXXJSONKeys::ERROR_CODE);
    return {code && !code->is_null(), wire::textOnly(content, BXXJSONKeys::ERROR_MSG),
            wire::int32Wrapped(content, BXXJSONKeys::PLAYER_NO)};
}

}  // namespace binh
