// The dice engine on its own: a round's messages, the bets it refuses, the settlement with the
// banker's record, and the digest that binds the dice to the round.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptHost.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "runtime/net/Codec.h"

namespace {

using standintest::Json;

class TaiXiuEngine : public ::testing::Test {
  protected:
    TaiXiuEngine() {
        host.deck = {1, 2, 4};
        room.id = 1002;
        room.name = "9";  // not a system board: the owner banks
        room.game = true;
        room.owner = 2;
        room.timeOut = 25;  // the board's betting time
        const std::pair<int64_t, double> people[] = {{1, 1000000}, {2, 100000000}, {3, 500000}};
        for (const auto& [id, coin] : people) {
            auto& u = host.users[id];
            u.id = id;
            u.name = id == 3 ? "a,b|c#d:e@f" : "p" + std::to_string(id);
            u.coin = coin;
            room.users.push_back(id);
            room.seats[id] = -1;
        }
        match = standin::makeTaiXiuMatch(host, room);
        host.match = match.get();
        match->start({});
    }
    void bet(int64_t uid, int cid, double bco) { match->onGameCommand(uid, {{"cmd", 0}, {"cid", cid}, {"bco", bco}}); }
    // Runs the earliest timer.
    void next() {
        ASSERT_FALSE(host.timers.empty());
        auto fn = std::move(host.timers.begin()->second);
        host.timers.erase(host.timers.begin());
        fn();
    }
    std::vector<std::string> refusals(int64_t uid) {
        std::vector<std::string> out;
        for (const auto& s : host.toUser)
            if (s.userId == uid && s.command == "err") out.push_back(s.content.at("msg"));
        return out;
    }

    standintest::ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
};

TEST_F(TaiXiuEngine, ARoundTakesBetsClosesWithTheDiceAndSettlesWithTheBanker) {
    ASSERT_EQ(host.toBoard.size(), 1u);
    const Json start = host.toBoard[0];
    EXPECT_EQ(start.at("cmd"), 2);
    EXPECT_EQ(start.at("wbt"), 25);
    EXPECT_EQ(start.at("oid"), 2);
    room.tableState["roomVars"]["mb"] = 150000;

    bet(1, 48, 100000);  // Xỉu: 1 + 2 + 4 = 7 wins
    bet(3, 51, 20000);   // Lẻ wins
    bet(3, 49, 30000);   // Tài loses
    EXPECT_DOUBLE_EQ(host.users[1].coin, 900000);
    ASSERT_EQ(host.toBoard.size(), 4u);
    EXPECT_EQ(host.toBoard[1], Json({{"cmd", 0}, {"cid", 48}, {"uid", 1}, {"bco", 100000}}));

    bet(1, 53, 1000);      // no such cell
    bet(1, 7, 500);        // under 1,000
    bet(1, 7, 2000000);    // more than his gold
    bet(1, 7, 60000);      // over the board's limit of 150,000 a round
    bet(2, 7, 1000);       // the banker
    EXPECT_EQ(refusals(1).size(), 4u);
    EXPECT_EQ(refusals(2), (std::vector<std::string>{"Bạn là nhà cái, không thể đặt cược!"}));
    EXPECT_EQ(host.toBoard.size(), 4u);

    // A viewer who comes now sees the round's bets and his own stake.
    const Json gd = match->viewerSnapshotFor(3);
    EXPECT_EQ(gd.at("ab"), 50000);
    EXPECT_EQ(gd.at("oid"), 2);
    EXPECT_EQ(gd.at("cif").size(), 2u);

    next();  // betting closes
    const Json closed = host.toBoard.back();
    EXPECT_EQ(closed.at("cmd"), 3);
    EXPECT_EQ(closed.at("or"), "1,2,4");
    EXPECT_EQ(start.at("md5r"), runtime::codec::md5Hex("1,2,4|" + closed.at("ek").get<std::string>()));
    bet(1, 7, 1000);  // too late
    EXPECT_EQ(refusals(1).size(), 5u);

    next();  // the settlement
    std::vector<Json> ends;
    for (const auto& s : host.toUser)
        if (s.command == "em") ends.push_back(s.content);
    ASSERT_EQ(ends.size(), 3u);
    const auto r = taixiu::ResultTexts::readMatchResult(ends[0].at("rmi").get<std::string>());
    ASSERT_EQ(r.status, taixiu::TextStatus::OK);
    EXPECT_EQ(r.faces, (taixiu::DiceFaces{1, 2, 4}));
    EXPECT_EQ(r.cuocIds, (std::vector<int>{1, 2, 4, 7, 9, 13, 25, 48, 51}));
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.records[0].userId, 1);
    EXPECT_DOUBLE_EQ(r.records[0].result, 100000);
    EXPECT_DOUBLE_EQ(r.records[0].bonus, 100000);
    const std::string rmi = ends[0].at("rmi");
    EXPECT_NE(rmi.find("3,abcdef,"), std::string::npos) << rmi;  // the nick without delimiters
    EXPECT_DOUBLE_EQ(r.records[1].result, -10000);
    EXPECT_TRUE(r.records[2].isBanker);
    EXPECT_DOUBLE_EQ(r.records[2].result, -90000);
    EXPECT_DOUBLE_EQ(host.users[1].coin, 1100000);
    EXPECT_DOUBLE_EQ(host.users[3].coin, 490000);
    EXPECT_DOUBLE_EQ(host.users[2].coin, 100000000 - 90000);

    next();  // the next round opens
    EXPECT_EQ(host.toBoard.back().at("cmd"), 2);
    match->onEnter(3);
    const Json recent = host.toOne.back().second;
    EXPECT_EQ(recent.at("cmd"), 99);
    ASSERT_EQ(recent.at("l5rr").size(), 1u);
}

TEST_F(TaiXiuEngine, TheBankerMustCoverTheRoundsBets) {
    host.users[2].coin = 150000;
    bet(1, 42, 1000);  // a triple pays 150: the banker covers 150,000
    bet(1, 43, 1000);  // and no more
    EXPECT_EQ(refusals(1).size(), 1u);
    EXPECT_EQ(host.toBoard.size(), 2u);

    // A banker who leaves mid-round: who comes now is told so, and the round still settles
    // with him.
    room.users.erase(std::find(room.users.begin(), room.users.end(), 2));
    match->onLeave(2);
    EXPECT_EQ(match->viewerSnapshotFor(3).at("incl"), true);
    next();
    next();
    const auto& end = host.toUser.back();
    ASSERT_EQ(end.command, "em");
    const auto r = taixiu::ResultTexts::readMatchResult(end.content.at("rmi").get<std::string>());
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_TRUE(r.records[1].isBanker);
    EXPECT_DOUBLE_EQ(host.users[2].coin, 150000 + 1000);  // neither triple came
}

// A bettor whose session ended before the dice: his win goes to his account, as the banker's
// loss comes from the banker; no coin is made or lost.
TEST_F(TaiXiuEngine, AWinnerWhoseSessionEndedBeforeTheDiceIsPaidToHisAccount) {
    const double sum = host.coinSum();
    bet(1, 48, 100000);  // Xỉu wins
    bet(3, 49, 30000);   // Tài loses
    std::erase(room.users, 1);
    room.seats.erase(1);
    match->onLeave(1);
    host.endSession(1);
    next();
    next();
    EXPECT_DOUBLE_EQ(host.accounts.at(1), 1000000 + 100000);
    EXPECT_DOUBLE_EQ(host.users[2].coin, 100000000 - 100000 + 30000);
    EXPECT_DOUBLE_EQ(host.coinSum(), sum);
}

// What the round's bets could cost the banker is his to pay until the settlement: he cannot
// spend it meanwhile, and he pays it whole.
TEST_F(TaiXiuEngine, TheBankersExposureIsHeldUntilTheSettlement) {
    host.timers.clear();
    host.deck = {1, 1, 1};
    match = standin::makeTaiXiuMatch(host, room);
    host.match = match.get();
    match->start({});
    host.users[2].coin = 200000;
    const double sum = host.coinSum();
    bet(1, 42, 1000);  // a triple of 1s pays 150 to 1
    EXPECT_DOUBLE_EQ(host.spendable(2), 200000 - 150000);
    EXPECT_DOUBLE_EQ(host.spendable(1), 1000000 - 1000);
    next();  // the dice: 1, 1, 1
    EXPECT_DOUBLE_EQ(host.spendable(2), 200000 - 150000);
    next();
    EXPECT_DOUBLE_EQ(host.users[2].coin, 200000 - 150000);
    EXPECT_DOUBLE_EQ(host.users[1].coin, 1000000 + 150000);
    EXPECT_DOUBLE_EQ(host.spendable(2), host.users[2].coin);
    EXPECT_DOUBLE_EQ(host.coinSum(), sum);
}

}  // namespace
