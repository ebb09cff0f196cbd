// Friends, board invitations and the small social replies between two logged-in players.
#include "GameStandinFixture.h"

#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace standintest {
namespace {

using sorv::SorvServerEvent;

class SocialTest : public GameStandinFixture {
  protected:
    // A request the peer's connection answers: what the peer sent before has been served.
    void peerServed(Peer& peer) {
        const size_t before = peer.ext("umb").size();
        peer.ext("umb", Json::object());
        ASSERT_TRUE(loop.runUntil([&] { return peer.ext("umb").size() > before; }));
    }
};

TEST_F(SocialTest, FriendRequestsAreRelayedAnsweredAndKeptForTheNextLogin) {
    connectAndLogin();
    ASSERT_TRUE(waitFor("lug"));
    EXPECT_EQ(received("lug")[0]["lug"], Json::array());
    auto peer = peerInLobby();

    // Nobody of that id is online: the request fails at once.
    sendExt("af", {{"rec", 77}});
    ASSERT_TRUE(waitFor("caf"));
    EXPECT_EQ(received("caf")[0], (Json{{"uid", 77}, {"ms", 0}}));

    sendExt("af", {{"rec", kBaove}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("af").empty(); }));
    EXPECT_EQ(peer->ext("af")[0], (Json{{"uid", kTester}, {"rec", kBaove}, {"nn", "tester"}}));
    ASSERT_TRUE(waitFor("af"));
    EXPECT_EQ(received("af")[0]["uid"], kTester);

    peer->ext("caf", {{"uid", kBaove}, {"agr", "0"}, {"rec", kTester}});
    ASSERT_TRUE(waitFor("caf", 2));
    EXPECT_EQ(received("caf")[1], (Json{{"uid", kBaove}, {"ms", 2}}));

    // Asked again, and this time agreed; an answer repeated later counts for nothing.
    sendExt("af", {{"rec", kBaove}});
    ASSERT_TRUE(loop.runUntil([&] { return peer->ext("af").size() == 2; }));
    peer->ext("caf", {{"uid", kBaove}, {"agr", "1"}, {"rec", kTester}});
    ASSERT_TRUE(waitFor("caf", 3));
    EXPECT_EQ(received("caf")[2], (Json{{"uid", kBaove}, {"ms", 1}}));
    peer->ext("caf", {{"uid", kBaove}, {"agr", "0"}, {"rec", kTester}});
    peerServed(*peer);

    sendExt("af", {{"rec", kBaove}});
    ASSERT_TRUE(waitFor("caf", 4));
    EXPECT_EQ(received("caf")[3], (Json{{"uid", kBaove}, {"ms", -1}}));
    EXPECT_EQ(peer->ext("af").size(), 2u);

    // The friendship outlives the session.
    Peer again(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return again.connected; }));
    again.send(0, 1, {{"un", std::to_string(kBaove)}, {"pw", "srv-pass-2"}, {"zn", "VTola"}});
    ASSERT_TRUE(loop.runUntil([&] { return !again.ext("lug").empty(); }));
    EXPECT_EQ(again.ext("lug")[0]["lug"], Json::array({kTester}));
}

TEST_F(SocialTest, ABoardInvitationCarriesTheInvitersFieldsAndAYesSeatsTheInvited) {
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    sendExt("cr", {{"bc", 2000}, {"to", 20}});
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    const auto board = static_cast<int64_t>(joinedRoom()->getId());
    const Json invitation = {{"uid", kBaove}, {"pos", 3},         {"bc", 2000},
                             {"to", 20},      {"rules", ""},      {"emn", "tester.png"},
                             {"ln", 99},      {"cmp", 4},         {"isolo", false},
                             {"isGopGa", false}, {"junk", Json::array({1, 2, 3})}};
    const Json answer = {{"uid", kTester}, {"pos", 3},      {"bc", 2000},   {"to", 20},
                         {"rules", ""},    {"isolo", false}, {"isGopGa", false}};

    sendExt("iv", invitation);
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("iv").empty(); }));
    const Json iv = peer->ext("iv")[0];
    EXPECT_EQ(iv["uid"], kTester);
    EXPECT_EQ(iv["nn"], "tester");
    EXPECT_EQ(iv["c"], 2500000);
    EXPECT_EQ(iv["ttp"], 1);
    EXPECT_EQ(iv["ln"], 1);  // the inviter's level as the server knows it
    EXPECT_EQ(iv["pos"], 3);
    EXPECT_EQ(iv["bc"], 2000);
    EXPECT_EQ(iv["emn"], "tester.png");
    EXPECT_FALSE(iv.contains("junk"));

    Json no = answer;
    no["cft"] = false;
    peer->ext("cfi", no);
    ASSERT_TRUE(waitFor("cfi"));
    EXPECT_EQ(received("cfi")[0], (Json{{"cft", false}, {"nn", "baove"}}));
    // A yes after the no, with no invitation open, seats nobody.
    Json yes = answer;
    yes["cft"] = true;
    peer->ext("cfi", yes);
    peerServed(*peer);
    EXPECT_EQ(server->roomOf(kBaove), *server->lobbyRoomId("Phòng B1"));
    EXPECT_EQ(received("cfi").size(), 1u);

    sendExt("iv", invitation);
    ASSERT_TRUE(loop.runUntil([&] { return peer->ext("iv").size() == 2; }));
    const size_t entered = count(SorvServerEvent::USER_ENTER_ROOM);
    peer->ext("cfi", yes);
    ASSERT_TRUE(waitFor("cfi", 2));
    EXPECT_EQ(received("cfi")[1], (Json{{"cft", true}, {"nn", "baove"}}));
    ASSERT_TRUE(loop.runUntil([&] { return count(SorvServerEvent::USER_ENTER_ROOM) > entered; }));
    EXPECT_EQ(last(SorvServerEvent::USER_ENTER_ROOM)->data.user->getPlayerId(), 3);
    EXPECT_EQ(server->roomOf(kBaove), board);
    EXPECT_FALSE(peer->system(4).empty());
}

}  // namespace
}  // namespace standintest
