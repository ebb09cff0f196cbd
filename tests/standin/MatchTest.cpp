// Tiến lên matches on the game-server stand-in, played by the socket client from what the
// server tells it, against computer players, on the manual clock.
#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>

#include "GameStandinFixture.h"
#include "games/tienlen/rules/TienLenPlays.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace standintest {
namespace {

using sorv::SorvServerEvent;
using tlmn::Cards;

// The player's own view of the match, kept from the "pm" messages alone.
struct TableView {
    int me = 0;
    Cards hand;
    Cards table;
    int turn = 0;
    int turnSerial = 0;  // grows with every change of turn
    bool inRound = true;
    bool playedAny = false;
    int cardFirstPlay = -1;
    bool leader = false;
    std::string startTime;

    void apply(const Json& m, int64_t myId) {
        const int cmd = m.value("cmd", -1);
        switch (cmd) {
            case 0:
                *this = TableView();
                for (const auto& row : m["upi"])
                    if (row["uid"] == myId) me = row["pn"];
                hand = m["lc"].get<Cards>();
                turn = m["pgf"];
                ++turnSerial;
                startTime = m["st"];
                leader = turn == me;
                if (m["stm"] == 0) cardFirstPlay = m["cfp"];
                break;
            case 2:
                if (m.contains("em")) break;
                table = m["lc"].get<Cards>();
                if (m["pn"] == me) {
                    for (int id : table)
                        std::erase(hand, id);
                    playedAny = true;
                }
                break;
            case 3:
                if (m["pn"] == me) inRound = false;
                if (m["ier"] == true) newRound();
                break;
            case 4:
                turn = m["np"];
                ++turnSerial;
                if (m["ier"] == true) newRound();
                break;
            case 10:
                turn = m["pn"];
                ++turnSerial;
                if (m["ier"] == true) newRound();
                if (turn == me) inRound = m["iir"];
                break;
            case 101:
                turn = m["pn"];
                ++turnSerial;
                if (turn == me) inRound = false;
                break;
            default:
                break;
        }
    }
    void newRound() {
        table.clear();
        inRound = true;
    }
    void resume(const Json& snap, int64_t myId) {
        const Json& mt = snap["mt"];
        for (const auto& row : mt["upi"])
            if (row["uid"] == myId) {
                me = row["pn"];
                hand = row["c"].get<Cards>();
            }
        turn = mt["cp"];
        ++turnSerial;
        table.clear();
        std::stringstream in(mt["lc"].get<std::string>());
        for (std::string id; std::getline(in, id, ',');)
            table.push_back(std::stoi(id));
        inRound = mt["iir"];
    }
    // The lowest legal play, or a pass (empty).
    Cards choose() const {
        const int must = leader && !playedAny ? cardFirstPlay : -1;
        auto plays = tlmn::TienLenPlays::legalPlays(hand, table, inRound, must);
        if (plays.empty()) return {};
        return *std::min_element(plays.begin(), plays.end(), [](const Cards& a, const Cards& b) {
            return a.front() < b.front();
        });
    }
};

class MatchTest : public GameStandinFixture {
  public:
    static standin::GameStandin::Options fastOptions() {
        auto o = options();
        o.computerDelayMs = 100;
        return o;
    }

    // Logged in, in a new board of its own as owner, the match started and agreed.
    void startMatch(standin::GameStandin::Options o = fastOptions()) {
        start(std::move(o));
        connectAndLogin();
        enterGroup();
        sendExt("cr", {{"bc", 1000}, {"to", 20}, {"rules", "1"}});
        ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
        boardId = static_cast<int64_t>(joinedRoom()->getId());
        sendExt("rsg",
                {{"bc", 1000}, {"to", 20}, {"rules", "1"}, {"isolo", false}, {"isGopGa", false}});
        ASSERT_TRUE(waitFor("resg"));
        sendExt("resg", {{"casm", true}});
        ASSERT_TRUE(loop.runUntil([&] { return moves().size() > 0; }));
    }

    std::vector<Json> moves() const { return received("pm"); }

    // Everything the server sent has arrived.
    void sync() {
        loop.runUntil([&] { return framesReceived >= server->framesSentTo(kTester); }, 2000);
    }

    // Plays the player's turns from its own view until the match ends; `onStep` runs after each
    // step and may drop the connection.
    void playToTheEnd(const std::function<void()>& onStep = {}) {
        int acted = 0;
        for (int step = 0; step < 3000 && received("em").size() <= endsBefore; ++step) {
            sync();
            // In the order they came: a snapshot replaces what came before it.
            for (; seen < commands.size(); ++seen) {
                if (commands[seen] == "pm") view.apply(contents[seen], kTester);
                if (commands[seen] == "recodt") view.resume(contents[seen], kTester);
            }
            if (server->online(kTester) && view.turn == view.me && acted != view.turnSerial &&
                received("em").size() <= endsBefore) {
                acted = view.turnSerial;
                const Cards play = view.choose();
                if (play.empty())
                    sendExt("g", {{"cmd", 3}, {"pn", view.me}, {"st", view.startTime}});
                else
                    sendExt("g",
                            {{"cmd", 2}, {"c", play}, {"pn", view.me}, {"st", view.startTime}});
                continue;
            }
            if (onStep) onStep();
            loop.advance(300);
        }
    }

    int64_t boardId = 0;
    TableView view;
    size_t seen = 0;
    size_t resumes = 0;
    size_t endsBefore = 0;
};

TEST_F(MatchTest, AMatchAgainstComputersIsDealtPlayedAndPaid) {
    startMatch();
    // Computer players took the empty seats; every player got 13 cards.
    const auto board = *server->board(boardId);
    EXPECT_EQ(board.users.size(), 4u);
    const Json deal = moves()[0];
    EXPECT_EQ(deal["cmd"], 0);
    EXPECT_EQ(deal["upi"].size(), 4u);
    EXPECT_EQ(deal["lc"].size(), 13u);
    EXPECT_EQ(deal["stm"], 0);
    // The first match is led by the holder of the lowest card, which its first play must hold.
    const Json state = server->matchState(boardId);
    int lowestHolder = 0;
    for (const auto& p : state["players"])
        for (int id : p["hand"])
            if (id == deal["cfp"]) lowestHolder = p["pn"];
    EXPECT_EQ(deal["pgf"], lowestHolder);

    const double before = server->coin(kTester);
    playToTheEnd();
    ASSERT_EQ(received("em").size(), 1u);
    const Json em = received("em")[0];
    EXPECT_EQ(em["suc"], true);
    ASSERT_EQ(em["rd"].size(), 4u);
    double sum = 0, mine = 0;
    for (const auto& row : em["rd"]) {
        sum += row[1].get<double>();
        if (row[0] == kTester) mine = row[1];
    }
    EXPECT_EQ(sum, 0);  // coins only move between the players
    EXPECT_EQ(server->coin(kTester), before + mine);
    // The client's coin variable follows, the remaining cards were shown, the result has a
    // record per player.
    EXPECT_EQ(*client->getME()->getVariable("c"), server->coin(kTester));
    const auto all = moves();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Json& m) { return m["cmd"] == 7; }));
    std::stringstream rmi(em["rmi"].get<std::string>());
    int records = 0;
    for (std::string r; std::getline(rmi, r, '|');)
        ++records;
    EXPECT_EQ(records, 4);
    EXPECT_FALSE(server->board(boardId)->playing);
    // The computer players who filled the seats leave after the match; the one the board came
    // with stays.
    loop.advance(1);
    ASSERT_TRUE(loop.runUntil([&] { return server->board(boardId)->users.size() == 2; }));
    EXPECT_TRUE(loop.runUntil([&] { return joinedRoom()->getUserList().size() == 2; }));
}

TEST_F(MatchTest, TheNextMatchNeedsTheAgreementAgainAndIsLedByTheWinner) {
    startMatch();
    playToTheEnd();
    ASSERT_EQ(received("em").size(), 1u);
    int64_t winner = 0;
    const Json ended = server->matchState(boardId);
    for (const auto& p : ended["players"])
        if (p["rank"] == 1) winner = p["uid"];
    sendExt("rsg", {{"bc", 1000}, {"to", 20}, {"rules", "1"}});
    ASSERT_TRUE(waitFor("resg", 2));
    sendExt("resg", {{"casm", true}});
    const size_t before = moves().size();
    ASSERT_TRUE(loop.runUntil([&] { return moves().size() > before; }));
    const Json deal = moves()[before];
    EXPECT_EQ(deal["cmd"], 0);
    EXPECT_EQ(deal["stm"], 1);
    for (const auto& row : deal["upi"])
        if (row["uid"] == winner) {
            EXPECT_EQ(deal["pgf"], row["pn"]);
        }
    EXPECT_EQ(deal["cfp"], -1);
    endsBefore = 1;
    playToTheEnd();
    EXPECT_EQ(received("em").size(), 2u);
}

TEST_F(MatchTest, IllegalPlaysAreRefusedToThePlayerAlone) {
    startMatch();
    sync();
    for (const auto& m : moves())
        view.apply(m, kTester);
    const Json stateBefore = server->matchState(boardId);
    // Cards it does not hold, a play out of turn or of an old match: each is refused.
    const int notMine = [&] {
        for (int id = 0; id < 52; ++id)
            if (std::find(view.hand.begin(), view.hand.end(), id) == view.hand.end()) return id;
        return 0;
    }();
    const struct {
        Json content;
    } cases[] = {
        {{{"cmd", 2}, {"c", {notMine}}, {"pn", view.me}, {"st", view.startTime}}},
        {{{"cmd", 2}, {"c", {view.hand.back()}}, {"pn", view.me}, {"st", "old"}}},
        {{{"cmd", 2}, {"c", {"x"}}, {"pn", view.me}, {"st", view.startTime}}},
    };
    size_t refusals = 0;
    for (const auto& c : cases) {
        sendExt("g", c.content);
        ASSERT_TRUE(loop.runUntil([&] {
            const auto all = moves();
            return std::count_if(all.begin(), all.end(), [](const Json& m) {
                       return m["cmd"] == 2 && m.contains("em");
                   }) > static_cast<long>(refusals);
        }));
        ++refusals;
    }
    EXPECT_EQ(server->matchState(boardId)["players"], stateBefore["players"]);
}

// Player 1 (the owner, seat 1) holds the four 2s.
std::vector<int> fourTwosDeck() {
    std::vector<int> deck = {48, 49, 50, 51};
    for (int id = 0; id < 48; ++id)
        deck.push_back(id);
    return deck;
}

TEST_F(MatchTest, AnInstantWinEndsTheMatchAtTheDeal) {
    auto o = fastOptions();
    o.decks = {fourTwosDeck()};
    startMatch(o);
    const Json deal = moves()[0];
    EXPECT_EQ(deal["aw"], true);
    sendExt("g", {{"cmd", 1}});
    ASSERT_TRUE(waitFor("em"));
    const auto all = moves();
    auto autoWin =
        std::find_if(all.begin(), all.end(), [](const Json& m) { return m["cmd"] == 1; });
    ASSERT_NE(autoWin, all.end());
    EXPECT_EQ((*autoWin)["li"][0]["awk"], 1);
    const Json em = received("em")[0];
    for (const auto& row : em["rd"])
        if (row[0] == kTester) {
            EXPECT_EQ(row[1], 6000);  // two stakes from each of three
        }
}

// The tester (player 1) holds the 3 of spades and leads; nobody holds an instant win.
const std::vector<int> kLeadDeck = {0,  4,  8,  12, 16, 20, 24, 28, 32, 36, 40, 49, 50,
                                    31, 33, 6,  26, 51, 27, 45, 42, 29, 13, 19, 46, 48,
                                    38, 3,  34, 7,  11, 18, 9,  1,  35, 25, 41, 23, 17,
                                    10, 37, 47, 15, 43, 14, 5,  21, 39, 2,  44, 30, 22};

TEST_F(MatchTest, APersonWhoseClockRunsOutPlaysTheLowestCardOrPasses) {
    auto o = fastOptions();
    o.decks = {kLeadDeck};
    startMatch(o);
    EXPECT_EQ(moves()[0]["pgf"], 1);
    EXPECT_EQ(moves()[0]["cfp"], 0);
    loop.advance(3000 + 20000 + 1000);
    EXPECT_EQ(server->matchState(boardId)["turn"], 1);  // the clock has not run out yet
    loop.advance(1000);
    auto firstPlay = [&]() -> Json {
        for (const auto& m : moves())
            if (m["cmd"] == 2) return m;
        return nullptr;
    };
    ASSERT_TRUE(loop.runUntil([&] { return !firstPlay().is_null(); }));
    EXPECT_EQ(firstPlay()["pn"], 1);
    EXPECT_EQ(firstPlay()["lc"], Json::array({0}));
    // Its next turn, answering a play, runs out too: a pass.
    ASSERT_TRUE(loop.runUntil([&] { return server->matchState(boardId)["turn"] == 1; }));
    if (!server->matchState(boardId)["table"].empty()) {
        loop.advance(20000 + 1500);
        ASSERT_TRUE(loop.runUntil([&] {
            const auto all = moves();
            return std::any_of(all.begin(), all.end(),
                               [](const Json& m) { return m["cmd"] == 3 && m["pn"] == 1; });
        }));
    }
}

TEST_F(MatchTest, AnEndMissedWhileDroppedComesWithTheResume) {
    auto o = fastOptions();
    o.decks = {kLeadDeck};
    o.resumeGraceMs = 3600000;
    startMatch(o);
    client->stopReconnect(server->socketKey());
    server->dropConnection(kTester);
    ASSERT_TRUE(loop.runUntil([&] { return !server->online(kTester); }));
    // The server plays the player's turns by its clock until the match ends.
    for (int i = 0; i < 400 && server->board(boardId)->playing; ++i)
        loop.advance(1000);
    ASSERT_FALSE(server->board(boardId)->playing);
    EXPECT_TRUE(received("em").empty());
    client->disconnectToReconnect(server->socketKey(), 0);
    loop.advance(3000);
    ASSERT_TRUE(waitFor("em"));
    EXPECT_TRUE(received("recodt").empty());  // no match runs to rebuild
    EXPECT_EQ(received("em")[0]["rd"].size(), 4u);
}

TEST_F(MatchTest, AnEndSentRightAfterTheDropComesWithTheResumeAndSoDoTheCoinsItMoved) {
    auto o = fastOptions();
    o.decks = {fourTwosDeck()};
    startMatch(o);
    const double before = server->coin(kTester);
    // The instant win goes out as the last frame; the end and its coins follow in the same turn.
    server->dropAfter(kTester, 1);
    sendExt("g", {{"cmd", 1}});
    ASSERT_TRUE(loop.runUntil([&] { return !server->online(kTester); }));
    ASSERT_FALSE(server->board(boardId)->playing);
    EXPECT_TRUE(received("em").empty());
    loop.advance(3000);
    ASSERT_TRUE(
        loop.runUntil([&] { return server->online(kTester) && !received("em").empty(); }, 5000));
    EXPECT_EQ(server->coin(kTester), before + 6000);
    sync();
    EXPECT_EQ(*client->getME()->getVariable("c"), server->coin(kTester));
    // The computer players who only filled seats left after the end: gone from its board too.
    std::set<double> mine, servers;
    for (const auto& u : joinedRoom()->getUserList())
        mine.insert(u->getId());
    const auto board = server->board(boardId);
    for (const auto& s : board->users)
        servers.insert(static_cast<double>(s.userId));
    EXPECT_EQ(mine, servers);
}

TEST_F(MatchTest, AViewerJoiningDuringTheMatchGetsTheGameData) {
    startMatch();
    auto peer = peerInLobby();
    peer->ext("jr", {{"rid", boardId}, {"pos", -1}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("gd").empty(); }));
    const Json gd = peer->ext("gd")[0];
    EXPECT_EQ(gd["mt"].size(), 4u);
    EXPECT_EQ(gd["st"], server->matchState(boardId)["startTime"]);
}

// Drops the player's connection after the k-th server message of a match, for a spread of k:
// after the resume the snapshot holds what the server holds, and the match goes on to its end.
class DropResumeTest : public MatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(DropResumeTest, TheSnapshotAfterTheResumeIsTheServersState) {
    startMatch();
    server->dropAfter(kTester, GetParam());
    bool checked = false;
    playToTheEnd([&] {
        if (server->online(kTester) || checked) return;
        loop.advance(3000);  // the socket client's first retry
        ASSERT_TRUE(loop.runUntil([&] { return !received("recodt").empty(); }));
        const Json snap = received("recodt").back();
        const Json state = server->matchState(boardId);
        EXPECT_EQ(snap["isp"], true);
        EXPECT_EQ(snap["mt"]["cp"], state["turn"]);
        EXPECT_EQ(snap["mt"]["pn"], state["tableOwner"]);
        for (const auto& p : state["players"])
            for (const auto& row : snap["mt"]["upi"]) {
                if (row["uid"] != p["uid"]) continue;
                EXPECT_EQ(row["nuc"], p["hand"].size());
                EXPECT_EQ(row["pos"], p["pos"]);
                if (p["uid"] == kTester) {
                    EXPECT_EQ(row["c"], p["hand"]);
                }
            }
        std::string table;
        for (const auto& id : state["table"])
            table += (table.empty() ? "" : ",") + std::to_string(id.get<int>());
        EXPECT_EQ(snap["mt"]["lc"], table);
        checked = true;
    });
    EXPECT_EQ(received("em").size(), 1u);
    // Early enough in the match, the drop always came before its end.
    if (GetParam() <= 9) {
        EXPECT_TRUE(checked);
    }
    if (checked) {
        EXPECT_EQ(*client->getME()->getVariable("c"), server->coin(kTester));
    }
}

INSTANTIATE_TEST_SUITE_P(Spread, DropResumeTest, ::testing::Values(1, 3, 6, 9, 14, 22, 35, 60));

}  // namespace
}  // namespace standintest
