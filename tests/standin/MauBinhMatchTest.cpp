// Mậu binh matches on the game-server stand-in against computer players, played by the socket
// client from what the server tells it, on the manual clock: the deal, the arranging, the
// refusals, the comparison, the end with its coins, the time-out and the resume.
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

#include "GameStandinFixture.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/rules/Board.h"
#include "games/maubinh/rules/XapXamUser.h"
#include "sorv/entities/Room.h"

namespace standintest {
namespace {

using binh::Cards;

// A deck that deals player 1 six pairs and a single (kind 12) and the others no special kind.
std::vector<int> sixPairsFirst() {
    const Cards mine = {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24};
    Cards rest;
    for (int id = 0; id < 52; ++id)
        if (std::find(mine.begin(), mine.end(), id) == mine.end()) rest.push_back(id);
    for (uint32_t seed = 1;; ++seed) {
        std::shuffle(rest.begin(), rest.end(), std::mt19937(seed));
        bool plain = true;
        for (int k = 0; k < 3; ++k) {
            const Cards h(rest.begin() + 13 * k, rest.begin() + 13 * (k + 1));
            const auto reds = std::count_if(h.begin(), h.end(), [](int id) { return id % 4 >= 2; });
            plain = plain && binh::Board::classify(h) == 0 && reds > 1 && reds < 12;
        }
        if (!plain) continue;
        Cards deck = mine;
        deck.insert(deck.end(), rest.begin(), rest.end());
        return deck;
    }
}

std::string text(const Cards& a) {
    std::string out;
    for (size_t i = 0; i < a.size(); ++i) out += (i == 0 ? "" : i == 3 || i == 8 ? "-" : ",") + std::to_string(a[i]);
    return out;
}

class MauBinhMatchTest : public GameStandinFixture {
  public:
    static standin::GameStandin::Options binhOptions() {
        auto o = options();
        o.gameId = 34;
        o.computerDelayMs = 3000;  // the computers submit within 3 s of the arranging time
        return o;
    }

    // Logged in, owner of a new board with 30 s to arrange, the match started and dealt.
    void startMatch(standin::GameStandin::Options o = binhOptions()) {
        start(std::move(o));
        connectAndLogin();
        enterGroup();
        sendExt("cr", {{"bc", 1000}, {"to", 30}, {"rules", ""}});
        ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
        boardId = static_cast<int64_t>(joinedRoom()->getId());
        sendExt("rsg", {{"bc", 1000}, {"to", 30}, {"rules", ""}, {"isolo", false}, {"isGopGa", false}});
        ASSERT_TRUE(waitFor("resg"));
        sendExt("resg", {{"casm", true}});
        ASSERT_TRUE(loop.runUntil([&] { return !moves(0).empty(); }));
        deal = moves(0).back();
        for (const auto& row : deal["upi"])
            if (row["uid"] == kTester) me = row["pn"];
        hand = deal["lc"].get<Cards>();
    }

    std::vector<Json> moves(int cmd) const {
        std::vector<Json> out;
        for (const auto& m : received("pm"))
            if (m.value("cmd", -1) == cmd) out.push_back(m);
        return out;
    }
    // The server's timers run as the clock goes on, 100 ms at a time.
    bool until(const std::function<bool()>& done, double ms) {
        for (double t = 0; t < ms && !done(); t += 100) {
            loop.advance(100);
            loop.runUntil(done, 20);
        }
        return done();
    }
    void g(const Json& content) { sendExt("g", content); }
    void submit(const Cards& ids) { g({{"cmd", 1}, {"pn", me}, {"c", ids}, {"st", ""}}); }
    // The deal animation is over on this client: the arranging time runs.
    void arrangingTime() {
        g({{"cmd", 5}});
        loop.advance(2100);
    }
    Json player(int no) const {
        const Json state = server->matchState(boardId);
        for (const auto& p : state["players"])
            if (p["pn"] == no) return p;
        return Json();
    }
    Cards best() const {
        const auto a = binh::ArrangementSearch(hand).best();
        return Cards(a.begin(), a.end());
    }

    int64_t boardId = 0;
    Json deal;
    int me = 0;
    Cards hand;
};

TEST_F(MauBinhMatchTest, AMatchIsDealtComparedAndPaid) {
    startMatch();
    EXPECT_EQ(deal["upi"].size(), 4u);
    ASSERT_EQ(hand.size(), 13u);
    EXPECT_EQ(deal["mbt"], 0);
    const double before = server->coin(kTester);
    arrangingTime();
    // The reported arrangement is kept; the submit is answered to the board.
    const Cards mine = best();
    g({{"cmd", 8}, {"pn", me}, {"c", text(mine)}});
    loop.advance(100);
    EXPECT_EQ(player(me)["arrangement"].get<Cards>(), mine);
    submit(mine);
    // A computer's hand is the last one in: the comparison follows it at once.
    ASSERT_TRUE(until([&] { return moves(1).size() == 4; }, 5000)) << server->matchState(boardId).dump();
    ASSERT_TRUE(loop.runUntil([&] { return !moves(4).empty(); }));
    const Json all = moves(4)[0];
    ASSERT_EQ(all["lc"].size(), 4u);
    EXPECT_EQ(all["lc"][me - 1].get<Cards>(), mine);
    EXPECT_EQ(all["rul"], Json({true, true, true, true}));
    ASSERT_TRUE(until([&] { return !received("em").empty(); }, 3000));
    const Json em = received("em")[0];
    EXPECT_EQ(em["suc"], true);
    // Counts sum to zero; each record's count is the sum of its comparison counts; coins are
    // count × stake.
    std::string rmi = em["rmi"];
    rmi.erase(0, 1);
    int sum = 0;
    std::stringstream records(rmi);
    for (std::string record; std::getline(records, record, '@');) {
        std::vector<std::string> f;
        std::stringstream fields(record);
        for (std::string x; std::getline(fields, x, '_');) f.push_back(x);
        ASSERT_EQ(f.size(), 11u) << record;
        EXPECT_EQ(f[10], "B");
        const int64_t uid = std::stoll(f[0]);
        int no = 0;
        for (const auto& row : deal["upi"])
            if (row["uid"] == uid) no = row["pn"];
        const auto& rs = all["rs"][no - 1];
        int count = 0;
        for (size_t k = 2; k < rs.size(); ++k) count += rs[k].get<int>();
        EXPECT_EQ(std::stoi(f[2]), count) << record;
        sum += count;
        for (const auto& row : em["rd"]) {
            if (row[0] == uid) {
                EXPECT_DOUBLE_EQ(row[1].get<double>(), count * 1000.0) << record;
            }
        }
        if (uid == kTester) {
            EXPECT_DOUBLE_EQ(server->coin(kTester) - before, count * 1000.0);
        }
    }
    EXPECT_EQ(sum, 0);
    EXPECT_FALSE(server->matchState(boardId)["playing"]);
}

TEST_F(MauBinhMatchTest, RefusalsAndTakingBack) {
    startMatch();
    submit(hand);
    ASSERT_TRUE(loop.runUntil([&] { return !moves(1).empty(); }));
    EXPECT_EQ(moves(1)[0]["em"], "Ván chơi chưa bắt đầu!");
    arrangingTime();
    Cards wrong = hand;
    wrong[0] = (wrong[0] + 1) % 52;
    for (const Cards& ids : {wrong, Cards(hand.begin(), hand.begin() + 12)}) {
        const size_t n = moves(1).size();
        submit(ids);
        ASSERT_TRUE(loop.runUntil([&] { return moves(1).size() > n; }));
        EXPECT_TRUE(moves(1).back().contains("ec"));
    }
    // Not a special hand: the declaration is refused with a text.
    g({{"cmd", 3}, {"pn", me}, {"c", hand}, {"st", ""}});
    ASSERT_TRUE(loop.runUntil([&] { return !moves(3).empty(); }));
    EXPECT_TRUE(moves(3)[0].contains("ec"));
    EXPECT_FALSE(moves(3)[0].value("em", "").empty());
    // A submit, a second one, a take-back with its notice, a submit again.
    const size_t n = moves(1).size();
    submit(best());
    ASSERT_TRUE(loop.runUntil([&] { return moves(1).size() > n; }));
    EXPECT_FALSE(moves(1).back().contains("ec"));
    submit(best());
    ASSERT_TRUE(loop.runUntil([&] { return moves(1).size() > n + 1; }));
    EXPECT_EQ(moves(1).back()["em"], "Người chơi đã binh rồi");
    g({{"cmd", 2}, {"pn", me}, {"st", ""}});
    ASSERT_TRUE(loop.runUntil([&] { return !moves(2).empty(); }));
    EXPECT_EQ(moves(2)[0], Json({{"cmd", 2}, {"pn", me}}));
    EXPECT_FALSE(player(me)["submitted"]);
    EXPECT_TRUE(moves(4).empty());
}

// The computers are in first; the person's last hand waits a few seconds for a take-back, which
// reopens the arranging until the person submits again.
TEST_F(MauBinhMatchTest, APersonsLastHandMayBeTakenBackBeforeTheComparison) {
    auto o = binhOptions();
    o.computerDelayMs = 100;
    startMatch(o);
    arrangingTime();
    ASSERT_TRUE(until([&] { return moves(1).size() == 3; }, 1000));
    const auto submitted = [&](size_t n) { return [this, n] { return moves(1).size() == n; }; };
    submit(hand);
    ASSERT_TRUE(loop.runUntil(submitted(4)));
    EXPECT_FALSE(moves(1).back().contains("ec"));
    loop.advance(2500);
    EXPECT_TRUE(moves(4).empty());
    g({{"cmd", 2}, {"pn", me}, {"st", ""}});
    ASSERT_TRUE(loop.runUntil([&] { return !moves(2).empty(); }));
    EXPECT_FALSE(moves(2)[0].contains("ec"));
    EXPECT_EQ(server->matchState(boardId)["stage"], "arranging");
    loop.advance(100);
    EXPECT_FALSE(player(me)["submitted"]);
    // Submitted again inside the first window: the second one counts in full.
    const Cards mine = best();
    submit(mine);
    ASSERT_TRUE(loop.runUntil(submitted(5)));
    loop.advance(2900);
    EXPECT_TRUE(moves(4).empty());
    ASSERT_TRUE(until([&] { return !moves(4).empty(); }, 200));
    EXPECT_EQ(moves(4)[0]["lc"][me - 1].get<Cards>(), mine);
    EXPECT_EQ(moves(4)[0]["rul"], Json({true, true, true, true}));
    // Too late now.
    g({{"cmd", 2}, {"pn", me}, {"st", ""}});
    ASSERT_TRUE(loop.runUntil([&] { return moves(2).size() == 2; }));
    EXPECT_EQ(moves(2)[1]["em"], "Ván chơi chưa bắt đầu!");
}

TEST_F(MauBinhMatchTest, TheTimeUpJudgesTheLastReportedArrangement) {
    startMatch();
    arrangingTime();
    // Front stronger than the middle: a failing arrangement, reported and never submitted.
    Cards bad = best();
    std::rotate(bad.begin(), bad.begin() + 8, bad.end());
    binh::XapXamUser check;
    ASSERT_NE(check.CheckCHI(bad), 0);
    g({{"cmd", 8}, {"pn", me}, {"c", text(bad)}});
    loop.advance(29000);
    EXPECT_TRUE(moves(4).empty());
    loop.advance(3000);
    ASSERT_EQ(moves(4).size(), 1u);
    const Json all = moves(4)[0];
    EXPECT_EQ(all["rul"][me - 1], false);
    EXPECT_EQ(all["lc"][me - 1].get<Cards>(), bad);
    // It loses every chi to every opponent whose hand holds, doubled.
    const auto& rs = all["rs"][me - 1];
    EXPECT_EQ(rs[6], -3);
    EXPECT_EQ(rs[7], -3);
    EXPECT_EQ(rs[8], -3);
    EXPECT_EQ(rs[5], -9);
    ASSERT_TRUE(until([&] { return !received("em").empty(); }, 3000));
    EXPECT_NE(received("em")[0]["rmi"].get<std::string>().find(std::to_string(kTester) + "_"), std::string::npos);
}

TEST_F(MauBinhMatchTest, ADeclaredSpecialHandWinsWithoutComparison) {
    auto o = binhOptions();
    o.decks = {sixPairsFirst()};
    startMatch(o);
    ASSERT_EQ(me, 1);
    EXPECT_EQ(deal["mbt"], 12);
    arrangingTime();
    g({{"cmd", 3}, {"pn", me}, {"c", hand}, {"st", ""}});
    ASSERT_TRUE(until([&] { return !moves(4).empty(); }, 5000));
    EXPECT_FALSE(moves(3)[0].contains("ec"));
    const Json rs = moves(4)[0]["rs"][0];
    EXPECT_EQ(rs[0], 12);
    EXPECT_EQ(rs[3], 18);
    EXPECT_EQ(rs[6], 0);
}

TEST_F(MauBinhMatchTest, AResumedPlayerGetsTheArrangingSnapshot) {
    startMatch();
    arrangingTime();
    const Cards mine = best();
    g({{"cmd", 8}, {"pn", me}, {"c", text(mine)}});
    loop.advance(5000);
    server->dropConnection(kTester);
    ASSERT_TRUE(until([&] { return !received("recodt").empty(); }, 5000));
    const Json snap = received("recodt")[0];
    EXPECT_EQ(snap["Status"], "WAITTING_BINH");
    EXPECT_EQ(snap["IsReady"], 0);
    EXPECT_EQ(snap["RoomID"], boardId);
    EXPECT_EQ(snap["MyCards"].get<Cards>(), mine);
    EXPECT_EQ(snap["PlayerList"]["md"].size(), 4u);
    const double remain = snap["RemainTime"];
    EXPECT_GT(remain, 20000);
    EXPECT_LT(remain, 25000);
}

TEST_F(MauBinhMatchTest, AResumeAfterTheEndGetsTheEndedMatch) {
    auto o = binhOptions();
    o.computerDelayMs = 100;
    startMatch(o);
    arrangingTime();
    const auto othersSubmitted = [&] {
        for (int no = 1; no <= 4; ++no)
            if (no != me && player(no)["submitted"] != true) return false;
        return true;
    };
    ASSERT_TRUE(until(othersSubmitted, 1000));
    // The submit's answer is the last frame before the connection goes: the comparison and the
    // end come while it is down.
    server->dropAfter(kTester, 1);
    submit(best());
    // The person's hand is the last one in: the comparison waits for a take-back first. The
    // client holds its reconnect until the match has ended.
    ASSERT_TRUE(loop.runUntil([&] { return has(sorv::SorvServerEvent::CONNECTION_CLOSE); }));
    client->stopReconnect(server->socketKey());
    ASSERT_TRUE(until([&] { return server->matchState(boardId)["stage"] == "ended"; }, 10000));
    client->disconnectToReconnect(server->socketKey(), 0);
    ASSERT_TRUE(until([&] { return !received("recodt").empty(); }, 6000));
    EXPECT_TRUE(received("em").empty());
    const Json snap = received("recodt")[0];
    EXPECT_EQ(snap["Status"], "ENDED");
    EXPECT_EQ(snap["IsReady"], 1);
    EXPECT_EQ(snap["DataResult"]["suc"], true);
    EXPECT_EQ(snap["DataResult"]["rd"].size(), 4u);
    EXPECT_EQ(snap["ResultMatch"]["rul"], Json({true, true, true, true}));
    EXPECT_EQ(snap["ResultMatch"]["lc"][me - 1].get<Cards>(), best());
}

TEST_F(MauBinhMatchTest, AViewerGetsEachPlayersArrangingState) {
    startMatch();
    arrangingTime();
    submit(best());
    ASSERT_TRUE(loop.runUntil([&] { return player(me)["submitted"] == true; }));
    // The state of each player by number: 0 arranging, 1 submitted, 2 gone from the match.
    const auto states = [&](const Json& gd) {
        std::map<int, int> out;
        for (const auto& row : gd["md"]) out[row["pn"].get<int>()] = row["st"].get<int>();
        return out;
    };
    const auto expected = [&](int mine) {
        std::map<int, int> out;
        for (int no = 1; no <= 4; ++no) out[no] = no == me ? mine : 0;
        return out;
    };
    auto peer = peerInLobby();
    peer->ext("jr", {{"rid", boardId}, {"pos", -1}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("gd").empty(); }));
    const Json gd = peer->ext("gd")[0];
    EXPECT_EQ(states(gd), expected(1));
    for (const auto& row : gd["md"]) EXPECT_EQ(row["pos"], player(row["pn"])["pos"]);
    sendExt("lrbu", Json::object());
    ASSERT_TRUE(loop.runUntil([&] { return player(me)["left"] == true; }));
    // The viewer goes back to the lobby and comes again.
    const size_t lobbies = peer->system(15).size();
    peer->send(0, 50, {{"gr", "Phòng B1"}});
    ASSERT_TRUE(loop.runUntil([&] { return peer->system(15).size() > lobbies; }));
    peer->ext("jr", {{"rid", boardId}, {"pos", -1}});
    ASSERT_TRUE(loop.runUntil([&] { return peer->ext("gd").size() > 1; }));
    EXPECT_EQ(states(peer->ext("gd")[1]), expected(2));
}

TEST_F(MauBinhMatchTest, TheLobbyHoldsASystemBoardWithComputerPlayers) {
    start(binhOptions());
    connectAndLogin();
    enterGroup();
    int systemBoards = 0;
    for (const auto& room : client->getRoomManager()->getRoomList()) {
        if (!room->IsGame() || room->getName().rfind("Default_", 0) != 0) continue;
        ++systemBoards;
        const auto board = server->board(static_cast<int64_t>(room->getId()));
        ASSERT_TRUE(board);
        EXPECT_EQ(std::count_if(board->users.begin(), board->users.end(),
                                [](const auto& u) { return u.computer && u.seat > 0; }),
                  2);
    }
    EXPECT_EQ(systemBoards, 1);
}

}  // namespace
}  // namespace standintest
