// Friends, board invitations and the small social replies between two logged-in players.
#include "GameStandinFixture.h"

#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace standintest {
namespace {

using sorv::SorvServerEvent;

// Tests read two kinds of log: received() for what the tester got and peer.ext() for what the peer
// got. Neither is emptied here, so replies are picked by position and waits are for a total count.
// A new step that draws another reply of the same command shifts the indexes after it.
class SocialTest : public GameStandinFixture {
  protected:
    // A request the peer's connection answers: what the peer sent before has been served.
    void peerServed(Peer& peer) {
        // The count is taken first because the helper may run more than once for one peer. A plain
        // check for a non-empty log would pass at once on an earlier answer.
        const size_t before = peer.ext("umb").size();
        peer.ext("umb", Json::object());
        // A failed ASSERT leaves only this helper, not the test that called it. Callers use the
        // helper before checking that something did not happen, where there is no reply to wait
        // for.
        ASSERT_TRUE(loop.runUntil([&] { return peer.ext("umb").size() > before; }));
    }

    // The tester's own board with the peer in seat 2.
    int64_t boardWithPeer(Peer& peer) {
        sendExt("cr", {{"bc", 2000}, {"to", 20}});
        // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and
        // this function returns the board's id.
        EXPECT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
        const auto board = static_cast<int64_t>(joinedRoom()->getId());
        peer.ext("jr", {{"rid", board}, {"pos", 2}});
        EXPECT_TRUE(loop.runUntil([&] { return server->roomOf(kBaove) == board; }));
        return board;
    }
};

TEST_F(SocialTest, FriendRequestsAreRelayedAnsweredAndKeptForTheNextLogin) {
    connectAndLogin();
    ASSERT_TRUE(waitFor("lug"));
    // The empty list is the baseline for the last check of this test, where the same field holds
    // the new friend.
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

    // In an answer uid is the one who answers and rec the one who asked, the reverse of the
    // relayed request. agr is a string, "0" or "1", while the asker gets a number in ms: 2 for
    // this no, 1 for the yes below.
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
    // The next request goes over the tester's connection, so without this wait it could be handled
    // before the late no, and the check after it would prove nothing about that no.
    peerServed(*peer);

    sendExt("af", {{"rec", kBaove}});
    ASSERT_TRUE(waitFor("caf", 4));
    // -1 answers a request to somebody who is already a friend. It shows that the late no did not
    // undo the friendship, and the peer's count staying at 2 shows that this request was not
    // relayed.
    EXPECT_EQ(received("caf")[3], (Json{{"uid", kBaove}, {"ms", -1}}));
    EXPECT_EQ(peer->ext("af").size(), 2u);

    // The friendship outlives the session.
    Peer again(server->port());
    ASSERT_TRUE(loop.runUntil([&] { return again.connected; }));
    again.send(0, 1, {{"un", std::to_string(kBaove)}, {"pw", "srv-pass-2"}, {"zn", "VTola"}});
    ASSERT_TRUE(loop.runUntil([&] { return !again.ext("lug").empty(); }));
    // The tester appears exactly once, although the peer was asked three times and answered three
    // times.
    EXPECT_EQ(again.ext("lug")[0]["lug"], Json::array({kTester}));
}

TEST_F(SocialTest, ABoardInvitationCarriesTheInvitersFieldsAndAYesSeatsTheInvited) {
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    sendExt("cr", {{"bc", 2000}, {"to", 20}});
    ASSERT_TRUE(loop.runUntil([&] { return joinedRoom() && joinedRoom()->IsGame(); }));
    const auto board = static_cast<int64_t>(joinedRoom()->getId());
    // The fields are mixed on purpose: pos, bc and emn must reach the peer as sent, ln 99 must be
    // replaced by the server's value, and junk must be dropped.
    const Json invitation = {{"uid", kBaove}, {"pos", 3},         {"bc", 2000},
                             {"to", 20},      {"rules", ""},      {"emn", "tester.png"},
                             {"ln", 99},      {"cmp", 4},         {"isolo", false},
                             {"isGopGa", false}, {"junk", Json::array({1, 2, 3})}};
    const Json answer = {{"uid", kTester}, {"pos", 3},      {"bc", 2000},   {"to", 20},
                         {"rules", ""},    {"isolo", false}, {"isGopGa", false}};

    sendExt("iv", invitation);
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("iv").empty(); }));
    const Json iv = peer->ext("iv")[0];
    // uid changes its meaning on the way: the tester sent the id of the invited, and the peer
    // receives the id of the inviter.
    EXPECT_EQ(iv["uid"], kTester);
    EXPECT_EQ(iv["nn"], "tester");
    // The invitation carried no c, so the server adds the inviter's coin itself.
    EXPECT_EQ(iv["c"], 2500000);
    EXPECT_EQ(iv["ttp"], 2);  // with the board's computer player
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
    // The inviter is not told of the stray yes either: the only cfi is still the earlier no.
    EXPECT_EQ(received("cfi").size(), 1u);

    sendExt("iv", invitation);
    ASSERT_TRUE(loop.runUntil([&] { return peer->ext("iv").size() == 2; }));
    // Counted before the yes is sent, so that entries from earlier in the test cannot end the wait
    // below.
    const size_t entered = count(SorvServerEvent::USER_ENTER_ROOM);
    peer->ext("cfi", yes);
    ASSERT_TRUE(waitFor("cfi", 2));
    EXPECT_EQ(received("cfi")[1], (Json{{"cft", true}, {"nn", "baove"}}));
    ASSERT_TRUE(loop.runUntil([&] { return count(SorvServerEvent::USER_ENTER_ROOM) > entered; }));
    // The seat is the pos 3 of the invitation.
    EXPECT_EQ(last(SorvServerEvent::USER_ENTER_ROOM)->data.user->getPlayerId(), 3);
    EXPECT_EQ(server->roomOf(kBaove), board);
    EXPECT_FALSE(peer->system(4).empty());
}

TEST_F(SocialTest, TheShopListsItsItemsAndABuyIsPaidAtTheShopsPriceAndShownToTheBoard) {
    connectAndLogin();
    enterGroup();
    auto peer = peerInLobby();
    const auto board = boardWithPeer(*peer);

    // One command, ib, serves several requests told apart by ki. The lists come back under the
    // name given in ki, but a purchase is announced as uua.
    sendExt("ib", {{"ki", "ibc"}, {"uid", kTester}});
    ASSERT_TRUE(waitFor("ibc"));
    sendExt("ib", {{"ki", "gtb"}, {"ibci", 5}});
    sendExt("ib", {{"ki", "gtb"}, {"ibci", 99}});
    // Both replies are awaited together and then read in the order of the requests: 5 gives items,
    // and the unknown 99 gives an empty list rather than silence.
    ASSERT_TRUE(waitFor("gtb", 2));
    const Json items = received("gtb")[0]["da"];
    ASSERT_FALSE(items.empty());
    for (const char* key : {"iid", "Name", "img", "pr", "ph", "tep", "ism", "dit", "rm"})
        EXPECT_TRUE(items[0].contains(key)) << key;
    EXPECT_EQ(received("gtb")[1]["da"], Json::array());

    // The price the request names is not the one paid.
    const double price = items[0]["pr"].get<double>();
    // Both pr and imp are false here. The coin must fall by the listed price and the board must
    // see the listed image; an item listed at 5000 would leave 2495000, not 2499999.
    sendExt("ib", {{"ki", "bi"}, {"iid", items[0]["iid"]}, {"pr", 1}, {"uid", kTester},
                   {"imp", "elsewhere/x.png"}});
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("uua").empty(); }));
    EXPECT_EQ(peer->ext("uua")[0], (Json{{"pn", 1}, {"uid", kTester}, {"imp", items[0]["img"]}}));
    EXPECT_EQ(server->coin(kTester), 2500000 - price);
    ASSERT_TRUE(waitFor("uua"));
    ASSERT_FALSE(peer->system(12).empty());
    const Json coin = peer->system(12).back();
    EXPECT_EQ(coin["u"], kTester);
    // The message carries the new balance, not the amount spent.
    EXPECT_EQ(coin["vl"][0], Json::array({"c", 0, 2500000 - price}));

    // An item dearer than the buyer's coin, or one the shop does not have, is not sold.
    double dearest = 0;
    Json dear;
    for (const auto& item : items)
        if (item["pr"].get<double>() > dearest) dearest = item["pr"].get<double>(), dear = item;
    // A precondition of the refusal below: if every item cost 120000 or less, the peer could
    // afford the dearest one and the test would not reach that case.
    ASSERT_GT(dearest, server->coin(kBaove));
    peer->ext("ib", {{"ki", "bi"}, {"iid", dear["iid"]}});
    peer->ext("ib", {{"ki", "bi"}, {"iid", 123456}});
    peerServed(*peer);
    EXPECT_EQ(server->coin(kBaove), 120000);
    // The one uua is from the tester's purchase, so neither refused request was shown to the
    // board.
    EXPECT_EQ(peer->ext("uua").size(), 1u);
    EXPECT_EQ(server->roomOf(kBaove), board);
}

TEST_F(SocialTest, JackpotAndStarRepliesAndAWinnerHeardAtTheBoard) {
    connectAndLogin();
    // This shlr comes after login without a request, which is why the reply to the request further
    // down is awaited as the second.
    ASSERT_TRUE(waitFor("shlr"));
    EXPECT_EQ(received("shlr")[0]["sm"], 2);
    EXPECT_TRUE(received("shlr")[0].contains("ns"));
    enterGroup();
    auto peer = peerInLobby();
    boardWithPeer(*peer);

    sendExt("jpr", Json::object());
    ASSERT_TRUE(waitFor("jpr"));
    EXPECT_EQ(received("jpr")[0], (Json{{"nt", 5}, {"jprid", "Tứ quý:10;Sảnh rồng:50"}}));
    sendExt("jpat", {{"iat", false}});
    ASSERT_TRUE(waitFor("jpat"));
    // ianm is in the reply though the request did not send it, while iat comes back as sent.
    EXPECT_EQ(received("jpat")[0], (Json{{"iat", false}, {"ianm", true}}));
    sendExt("shlr", {{"sm", 1}, {"iat", true}});
    ASSERT_TRUE(waitFor("shlr", 2));
    EXPECT_EQ(received("shlr")[1], (Json{{"sm", 1}, {"iat", true}, {"ianm", true}}));

    sendExt("jpi", Json::object());
    ASSERT_TRUE(waitFor("jpi"));
    EXPECT_EQ(received("jpi")[0]["nt"], 2);
    // Kept to compare with the list after the win. The check that it is not empty also guards the
    // index 0 used below.
    const size_t past = received("jpi")[0]["arn"].size();
    ASSERT_GT(past, 0u);
    for (const char* key : {"nn", "bid", "MID", "c", "dt", "lc", "uid"})
        EXPECT_TRUE(received("jpi")[0]["arn"][0].contains(key)) << key;

    // The win is made directly on the server, so the jpi that follows is a push and not a reply.
    // It takes position 1 in the tester's log, and the next request waits for a third.
    server->winJackpot(kBaove, 50000);
    ASSERT_TRUE(waitFor("jpi", 2));
    const Json win = received("jpi")[1];
    EXPECT_EQ(win["nt"], 3);
    // With nt 3, arn is a single object; with nt 2 it is an array of past wins.
    EXPECT_EQ(win["arn"]["uid"], kBaove);
    EXPECT_EQ(win["arn"]["nn"], "baove");
    EXPECT_EQ(win["arn"]["c"], 50000);
    ASSERT_TRUE(loop.runUntil([&] { return !peer->ext("jpi").empty(); }));
    // 120000 of the peer's own coin plus the 50000 won.
    EXPECT_EQ(server->coin(kBaove), 170000);

    sendExt("jpi", Json::object());
    ASSERT_TRUE(waitFor("jpi", 3));
    EXPECT_EQ(received("jpi")[2]["arn"].size(), past + 1);
    // A new win is added at the end of the list, so the latest is read with back().
    EXPECT_EQ(received("jpi")[2]["arn"].back()["uid"], kBaove);
}

}  // namespace
}  // namespace standintest
