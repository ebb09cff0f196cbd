/*
 * Feeds server notices straight into the client and checks the events they raise and the rooms and
 * users they leave behind. The fixture's constructor builds one starting picture out of the same
 * kinds of notices, and the tests then change it. A table covers the notices one by one: deliver
 * the content, compare the event types in order, then look at the state. The tests after the table
 * follow what listeners see midway, how long rooms and users live, login replies and routing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "SorvFixture.h"
#include "sorv/entities/Room.h"
#include "sorv/managers/RoomManager.h"

namespace {

using nlohmann::json;
using namespace sorv;
using Types = std::vector<std::string>;

// Room arrays are read by position. This form ends after nine elements and so names no owner,
// which is why a lobby's owner reads as NaN.
json lobbyArray(double id) {
    return json::array(
        {id, "lobby" + std::to_string(int(id)), "g1", false, false, false, 0, 100, json::array()});
}
// A board has true as its fourth element, and three more elements than a lobby, the last being the
// owner's id.
json boardArray(double id, double owner) {
    return json::array({id, "board" + std::to_string(int(id)), "g1", true, false, false, 0, 4,
                        json::array(), 0, 10, owner});
}
// playerId is the seat, or -1 for a spectator.
json userArray(double id, int playerId) {
    return json::array({id, "u" + std::to_string(int(id)), 0, playerId, json::array()});
}

// Logged in as user 7; lobby 1 holds 5, 6 and 7; board 2 (owner 5) holds 5 (seat 0), 6 (seat 1)
// and 7 (spectator).
class NoticesTest : public sorvtest::SorvFixture {
  public:
    // The order matters: the login creates the player as user 7, whom the later notices then place
    // in lobby 1 and board 2. Board 2 is owned by 5, so its creation does not move the player.
    NoticesTest() {
        deliver(0, 1, {{"id", 7}, {"un", "u7"}, {"zn", "VTola"}, {"gl", {"g1"}}, {"ste", 1}});
        deliver(
            0, 4,
            {{"r", lobbyArray(1)}, {"ul", {userArray(5, 0), userArray(6, 0), userArray(7, 0)}}});
        deliver(0, 6, {{"r", boardArray(2, 5)}});
        deliver(0, 53,
                {{"r", boardArray(2, 5)},
                 {"ul", {userArray(5, 0), userArray(6, 1), userArray(7, -1)}}});
        // Drops the events of the set-up, so that types() shows just what a test itself causes.
        events.clear();
    }
    RoomPtr room(double id) { return client->getRoomManager()->getRoomById(id); }
    // Gives null both for a room that is not held and for a user who is not in it, so a null
    // result alone does not tell which.
    UserPtr user(double roomId, double userId) {
        auto r = room(roomId);
        return r ? r->getUserById(userId) : nullptr;
    }
};

// expected lists the event types in the order they are raised, and an empty list means that
// nothing may be raised. check may be null when the events say it all.
struct NoticeCase {
    const char* name;
    int requestId;
    json content;
    Types expected;
    std::function<void(NoticesTest&)> check;
};

// Test listings show the case by its name, not as raw bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class NoticeTable : public NoticesTest, public ::testing::WithParamInterface<NoticeCase> {};

// Room 77 and user 99 are ids the client does not hold. The names become parts of test names, so
// they must be unique and made of letters, digits or underscores. Nested braces become a json
// object only if every element is a pair that starts with a string; otherwise they become an
// array, so {"bet", 0, 100} is a list of three.
const NoticeCase kCases[] = {
    {"SpectatorToPlayerSameOwner",
     17,
     {{"u", 7}, {"r", 2}, {"p", 2}, {"ron", 5}},
     {"SPECTATOR_TO_PLAYER"},
     [](NoticesTest& t) { EXPECT_EQ(t.user(2, 7)->getPlayerId(), 2); }},
    {"SpectatorToPlayerNewOwnerFirst",
     17,
     {{"u", 7}, {"r", 2}, {"p", 2}, {"ron", 6}},
     {"ROOM_CHANGE_OWNER", "SPECTATOR_TO_PLAYER"},
     [](NoticesTest& t) { EXPECT_EQ(t.room(2)->getOwnerId(), 6); }},
    {"PlayerToSpectator",
     18,
     {{"u", 6}, {"r", 2}, {"p", 3}, {"ron", 5}},
     {"PLAYER_TO_SPECTATOR"},
     [](NoticesTest& t) {
         EXPECT_EQ(t.user(2, 6)->getPlayerId(), -1);
         // The seat comes from the notice: the set-up put user 6 on seat 1, but the event reports
         // the 3 sent as p.
         EXPECT_EQ(t.last("PLAYER_TO_SPECTATOR")->data.previousPlayerId, 3);
     }},
    {"MissingOwnerBecomesNaN",
     18,
     {{"u", 6}, {"r", 2}, {"p", 1}},
     {"ROOM_CHANGE_OWNER", "PLAYER_TO_SPECTATOR"},
     [](NoticesTest& t) {
         // A missing ron reads as NaN, which differs from the old owner 5 and so counts as a
         // change. isnan is needed because NaN equals nothing, not even itself.
         EXPECT_TRUE(std::isnan(t.room(2)->getOwnerId()));
         EXPECT_TRUE(std::isnan(t.last("ROOM_CHANGE_OWNER")->data.newOwnerId));
     }},
    {"UserNotInRoomStillChecksOwner",
     45,
     {{"u", {99}}, {"r", 2}, {"ron", 6}},
     {"ROOM_CHANGE_OWNER"},
     nullptr},
    {"UserExitRoom",
     45,
     {{"u", {6, "x"}}, {"r", 2}, {"ron", 5}},
     {"USER_EXIT_ROOM"},
     [](NoticesTest& t) {
         // Leaving board 2 does not touch lobby 1. The "x" in the list is no user id and raises
         // nothing.
         EXPECT_EQ(t.user(2, 6), nullptr);
         EXPECT_NE(t.user(1, 6), nullptr);
     }},
    {"ExitFromLobbyNeverTouchesItsOwner",
     45,
     {{"u", {6}}, {"r", 1}, {"ron", 9}},
     {"USER_EXIT_ROOM"},
     [](NoticesTest& t) { EXPECT_TRUE(std::isnan(t.room(1)->getOwnerId())); }},
    {"UserEnterRoom",
     41,
     {{"u", userArray(8, 3)}, {"r", 2}, {"ron", 5}},
     {"USER_ENTER_ROOM"},
     [](NoticesTest& t) { EXPECT_EQ(t.room(2)->getUserCount(), 3); }},
    {"UserEnterUnheldRoom", 41, {{"u", userArray(8, 3)}, {"r", 77}}, {}, nullptr},
    {"UserEnterWithoutUserArrayChangesNothing",
     41,
     {{"u", 8}, {"r", 2}, {"ron", 6}},
     {},
     [](NoticesTest& t) { EXPECT_EQ(t.room(2)->getOwnerId(), 5); }},
    {"UserLostWithoutListLeavesLobbyOnly",
     43,
     {{"u", {6}}},
     {"USER_LOST"},
     [](NoticesTest& t) {
         // Without ljr the loss applies to the lobby alone, and user 6 keeps the seat on board 2.
         EXPECT_EQ(t.user(1, 6), nullptr);
         EXPECT_NE(t.user(2, 6), nullptr);
     }},
    {"UserLostFromLobbyAndBoard",
     43,
     {{"u", {5}}, {"ljr", {1, 2, 77}}, {"lro", {nullptr, 6}}},
     {"USER_LOST", "ROOM_CHANGE_OWNER", "USER_LOST"},
     [](NoticesTest& t) {
         // ljr and lro are matched by position: lobby 1 goes with null and board 2 with new owner
         // 6, while 77 has no partner and is not held. The lobby gives USER_LOST, then the board
         // gives the change from 5 to 6 and its own USER_LOST.
         EXPECT_EQ(t.user(1, 5), nullptr);
         EXPECT_EQ(t.user(2, 5), nullptr);
         EXPECT_EQ(t.room(2)->getOwnerId(), 6);
     }},
    {"OwnerChange",
     47,
     {{"r", 2}, {"u", 6}},
     {"ROOM_CHANGE_OWNER"},
     [](NoticesTest& t) {
         auto* e = t.last("ROOM_CHANGE_OWNER");
         // 5 is the owner from the set-up; the event has to carry it because the room itself
         // already names 6.
         EXPECT_EQ(e->data.previousOwnerId, 5);
         EXPECT_EQ(e->data.newOwnerId, 6);
         EXPECT_EQ(e->data.roomId, 2);
     }},
    {"OwnerUnchanged", 47, {{"r", 2}, {"u", 5}}, {}, nullptr},
    {"RoomLost",
     44,
     {{"r", 2}},
     {"ROOM_LOST"},
     [](NoticesTest& t) {
         EXPECT_EQ(t.room(2), nullptr);
         EXPECT_EQ(t.last("ROOM_LOST")->data.roomName, "board2");
         // The lost room is not cleared: the player still finds it, whole.
         const auto& joined = t.client->getME()->getJoinedRoom();
         ASSERT_NE(joined, nullptr);
         EXPECT_EQ(joined->getName(), "board2");
         EXPECT_EQ(joined->getUserList().size(), 3u);
     }},
    {"RoomLostUnheld", 44, {{"r", 3}}, {}, nullptr},
    {"RoomCountChangeForAnyRoom",
     42,
     {{"r", 77}, {"uc", 3}},
     {"ROOM_COUNT_CHANGE"},
     [](NoticesTest& t) {
         EXPECT_EQ(t.last("ROOM_COUNT_CHANGE")->data.numberOfUsers, 3);
         // The notice gives no number of spectators, which reads as 0.
         EXPECT_EQ(t.last("ROOM_COUNT_CHANGE")->data.numberOfSpectators, 0);
     }},
    {"SetRoomVariables",
     11,
     {{"r", 2}, {"vl", {{"bet", 0, 100}, {"bet", 0, 200}}}},
     {"SET_ROOM_VARIABLES"},
     [](NoticesTest& t) {
         // The list names bet twice. The later value wins, and the event carries one entry per
         // name, not one per change.
         EXPECT_EQ(*t.room(2)->getVariable("bet"), 200);
         EXPECT_EQ(t.last("SET_ROOM_VARIABLES")->data.listVariables, (json{{"bet", 200}}));
     }},
    {"SetUserVariablesInHeldRoom",
     12,
     {{"r", 2}, {"u", 6}, {"vl", {{"coin", 0, 9}}}},
     {"SET_USER_VARIABLES"},
     [](NoticesTest& t) { EXPECT_EQ(*t.user(2, 6)->getVariable("coin"), 9); }},
    {"SetUserVariablesFallsBackToMe",
     12,
     {{"r", 77}, {"u", 7}, {"vl", {{"coin", 0, 9}}}},
     {"SET_USER_VARIABLES"},
     [](NoticesTest& t) { EXPECT_EQ(*t.client->getME()->getVariable("coin"), 9); }},
    {"SetUserVariablesMissingInHeldRoom",
     12,
     {{"r", 2}, {"u", 99}, {"vl", {{"c", 0, 1}}}},
     {},
     nullptr},
    {"PublicMessage",
     20,
     {{"u", 6}, {"r", 77}, {"m", "xin chào"}},
     {"PUBLIC_MESSAGE"},
     [](NoticesTest& t) { EXPECT_EQ(t.last("PUBLIC_MESSAGE")->data.msg, "xin chào"); }},
    {"BatchEnterThenExit",
     48,
     {{"ul",
       {{{"a", 41}, {"r", 2}, {"u", userArray(8, 2)}, {"ron", 5}},
        {{"a", 45}, {"r", 2}, {"u", {8}}, {"ron", 5}}}}},
     {"USER_ENTER_ROOM", "USER_EXIT_ROOM"},
     [](NoticesTest& t) { EXPECT_EQ(t.user(2, 8), nullptr); }},
    {"BatchInsideABatchIsNotOpened",
     48,
     {{"ul",
       {{{"a", 48}, {"ul", {{{"a", 47}, {"r", 2}, {"u", 6}}}}},
        {{"a", 4}},
        {{"a", 42}, {"r", 2}},
        5}}},
     {"ROOM_COUNT_CHANGE"},
     [](NoticesTest& t) {
         // The inner batch would have made user 6 the owner; 5 shows that it was not opened.
         // ROOM_COUNT_CHANGE comes from the third element, so the bad ones before it did not stop
         // the batch.
         EXPECT_EQ(t.room(2)->getOwnerId(), 5);
         EXPECT_TRUE(t.traced("batch inside a batch"));
         EXPECT_TRUE(t.traced("element dropped"));  // a failing element costs only itself
     }},
    {"JoinRoomErrorOnlyTraces",
     4,
     {{"ep", "Phòng đầy"}, {"r", boardArray(3, 1)}},
     {},
     [](NoticesTest& t) {
         // The error text decides: the room array sent beside it is ignored.
         EXPECT_EQ(t.room(3), nullptr);
         EXPECT_TRUE(t.traced("Phòng đầy"));
     }},
    {"JoinBoardKeepsLobbyIdSetsGroup",
     4,
     {{"r", boardArray(3, 7)}, {"ul", {userArray(7, 0)}}},
     {"JOIN_ROOM"},
     [](NoticesTest& t) {
         // The lobby id remains that of the lobby joined in the set-up, since joining a board does
         // not replace it.
         EXPECT_EQ(t.client->lobbyRoomId, 1);
         EXPECT_EQ(t.client->currentGroup, "g1");
         EXPECT_EQ(t.client->getME()->getJoinedRoom(), t.room(3));
     }},
    {"JoinRoomWithoutArrayChangesNothing",
     4,
     {{"ul", {userArray(9, 0)}}},
     {},
     [](NoticesTest& t) { EXPECT_EQ(t.client->getRoomManager()->getRoomCount(), 2); }},
    {"CreateRoomOfAnotherLeavesMe",
     6,
     {{"r", boardArray(3, 6)}},
     {"CREATE_ROOM"},
     [](NoticesTest& t) {
         // Board 3 belongs to user 6, so it is stored without users and the player stays on board
         // 2.
         EXPECT_EQ(t.client->getME()->getJoinedRoom(), t.room(2));
         EXPECT_TRUE(t.room(3)->getUserList().empty());
     }},
    {"CreateRoomOfMine",
     6,
     {{"r", boardArray(3, 7)}},
     {"CREATE_ROOM"},
     [](NoticesTest& t) {
         // The owner is user 7, the player, who therefore moves to the new board at once while
         // remaining in the lobby's user list.
         EXPECT_EQ(t.client->getME()->getJoinedRoom(), t.room(3));
         EXPECT_NE(t.user(1, 7), nullptr);
     }},
    {"SubscribeLobbyReplacesBoards",
     15,
     {{"rl", {boardArray(3, 1), "junk", boardArray(4, 1)}}},
     {"SUBSCRIBE_LOBBY"},
     [](NoticesTest& t) {
         EXPECT_EQ(t.room(2), nullptr);
         // The event's list still includes "junk", hence 3 and not 2.
         EXPECT_EQ(t.last("SUBSCRIBE_LOBBY")->data.listRooms.size(), 3u);
     }},
};

TEST_P(NoticeTable, ChangesThePictureAndRaisesInOrder) {
    const auto& c = GetParam();
    deliver(0, c.requestId, c.content);
    EXPECT_EQ(types(), c.expected);
    if (c.check) c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Notices, NoticeTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticesTest, ListenersSeeTheStateOfEachStep) {
    // All flags start as false, so a listener that is not called fails the test as well.
    bool ownerSawUser = false, exitSawUser = false;
    // The new owner is announced while the leaving user is still in the room.
    listeners += client->addEventListener<SorvServerEvent>(
        SorvServerEvent::ROOM_CHANGE_OWNER,
        [&](SorvServerEvent&) { ownerSawUser = user(2, 6) != nullptr; });
    // The user is taken out after this event, so a listener can still look them up in the room.
    listeners += client->addEventListener<SorvServerEvent>(
        SorvServerEvent::USER_EXIT_ROOM,
        [&](SorvServerEvent& e) { exitSawUser = e.data.room->getUserById(6) == e.data.user; });
    bool roomGone = false;
    // Here the order is the other way round: the room has left the manager before the event is
    // raised, so listeners must take it from the event's data.
    listeners += client->addEventListener<SorvServerEvent>(
        SorvServerEvent::ROOM_LOST, [&](SorvServerEvent&) { roomGone = room(2) == nullptr; });
    // Naming 6 as the owner, instead of the present 5, makes this one notice raise both events.
    deliver(0, 45, {{"u", {6}}, {"r", 2}, {"ron", 6}});
    deliver(0, 44, {{"r", 2}});
    EXPECT_TRUE(ownerSawUser);
    EXPECT_TRUE(exitSawUser);
    EXPECT_TRUE(roomGone);
}

TEST_F(NoticesTest, LostAndReplacedRoomsStayWholeUntilTheNextClear) {
    // Board 2 sent again under its id and name, without the player: the player keeps the old
    // object, users and all.
    std::weak_ptr<Room> oldBoard = room(2);
    deliver(0, 53, {{"r", boardArray(2, 5)}, {"ul", {userArray(5, 0), userArray(6, 1)}}});
    // The same id now leads to a new Room object; the old one is not updated in place.
    ASSERT_NE(room(2), oldBoard.lock());
    EXPECT_EQ(client->getME()->getJoinedRoom(), oldBoard.lock());
    EXPECT_EQ(oldBoard.lock()->getUserList().size(), 3u);

    // The new board is lost too, with a user who sits in it.
    deliver(0, 41, {{"r", 2}, {"u", userArray(8, 2)}, {"ron", 5}});
    // A strong pointer, so that user 8 outlives the board and its joined room can still be asked
    // for.
    auto watcher = user(2, 8);
    // The test holds rooms weakly so that it does not keep alive what it later expects to be gone.
    std::weak_ptr<Room> lostBoard = room(2);
    deliver(0, 44, {{"r", 2}});
    EXPECT_EQ(watcher->getJoinedRoom(), lostBoard.lock());
    // Users 5 and 6 from the resent board, and 8 who entered afterwards.
    EXPECT_EQ(lostBoard.lock()->getUserList().size(), 3u);

    // The lobby list clears every board, those gone from the tables included; the rooms stay
    // the users' joined rooms, now empty.
    deliver(0, 15, {{"rl", {boardArray(3, 1)}}});
    EXPECT_TRUE(oldBoard.lock()->getUserList().empty());
    EXPECT_TRUE(lostBoard.lock()->getUserList().empty());
    EXPECT_EQ(client->getME()->getJoinedRoom(), oldBoard.lock());
    // User 8 still has the lost board as joined room, so letting go of the user is part of letting
    // go of the room.
    watcher.reset();
    events.clear();  // the recorded events hold rooms and users too
    EXPECT_TRUE(lostBoard.expired());

    // Nothing that rooms and users hold of each other outlives the client.
    std::weak_ptr<Room> lobby = room(1);
    std::weak_ptr<User> me = client->getME();
    // Takes the lobby out of the manager with its users still inside; rooms and users that hold
    // each other would survive here if nothing broke the ring.
    deliver(0, 44, {{"r", 1}});
    events.clear();
    // Destroys the client, so from here on nothing but the weak pointers may be used.
    sorv::SorvClient::destroyInstanceForTests();
    EXPECT_TRUE(lobby.expired());
    EXPECT_TRUE(oldBoard.expired());
    EXPECT_TRUE(me.expired());
}

TEST_F(NoticesTest, LoginRepliesReplaceOrKeepTheLoggedInState) {
    auto me = client->getME();
    // The error text outweighs the id sent with it: user 8 is not logged in and the player stays
    // the same object.
    deliver(0, 1, {{"ep", "Sai mật khẩu"}, {"id", 8}});
    EXPECT_EQ(types(), Types{"LOGIN_FAILED"});
    EXPECT_EQ(client->getME(), me);
    EXPECT_EQ(client->listGroups, std::vector<std::string>{"g1"});

    deliver(0, 1,
            {{"id", 8}, {"un", "u8"}, {"zn", "Z"}, {"pi", 2}, {"gl", {"a", "b"}}, {"ste", 5}});
    auto* ok = last(SorvServerEvent::LOGIN_OK);
    ASSERT_NE(ok, nullptr);
    // The event and the client must share one User object, not two with equal contents.
    EXPECT_EQ(ok->data.user, client->getME());
    EXPECT_EQ(ok->data.zone, "Z");
    EXPECT_EQ(ok->data.serverTime, 5);
    EXPECT_EQ(client->getME()->getPrivilegeId(), 2);
    EXPECT_EQ(client->listGroups, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(client->currentZone, "Z");
}

TEST_F(NoticesTest, RoutingTracesUnknownIdsAndChangesNothing) {
    deliver(2, 1, {{"id", 9}});
    // 50 and 14 are ids the client sends in requests, but as incoming notices they have no
    // handler.
    deliver(0, 50, {});
    deliver(0, 14, {});
    EXPECT_TRUE(types().empty());
    EXPECT_TRUE(traced("==> There is no class with controllerId = 2"));
    EXPECT_TRUE(traced("==> There is no class with requestId = 50"));
    EXPECT_EQ(client->getME()->getId(), 7);
}

TEST_F(NoticesTest, ExtensionDataCarriesTheCommandUnread) {
    deliver(1, 0, {{"c", "pm"}, {"p", {{"cmd", 3}}}});
    // Any request id is accepted under controller 1: both 0 and 5 raise the event.
    deliver(1, 5, {{"c", 7}});  // wrong types read as defaults
    ASSERT_EQ(count(SorvServerEvent::RECEIVE_EXTENSION_DATA), 2u);
    // last() gives the latest event of a type, so the first of the two has to be searched for.
    const auto& first = *std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e.type() == SorvServerEvent::RECEIVE_EXTENSION_DATA;
    });
    EXPECT_EQ(first.data.command.command, "pm");
    EXPECT_EQ(first.data.command.content, (json{{"cmd", 3}}));
    EXPECT_EQ(last(SorvServerEvent::RECEIVE_EXTENSION_DATA)->data.command.command, "");
}

}  // namespace
