// The game-server stand-in's session and lobby, with the socket client as its peer.
#include "GameStandinFixture.h"

#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace standintest {
namespace {

using sorv::SorvServerEvent;

// Adds nothing to the fixture and only groups these tests under one name. The client, the server,
// the loop and helpers such as waitFor come from the base. A step is mostly a request followed by
// running the loop until its effect shows, because answers arrive only while the loop runs.
class SessionTest : public GameStandinFixture {};

TEST_F(SessionTest, LoginGivesGroupsAndTheLobbyListsBoardsWithComputerPlayers) {
    connectAndLogin();
    ASSERT_TRUE(has(SorvServerEvent::LOGIN_OK));
    EXPECT_EQ(client->getME()->getId(), kTester);
    EXPECT_EQ(client->getME()->getName(), "tester");
    EXPECT_EQ(client->listGroups, server->groups());

    ASSERT_TRUE(waitFor("lgi"));
    // The rows are bare arrays, not objects, so their fields are known only by position: a field
    // added or moved on the server shifts the indexes checked here.
    const Json rows = received("lgi")[0]["lgd"];
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 8u);
        EXPECT_EQ(row[3], server->socketKey());  // the same server holds every group
        EXPECT_NE(row[6].get<std::string>().find(':'), std::string::npos);
    }

    enterGroup("Phòng B1");
    auto lobby = joinedRoom();
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->IsGame());
    EXPECT_EQ(client->lobbyRoomId, *server->lobbyRoomId("Phòng B1"));
    int boards = 0;
    for (const auto& room : client->getRoomManager()->getRoomList()) {
        if (!room->IsGame()) continue;
        ++boards;
        // The variable holds JSON as text inside a string, so it needs a parse of its own. The
        // owner's entry has to come first in the list.
        const Json arn = Json::parse(room->getVariable("arn")->get<std::string>());
        EXPECT_FALSE(arn.empty()) << room->getName();
        EXPECT_EQ(arn[0]["uid"], room->getOwnerId());
        EXPECT_TRUE(room->getVariable("bc")->is_number());
    }
    EXPECT_EQ(boards, 3);
}

// A run deals from a seed of its own, told in the log; a test's seed is kept.
TEST_F(SessionTest, EachRunDealsFromASeedOfItsOwnUnlessOneIsAsked) {
    // Declared before the options because the log callback keeps a reference to it and runs while
    // the servers below are built and destroyed.
    std::vector<std::string> seeds;
    auto o = options();
    // Emptying the optional seed is what makes the server choose one; the third server gets a
    // fixed 7 and must report exactly that.
    o.seed.reset();
    o.log = [&](const std::string& line) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. The prefix is 20 characters long with its final space, so substr(20)
        // leaves just the seed.
        if (line.rfind("deals from the seed ", 0) == 0) seeds.push_back(line.substr(20));
    };
    // Each server is a temporary that is gone at the end of its statement, so the three live one
    // after another and their seeds are collected in that order.
    standin::GameStandin{o};
    standin::GameStandin{o};
    o.seed = 7;
    standin::GameStandin{o};
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_EQ(seeds[2], "7");
}

TEST_F(SessionTest, WrongPasswordIsRefusedAndNothingButTheLoginIsServedBeforeIt) {
    start();
    // A bare peer is used instead of the client because it can send a group join and a board
    // creation with no login before them.
    Peer early(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return early.connected; }));
    early.send(0, 50, {{"gr", "Phòng B1"}});
    early.ext("cr", {{"bc", 1000}, {"to", 20}});
    // The failing login goes last on purpose. Its answer marks the point by which the two requests
    // before it on this connection have been read; without that marker the empty checks below
    // could pass merely because nothing had arrived yet.
    early.send(0, 1, {{"un", "42"}, {"pw", "nope"}, {"zn", "VTola"}});
    ASSERT_TRUE(loop.runUntil([&] { return !early.system(1).empty(); }));
    EXPECT_TRUE(early.system(1)[0].contains("ep"));
    EXPECT_TRUE(early.system(4).empty());
    EXPECT_TRUE(early.ext("err").empty());

    connectAndLogin("wrong");
    EXPECT_TRUE(has(SorvServerEvent::LOGIN_FAILED));
    EXPECT_FALSE(has(SorvServerEvent::LOGIN_OK));
}

TEST_F(SessionTest, CreateJoinSitStandAndOwnerChangeAsOthersSeeThem) {
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();

    sendExt("cr", {{"bc", 2000}, {"to", 20}, {"rules", "1"}, {"cmp", 4}, {"isolo", false},
                   {"isGopGa", false}});
    // While the request travels the joined room can be missing or still be the lobby, so the wait
    // tests for both before the board is used.
    ASSERT_TRUE(loop.runUntil([&] {
        auto room = joinedRoom();
        return room && room->IsGame();
    }));
    auto board = joinedRoom();
    EXPECT_EQ(board->getOwnerId(), kTester);
    EXPECT_EQ(client->getME()->getPlayerId(), 1);
    EXPECT_EQ(*board->getVariable("bc"), 2000);
    // The lobby hears of the new board.
    ASSERT_TRUE(loop.runUntil([&] { return !peer->system(6).empty(); }));
    EXPECT_EQ(peer->system(6)[0]["r"][0], board->getId());

    // The peer watches, then sits in seat 3.
    peer->ext("jr", {{"rid", board->getId()}, {"pos", -1}});
    // Position -1 asks to watch. The watcher is in the room's user list all the same, with a
    // negative player id where a seated player has the seat number.
    ASSERT_TRUE(loop.runUntil([&] { return board->getUserById(kBaove) != nullptr; }));
    EXPECT_LT(board->getUserById(kBaove)->getPlayerId(), 0);
    peer->ext("jr", {{"rid", board->getId()}, {"pos", 3}});
    // The peer is already in the room, so the same jr command now moves it from watcher to seat,
    // and the client hears a change of role, not a user entering.
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::SPECTATOR_TO_PLAYER); }));
    EXPECT_EQ(board->getUserById(kBaove)->getPlayerId(), 3);
    // A taken seat is refused.
    peer->ext("jr", {{"rid", board->getId()}, {"pos", 1}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("err").empty(); }));

    // The owner stands up: the peer sees it; then the owner leaves and the board passes on.
    client->playerToSpectator(kTester);
    // By now the user has no seat, so the event itself has to carry the one he left, which is seat
    // 1 from creating the board.
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::PLAYER_TO_SPECTATOR); }));
    EXPECT_EQ(last(SorvServerEvent::PLAYER_TO_SPECTATOR)->data.previousPlayerId, 1);
    client->joinLobby();
    ASSERT_TRUE(loop.runUntil([&] { return !peer->system(45).empty(); }));
    // The new owner is checked twice, in the message others receive and in the server's own
    // record, so that the two cannot drift apart.
    EXPECT_EQ(peer->system(45).back()["ron"], kBaove);
    EXPECT_EQ(server->board(static_cast<int64_t>(board->getId()))->ownerId, kBaove);
}

TEST_F(SessionTest, APersonNeedsTheBetTimesTheBetConditionToSitAndSeesThatCondition) {
    auto o = options();
    o.betCondition = 50;
    start(o);
    connectAndLogin();
    enterGroup();
    EXPECT_EQ(*client->getME()->getVariable("bt"), 50);
    auto peer = peerInLobby();
    // baove's 120000 is less than 3000 x 50, and enough for 2000 x 50.
    for (const double bet : {3000.0, 2000.0}) {
        // On the second pass the client is still at the 3000 board, and has to be back in a lobby
        // before it creates the next one.
        if (joinedRoom() && joinedRoom()->IsGame()) client->joinLobby();
        ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && !joinedRoom()->IsGame(); }));
        sendExt("cr", {{"bc", bet}, {"to", 20}});
        ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
        const auto board = static_cast<int64_t>(joinedRoom()->getId());
        // Refusals pile up in the peer's list, so the wait looks for growth past this count; a
        // test for a non-empty list could be met by an older refusal.
        const size_t refusals = peer->ext("err").size();
        peer->ext("jr", {{"rid", board}, {"pos", 2}});
        if (bet == 3000) {
            // 3000 x 50 is 150000, above the peer's 120000, so the seat is refused and he must not
            // have entered the board either. 2000 x 50 is 100000, so the other branch lets him in.
            ASSERT_TRUE(loop.runUntil([&] { return peer->ext("err").size() > refusals; }));
            EXPECT_EQ(peer->ext("err").back()["msg"], "Bạn không đủ tiền để ngồi bàn này.");
            EXPECT_NE(server->roomOf(kBaove), board);
        } else {
            ASSERT_TRUE(loop.runUntil([&] { return server->roomOf(kBaove) == board; }));
        }
    }
}

TEST_F(SessionTest, OwnerKicksAPlayerAfterTheMatch) {
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    sendExt("cr", {{"bc", 1000}, {"to", 20}});
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    const double id = joinedRoom()->getId();
    peer->ext("jr", {{"rid", id}, {"pos", 2}});  // straight into seat 2
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::USER_ENTER_ROOM); }));
    EXPECT_EQ(last(SorvServerEvent::USER_ENTER_ROOM)->data.user->getPlayerId(), 2);
    sendExt("kam", {{"lui", {kBaove}}, {"scm", 1}});
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::PLAYER_TO_SPECTATOR); }));
    EXPECT_EQ(last(SorvServerEvent::PLAYER_TO_SPECTATOR)->data.userId, kBaove);
    // A kick takes the seat and not the place in the room: if the server still lists the user, his
    // seat must be -1, the same value that asks to watch.
    const auto b = server->board(static_cast<int64_t>(id));
    for (const auto& seat : b->users)
        if (seat.userId == kBaove) {
            EXPECT_EQ(seat.seat, -1);
        }
}

TEST_F(SessionTest, PasswordBoardWrongThenRightAndQuickPlay) {
    connectAndLogin();
    enterGroup();
    int64_t locked = 0;
    // The locked board is found by its flag, not by a fixed id; 0 means none was found, and the
    // test stops there.
    for (const auto& b : server->boards())
        if (b.hasPassword) locked = b.roomId;
    ASSERT_NE(locked, 0);

    sendExt("jr", {{"rid", locked}, {"pos", -1}});
    ASSERT_TRUE(waitFor("err"));
    sendExt("pwb", {{"scm", "jrwp"}, {"rid", locked}, {"pos", -1}, {"pass", "0000"}});
    // The count covers the whole test: the first error answered the plain join without a password,
    // so the wrong password's answer is the second, at index 1.
    ASSERT_TRUE(waitFor("err", 2));
    EXPECT_EQ(received("err")[1]["ec"], 20);
    sendExt("pwb", {{"scm", "jrwp"}, {"rid", locked}, {"pos", -1}, {"pass", "1111"}});
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    EXPECT_EQ(joinedRoom()->getId(), locked);

    // Quick play seats the player at a board with a free seat.
    client->joinLobby();
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && !joinedRoom()->IsGame(); }));
    sendExt("qp", Json::object());
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    EXPECT_GT(client->getME()->getPlayerId(), 0);
    // Quick play names no board and sends no password, so it must not land on the locked one.
    EXPECT_NE(joinedRoom()->getId(), locked);
}

TEST_F(SessionTest, DropResumesTheSessionUnlessRefused) {
    connectAndLogin();
    enterGroup();
    sendExt("cr", {{"bc", 1000}, {"to", 20}});
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    const int64_t board = static_cast<int64_t>(joinedRoom()->getId());

    server->dropConnection(kTester);
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::CONNECTION_CLOSE); }));
    EXPECT_FALSE(server->online(kTester));
    EXPECT_EQ(server->roomOf(kTester), board);  // the seat waits for the resume
    // Nothing here asks the client to reconnect; it does so on its own timer, and moving the
    // loop's clock on lets that timer come due.
    loop.advance(3000);
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::RECONNECT); }));
    EXPECT_TRUE(last(SorvServerEvent::RECONNECT)->data.result);
    EXPECT_TRUE(server->online(kTester));
    EXPECT_EQ(server->roomOf(kTester), board);

    // A refused resume: the client logs in anew on the same connection.
    server->refuseResumes(true);
    server->dropConnection(kTester);
    loop.advance(3000);
    // Events are kept from the first resume, so has() would be true at once. Counting to two waits
    // for the refused one.
    ASSERT_TRUE(loop.runUntil([&] { return count(SorvServerEvent::RECONNECT) == 2; }));
    EXPECT_FALSE(last(SorvServerEvent::RECONNECT)->data.result);
    client->login(std::to_string(kTester), "srv-pass", "VTola", Json::object());
    ASSERT_TRUE(loop.runUntil([&] { return count(SorvServerEvent::LOGIN_OK) == 2; }));
    // A fresh session, in a lobby again.
    EXPECT_EQ(server->roomOf(kTester), *server->lobbyRoomId("Phòng B1"));
}

TEST_F(SessionTest, TheSessionStartsInTheLobbyTheLoginNamesOrTheFirstOne) {
    connectAndLogin("srv-pass", {{"gr", "Phòng A1"}});
    auto lobby = joinedRoom();
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->IsGame());
    EXPECT_EQ(lobby->getGroupId(), "Phòng A1");
    EXPECT_EQ(client->currentGroup, "Phòng A1");
    // The player did not ask to join; the boards of that group are listed all the same.
    EXPECT_EQ(server->roomOf(kTester), *server->lobbyRoomId("Phòng A1"));
    int boards = 0;
    // IsGame() adds 1 for a board and 0 for a lobby, so the sum counts boards alone.
    for (const auto& room : client->getRoomManager()->getRoomList()) boards += room->IsGame();
    EXPECT_EQ(boards, 1);
}

TEST_F(SessionTest, ADroppedSessionEndsAfterItsGraceAndOthersSeeTheUserLost) {
    auto o = options();
    o.resumeGraceMs = 10000;
    start(o);
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    // Otherwise the client would reconnect by itself within the grace, as in the resume test
    // above, and the session would not end.
    client->stopReconnect(server->socketKey());
    server->dropConnection(kTester);
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::CONNECTION_CLOSE); }));
    loop.advance(10000);
    ASSERT_TRUE(loop.runUntil([&] { return !peer->system(43).empty(); }));
    EXPECT_EQ(peer->system(43)[0]["u"][0], kTester);
    // Room 0 means the user is in no room: unlike during the grace, no place is held for him.
    EXPECT_EQ(server->roomOf(kTester), 0);
}

TEST_F(SessionTest, ALoginElsewhereTellsTheFirstSession) {
    connectAndLogin();
    enterGroup();
    Peer second(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return second.connected; }));
    second.send(0, 1, {{"un", "42"}, {"pw", "srv-pass"}, {"zn", "VTola"}});
    ASSERT_TRUE(waitFor("los"));
    ASSERT_TRUE(loop.runUntil([&] { return !second.system(1).empty(); }));
    EXPECT_EQ(second.system(1)[0]["id"], kTester);
    // Presence is asked by user and not by connection, so it stays true when the second login
    // takes over.
    EXPECT_TRUE(server->online(kTester));
}

TEST_F(SessionTest, TestsMakeItSendNoticesAndDropAfterSomeMessages) {
    connectAndLogin();
    server->sendSystemNotice(kTester, {{"nt", 1}, {"ln", 3}, {"c", 500}});
    server->sendError(kTester, 0, "Lỗi thử");
    server->sendInvitation(kTester, {{"uid", kBaove}, {"bc", 1000}, {"to", 20}});
    // The three messages go to one connection in order, so once the last has arrived the two
    // before it are there to be read.
    ASSERT_TRUE(waitFor("iv"));
    EXPECT_EQ(received("stn")[0]["nt"], 1);
    EXPECT_EQ(received("err")[0]["msg"], "Lỗi thử");

    server->dropAfter(kTester, 3);
    enterGroup();  // JOIN_ROOM, the seat count, SUBSCRIBE_LOBBY, then the connection goes
    ASSERT_TRUE(loop.runUntil([&] { return has(SorvServerEvent::CONNECTION_CLOSE); }));
    // The third message still has to reach the client: the connection goes after it, not in its
    // place.
    EXPECT_TRUE(has(SorvServerEvent::SUBSCRIBE_LOBBY));
}

TEST_F(SessionTest, DamagedRequestsChangeNothingAndTheSessionGoesOn) {
    connectAndLogin();
    sendExt("cr", {{"bc", 1000}, {"to", 20}});
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    const int64_t board = static_cast<int64_t>(joinedRoom()->getId());
    Json huge = Json::array();
    // The numbers run from 0 to 19999 and so include 42, the id the tester logs in with. Used as
    // lui in a kam request, the list names the owner himself.
    for (int i = 0; i < 20000; ++i) huge.push_back(i);
    // The payloads go from wrong kinds of value, through an object with known keys but wrong
    // types, to numbers out of range. 1e300 fits no integer type, and converting it unchecked is
    // undefined in C++.
    const Json junk[] = {nullptr, Json::array({1, 2}), "text", -1, 1e300, huge,
                         {{"rid", "x"}, {"pos", {1}}, {"bc", -5}, {"to", "20"}, {"lui", huge},
                          {"c", {"a", 99, -3}}, {"cmd", 2}, {"casm", "yes"}, {"scm", {}}},
                         {{"bc", 1e12}, {"to", 100000}, {"rid", 1e300}, {"uid", -1e300}}};
    // Every request that leaves the player at the board (quick play and a group join move it on,
    // a start request with no settings starts with the board's, as they should).
    for (const char* command : {"cr", "jr", "pwb", "kam", "lb", "csb", "asfnm", "resg", "g",
                                "iv", "cfi", "af", "caf", "ib", "jpat", "shlr", "ija", "stn", "ch",
                                "nonsense"})
        for (const auto& p : junk) {
            client->sendRequest(sorv::RequestCommand(command, p));
        }
    // These bypass the extension commands and go out as system requests. Number 1 is the login, so
    // a session already logged in also receives broken logins.
    for (int request : {1, 4, 17, 49, 99})
        for (const auto& p : junk) client->sendMessage(sorv::Message(0, request, p));
    // Still logged in, still at its board, which still holds what it held.
    sendExt("glb", Json::object());
    ASSERT_TRUE(waitFor("lb"));
    ASSERT_TRUE(server->online(kTester));
    // The board is looked up by the id saved before the junk was sent, so a board closed or
    // replaced in between would show here.
    const auto b = server->board(board);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->ownerId, kTester);
    EXPECT_EQ(b->betCoin, 1000);  // "asfnm" with a bet outside the group's range is not taken
    EXPECT_EQ(b->timeOut, 20);
    EXPECT_FALSE(b->playing);
}

}  // namespace
}  // namespace standintest
