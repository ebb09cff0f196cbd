#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "kit/popups/CompoNotify.h"

// What the module tests of the betting games (Liêng, Xì tố) do alike at a stand-in's board.
namespace support {

// The host's notice (a board's settings, shown over the table) agreed to when it shows.
inline void agreeToTheNotice(const auto& host, auto& pointer) {
    const auto& notice = host->globalComponents->_compoNotify();
    if (notice && notice->visible())
        if (auto agree = notice->mainMovie->getChildByName("btnAgree")) pointer.tap(*agree);
}

// The top-up dialog that opens for the own seat, confirmed with ten bets; the board's notice
// over it is agreed to first. Fails unless the seat's panel then shows `stack`.
inline void topUpTenBets(auto& loop, auto& game, const auto& host, auto& pointer, int64_t user,
                         double stack) {
    ASSERT_TRUE(
        loop.runUntil([&] { return game->bets.hasDonTay() && game->bets.showDonTay().visible(); }));
    agreeToTheNotice(host, pointer);
    auto& dialog = game->bets.showDonTay();
    dialog.pressChip("ph10");
    pointer.tap(*dialog.btDonOK);
    ASSERT_TRUE(loop.runUntil([&] {
        auto own = game->getCompoUserInfoPlayByUserId(user);
        return own && own->Coin() == stack;
    }));
}

}  // namespace support
