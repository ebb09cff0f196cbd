/*
 * Feeds hand-built JSON to the static functions of U9LaWire and checks the melds, sent-card
 * records, player entries, card ids, start stamps and error flag they give back. Two kinds of bad
 * input are kept apart: a value of the wrong shape gives no record at all, while an object with
 * absent or mistyped fields gives a record holding -1, false or empty lists. The tests share no
 * state, so they can run in any order.
 */
#include "games/phom/protocol/U9LaWire.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using u::Cards;
using u::Phom;
using u::PhomGuiNoi;
using u::U9LaWire;

TEST(U9LaWire, AMeldObjectReadsEveryKeyAndAMissingOneAsNoValue) {
    const auto full = U9LaWire::phomFromJSON(
        {{"id", 7}, {"eac", 27}, {"pn", 3}, {"lc", {27, 26, 25}}, {"il", true}, {"ac", {24}}});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->id(), 7);
    EXPECT_EQ(full->cardAnId(), 27);
    EXPECT_EQ(full->playerNo(), 3);
    EXPECT_EQ(full->listCards(), (Cards{27, 26, 25}));
    EXPECT_TRUE(full->isLAO());
    EXPECT_EQ(full->appendCards(), Cards{24});
    EXPECT_EQ(full->numGa(), 0);
    EXPECT_TRUE(full->listCardGuiNoiCuaUserKhac.empty());

    // An A of spades (0) is a card only when the server names it.
    const auto empty = U9LaWire::phomFromJSON(json::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->id(), -1);
    EXPECT_EQ(empty->cardAnId(), -1);
    EXPECT_EQ(empty->playerNo(), -1);
    EXPECT_TRUE(empty->listCards().empty());
    EXPECT_TRUE(empty->appendCards().empty());
    EXPECT_FALSE(empty->isLAO());

    // 0 is a legal id, card and player number, so absence has to be -1. A reader that tested for a
    // non-zero value instead of a present key would pass the block above and fail here.
    const auto zero = U9LaWire::phomFromJSON({{"id", 0}, {"eac", 0}, {"pn", 0}});
    EXPECT_EQ(zero->id(), 0);
    EXPECT_EQ(zero->cardAnId(), 0);
    EXPECT_EQ(zero->playerNo(), 0);

    // Values of the wrong type read as missing; what is no card of the deck leaves the list.
    const auto odd = U9LaWire::phomFromJSON(
        {{"id", "7"}, {"eac", nullptr}, {"lc", {27, "26", nullptr, 25.9, 53, -1}}, {"ac", "24"}});
    EXPECT_EQ(odd->id(), -1);
    EXPECT_EQ(odd->cardAnId(), -1);
    // Bad elements drop out one by one: the text, the null, the fraction 25.9 and the out-of-range
    // 53 and -1 go, and 27 stays.
    EXPECT_EQ(odd->listCards(), (Cards{27}));
    EXPECT_TRUE(odd->appendCards().empty());
    // An eaten card outside the deck is none.
    EXPECT_EQ(U9LaWire::phomFromJSON({{"eac", 2147483647}})->cardAnId(), -1);

    for (const json& none : {json(nullptr), json(5), json("x"), json::array()})
        EXPECT_FALSE(U9LaWire::phomFromJSON(none)) << none.dump();
}

TEST(U9LaWire, ListsOfRecordsKeepAnEntryPerElement) {
    EXPECT_FALSE(U9LaWire::phomListFromJSON(nullptr));
    EXPECT_FALSE(U9LaWire::phomListFromJSON(json::object()));
    const auto melds = U9LaWire::phomListFromJSON(
        json::array({{{"id", 1}, {"lc", {3, 7, 11}}}, nullptr, 5, json::object()}));
    ASSERT_TRUE(melds);
    // The null and the 5 keep their places as empty entries, so index i of the result is still
    // index i of the message. Callers must test an entry before using it.
    ASSERT_EQ(melds->size(), 4u);
    EXPECT_EQ((*melds)[0]->listCards(), (Cards{3, 7, 11}));
    EXPECT_FALSE((*melds)[1]);
    EXPECT_FALSE((*melds)[2]);
    EXPECT_EQ((*melds)[3]->id(), -1);
    EXPECT_TRUE(U9LaWire::phomListFromJSON(json::array())->empty());

    // Sent-card records both ways.
    const PhomGuiNoi entry(12, {31, 35});
    const json wire = U9LaWire::getJSONObject(entry);
    EXPECT_EQ(wire, (json{{"ph", 12}, {"lc", {31, 35}}}));
    EXPECT_EQ(U9LaWire::guiNoiFromJSON(wire), entry);
    EXPECT_EQ(U9LaWire::guiNoiFromJSON(json::object()), PhomGuiNoi(-1, {}));
    EXPECT_FALSE(U9LaWire::guiNoiFromJSON(nullptr));
    EXPECT_FALSE(U9LaWire::guiNoiListFromJSON(nullptr));
    const auto sent = U9LaWire::guiNoiListFromJSON(json::array({wire, nullptr}));
    ASSERT_EQ(sent->size(), 2u);
    EXPECT_EQ((*sent)[0], entry);
    EXPECT_FALSE((*sent)[1]);
}

// No list holds more cards than a hand (nine dealt, one drawn), nor a meld more than a suit.
TEST(U9LaWire, CardListsStopAtTheLargestHandOrMeld) {
    // The ids cycle through 0 to 51, so each one is a valid card and only the length limit can
    // shorten a list. The first ids are the ones kept.
    json many = json::array();
    for (int i = 0; i < 8000; ++i)
        many.push_back(i % 52);
    const Cards hand = U9LaWire::cardIds(many);
    EXPECT_EQ(hand, (Cards{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const auto meld = U9LaWire::phomFromJSON({{"lc", many}, {"ac", many}});
    EXPECT_EQ(meld->listCards().size(), 13u);
    EXPECT_EQ(meld->appendCards().size(), 13u);
    const auto sent = U9LaWire::guiNoiFromJSON({{"ph", 1}, {"lc", many}});
    EXPECT_EQ(sent->listCards().size(), 10u);
    // The limit follows the record, not the key: "lc" inside "pl" stops at 13 as a meld, while
    // "lc" of a sent-card record above stops at 10.
    const auto players = U9LaWire::playerEntries(json::array(
        {{{"uid", 1001}, {"pn", 1}, {"cr", many}, {"csd", many}, {"pl", {{{"lc", many}}}}}}));
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].cardsRemain.size(), 10u);
    EXPECT_EQ(players[0].cardsDown.size(), 10u);
    ASSERT_EQ(players[0].phoms.size(), 1u);
    EXPECT_EQ(players[0].phoms[0].listCards().size(), 13u);
}

// The number 4294967296 is 2^32 and would become 0, a legal card, if it were cut to 32 bits. The
// range therefore has to be checked before the value is narrowed.
TEST(U9LaWire, CardIdsStampsAndErrors) {
    const json m = {{"c", 0}, {"lcard", 51}, {"n", nullptr}, {"t", "3"}, {"f", 2.7}};
    EXPECT_EQ(U9LaWire::cardId(m, "c"), 0);
    EXPECT_EQ(U9LaWire::cardId(m, "lcard"), 51);
    // A fraction or an id past the deck is no card (it never reaches the rules or a sprite).
    for (const json& none : {json(2.7), json(53), json(-2), json(4294967296.0), json(1e308)})
        EXPECT_EQ(U9LaWire::cardId(none), -1) << none.dump();
    for (const char* none : {"absent", "n", "t", "f"})
        EXPECT_EQ(U9LaWire::cardId(m, none), -1) << none;
    EXPECT_EQ(U9LaWire::cardId(json(52)), 52);
    // Repeated ids stay, in the order sent.
    EXPECT_EQ(U9LaWire::cardIds(json{{"lc", {52, 52, 3}}}, "lc"), (Cards{52, 52, 3}));
    EXPECT_TRUE(U9LaWire::cardIds(json{{"lc", "1,2"}}, "lc").empty());

    struct Stamp {
        json value;
        std::optional<std::string> text;
    };
    // Text passes through unchanged, even when empty, and numbers become their decimal text.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an integer stamp must not pass
    // through one or its last digit would change.
    for (const auto& s :
         {Stamp{"1700000000123", "1700000000123"}, Stamp{"", ""},
          Stamp{1700000000123LL, "1700000000123"}, Stamp{9007199254740993LL, "9007199254740993"},
          Stamp{1.5, "1.5"}, Stamp{nullptr, std::nullopt}, Stamp{true, std::nullopt},
          Stamp{json::object(), std::nullopt}})
        EXPECT_EQ(U9LaWire::startTimeText(s.value), s.text) << s.value.dump();

    EXPECT_FALSE(U9LaWire::hasError(json{{"cmd", 2}}));
    EXPECT_FALSE(U9LaWire::hasError(json{{"em", nullptr}}));
    // A present "em" that is not null is an error whatever it holds, so an empty text, 0 and false
    // count too.
    for (const json& em : {json(""), json("Không hợp lệ"), json(0), json(false)})
        EXPECT_TRUE(U9LaWire::hasError(json{{"em", em}})) << em.dump();
}

}  // namespace
