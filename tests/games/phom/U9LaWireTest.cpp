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

    const auto zero = U9LaWire::phomFromJSON({{"id", 0}, {"eac", 0}, {"pn", 0}});
    EXPECT_EQ(zero->id(), 0);
    EXPECT_EQ(zero->cardAnId(), 0);
    EXPECT_EQ(zero->playerNo(), 0);

    // Values of the wrong type read as missing; a list keeps its length.
    const auto odd = U9LaWire::phomFromJSON(
        {{"id", "7"}, {"eac", nullptr}, {"lc", {27, "26", nullptr, 25.9}}, {"ac", "24"}});
    EXPECT_EQ(odd->id(), -1);
    EXPECT_EQ(odd->cardAnId(), -1);
    EXPECT_EQ(odd->listCards(), (Cards{27, -1, -1, 25}));
    EXPECT_TRUE(odd->appendCards().empty());

    for (const json& none : {json(nullptr), json(5), json("x"), json::array()})
        EXPECT_FALSE(U9LaWire::phomFromJSON(none)) << none.dump();
}

TEST(U9LaWire, ListsOfRecordsKeepAnEntryPerElement) {
    EXPECT_FALSE(U9LaWire::phomListFromJSON(nullptr));
    EXPECT_FALSE(U9LaWire::phomListFromJSON(json::object()));
    const auto melds = U9LaWire::phomListFromJSON(
        json::array({{{"id", 1}, {"lc", {3, 7, 11}}}, nullptr, 5, json::object()}));
    ASSERT_TRUE(melds);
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

TEST(U9LaWire, CardIdsStampsAndErrors) {
    const json m = {{"c", 0}, {"lcard", 51}, {"n", nullptr}, {"t", "3"}, {"f", 2.7}};
    EXPECT_EQ(U9LaWire::cardId(m, "c"), 0);
    EXPECT_EQ(U9LaWire::cardId(m, "lcard"), 51);
    for (const char* none : {"absent", "n", "t"})
        EXPECT_EQ(U9LaWire::cardId(m, none), -1) << none;
    EXPECT_EQ(U9LaWire::cardId(m, "f"), 2);
    EXPECT_EQ(U9LaWire::cardIds(json{{"lc", {52, 52, 3}}}, "lc"), (Cards{52, 52, 3}));
    EXPECT_TRUE(U9LaWire::cardIds(json{{"lc", "1,2"}}, "lc").empty());

    struct Stamp {
        json value;
        std::optional<std::string> text;
    };
    for (const auto& s :
         {Stamp{"1700000000123", "1700000000123"}, Stamp{"", ""},
          Stamp{1700000000123LL, "1700000000123"}, Stamp{9007199254740993LL, "9007199254740993"},
          Stamp{1.5, "1.5"}, Stamp{nullptr, std::nullopt}, Stamp{true, std::nullopt},
          Stamp{json::object(), std::nullopt}})
        EXPECT_EQ(U9LaWire::startTimeText(s.value), s.text) << s.value.dump();

    EXPECT_FALSE(U9LaWire::hasError(json{{"cmd", 2}}));
    EXPECT_FALSE(U9LaWire::hasError(json{{"em", nullptr}}));
    for (const json& em : {json(""), json("Không hợp lệ"), json(0), json(false)})
        EXPECT_TRUE(U9LaWire::hasError(json{{"em", em}})) << em.dump();
}

}  // namespace
