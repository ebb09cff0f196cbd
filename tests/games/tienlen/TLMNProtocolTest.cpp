/*
 * Checks both directions of the game's wire protocol. Outgoing moves go from TLMNRequests through
 * the host's outbox to a loopback server, and the tests compare the JSON text that arrives there.
 * Incoming messages are parsed from literal JSON and handed straight to the read functions, so
 * those tests need neither host nor connection. The reader tests go from well-formed messages to
 * wrong types, numbers out of range and damaged card ids, where a reader must fall back, clamp or
 * drop and must not throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "games/tienlen/match/TienLenHandlers.h"
#include "games/tienlen/protocol/TLMNCommand.h"
#include "games/tienlen/protocol/TLMNMessages.h"
#include "games/tienlen/protocol/TLMNRequests.h"
#include "TableFixture.h"
#include "games/shared/match/MatchSkeleton.h"
#include "host/api/IOutbox.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
using tlmn::TLMNRequests;

// The moves through the host's outbox, to a loopback game server.
class TLMNRequestsTest : public tlmntest::TableFixture {
  protected:
    host::IOutbox& outbox() { return host->gameServices().outbox; }
    // The moves the server got, as text, so an integer sent as 2.0 would show.
    std::vector<std::string> sent(size_t n) {
        std::vector<std::string> out;
        for (const auto& move : waitMoves(n))
            out.push_back(move.dump());
        return out;
    }
};

TEST_F(TLMNRequestsTest, EveryMoveGoesOutAsTheGameCommand) {
    EXPECT_TRUE(TLMNRequests::sendDownCard(outbox(), {5, 9, 13}, 2, "1700000000123"));
    EXPECT_TRUE(TLMNRequests::sendPassPlay(outbox(), 3, "1700000000123"));
    EXPECT_TRUE(TLMNRequests::sendAutoWin(outbox()));
    EXPECT_TRUE(TLMNRequests::sendLayLuot(outbox()));
    // nlohmann::json keeps object keys sorted, so dump() writes c, cmd, pn, st in that order
    // however the request was put together. The moves must also arrive in the order of the calls.
    EXPECT_EQ(sent(4), (std::vector<std::string>{
                           R"({"c":[5,9,13],"cmd":2,"pn":2,"st":"1700000000123"})",
                           R"({"cmd":3,"pn":3,"st":"1700000000123"})",
                           R"({"cmd":1})",
                           R"({"cmd":101})",
                       }));
}

TEST_F(TLMNRequestsTest, NoPlayOrPassWithoutAPlayerNumber) {
    // Player numbers start at 1, so both 0 and -1 mean no player: the call returns false and sends
    // nothing.
    EXPECT_FALSE(TLMNRequests::sendDownCard(outbox(), {5}, 0, "st"));
    EXPECT_FALSE(TLMNRequests::sendPassPlay(outbox(), -1, "st"));
    // The check is the board's, not the request's.
    EXPECT_TRUE(TLMNRequests::sendDownCard(outbox(), {}, 1, ""));
    // The accepted move must be the first one the server sees. Had either refused call above sent
    // something, it would stand in front of this one.
    EXPECT_EQ(sent(1), (std::vector<std::string>{R"({"c":[],"cmd":2,"pn":1,"st":""})"}));
}

// Without a connection nothing goes out, and the sender is told so.
class TLMNRequestsOffline : public tlmntest::ModuleFixture {};

// ModuleFixture installs the game but does not call connectServer as TableFixture does, so the
// outbox has nowhere to send and the false result must come back through the request.
TEST_F(TLMNRequestsOffline, AMoveWithoutAConnectionSaysItWasNotSent) {
    auto& outbox = host->gameServices().outbox;
    EXPECT_FALSE(TLMNRequests::sendLayLuot(outbox));
    EXPECT_FALSE(TLMNRequests::sendDownCard(outbox, {5}, 1, "st"));
}

TEST(TLMNRequestsStart, TheTestDealRidesOnlyInDebugBuilds) {
    // The flag is passed explicitly here, so both outcomes are checked in every build. The
    // one-argument calls below take the default, which depends on NDEBUG.
    EXPECT_EQ(TLMNRequests::startOptions({0, 1, 2}, true).dump(), R"({"lc":[0,1,2]})");
    EXPECT_EQ(TLMNRequests::startOptions({0, 1, 2}, false).dump(), "{}");
#ifdef NDEBUG
    EXPECT_EQ(TLMNRequests::startOptions({0, 1}).dump(), "{}");
#else
    EXPECT_EQ(TLMNRequests::startOptions({0, 1}).dump(), R"({"lc":[0,1]})");
#endif
}

TEST(TLMNMessages, EveryCommandIsReadWithItsFields) {
    using namespace tlmn;
    {
        auto m = readRandCard(json::parse(
            R"({"cmd":0,"upi":[{"uid":90000000001,"pn":1,"pos":3},{"uid":7,"pn":2,"pos":1}],
                "lc":[0,5,51],"pgf":2,"cfp":0,"stm":3,"aw":true,"st":"123","dto":15})"));
        ASSERT_TRUE(m.players.has_value());
        ASSERT_EQ(m.players->size(), 2u);
        // 90000000001 does not fit in 32 bits, so the id is held and compared as a double, which
        // is exact for whole numbers of this size.
        EXPECT_EQ((*m.players)[0].uid, 90000000001.0);  // ids keep all their digits
        EXPECT_EQ((*m.players)[0].pos, 3);
        EXPECT_EQ((*m.players)[1].pn, 2);
        EXPECT_EQ(m.cards, (Cards{0, 5, 51}));
        EXPECT_EQ(m.playerGoFirst, 2);
        // Card 0 is a real card, the 3 of spades, so a 0 here cannot be taken to mean that no card
        // was named.
        EXPECT_EQ(m.cardFirstPlay, 0);
        EXPECT_EQ(m.sttMatch, 3);
        EXPECT_TRUE(m.autoWin);
        EXPECT_EQ(m.startTime, "123");
    }
    {
        auto m = readAutoWin(json::parse(R"({"cmd":1,"li":[{"awk":5,"pn":2},{"awk":14,"pn":4}]})"));
        ASSERT_EQ(m.winners.size(), 2u);
        EXPECT_EQ(m.winners[1].kind, 14);
        EXPECT_EQ(m.winners[1].playerNo, 4);
    }
    {
        auto m = readDownCard(json::parse(R"({"cmd":2,"pn":3,"lc":[8,9]})"));
        EXPECT_EQ(m.playerNo, 3);
        EXPECT_EQ(m.cards, (Cards{8, 9}));
        EXPECT_FALSE(m.hasError());
        // Either field alone marks the play as refused: ec without em here, em without ec on the
        // next line.
        EXPECT_TRUE(readDownCard(json::parse(R"({"cmd":2,"ec":"1"})")).hasError());
        EXPECT_TRUE(readDownCard(json::parse(R"({"cmd":2,"em":"x"})")).hasError());
    }
    {
        auto m = readPassPlay(json::parse(R"({"cmd":3,"pn":1,"ier":true,"np":2})"));
        EXPECT_EQ(m.playerNo, 1);
        EXPECT_TRUE(m.isEndRound);
        EXPECT_EQ(m.nextPlayer, 2);
    }
    {
        auto m = readUserLeave(json::parse(R"({"cmd":4,"pn":2,"np":3,"ier":false,"iir":true})"));
        EXPECT_EQ(m.nextPlayer, 3);
        EXPECT_FALSE(m.isEndRound);
        EXPECT_TRUE(m.isInRound);
    }
    {
        // The finish type is signed and the sign carries meaning, so -4 must come through
        // unchanged.
        auto m = readUserFinish(json::parse(R"({"cmd":5,"ty":-4,"fr":4,"pn":1,"lc":[48,49]})"));
        EXPECT_EQ(m.finishType, -4);
        EXPECT_EQ(m.finishRank, 4);
        EXPECT_EQ(m.cards, (Cards{48, 49}));
    }
    {
        // The fields are parallel arrays joined by index, and pn has one entry per finisher. Index
        // 1 gives player 4 with type -5, while fr has only one element and leaves the rank at 0.
        auto m = readListUserFinish(json::parse(R"({"cmd":6,"pn":[2,4],"ty":[10,-5],"fr":[1]})"));
        ASSERT_EQ(m.finishers.size(), 2u);
        EXPECT_EQ(m.finishers[1].playerNo, 4);
        EXPECT_EQ(m.finishers[1].finishType, -5);
        EXPECT_EQ(m.finishers[1].finishRank, 0);  // missing from its array
    }
    {
        auto m = readRemainCard(json::parse(R"({"cmd":7,"lc":[[1,2],[],[51],[3]]})"));
        ASSERT_EQ(m.hands.size(), 4u);
        // The empty second hand keeps its place. If it were skipped, 51 would move to index 1 and
        // be credited to the wrong player.
        EXPECT_EQ(m.hands[2], (Cards{51}));
    }
    {
        auto m = readEndRound(
            json::parse(R"({"cmd":8,"cuter":2,"cutee":4,"cwi":3000000000,"clo":-3000000000})"));
        EXPECT_EQ(m.chopperPosition, 2);
        EXPECT_EQ(m.choppedPosition, 4);
        EXPECT_EQ(m.coinWin, 3e9);  // beyond 32 bits
        EXPECT_EQ(m.coinLose, -3e9);
    }
    {
        // Here li is a plain list of player numbers, whereas in command 1 the same key holds
        // objects.
        auto m = readNextPlayer(
            json::parse(R"({"cmd":10,"pn":4,"ier":true,"iir":false,"ihno":1,"li":[1,4]})"));
        EXPECT_EQ(m.playerNo, 4);
        EXPECT_TRUE(m.isEndRound);
        EXPECT_FALSE(m.isInRound);
        EXPECT_EQ(m.inheritancePlayer, 1);
        EXPECT_EQ(m.inRound, (std::vector<int>{1, 4}));
    }
    {
        auto m = readActiveLayLuot(json::parse(R"({"cmd":100,"pn":2,"iab":true})"));
        EXPECT_EQ(m.playerNo, 2);
        EXPECT_TRUE(m.isActiveButton);
    }
    EXPECT_EQ(readLayLuot(json::parse(R"({"cmd":101,"pn":3})")).playerNo, 3);
    EXPECT_EQ(games::readCommand(json::parse(R"({"cmd":102})")), TLMNCommand::SUB_COIN_START_MATCH);
    // The handler is only built here, not run, so null will do as its second argument.
    EXPECT_NE(makeHandler(TLMNCommand::SUB_COIN_START_MATCH, nullptr), nullptr);
    // Reading a command does not judge it: an unknown number comes back as it is, and it is
    // makeHandler that answers null for it.
    for (int cmd : {9, 999, -1}) {
        EXPECT_EQ(games::readCommand(json{{"cmd", cmd}}), cmd);
        EXPECT_EQ(makeHandler(cmd, nullptr), nullptr) << cmd;
    }
}

TEST(TLMNMessages, MalformedFieldsReadAsTheirDefaults) {
    using namespace tlmn;
    // Each field has the wrong JSON type, and none is converted: the text "2" does not become
    // player 2, the number 5 does not become the text "5", and 0 does not count as a boolean.
    auto deal = readRandCard(
        json::parse(R"({"cmd":0,"upi":{"uid":1},"lc":"0,1","pgf":"2","aw":0,"st":5})"));
    EXPECT_FALSE(deal.players.has_value());  // not a list: the board keeps its players
    EXPECT_TRUE(deal.cards.empty());
    EXPECT_EQ(deal.playerGoFirst, 0);
    EXPECT_FALSE(deal.autoWin);
    EXPECT_EQ(deal.startTime, "");
    EXPECT_FALSE(readRandCard(json{{"cmd", 0}}).players.has_value());

    auto play = readDownCard(json::parse(R"({"cmd":2,"pn":2.9,"lc":[4,"x",null]})"));
    // A fraction is cut, not rounded: 2.9 gives 2.
    EXPECT_EQ(play.playerNo, 2);
    // Past the range of an int: held at its end, never wrapped onto a small number.
    EXPECT_EQ(readDownCard(json::parse(R"({"cmd":2,"pn":4294967298})")).playerNo, INT32_MAX);
    // -4294967294 is 2 - 2^32, so keeping only the low 32 bits would turn it into player 2.
    // Clamping gives a number that matches no player.
    EXPECT_EQ(readNextPlayer(json::parse(R"({"cmd":10,"pn":-4294967294,"li":[4294967297]})")).playerNo,
              INT32_MIN);
    EXPECT_EQ(readNextPlayer(json::parse(R"({"cmd":10,"li":[4294967297, 1e300]})")).inRound,
              (std::vector<int>{INT32_MAX, INT32_MAX}));
    EXPECT_EQ(readPlayerList(json::parse(R"([{"uid":1,"pn":4294967297,"pos":4294967298}])"))->at(0).pos,
              INT32_MAX);
    auto remain = readRemainCard(json::parse(R"({"cmd":7,"lc":[7,[1]]})"));
    // An element that is not a list becomes an empty hand and is not left out, so the hands after
    // it keep their index.
    EXPECT_EQ(remain.hands, (std::vector<Cards>{{}, {1}}));
}

// Only cards of the deck reach the rules and the views: a damaged id is dropped with a trace,
// and no list holds more than a hand.
TEST(TLMNMessages, DamagedCardIdsAreDroppedWithATrace) {
    using namespace tlmn;
    struct Case {
        const char* lc;
        // What must be left after reading. Ids 0 to 53 pass; 54 and -1 do not. 5.0 counts as the
        // whole number 5, but 2.5 is dropped and not cut to 2 as a player number would be. Sixteen
        // good ids are shortened to the first thirteen.
        Cards cards;
        bool traced;
    } cases[] = {
        {R"([0,13,51,52,53])", {0, 13, 51, 52, 53}, false},
        {R"([4,"x",null])", {4}, true},  // not 4, 3 of spades, 3 of spades
        {R"([4,2.5,5.0])", {4, 5}, true},
        {R"([54,-1,4294967296,1e300,7])", {7}, true},
        {R"([[1],{"a":1},true,8])", {8}, true},
        {R"([0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15])", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         true},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row, so a trace from an earlier row cannot count. It spans all
        // four readers: true means at least one of them logged, false that none did.
        support::LogCapture log;
        const json lc = json::parse(c.lc);
        EXPECT_EQ(readDownCard({{"cmd", 2}, {"lc", lc}}).cards, c.cards) << c.lc;
        EXPECT_EQ(readRandCard({{"cmd", 0}, {"lc", lc}}).cards, c.cards) << c.lc;
        EXPECT_EQ(readUserFinish({{"cmd", 5}, {"lc", lc}}).cards, c.cards) << c.lc;
        // This message carries a list of hands, so the row's list is wrapped once more and read
        // back as hand 0.
        EXPECT_EQ(readRemainCard({{"cmd", 7}, {"lc", json::array({lc})}}).hands.at(0), c.cards) << c.lc;
        EXPECT_EQ(log.contains("card ids dropped"), c.traced) << c.lc;
    }
    // A deal of thousands of ids (30 KB on the wire) is a hand at most.
    const json many(std::vector<int>(6000, 7));
    // Only the length is limited. Repeated ids are kept, so 6000 sevens become thirteen sevens.
    EXPECT_EQ(readRandCard({{"cmd", 0}, {"lc", many}}).cards, Cards(13, 7));
    // Four hands at most.
    EXPECT_EQ(readRemainCard({{"cmd", 7}, {"lc", json(std::vector<json>(500, json::array({1})))}}).hands.size(),
              4u);
    // Not an object at all: no command, and as a deal nothing in it.
    for (const json& junk : {json(), json::array({1, 2}), json("pm")}) {
        // A null, an array and a string have no keys to look up, so the reader must test for an
        // object first. An empty optional keeps this apart from command 0, which is a deal.
        EXPECT_EQ(games::readCommand(junk), std::nullopt);
        EXPECT_TRUE(readRandCard(junk).cards.empty());
    }
}

}  // namespace
