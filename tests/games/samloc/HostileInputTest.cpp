// What the server may send beyond what a match holds: card lists of any length and numbers of
// any size reach the table bounded, never as undefined behaviour (the sanitizers stop on it).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "TableFixture.h"
#include "kit/format/Format.h"
#include "runtime/text/TextField.h"

namespace {

using namespace samloctest;
using samloc::CardList;

const CardList HAND = cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c");

// n card ids of the deck, round and round.
json ids(size_t n) {
    json list = json::array();
    for (size_t i = 0; i < n; ++i)
        list.push_back(i % 52);
    return list;
}

class HostileInputTest : public TableFixture {
  protected:
    json mt() {
        json list = json::array();
        for (const auto& e : players(4))
            list.push_back({{"uid", e.uid}, {"pn", e.pn}, {"pos", e.pos}, {"pst", 0}});
        return list;
    }
    json snapshot(const json& to) {
        return {{"iem", false}, {"ldc", cards("5s 5h")}, {"ppn", 2}, {"cpn", 1},
                {"to", to},     {"c", HAND},             {"mt", mt()}, {"st", "1"}};
    }
    size_t tableCardCount() {
        size_t n = 0;
        for (int i = 0; i < table().numChildren(); ++i)
            n += table().getChildAt(i)->name().rfind("card_", 0) == 0;
        return n;
    }
};

TEST_F(HostileInputTest, NoCardListHoldsMoreThanAHand) {
    // A deal of 8,000 ids: the hand is its first ten.
    json d = deal(HAND, 2);
    d["lc"] = ids(8000);
    pm(d);
    loop.advance(2000);
    EXPECT_EQ(hand().cards().size(), 10u);
    // A play of 8,000.
    turn(2);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", ids(8000)}});
    EXPECT_EQ(mainBoard().currentCards.size(), 10u);
    EXPECT_EQ(tableCardCount(), 10u);
    // A snapshot with a hand and a play in force of 8,000.
    json s = snapshot(15000);
    s["c"] = ids(8000);
    s["ldc"] = ids(8000);
    pm(s, "recodt");
    EXPECT_EQ(hand().cards().size(), 10u);
    EXPECT_EQ(mainBoard().currentCards.size(), 10u);
    // Six hands left at the end, of twenty each: four seats open ten cards each.
    json lists = json::array();
    for (int i = 0; i < 6; ++i)
        lists.push_back(ids(20));
    pm({{"cmd", 7}, {"lc", lists}});
    host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
        json::array({{1001, 10, 0, 0, 0, "an"}}), record(1, {{7, "1"}}));
    for (int p = 2; p <= 4; ++p)
        EXPECT_EQ(seat(p)->getBoxCards()->cards().size(), 10u) << p;
    EXPECT_EQ(hand().cards().size(), 10u);
}

TEST_F(HostileInputTest, TheOwnJackpotWinBeyondTheIntegersShowsTheLargestThereIs) {
    inMatch({}, 1);
    game->handleUnknownObject("UserWinJackpot", {{"uid", ME}, {"c", 1e308}});
    ASSERT_NE(seat(1)->jackpotClip(), nullptr);
    EXPECT_EQ(seat(1)->jackpotClip()->getChildByName<runtime::TextField>("txt")->text(),
              kit::Format::Coin(std::numeric_limits<int64_t>::max()));
}

TEST_F(HostileInputTest, ATurnTimeBeyondTheIntegersIsTheLongestThereIs) {
    dealt(HAND, 2);
    struct Case {
        json to;
        int32_t seconds;
    } cases[] = {{1e308, std::numeric_limits<int32_t>::max()},
                 {9.9e12, std::numeric_limits<int32_t>::max()},
                 {-1e308, 0},
                 {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.dump());
        pm(snapshot(c.to), "recodt");
        EXPECT_TRUE(panel(1)->clockRunning());
        EXPECT_EQ(panel(1)->clockTimeCount(), c.seconds);
    }
}

// Every number the game reads from a message, at the ends of the doubles and past those of the
// integers: each message is taken or dropped, and the match goes on.
TEST_F(HostileInputTest, NumbersOfAnySizeInEveryMessage) {
    dealt(HAND, 2);
    const json huge[] = {1e308, -1e308, 2147483648.0, -2147483649.0, 9.3e18, 0.5};
    struct Message {
        int cmd;
        std::vector<const char*> keys;
    } messages[] = {{0, {"pgf", "stm", "dto", "st"}},
                    {2, {"pn"}},
                    {3, {"pn"}},
                    {4, {"pn", "np"}},
                    {8, {"cuter", "cutee", "cwi", "clo"}},
                    {10, {"pn"}},
                    {11, {"pn"}},
                    {13, {"pn"}},
                    {static_cast<int>(1e9), {"pn"}}};
    for (const json& v : huge)
        for (const auto& m : messages) {
            SCOPED_TRACE(v.dump() + " in " + std::to_string(m.cmd));
            json content = m.cmd == 0 ? deal(HAND, 2) : json{{"cmd", m.cmd}, {"lc", cards("4s")}};
            for (const char* key : m.keys)
                content[key] = v;
            pm(content);
            loop.advance(2500);
        }
    for (const json& v : huge) {
        pm({{"cmd", v}, {"pn", 2}});
        json s = snapshot(15000);
        for (const char* key : {"ppn", "cpn"})
            s[key] = v;
        s["mt"][0]["pn"] = v;
        s["mt"][1]["uid"] = v;
        pm(s, "recodt");
        pm({{"mt", s["mt"]}, {"st", v}}, "gd");
    }
    // A fresh deal and a turn are read as ever.
    dealt(HAND, 2);
    turn(1);
    EXPECT_EQ(mainBoard().currentPlayer, 1);
    EXPECT_EQ(hand().cards().size(), 10u);
}

}  // namespace
