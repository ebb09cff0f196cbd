// The Phỏm match engine of the game-server stand-in alone, with people whose every move the test
// makes, on a host that records what the engine sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <map>

#include "GameServerState.h"
#include "ScriptHost.h"
#include "games/phom/PhomCards.h"

namespace standintest {
namespace {

using phomtest::card;
using phomtest::cards;
using standin::Json;

// The hands of players 1 and 2 (the first player's tenth card `extra`), then the rest in id
// order as the pile.
std::vector<int> deckOf(const char* first, const char* second, const char* extra) {
    std::vector<int> deck = cards(first);
    for (int id : cards(second)) deck.push_back(id);
    deck.push_back(card(extra));
    for (int id = 0; id < 52; ++id)
        if (std::find(deck.begin(), deck.end(), id) == deck.end()) deck.push_back(id);
    return deck;
}

// Player 1 holds A-2-3 of spades and three jacks, and the 10 of hearts that fits the run of
// hearts player 2 eats (the 7 of hearts, with his 8 and 9).
const char* kOne = "AS 2S 3S 7D TH JH JD JC 4D";
const char* kTwo = "8H 9H 7S 7C 2D 5C 6S TS QD";

class PhomMatchTest : public ::testing::Test {
  public:
    void startWith(const std::vector<int>& deck, const std::string& rules = "") {
        host.deck = deck;
        room.id = 1001;
        room.game = true;
        room.betCoin = 1000;
        room.timeOut = 20;
        room.rules = rules;
        host.seatPlayers(room, 2, 100000, 5);
        match = standin::makePhomMatch(host, room);
        match->start({1, 2});
        startTime = match->state()["startTime"];
    }

    void send(int64_t id, Json c) {
        c["st"] = startTime;
        match->onGameCommand(id, c);
    }
    void discard(int64_t id, int c) { send(id, {{"cmd", 2}, {"c", c}}); }
    void draw(int64_t id) { send(id, {{"cmd", 6}, {"crt", 0}}); }
    // The player to move draws and discards the card drawn, until someone is to lay down.
    void drawAndDiscardUntilTheLayDown() {
        for (int i = 0; i < 20 && state()["na"] != 4; ++i) {
            const int64_t pn = state()["turn"];
            draw(pn);
            discard(pn, toOf(pn, 6).back()["c"]);
        }
        ASSERT_EQ(state()["na"], 4);
    }
    Json state() const { return match->state(); }
    Json player(int pn) const { return state()["players"][pn - 1]; }
    // What one user was sent alone, or also as one of the board, with that command id.
    std::vector<Json> toOf(int64_t id, int cmd) const {
        std::vector<Json> out;
        for (const auto& [to, m] : host.toOne)
            if (to == id && m["cmd"] == cmd) out.push_back(m);
        return out;
    }
    std::vector<Json> boardOf(int cmd) const { return host.boardOf(cmd); }

    ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
    std::string startTime;
};

TEST_F(PhomMatchTest, TheDealAndEveryDrawShowAHandOnlyToItsPlayer) {
    startWith(deckOf(kOne, kTwo, "7H"));
    const auto one = toOf(1, 0), two = toOf(2, 0);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(one[0]["lc"], cards(std::string(kOne) + " 7H"));
    EXPECT_EQ(two[0]["lc"], cards(kTwo));
    for (const auto& deal : {one[0], two[0]}) {
        EXPECT_EQ(deal["pgf"], 1);
        EXPECT_EQ(deal["st"], startTime);
        EXPECT_EQ(deal["aw"], false);
        EXPECT_EQ(deal["pst"], false);
        ASSERT_EQ(deal["upi"].size(), 2u);
        EXPECT_EQ(deal["upi"][1], Json({{"uid", 2}, {"pn", 2}, {"pos", 2}, {"ul", false}, {"idowned", false}}));
    }
    discard(1, card("4D"));
    const Json down = boardOf(2).back();
    EXPECT_EQ(down, Json({{"cmd", 2}, {"pn", 1}, {"c", card("4D")}, {"np", 2}, {"na", 90},
                          {"vhp", false}, {"nch", false}, {"end", false}}));
    draw(2);
    const int drawn = player(2)["hand"].back();
    EXPECT_EQ(toOf(2, 6).back()["c"], drawn);
    EXPECT_EQ(toOf(1, 6).back()["c"], 52);
    EXPECT_EQ(toOf(1, 6).back()["rct"], 52 - 19 - 1);
    EXPECT_EQ(toOf(2, 6).back()["na"], 2);

    // The snapshot of a player holds his own hand and the others' backs; a viewer's only backs.
    const Json snap = match->reconnectSnapshot(2);
    EXPECT_EQ(snap["isp"], true);
    EXPECT_EQ(snap["dl"], false);
    EXPECT_EQ(snap["st"], startTime);
    const Json& mt = snap["mt"];
    EXPECT_EQ(mt["cp"], 2);
    EXPECT_EQ(mt["na"], 2);
    EXPECT_EQ(mt["lcard"], card("4D"));
    EXPECT_EQ(mt["prp"], 1);
    EXPECT_EQ(mt["nch"], 1);
    EXPECT_EQ(mt["rct"], 32);
    EXPECT_EQ(mt["hu"], false);
    EXPECT_EQ(mt["upi"][1]["cr"], player(2)["hand"]);
    EXPECT_EQ(mt["upi"][0]["cr"], std::vector<int>(9, 52));
    EXPECT_EQ(mt["upi"][0]["csd"], cards("4D"));
    const Json gd = match->viewerSnapshot();
    for (const auto& p : gd["upi"])
        for (const auto& c : p["cr"]) EXPECT_EQ(c, 52);
    EXPECT_EQ(match->reconnectSnapshot(7)["isp"], false);
}

// Every kind of move made when the rules do not allow it: a discard or an eat comes back as
// the player's cards, anything else as its command with the error; nothing changes.
TEST_F(PhomMatchTest, RefusedMovesComeBackAndChangeNothing) {
    startWith(deckOf(kOne, kTwo, "7H"));
    const Json before = state();
    struct Case {
        int64_t who;
        Json request;
        int reply;
    };
    const Case cases[] = {
        {2, {{"cmd", 2}, {"c", card("8H")}}, 54},  // not his turn
        {1, {{"cmd", 2}, {"c", card("8H")}}, 54},  // not his card
        {1, {{"cmd", 3}, {"lc", cards("JH JD")}, {"c", card("JS")}, {"prp", 2}}, 54},
        {1, {{"cmd", 6}}, 6},
        {1, {{"cmd", 4}, {"lc", cards("AS 2S 3S")}}, 4},
        {1, {{"cmd", 7}, {"pl", {{{"ph", 1}, {"lc", cards("TH")}}}}}, 7},
        {1, {{"cmd", 94}}, 94},
        {1, {{"cmd", 15}}, 15},
        {1, {{"cmd", 1}}, 1},
        {1, {{"cmd", 5}, {"id", 1}, {"lc", cards("JH JD JC")}}, 5},
        {1, {{"cmd", 14}, {"lc", cards("AS 2S 3S")}, {"sc", Json::array()}}, 14},
    };
    for (const auto& c : cases) {
        send(c.who, c.request);
        ASSERT_FALSE(host.toOne.empty());
        const auto& [to, reply] = host.toOne.back();
        EXPECT_EQ(to, c.who) << c.request.dump();
        EXPECT_EQ(reply["cmd"], c.reply) << c.request.dump();
        if (c.reply == 54) {
            EXPECT_EQ(reply["ty"], c.request["cmd"]);
            EXPECT_EQ(reply["pn"], c.who);
            EXPECT_EQ(reply["idowned"], false);
            EXPECT_FALSE(reply.contains("em"));
        } else {
            EXPECT_EQ(reply["em"], "Nước đi không hợp lệ.");
            EXPECT_EQ(reply["np"], 1);
            EXPECT_EQ(reply["na"], 2);
        }
    }
    EXPECT_EQ(toOf(2, 54)[0]["csd"], cards("8H"));
    const Json eat = toOf(1, 54).back();
    EXPECT_EQ(eat["csd"], cards("JH JD"));
    EXPECT_EQ(eat["c"], card("JS"));
    EXPECT_EQ(eat["prp"], 2);
    EXPECT_TRUE(host.toBoard.empty());
    EXPECT_EQ(state(), before);
    // A move of another match is refused too.
    match->onGameCommand(1, {{"cmd", 2}, {"c", card("7H")}, {"st", "another"}});
    EXPECT_EQ(host.toOne.back().second["cmd"], 54);
    EXPECT_EQ(state(), before);
}

// An eat moves the chicken's coins at once; the fourth discard opens the lay-down with its
// list, the lay-down (or the set-or-run choice) names sendable cards to its player only, the
// send ends the match.
TEST_F(PhomMatchTest, AnEatPaysAtOnceAndTheLayDownRoundEndsTheMatchWithItsResult) {
    startWith(deckOf(kOne, kTwo, "7H"));
    discard(1, card("7H"));
    send(2, {{"cmd", 3}, {"lc", cards("8H 9H")}, {"c", card("7H")}, {"pn", 2}, {"prp", 1}});
    const auto eats = boardOf(3);
    ASSERT_EQ(eats.size(), 1u);
    EXPECT_EQ(eats[0]["pn"], 2);
    EXPECT_EQ(eats[0]["na"], 2);
    EXPECT_EQ(eats[0]["sta"], 2);
    EXPECT_EQ(eats[0]["psk"], 1);
    EXPECT_EQ(eats[0]["ag"], 1);
    EXPECT_EQ(eats[0]["akv"], 0);
    EXPECT_EQ(eats[0]["ich"], false);
    const Json& ph = eats[0]["ph"];
    EXPECT_EQ(ph["lc"], cards("7H 8H 9H"));
    EXPECT_EQ(ph["eac"], card("7H"));
    EXPECT_EQ(ph["pn"], 1);
    EXPECT_EQ(ph["il"], false);
    const auto pot = boardOf(13);
    ASSERT_EQ(pot.size(), 1u);
    EXPECT_EQ(pot[0], Json({{"cmd", 13}, {"ua", 2}, {"uba", 1}, {"cwi", 1000}, {"clo", -1000}}));
    EXPECT_EQ(host.users[1].coin, 99000);
    EXPECT_EQ(host.users[2].coin, 101000);

    discard(2, card("QD"));
    ASSERT_NO_FATAL_FAILURE(drawAndDiscardUntilTheLayDown());
    // Player 2's fourth discard: his list (nothing of his hand makes a meld) comes first.
    ASSERT_EQ(state()["turn"], 2);
    const auto lists = toOf(2, 55);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]["lc"], Json::array());
    const Json chot = boardOf(2).back();
    EXPECT_EQ(chot["pn"], 2);
    EXPECT_EQ(chot["np"], 2);
    EXPECT_EQ(chot["na"], 4);
    EXPECT_EQ(chot["vhp"], true);
    EXPECT_EQ(chot["nch"], true);
    send(2, {{"cmd", 4}, {"lc", cards("7H 8H 9H")}});
    const Json laid = toOf(2, 4).back();
    EXPECT_EQ(laid["ph"].size(), 1u);
    EXPECT_EQ(laid["np"], 1);
    EXPECT_EQ(laid["na"], 90);
    EXPECT_EQ(laid["end"], false);
    const int meldId = laid["ph"][0]["id"];

    ASSERT_NO_FATAL_FAILURE(drawAndDiscardUntilTheLayDown());
    ASSERT_EQ(state()["turn"], 1);
    EXPECT_EQ(toOf(1, 55).back()["lc"], Json({cards("JH JD JC"), cards("3S 2S AS")}));
    EXPECT_EQ(match->reconnectSnapshot(1)["mt"]["lpcd"], toOf(1, 55).back()["lc"]);
    // The set-or-run choice is taken as a lay-down of the chosen meld and the selection.
    send(1, {{"cmd", 14}, {"pn", 1}, {"lc", cards("JH JD JC")}, {"lpns", Json::array()},
             {"sc", cards("3S 2S AS")}, {"lpa", Json::array()}});
    // Only the player who laid down hears where his cards may go.
    const Json mine = toOf(1, 4).back(), theirs = toOf(2, 4).back();
    EXPECT_EQ(mine["pl"], Json({{{"ph", meldId}, {"lc", cards("TH")}}}));
    EXPECT_EQ(theirs["pl"], Json::array());
    EXPECT_EQ(mine["ph"], theirs["ph"]);
    EXPECT_EQ(mine["na"], 7);
    EXPECT_EQ(mine["np"], 1);
    EXPECT_EQ(match->reconnectSnapshot(1)["mt"]["lpgn"], mine["pl"]);
    send(1, {{"cmd", 7}, {"pl", {{{"ph", meldId}, {"lc", cards("TH")}}}}});
    const auto sends = boardOf(7);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0]["end"], true);
    EXPECT_EQ(sends[0]["pl"], mine["pl"]);

    // The remaining cards by player number, then the end with the result.
    const Json remain = boardOf(12).back()["lc"];
    ASSERT_EQ(remain.size(), 2u);
    EXPECT_EQ(remain[0]["cr"], player(1)["hand"]);
    EXPECT_EQ(remain[1]["pl"][0]["lc"], cards("7H 8H 9H TH"));
    ASSERT_FALSE(host.ended.is_null());
    EXPECT_FALSE(match->running());
    EXPECT_EQ(host.ended["suc"], true);
    ASSERT_EQ(host.ended["rd"].size(), 2u);
    EXPECT_EQ(host.ended["rd"][0].get<std::string>().substr(0, 2), "1,");
    EXPECT_TRUE(host.ended["rd"][1].get<std::string>().ends_with(",p2"));
    const std::string rmi = host.ended["rmi"];
    EXPECT_EQ(std::count(rmi.begin(), rmi.end(), '|'), 1);
    // Coins end where the two rows say, and the first place leads the next match.
    double moved = 0;
    for (const auto& row : host.ended["rd"]) {
        const std::string r = row;
        moved += std::stod(r.substr(r.find(',') + 1));
    }
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(host.users[1].coin + host.users[2].coin, 200000);
    EXPECT_NE(room.lastWinner, 0);
    EXPECT_EQ(room.lastResult["rd"], host.ended["rd"]);
}

TEST_F(PhomMatchTest, ALaidOutDeckThatIsNoDeckIsNotDealt) {
    std::vector<int> twice = deckOf(kOne, kTwo, "7H");
    twice[51] = twice[0];
    startWith(twice);
    std::set<int> dealt;
    const Json s = state();
    for (const auto& p : s["players"])
        for (int id : p["hand"]) dealt.insert(id);
    EXPECT_EQ(dealt.size(), 19u);
    EXPECT_TRUE(match->running());
}

TEST_F(PhomMatchTest, AnEatenMeldIsChangedForItsOwnPlayer) {
    startWith(deckOf("AS 2S 3S 7D 4C JH JD JC 4D", kTwo, "7H"));
    discard(1, card("7H"));
    send(2, {{"cmd", 3}, {"lc", cards("8H 9H")}, {"c", card("7H")}, {"pn", 2}, {"prp", 1}});
    const int id = boardOf(3).back()["ph"]["id"];
    send(2, {{"cmd", 5}, {"id", id}, {"lc", cards("7H 7S 7C")}});
    const auto changes = toOf(2, 5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["phc"]["lc"], cards("7H 8H 9H"));
    EXPECT_EQ(changes[0]["ph"]["lc"], cards("7H 7S 7C"));
    EXPECT_EQ(changes[0]["lpa"].size(), 1u);
    EXPECT_EQ(changes[0]["vhp"], false);
    EXPECT_TRUE(toOf(1, 5).empty());
    EXPECT_EQ(player(2)["melds"], Json({cards("7H 7S 7C")}));
    EXPECT_EQ(state()["turn"], 2);
    EXPECT_EQ(state()["na"], 2);
}

TEST_F(PhomMatchTest, AUIsOfferedToItsPlayerShownToAllAndEndsTheMatch) {
    // Player 2's nine cards are three melds: any card drawn gives him U.
    startWith(deckOf("AS 2S 7D 9C JH KS KD 4D 6C", "4S 5S 6S 8D 8C 8H QC QD QH", "TD"));
    discard(1, card("TD"));
    send(2, {{"cmd", 15}});  // not before his take
    EXPECT_EQ(toOf(2, 15).size(), 1u);
    draw(2);
    const auto offers = toOf(2, 16);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]["pn"], 2);
    EXPECT_TRUE(toOf(1, 16).empty());
    send(2, {{"cmd", 15}});
    const auto us = boardOf(53);
    ASSERT_EQ(us.size(), 1u);
    EXPECT_EQ(us[0]["pn"], 2);
    EXPECT_EQ(us[0]["ty"], 2);  // one card left over
    EXPECT_EQ(us[0]["pl"].size(), 4u);
    ASSERT_FALSE(host.ended.is_null());
    EXPECT_EQ(boardOf(12).size(), 1u);
    const std::string rmi = host.ended["rmi"];
    EXPECT_NE(rmi.find("|2,2,"), std::string::npos) << rmi;
    EXPECT_GT(host.users[2].coin, 100000);
    EXPECT_EQ(room.lastWinner, 2);
}

TEST_F(PhomMatchTest, ALeaverIsToldAndTheLastOneLeftWins) {
    startWith(deckOf(kOne, kTwo, "7H"));
    discard(1, card("4D"));
    match->onLeave(1);
    const auto leaves = boardOf(50);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]["pn"], 1);
    EXPECT_EQ(leaves[0]["np"], 0);  // the turn was not his
    EXPECT_EQ(leaves[0]["sta"], 2);
    ASSERT_FALSE(host.ended.is_null());
    EXPECT_FALSE(match->plays(1));
    EXPECT_EQ(room.lastWinner, 2);
}

// Seeded deals played out by the engine's own timers, one person who never acts (his clock
// runs out every turn) and three computer players, under several rule sets: every match comes
// to its end, and no draw shows its card to anybody but the drawer. The computer players eat,
// lay down and send on the way.
TEST(PhomMatchPlayout, EveryDealEndsAndNoDrawShowsItsCardToAnother) {
    const char* rules[] = {"", "7", "2,8"};
    std::map<int, int> seen;  // command id -> messages
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        ScriptHost host;
        host.deck.resize(52);
        std::iota(host.deck.begin(), host.deck.end(), 0);
        std::shuffle(host.deck.begin(), host.deck.end(), std::mt19937(seed));
        standin::ServerRoom room;
        host.fourAtTheBoard(room, 2);
        room.rules = rules[seed % 3];
        auto match = standin::makePhomMatch(host, room);
        match->start({1, 2, 3, 4});
        const int fired = host.runTimers(500, [&] { return match->running(); });
        ASSERT_FALSE(match->running()) << "seed " << seed << ": stalled after " << fired
                                       << " turns in " << match->state().dump();
        ASSERT_FALSE(host.ended.is_null()) << "seed " << seed;
        for (const auto& [to, m] : host.toOne)
            if (m["cmd"] == 6 && m["pn"] != room.seatOf(to)) {
                ASSERT_EQ(m["c"], 52) << "seed " << seed;
            }
        double sum = 0;
        for (const auto& [id, u] : host.users) sum += u.coin;
        EXPECT_EQ(sum, 400000) << "seed " << seed;
        for (const auto& m : host.toBoard) ++seen[m["cmd"].get<int>()];
        for (const auto& [to, m] : host.toOne) ++seen[m["cmd"].get<int>()];
    }
    for (int cmd : {3, 4, 7, 13, 94}) EXPECT_GT(seen[cmd], 0) << cmd;
}

}  // namespace
}  // namespace standintest
