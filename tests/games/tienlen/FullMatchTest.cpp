// A whole match from the deal to the result, replayed from a scripted server (fixtures/match.json)
// for the local player and for a viewer.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "games/tienlen/protocol/TLMNConstants.h"

namespace {

using namespace tlmntest;
using tlmn::Cards;

json script() {
    return fixture("match.json")["steps"];
}

class FullMatchTest : public TableFixture {
  protected:
    explicit FullMatchTest(int myPosition = 1) : TableFixture(myPosition) {}
    // Plays the script; the text the host's popup would get at the end.
    std::string replay(const json& steps) {
        std::string result;
        for (const auto& step : steps) {
            if (step.contains("pm")) pm(step["pm"]);
            if (step.contains("advance")) loop.advance(step["advance"].get<double>());
            if (step.contains("em"))
                result = host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
                    step["em"]["rd"], step["em"]["rmi"].get<std::string>());
        }
        return result;
    }
    bool remainingRow(int position) {
        return table().getChildByName("boxCardToShowAfterFinish_" + std::to_string(position)) != nullptr;
    }
};

TEST_F(FullMatchTest, AsTheLocalPlayer) {
    host->global->betCoin = 1000;
    const std::string text = replay(script());
    EXPECT_EQ(text, "u1003,10000,;u1002,2000,;u1001,-3000,;u1004,-5000,Heo -1 ");
    // Plays the server made for the local player left the hand for the table.
    EXPECT_EQ(gui().previousCardsDown, cards("6D 7H 8S 9H 10S"));
    // The own remaining cards replace the hand; the others show theirs by their seats.
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_TRUE(remainingRow(1) && remainingRow(2) && remainingRow(4));
    EXPECT_FALSE(remainingRow(3));
    EXPECT_TRUE(seat(3)->badgeShown(1));
    EXPECT_TRUE(seat(1)->badgeShown(3));
    EXPECT_TRUE(table().ketQua_btn()->visible());
    EXPECT_FALSE(table().pass_btn()->visible() || table().play_btn()->visible());
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(panel(p)->clockRunning()) << p;
    EXPECT_EQ(gui().arrFinishRank, (std::array<int, 5>{}));
    EXPECT_NE(std::find(table().soundsPlayed.begin(), table().soundsPlayed.end(), tlmn::TLMNConstants::DUNG_LAI),
              table().soundsPlayed.end());
    // Nothing of the replay was the local player's own move.
    EXPECT_TRUE(moves().empty());
}

class ViewerMatchTest : public FullMatchTest {
  protected:
    ViewerMatchTest() : FullMatchTest(-1) {
        enter(room, 1005, 4, {{"c", 40000}});
        host->gameScreen->updatePosition(room, false);
    }
};

TEST_F(ViewerMatchTest, AsAViewer) {
    // The viewer's table: 1002 to 1004 at positions 1 to 3 and 1005 at 4; the script's first
    // player sits at position 1.
    json steps = script();
    for (auto& step : steps)
        if (step.contains("pm") && step["pm"].contains("upi")) {
            step["pm"]["upi"] = {{{"uid", 1002}, {"pn", 1}, {"pos", 1}}, {{"uid", 1003}, {"pn", 2}, {"pos", 2}},
                                 {{"uid", 1004}, {"pn", 3}, {"pos", 3}}, {{"uid", 1005}, {"pn", 4}, {"pos", 4}}};
            step["pm"]["lc"] = json::array();
        }
    const std::string text = replay(steps);
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_EQ(gui().CardOwner, nullptr);
    EXPECT_FALSE(text.empty());
    for (int p : {1, 2, 4}) EXPECT_TRUE(remainingRow(p)) << p;
    EXPECT_TRUE(seat(3)->badgeShown(1));
    EXPECT_TRUE(moves().empty());
}

}  // namespace
