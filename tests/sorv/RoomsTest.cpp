/*
 * Exercises how rooms and users are built from positional arrays and then found again through
 * lookup tables. Parsing acts on the fixture's client as well as returning an object:
 * Room::fromJSON enters a room with an id into the RoomManager, and User::fromJSONArray can
 * replace the client's own user. The cases therefore check the shared tables along with the
 * returned object, and the order in which they parse things matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SorvFixture.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"
#include "sorv/managers/RoomManager.h"

namespace {

using nlohmann::json;
using namespace sorv;

// Position alone gives an element its meaning: 3 marks a game, 7 is the user limit and 8 holds the
// variables. The trailing 7, 8 and 99 are bait, there to show that a lobby ignores them.
json lobbyArray(double id, const std::string& name, json vars = json::array()) {
    return json::array({id, name, "g1", false, false, false, 0, 100, vars, 7, 8, 99});
}
// A null owner is left off, not sent as null, which makes the array 11 elements long instead of
// 12.
json boardArray(double id, const std::string& name, json owner = 5) {
    json a = json::array({id, name, "g1", true, false, true, 0, 4, json::array(), 0, 10});
    if (!owner.is_null()) a.push_back(owner);
    return a;
}
// Element 3 is the player id, where -1 stands for a spectator. The one variable is a triple with
// its name first and its value last.
json userArray(double id, const std::string& name, int playerId = 0) {
    return json::array({id, name, 1, playerId, json::array({json::array({"coin", 0, 500})})});
}

class RoomsTest : public sorvtest::SorvFixture {
  protected:
    RoomManager& rooms() { return *client->getRoomManager(); }
};

TEST_F(RoomsTest, RoomArraysReadTheirFieldsByKind) {
    auto lobby = Room::fromJSON(lobbyArray(1, "lobby"));
    EXPECT_FALSE(lobby->IsGame());
    EXPECT_TRUE(std::isnan(lobby->getOwnerId()));  // elements 9 to 11 not read
    EXPECT_EQ(lobby->getMaxSpectator(), 0);
    EXPECT_EQ(lobby->getMaxUser(), 100);

    auto board = Room::fromJSON(boardArray(2, "b2"));
    EXPECT_TRUE(board->IsGame());
    EXPECT_TRUE(board->IsPasswordProtected());
    EXPECT_EQ(board->getOwnerId(), 5);
    // 4 users from element 7 plus 10 spectators from element 10.
    EXPECT_EQ(board->getCapacity(), 14);
    EXPECT_TRUE(std::isnan(Room::fromJSON(boardArray(3, "b3", nullptr))->getOwnerId()));

    EXPECT_EQ(rooms().getRoomById(2), board);
    // Rooms 1, 2 and 3. The test kept no pointer to room 3, so it is the manager that holds it.
    EXPECT_EQ(rooms().getRoomCount(), 3);
    EXPECT_THROW(Room::fromJSON(json(nullptr)), std::invalid_argument);
    EXPECT_THROW(Room::fromJSON(json{{"id", 4}}), std::invalid_argument);
    // The two rejected inputs threw before anything was entered in the tables.
    EXPECT_EQ(rooms().getRoomCount(), 3);
}

TEST_F(RoomsTest, HostileArraysBuildWholeRoomsOrNone) {
    // Wrong types read as defaults; a missing variable list is an empty one.
    auto r = Room::fromJSON(json::array({"x", 5, nullptr, "yes", 0, "", "n", 2.9, "vars"}));
    // The text "x" is no number, so the id becomes NaN. Likewise the name 5 becomes empty, "yes"
    // counts as true, 2.9 is cut to 2, and "vars", not being an array, gives no variables.
    EXPECT_TRUE(std::isnan(r->getId()));
    EXPECT_EQ(r->getName(), "");
    EXPECT_TRUE(r->IsGame());
    EXPECT_EQ(r->getMaxUser(), 2);
    EXPECT_TRUE(r->getVariables().empty());
    EXPECT_EQ(rooms().getRoomById(runtime::wire::NaN), nullptr);  // no id is never found
    EXPECT_EQ(rooms().getRoomCount(), 0);

    // Elements past the end read as defaults too, so an id alone is enough to build a user.
    auto u = User::fromJSONArray(json::array({7}));
    EXPECT_EQ(u->getName(), "");
    EXPECT_EQ(u->getPlayerId(), 0);
    EXPECT_THROW(User::fromJSONArray(json("u")), std::invalid_argument);
}

TEST_F(RoomsTest, VariablesKeepNullAndTheLaterOfTwoTriples) {
    // Five entries leave two variables: the second "b" overwrites the first, the triple named 5 is
    // dropped because its name is not a text, and "junk" because it is not an array.
    auto room = Room::fromJSON(
        lobbyArray(1, "l",
                   json::array({json::array({"a", 0, nullptr}), json::array({"b", 0, 1}),
                                json::array({"b", 0, "two"}), json::array({5, 0, 1}), "junk"})));
    // A null pointer means the variable is absent; a pointer to a JSON null means it is present
    // with the value null. Callers have to test the pointer before the value.
    ASSERT_NE(room->getVariable("a"), nullptr);
    EXPECT_TRUE(room->getVariable("a")->is_null());
    EXPECT_TRUE(room->containsVariable("a"));
    EXPECT_EQ(*room->getVariable("b"), "two");
    EXPECT_EQ(room->getVariable("c"), nullptr);
    EXPECT_EQ(room->getVariables().size(), 2u);
}

TEST_F(RoomsTest, TheNewestObjectForThePlayersIdBecomesMe) {
    // Before any login there is no me: nobody is me, and nothing fails.
    auto early = User::fromJSONArray(userArray(7, "me"));
    EXPECT_EQ(client->getME(), nullptr);

    client->setME(std::make_shared<User>(7, "me", true));
    auto room = Room::fromJSON(lobbyArray(1, "l"));
    auto fresh = User::fromJSONArray(userArray(7, "me"));
    EXPECT_EQ(client->getME(), fresh);
    // Being me is decided by getME(), not by this flag: the parsed object took over the role
    // without having the flag set.
    EXPECT_FALSE(fresh->IsItMe());
    room->addUser(fresh);
    EXPECT_EQ(client->getME()->getJoinedRoom(), room);
    EXPECT_EQ(*fresh->getVariable("coin"), 500);
}

TEST_F(RoomsTest, CountsCoverEveryUserHeldListsOnlyThoseJoinedHere) {
    auto board = Room::fromJSON(boardArray(2, "b"));
    auto other = Room::fromJSON(boardArray(3, "c"));
    auto seat0 = User::fromJSONArray(userArray(10, "a", 0));
    auto watcher = User::fromJSONArray(userArray(11, "b", -1));
    auto elsewhere = User::fromJSONArray(userArray(12, "c", 2));
    board->addUser(seat0);
    board->addUser(watcher);
    board->addUser(elsewhere);
    // Joining the second room changes the user's joined room but leaves his entry in the first
    // room's table.
    other->addUser(elsewhere);  // now joined there

    // The counts go by player id over the whole table: 0 and 2 make two players, -1 one spectator.
    // The lists below also require the joined room to be this one, which drops the user with id 2
    // as his player id.
    EXPECT_EQ(board->getUserCount(), 2);
    EXPECT_EQ(board->getSpectatorCount(), 1);
    EXPECT_EQ(board->getPlayerList(), std::vector<UserPtr>{seat0});
    EXPECT_EQ(board->getSpectatorList(), std::vector<UserPtr>{watcher});
    EXPECT_EQ(board->getUserList().size(), 3u);
}

TEST_F(RoomsTest, ReplacedEntriesFollowTheTablesKeys) {
    auto old = Room::fromJSON(boardArray(2, "old"));
    auto renamed = Room::fromJSON(boardArray(2, "new"));
    EXPECT_EQ(rooms().getRoomById(2), renamed);
    // Ids and names are separate tables. The second room took over id 2, but nothing overwrote the
    // name "old", so that entry still leads to the first room.
    EXPECT_EQ(rooms().getRoomByName("old"), old);

    // Removing an older user object removes the entries under its id and its name, even when a
    // newer object of that id fills them.
    auto u1 = User::fromJSONArray(userArray(10, "x"));
    auto u2 = User::fromJSONArray(userArray(10, "x"));
    renamed->addUser(u1);
    renamed->addUser(u2);
    EXPECT_EQ(renamed->getUserById(10), u2);
    renamed->removeUser(*u1);
    EXPECT_EQ(renamed->getUserById(10), nullptr);
    EXPECT_EQ(renamed->getUserByName("x"), nullptr);
    // Removal touches the tables alone; the user object keeps pointing at the room it was in.
    EXPECT_EQ(u1->getJoinedRoom(), renamed);
}

TEST_F(RoomsTest, ClearRoomKeepsTheLobbyClearAllKeepsNothing) {
    auto lobby = Room::fromJSON(lobbyArray(1, "l", json::array({json::array({"v", 0, 1})})));
    lobby->addUser(User::fromJSONArray(userArray(10, "a")));
    // Holding the boards here keeps them alive after the manager lets go, so that their emptied
    // user lists can be checked.
    std::vector<RoomPtr> boards;
    for (int i = 2; i <= 4; ++i)
        boards.push_back(Room::fromJSON(boardArray(i, "b" + std::to_string(i))));
    boards[0]->addUser(User::fromJSONArray(userArray(11, "b")));

    rooms().clearRoom();
    EXPECT_EQ(rooms().getRoomList(), std::vector<RoomPtr>{lobby});
    EXPECT_EQ(lobby->getUserList().size(), 1u);
    EXPECT_TRUE(lobby->containsVariable("v"));
    EXPECT_TRUE(boards[0]->getUserList().empty());
    EXPECT_EQ(rooms().getRoomByName("b2"), nullptr);

    rooms().clearAll();
    EXPECT_EQ(rooms().getRoomCount(), 0);
    EXPECT_TRUE(lobby->getUserList().empty());
    // A room the caller still holds is detached from its manager, so code that keeps rooms past
    // clearAll must expect null here.
    EXPECT_EQ(lobby->getRoomManager(), nullptr);
}

}  // namespace
