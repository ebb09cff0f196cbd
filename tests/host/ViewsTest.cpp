// Typed views over the socket client's rooms and users.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "host/session/RoomInfo.h"
#include "host/session/UserInBoard.h"
#include "host/api/UserInfo.h"
#include "runtime/core/Settings.h"
#include "sorv/SorvClient.h"

using nlohmann::json;
using namespace host;

namespace {

// Checks how RoomInfo and UserInfo turn loosely typed server variables into typed values. The
// tests build a sorv::Room or sorv::User from a positional JSON array, wrap it in a view and
// compare the getters with the expected conversions, defaults included. Variables are written as a
// plain JSON object and pass through vars(), which reshapes them into the triples the client
// parses. The fixture drops the client singleton around each test, so no session state carries
// over.
class Views : public ::testing::Test {
  protected:
    // Clearing before the test as well covers an instance left behind by a test that doesn't use
    // this fixture.
    Views() { sorv::SorvClient::destroyInstanceForTests(); }
    ~Views() override { sorv::SorvClient::destroyInstanceForTests(); }

    // A board as the server's room array describes it, with [name, flag, value] variables.
    static sorv::RoomPtr board(const std::string& name, json variables, double owner = 7) {
        // The name sits at index 1, the variables at index 8 and the owner last; the parser reads
        // by position, so the order must hold.
        return sorv::Room::fromJSON(
            {55, name, "g1", true, false, false, 0, 9, variables, 0, 5, owner});
    }
    // For example {"bc": "5000"} becomes [["bc", 0, "5000"]]. The value keeps its JSON type, which
    // is what the conversion tests depend on.
    static json vars(const json& object) {
        // Starting from an explicit array makes an empty object yield [] rather than null.
        json triples = json::array();
        for (const auto& [k, v] : object.items())
            triples.push_back({k, 0, v});
        return triples;
    }
};

TEST_F(Views, RoomPropertiesFollowTheConversionRules) {
    // With no variables at all, the getters show their defaults, and these differ: NaN, 0, -2,
    // 1000, empty text or no value.
    auto empty = board("Ban 1", json::array());
    const RoomInfo none(empty);
    EXPECT_EQ(none.rules(), "");
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(none.betCoin()));
    EXPECT_TRUE(std::isnan(none.timeOut()));
    EXPECT_EQ(none.getTotalPlayer(), 0);
    EXPECT_EQ(none.oKhoa(), -2);
    EXPECT_EQ(none.matchId(), 0);
    EXPECT_FALSE(none.roomName().has_value());
    EXPECT_FALSE(none.boardTypeID().has_value());
    EXPECT_TRUE(none.arrNick().empty());
    EXPECT_EQ(none.maxBet(), 1000);
    // A view without a room answers "1$1", while a room that lacks the variable gives no value at
    // all.
    EXPECT_EQ(RoomInfo().boardTypeID(), std::optional<std::string>("1$1"));

    auto full = board("Default_3", vars({{"bc", "5000"},
                                         {"to", 20.9},
                                         {"rules", "1,9"},
                                         {"rti", 3},
                                         {"lb", "1"},
                                         {"MID", "345"},
                                         {"isolo", "false"},
                                         {"isGopGa", false},
                                         {"oid", 9007199254740993LL},
                                         {"btyp", "2$7"},
                                         {"st", nullptr},
                                         {"pass", true},
                                         {"mb", "abc"},
                                         {"cmp", 6},
                                         {"numView", 12}}));
    const RoomInfo info(full);
    EXPECT_EQ(info.betCoin(), 5000);
    // The fraction survives: 20.9 is not cut to 20.
    EXPECT_EQ(info.timeOut(), 20.9);
    EXPECT_EQ(info.rules(), "1,9");
    EXPECT_EQ(info.roomType(), 3);
    EXPECT_EQ(info.oKhoa(), 1);
    EXPECT_EQ(info.matchId(), 345);
    EXPECT_TRUE(info.isSolo());  // the text "false" is a true value
    EXPECT_FALSE(info.isGopGa());
    // The id is 2^53 + 1, which a double can't hold exactly, so the check asks only for more than
    // 2^32. Cut to its low 32 bits the id would be 1. The room array names owner 7, so the value
    // must come from "oid".
    EXPECT_GT(info.ownerId(), 4294967296.0);  // all 64 bits of the owner's id
    EXPECT_EQ(info.boardTypeID(), std::optional<std::string>("2$7"));
    // A variable that is present but null reads as empty text.
    EXPECT_EQ(info.serverTime(), "");
    EXPECT_EQ(info.hasPassword(), 1);
    // Text that is no number gives NaN, not 0 or a default.
    EXPECT_TRUE(std::isnan(info.getTaiXiuMaxBet()));
    EXPECT_EQ(info.getCustomMaxPlayer(), 6);
    EXPECT_EQ(info.numView(), 12);
    EXPECT_TRUE(info.isDefault());
    EXPECT_FALSE(info.isB());
}

// The word may stand anywhere in the name, as in "MyDEFAULTroom", but must be complete: "Defaul"
// lacks one letter and fails.
TEST_F(Views, DefaultBoardsAreNamedSoInAnyCase) {
    struct Case {
        const char* name;
        bool isDefault;
    } cases[] = {{"Default_3", true}, {"MyDEFAULTroom", true}, {"Defaul", false}, {"Bàn 5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomInfo(board(c.name, json::array())).isDefault(), c.isDefault) << c.name;
}

TEST_F(Views, LockAndMatchIdReadTheirOwnWay) {
    struct Case {
        // A null lock reads as -2, just like an absent one, so it stays distinct from an explicit
        // 0. Both true and the text "1" count as 1.
        json lb;
        int32_t oKhoa;
    } locks[] = {{nullptr, -2}, {1, 1}, {"1", 1}, {0, 0}, {true, 1}};
    for (const auto& c : locks)
        EXPECT_EQ(RoomInfo(board("b", vars({{"lb", c.lb}}))).oKhoa(), c.oKhoa) << c.lb;
    // Unreadable text gives 0 here, the same as a missing id, where betCoin uses NaN for a missing
    // value.
    EXPECT_EQ(RoomInfo(board("b", vars({{"MID", "abc"}}))).matchId(), 0);
}

TEST_F(Views, PeopleAtABoardComeFromItsListText) {
    const json list = {{{"uid", 7}, {"nn", "An"}, {"cu", 45}, {"c", "1200"}, {"gd", 1}},
                       {{"uid", 9007199254740993LL}, {"nn", "Bình"}}};
    // The list travels as JSON text inside a string variable, so the view has to parse it a second
    // time.
    auto room = board("b", vars({{"arn", list.dump()}}));
    const auto people = RoomInfo(room).arrNick();
    // ASSERT ends the test on a wrong size, before people[0] and people[1] are indexed.
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(people[0].userId(), 7);
    EXPECT_EQ(people[0].nickName(), std::optional<std::string>("An"));
    EXPECT_EQ(people[0].categoryUser(), "6");
    EXPECT_EQ(people[0].coin(), 1200);
    EXPECT_EQ(people[0].gender(), std::optional<std::string>("1"));
    EXPECT_EQ(people[1].categoryUser(), "1");  // no "cu": the icon of 0
    EXPECT_GT(people[1].userId(), 4294967296.0);
    EXPECT_FALSE(people[1].avatar().has_value());

    // Null, empty text, an empty list, malformed JSON and an object in place of an array all yield
    // an empty list and no exception.
    for (const json& raw : {json(nullptr), json(""), json("[]"), json("{broken"), json("{}")})
        EXPECT_TRUE(RoomInfo(board("b", vars({{"arn", raw}}))).arrNick().empty()) << raw;
}

TEST_F(Views, UserPropertiesFollowTheConversionRules) {
    // Index 3 holds the seat, read back below as position 3, and index 4 the variables.
    auto user = sorv::User::fromJSONArray({42, "an", 0, 3,
                                           vars({{"utid", 55},
                                                 {"nn", "An"},
                                                 {"ep", nullptr},
                                                 {"rcou", "0"},
                                                 {"iao", "1"},
                                                 {"gd", 1},
                                                 {"c", 15000},
                                                 {"ulk", 2},
                                                 {"hjb", 1},
                                                 {"cu", 8},
                                                 {"ibs", R"(["x", "a,b,c"])"}})});
    const UserInfo info(user);
    EXPECT_TRUE(info.isSet());
    EXPECT_TRUE(info.isAdmin());
    EXPECT_EQ(info.nickName(), std::optional<std::string>("An"));
    EXPECT_EQ(info.emotionPath(), "");
    EXPECT_EQ(info.realCoin(), 0);  // a non-empty text, read as a number
    EXPECT_EQ(info.isAssOwner(), 1);
    EXPECT_EQ(info.genderString(), "Nam");
    EXPECT_EQ(info.coin(), 15000);
    EXPECT_EQ(info.toolKind(), 2);
    EXPECT_TRUE(info.isActiveJackPot());
    EXPECT_EQ(info.categoryUser(), "4");
    EXPECT_EQ(info.position(), 3);
    EXPECT_TRUE(info.isPlayer());
    EXPECT_EQ(info.getItemBar(), "a|b|c");
    EXPECT_FALSE(info.isPlaying());  // in no room
    EXPECT_FALSE(info.isRoomOwner());

    // realCoin tests the raw value first: null, 0 and "" give -1. Anything else is converted, so
    // true becomes 1 and "true" becomes NaN. isAssOwner turns that same "true" into 0.
    struct Flag {
        json value;
        int32_t isAssOwner;
        double realCoin;
    } flags[] = {{true, 1, 1},     {1, 1, 1},  {"1", 1, 1}, {"true", 0, NAN},
                 {nullptr, 0, -1}, {0, 0, -1}, {"", 0, -1}};
    for (const auto& f : flags) {
        const UserInfo u(
            sorv::User::fromJSONArray({1, "u", 0, 0, vars({{"iao", f.value}, {"rcou", f.value}})}));
        EXPECT_EQ(u.isAssOwner(), f.isAssOwner) << f.value;
        if (std::isnan(f.realCoin))
            EXPECT_TRUE(std::isnan(u.realCoin())) << f.value;
        else
            EXPECT_EQ(u.realCoin(), f.realCoin) << f.value;
    }

    // A 0 at index 3 means no seat: position becomes -1 and the user is not a player.
    const UserInfo seatZero(sorv::User::fromJSONArray({1, "u", 0, 0, json::array()}));
    EXPECT_EQ(seatZero.position(), -1);
    EXPECT_FALSE(seatZero.isPlayer());
    EXPECT_EQ(seatZero.genderString(), "Nữ");

    // A view without a user still answers: its flags are false and its id is NaN.
    const UserInfo nobody;
    EXPECT_FALSE(nobody.isSet());
    EXPECT_FALSE(nobody.isActiveJackPot());
    EXPECT_FALSE(nobody.isPlaying());
    EXPECT_TRUE(std::isnan(nobody.userId()));
}

TEST_F(Views, ItemBarTakesTheLastEntry) {
    // The last entry may be comma-separated text or a nested array; both come out joined by "|". A
    // number is written as text, so [1, 25] gives "25". An empty last entry, an empty list or
    // anything that is not a list gives "".
    struct Case {
        json ibs;
        const char* item;
    } cases[] = {{R"(["x", "a,b,c"])", "a|b|c"},
                 {R"([["a","b","c"]])", "a|b|c"},
                 {R"(["a", ""])", ""},
                 {"[]", ""},
                 {"not json", ""},
                 {R"({"a":1})", ""},
                 {nullptr, ""},
                 {R"([1, 25])", "25"}};
    for (const auto& c : cases) {
        const UserInfo u(sorv::User::fromJSONArray({1, "u", 0, 0, vars({{"ibs", c.ibs}})}));
        EXPECT_EQ(u.getItemBar(), c.item) << c.ibs;
    }
}

TEST_F(Views, OneLineRecordOfAUser) {
    const UserInfo u(sorv::User::fromJSONArray(
        {12, "an", 0, 2,
         vars({{"nn", "An"}, {"c", 5000}, {"lvn", 3}, {"sid", 4}, {"an", "Hội"}})}));
    // The record has 20 comma-separated fields and ends in ";". Values the variables don't supply
    // still take their places, as nothing, 0, NaN or null, so later columns don't shift: "sid"
    // stays eleventh and "an" twelfth.
    EXPECT_EQ(u.getString(), "12,An,,5000,3,0,0,01/01/0001,NaN,1,4,Hội,0,null,0,null,1,0,0,NaN;");
}

}  // namespace
