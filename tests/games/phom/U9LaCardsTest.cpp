/*
 * Checks that a valid card id yields its own picture, that ids outside 0 to 52 yield the back, 52,
 * and that a picture marked idle is reused; the shared pool is reset before and after.
 */
#include "games/phom/view/U9LaCards.h"

#include <gtest/gtest.h>

#include "host/api/CardsManager.h"

namespace {

using u::U9LaCards;

TEST(U9LaCards, ACardIdGetsItsPooledPictureAndNoCardTheBack) {
    host::CardsManager::reset();
    for (int id : {0, 27, 51, 52})
        EXPECT_EQ(U9LaCards::getSSCard(id)->id(), id);
    for (int none : {-1, 53, 99, -7})
        EXPECT_EQ(U9LaCards::getSSCard(none)->id(), 52) << none;
    // A picture handed back is handed out again.
    auto back = U9LaCards::getSSCard(-1);
    EXPECT_FALSE(back->isIdle());
    back->setIsIdle(true);
    EXPECT_EQ(U9LaCards::getSSCard(52), back);
    host::CardsManager::reset();
}

}  // namespace
