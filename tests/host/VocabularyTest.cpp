// The host's vocabularies: wire keys, commands, variable names and constants, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "host/api/GlobalConstants.h"
#include "host/api/VariableKeys.h"
#include "host/session/ErrorCode.h"
#include "host/session/JSONKeys.h"
#include "host/session/RequestKeys.h"

using namespace host;

namespace {

// Pins the host's constant tables to literal sizes, texts and numbers, so an accidental edit to a
// wire word fails here. The tables are read as pairs of name and text. One helper reduces a table
// to its distinct texts, and comparing that count with the table's size reveals duplicates; the
// other groups names under their text to show which ones share it.
template <class Table>
std::set<std::string_view> texts(const Table& table) {
    // The views point into the table's own strings without copying them, so the table must outlive
    // the set.
    std::set<std::string_view> out;
    for (const auto& [name, text] : table)
        out.insert(text);
    return out;
}

template <class Table>
std::map<std::string_view, std::set<std::string_view>> namesByText(const Table& table) {
    std::map<std::string_view, std::set<std::string_view>> out;
    // Names with the same text gather under one key: "uid" ends up with both USER_ID and
    // Chat_Type_Room.
    for (const auto& [name, text] : table)
        out[text].insert(name);
    return out;
}

TEST(Vocabulary, WireKeysHoldTheirCountsAndSharedTexts) {
    // 156 text keys and the three values carried under other keys.
    EXPECT_EQ(std::size(JSONKeys::all), 156u);
    EXPECT_EQ(JSONKeys::KICK_BY_OWNER, 1);
    EXPECT_EQ(JSONKeys::KICK_BLACKLIST, 2);
    EXPECT_EQ(JSONKeys::SET_MAX_BET, 7);

    // Every text held by two names, and no other.
    std::map<std::string_view, std::set<std::string_view>> shared;
    for (const auto& [text, names] : namesByText(JSONKeys::all))
        if (names.size() > 1) shared[text] = names;
    // Comparing whole maps works both ways: a newly shared text fails, and so does a listed pair
    // that no longer shares one.
    const std::map<std::string_view, std::set<std::string_view>> expected = {
        {"uid", {"USER_ID", "Chat_Type_Room"}},       {"ns", {"NICK_SEND", "NICK_SENDER"}},
        {"an", {"ASSETS_NAME", "ASSSOCIATION_NAME"}}, {"pl", {"PATH_FILE", "LIST_PLAYER_NO"}},
        {"mb", {"MIN_BET", "TAIXIU_MAX_BET"}},        {"sid", {"ASSOCIATION_ID", "SERVER_ID"}}};
    EXPECT_EQ(shared, expected);

    // The texts that are also variable names.
    std::set<std::string_view> both;
    const auto variables = texts(VariableKeys::all);
    for (auto text : texts(JSONKeys::all))
        if (variables.count(text)) both.insert(text);
    // A key that starts or stops matching a variable name must be added to or removed from this
    // list.
    const std::set<std::string_view> listed = {
        "MID", "an",      "arn",   "bc",    "bst", "bty", "c",  "cmp", "cu",  "ep",   "es", "gd",
        "iao", "isGopGa", "isolo", "lb",    "ln",  "mb",  "nn", "onn", "owc", "pass", "pn", "pos",
        "rid", "rn",      "rti",   "rules", "sid", "st",  "to", "ttp", "uid", "utid"};
    EXPECT_EQ(both, listed);

    // Case counts: "MID" is no "mid".
    EXPECT_STREQ(JSONKeys::MATCH_ID, "MID");
    // The lookup compares exact characters, so a lower-case variant would count as a separate key.
    EXPECT_EQ(texts(JSONKeys::all).count("mid"), 0u);
    EXPECT_STREQ(JSONKeys::FriendRelative, "Friend");
    EXPECT_STREQ(JSONKeys::USER_LEAVING_ON_PLAYING, "ULOP");
}

TEST(Vocabulary, CommandsOfTheTableAndTheRest) {
    EXPECT_EQ(std::size(RequestKeys::handled), 70u);
    EXPECT_EQ(std::size(RequestKeys::others), 41u);
    std::set<std::string_view> all = texts(RequestKeys::handled);
    // A set drops repeats, so a size equal to the table's proves that no command is handled twice.
    EXPECT_EQ(all.size(), 70u);  // the table has one entry per command
    for (auto t : texts(RequestKeys::others))
        all.insert(t);
    // 70 and 41 make 111 entries; 108 distinct texts leave three repeats, which are the three
    // pairs compared next.
    EXPECT_EQ(all.size(), 108u);
    // The three texts named twice: the first name keys the table, the second sends.
    EXPECT_STREQ(RequestKeys::FRIEND_INFO, RequestKeys::FRIENDINFO);
    EXPECT_STREQ(RequestKeys::ASSOCIATION_USER, RequestKeys::ASSUSERS);
    EXPECT_STREQ(RequestKeys::LOBBY_USER, RequestKeys::LOBBYUSER);
    // Commands are text, and the leading zero is part of it: "088" is not the number 88.
    EXPECT_STREQ(RequestKeys::UPDATE_COIN_USER, "088");
    EXPECT_STREQ(RequestKeys::RECEIVE_ITEM_BET, "176");
    EXPECT_STREQ(RequestKeys::CALL_WS, "cws");
    EXPECT_STREQ(RequestKeys::REFRESH_USER_IN_BOARD, "ruib");
}

TEST(Vocabulary, VariableNamesAreFiftyNineDistinctTexts) {
    EXPECT_EQ(std::size(VariableKeys::all), 59u);
    // Table size and distinct count are both 59, so no two variable names share a text.
    EXPECT_EQ(texts(VariableKeys::all).size(), 59u);
    EXPECT_STREQ(VariableKeys::OWNER_ID, "oid");
    EXPECT_STREQ(VariableKeys::BOARD_TYPE_ID, "btyp");
    EXPECT_STREQ(VariableKeys::IS_SETUP_FIRSTTIME, "isSetupFT");
}

TEST(Vocabulary, ConstantsKeepTheServersNumbers) {
    // The expected numbers are written out as literals, so renumbering a constant fails here.
    // CoTuongid and CoTuongGameId are two names for the same 206.
    struct Case {
        int value, expected;
    } cases[] = {{GlobalConstants::BinhGameId, 34},
                 {GlobalConstants::TienlenMNGameId, 40},
                 {GlobalConstants::U9LaGameId, 41},
                 {GlobalConstants::XiToGameId, 42},
                 {GlobalConstants::PokerGameId, 43},
                 {GlobalConstants::DanhChanGameId, 44},
                 {GlobalConstants::TaiXiuId, 45},
                 {GlobalConstants::LiengId, 200},
                 {GlobalConstants::SamId, 201},
                 {GlobalConstants::CoTuongid, 206},
                 {GlobalConstants::CoTuongGameId, 206},
                 {GlobalConstants::DanhChanBetaId, 250},
                 {GlobalConstants::TienlenMNGame41Id, 251},
                 {GlobalConstants::RoomType_Tournament, 5},
                 {GlobalConstants::TAB_PHONG, -2},
                 {GlobalConstants::TOUR_ID_CHUNG_KET_3, 7},
                 {ErrorCode::WRONG_PASSWORD, 20},
                 {ErrorCode::START_GAME, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected);
    // These two rule constants are texts, not integers, so they stay out of the table above and
    // are compared by their characters.
    EXPECT_STREQ(GlobalConstants::LUAT_JACK_POT, "9");
    EXPECT_STREQ(GlobalConstants::LUAT_TU_HA_BAI_U, "10");
    EXPECT_EQ(GlobalConstants::MaxChatLen, 1000);
    EXPECT_EQ(GlobalConstants::TAI_XIU_MAX_BET_ROOM_DEFAULT, 2000000000.0);
}

}  // namespace
