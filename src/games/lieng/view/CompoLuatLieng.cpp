/*
 * Builds the rules panel around one Luat_mc, which asks the host for the joined room's player
 * total whenever needed.
 */
#include "games/lieng/view/CompoLuatLieng.h"

namespace lieng {

CompoLuatLieng::CompoLuatLieng(LuatHost host)
    : host_(std::move(host)), luat_(std::make_shared<Luat_mc>()) {
    addChild(luat_);
    luat_->players = [this]() -> std::optional<int> {
        return host_.joinedRoomTotalPlayer ? host_.joinedRoomTotalPlayer() : std::nullopt;
    };
}

}  // namespace lieng
