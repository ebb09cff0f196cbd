// The main object: sounds by number, the start button, preferences, side notices, jackpot.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BanChoiMobile.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "runtime/storage/LocalStorage.h"

namespace {

using namespace tlmntest;
using C = tlmn::TLMNConstants;

// One card of each rank from the 3 up to the 2, listed in rising order, so the hand holds no pair.
const tlmn::Cards HAND = cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S");

class MainObjectTest : public TableFixture {};

// Each request keeps a delay of its own. The first, made at 0 ms, is silent at 400 and has played
// by 800; the second, made at 400, is silent at 800 and has played by 1200. A repeat therefore
// neither replaces the waiting sound nor hurries it.
TEST_F(MainObjectTest, SoundsByNumber) {
    gui().PlaySound(C::TOI_LUOT);
    loop.advance(400);
    gui().PlaySound(C::TOI_LUOT);
    EXPECT_TRUE(table().soundsPlayed.empty());
    loop.advance(400);
    EXPECT_EQ(table().soundsPlayed, std::vector<int>{C::TOI_LUOT});
    EXPECT_EQ(table().soundMC()->currentFrame(), 23);
    loop.advance(400);
    EXPECT_EQ(table().soundsPlayed, (std::vector<int>{C::TOI_LUOT, C::TOI_LUOT}));
    // This number waits longer: the count is still 2 after 1100 ms, and the clip has moved to
    // frame 5 by 1200.
    gui().PlaySound(C::CONGTIEN);
    loop.advance(1100);
    EXPECT_EQ(table().soundsPlayed.size(), 2u);
    loop.advance(100);
    EXPECT_EQ(table().soundMC()->currentFrame(), 5);
    // No time passes before the check, so this one must move the clip within the call itself.
    gui().PlaySound(C::CHAT_NE);
    EXPECT_EQ(table().soundMC()->currentFrame(), 30);
}

TEST_F(MainObjectTest, TheStartButtonGoesToTheDealerBetweenMatches) {
    std::vector<json> starts;
    host->addEventListener<kit::DealCardEvent>(kit::DealCardEvent::REQUEST_START,
                                               [&](kit::DealCardEvent& e) { starts.push_back(e.data()); });
    // The argument is the dealer's user id, so the button shows only when it is the local
    // player's.
    game->setDisplayDealerButton(1002);
    EXPECT_FALSE(table().dealCards_btn()->visible());
    game->setDisplayDealerButton(ME);
    ASSERT_TRUE(table().dealCards_btn()->visible());
    click(*table().dealCards_btn());
    ASSERT_EQ(starts.size(), 1u);
    // A start names no cards: the list may be empty or left out.
    EXPECT_EQ(starts[0].value("lc", json::array()), json::array());
    game->hideStartButton();
    EXPECT_FALSE(table().dealCards_btn()->visible());
    // With a match under way, the call that showed the button above must leave it hidden.
    dealt(HAND);
    game->setDisplayDealerButton(ME);
    EXPECT_FALSE(table().dealCards_btn()->visible());
}

TEST_F(MainObjectTest, PreferencesInTheSharedStore) {
    auto store = runtime::SharedObject::getLocal("InterfaceStyle");
    EXPECT_EQ(store.get("BoardType"), json(true));
    EXPECT_EQ(store.get("BoBaiID"), json(2));
    EXPECT_TRUE(game->getCardStyle());
    // The choice is written to the store and applied to the table in the same call; the handle
    // fetched earlier sees the new value.
    game->setCardStyle(false);
    EXPECT_EQ(store.get("BoBaiID"), json(1));
    EXPECT_EQ(table().BoBaiID, 1);
    // Classic cards deal with card-back frame 2.
    pm(deal(HAND));
    EXPECT_EQ(table().compoChiaBai()->shownCardType(), 2);
    // Changing the store behind the game's back shows that the getter reads the store and not a
    // copy of its own.
    store.set("BoardType", false);
    EXPECT_FALSE(game->getInterfaceBoard());
    game->setInterfaceBoard(true);
    EXPECT_TRUE(table().ModernBoard);
}

TEST_F(MainObjectTest, SideNotices) {
    // Board ids count from 1 and frames from 0, so "2" gives frame 1. Text and numbers are both
    // accepted, and an id with no board, such as "3", leaves the frame as it was.
    game->handleUnknownObject("typeboard", "2");
    EXPECT_EQ(table().Board_mc()->curFrame, 1);
    game->handleUnknownObject("typeboard", "3");
    EXPECT_EQ(table().Board_mc()->curFrame, 1);
    game->handleUnknownObject("typeboard", 1);
    EXPECT_EQ(table().Board_mc()->curFrame, 0);
    // An id past the range of an int is no board (read as an int it would wrap onto 2).
    for (const json& id : {json("4294967298"), json(4294967298)}) {
        // The board stands at frame 0 here, so an id wrapped onto 2 would show up as frame 1.
        game->handleUnknownObject("typeboard", id);
        EXPECT_EQ(table().Board_mc()->curFrame, 0) << id;
    }
    game->handleUnknownObject("ruib", json::object());
    EXPECT_EQ(game->getTotalPlayer(), 0);
    dealt(HAND);
    EXPECT_EQ(game->getTotalPlayer(), 4);
    EXPECT_TRUE(game->isPlaying(1002));
    host->gameScreen->userLeaveGame(1002, 2);
    EXPECT_FALSE(game->isPlaying(1002));
}

TEST_F(MainObjectTest, AJackpotWinWaitsForTheDeal) {
    pm(deal(HAND));
    // The win arrives while the cards are still being dealt, so it is held until the deal ends
    // within the 2500 ms below.
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 1250000}});
    EXPECT_EQ(seat(1)->jackpotClip(), nullptr);
    loop.advance(2500);
    ASSERT_NE(seat(1)->jackpotClip(), nullptr);
    // Another user's win shows nothing here.
    game->handleUnknownObject("UserWinJackpot", {{"uid", 1002}, {"c", 10}});
    EXPECT_EQ(seat(2)->jackpotClip(), nullptr);
    // A new deal drops a win still held back.
    pm(deal(HAND));
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 5}});
    pm(deal(HAND));
    loop.advance(2500);
    EXPECT_EQ(seat(1)->jackpotClip(), nullptr);
}

// The won amount as the server sends it, past any coin too: shown at the largest, never cast
// out of range.
TEST_F(MainObjectTest, AJackpotPastAnyCoinShowsTheLargest) {
    // Amounts are grouped with dots, and those out of range stop at the limits of a signed 64-bit
    // integer.
    const struct {
        double coin;
        const char* shown;
    } cases[] = {{1250000, "1.250.000"},
                 {1e308, "9.223.372.036.854.775.807"},
                 {-1e308, "-9.223.372.036.854.775.808"}};
    for (const auto& c : cases) {
        seat(1)->showEffectWinJackpot(c.coin, 1);
        ASSERT_NE(seat(1)->jackpotClip(), nullptr);
        auto txt = seat(1)->jackpotClip()->getChildByName<runtime::TextField>("txt");
        ASSERT_NE(txt, nullptr);
        EXPECT_EQ(txt->text(), c.shown) << c.coin;
    }
}

// The second win comes at 3000 ms. Its clip is still up at 5500, when 2500 ms of its own time have
// passed, and gone by 8100, after 5100 ms. A timer left over from the first win must not remove it
// early.
TEST_F(MainObjectTest, ASecondJackpotWinRestartsItsTime) {
    seat(1)->showEffectWinJackpot(1000, 1);
    loop.advance(3000);
    seat(1)->showEffectWinJackpot(2000, 1);
    const auto second = seat(1)->jackpotClip();
    loop.advance(2500);  // 5.5 s after the first
    EXPECT_EQ(seat(1)->jackpotClip(), second);
    loop.advance(2600);
    EXPECT_EQ(seat(1)->jackpotClip(), nullptr);
}

TEST_F(MainObjectTest, ClearingForTheLobbyRemovesTheSeats) {
    dealt(HAND);
    // Clearing in the middle of a match must also reset the match state: the local player number
    // returns to 0, the value a viewer has, and no card stays on the table.
    game->clearUI();
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(panel(p), nullptr);
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_TRUE(tableIds().empty());
    EXPECT_FALSE(table().ketQua_btn()->visible());
}

}  // namespace
