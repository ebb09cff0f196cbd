#include <gtest/gtest.h>

#include <cmath>

#include "TableFixture.h"
#include "games/maubinh/protocol/ArrangementText.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/protocol/MoreInfo.h"
#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/rules/Board.h"

namespace {

using binh::Cards;
using binh::XapXamRequests;
using nlohmann::json;

// The requests leave through the host's outbox, on the socket to a loopback game server.
class BinhRequestsTest : public binhtest::TableFixture {};

TEST_F(BinhRequestsTest, EachSenderPutsItsContentOnTheWire) {
    const Cards ids = {48, 20, 9, 51, 47, 43, 39, 35, 34, 26, 22, 18, 14};
    binh::Board board;  // its start time is what every request echoes
    XapXamRequests requests(host->gameServices().outbox);
    requests.sendListCardBinh(2, binh::ArrangementText::fromHand(ids));
    requests.sendBinhXong(2, ids, board.StartMatchTime);
    requests.sendAutoMauBinh(ids, 3, board.StartMatchTime);
    requests.sendDoiBai(1, board.StartMatchTime);
    requests.sendDealCardComplete();
    requests.sendViewAll(board.StartMatchTime);

    const auto sent = waitMoves(6);
    const json cards = json::array({48, 20, 9, 51, 47, 43, 39, 35, 34, 26, 22, 18, 14});
    const json expected[] = {
        {{"cmd", 8}, {"pn", 2}, {"c", "48,20,9-51,47,43,39,35-34,26,22,18,14"}},
        {{"cmd", 1}, {"pn", 2}, {"c", cards}, {"st", ""}},
        {{"cmd", 3}, {"pn", 3}, {"c", cards}, {"st", ""}},
        {{"cmd", 2}, {"pn", 1}, {"st", ""}},
        {{"cmd", 5}},
        {{"cmd", 4}, {"st", ""}},
    };
    ASSERT_EQ(sent.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(sent[i], expected[i]) << i;
    // Whole numbers go out as integers: the server reads {"cmd":8}, not 8.0.
    EXPECT_TRUE(sent[0]["cmd"].is_number_integer());
}

TEST(BinhProtocol, ArrangementText) {
    EXPECT_EQ(
        binh::ArrangementText::fromChi({48, 20, 9}, {51, 47, 43, 39, 35}, {34, 26, 22, 18, 14}),
        "48,20,9-51,47,43,39,35-34,26,22,18,14");
    EXPECT_EQ(binh::ArrangementText::fromHand({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              "0,1,2-3,4,5,6,7-8,9,10,11,12");
    EXPECT_EQ(binh::ArrangementText::fromHand({7, 8, 9, 10}), "7,8,9-10-");  // never past the end
    EXPECT_EQ(binh::ArrangementText::fromChi({}, {}, {}), "--");
}

TEST(BinhProtocol, EndOfMatchRecords) {
    // The first character is never part of a record, whatever it is.
    const auto records = binh::MoreInfo::parse(
        "7123_48,\"20\",9_-5_x_x_x_x_x_x_x_B@456_1,2_12_x_x_x_x_x_x_x_T@@789@1000_3_");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].userId, 123);
    EXPECT_EQ(records[0].listCards, (Cards{48, 9}));  // a quoted id is no decimal text: dropped
    EXPECT_EQ(records[0].numChi, -5);
    EXPECT_EQ(records[0].binhStatus, "B");
    EXPECT_TRUE(records[0].isAlreadyBinh);
    EXPECT_EQ(records[1].binhStatus, "T");
    EXPECT_FALSE(records[1].isAlreadyBinh);
    EXPECT_EQ(records[1].numChi, 12);
    // Short records read their missing fields as empty.
    EXPECT_EQ(records[2].userId, 789);
    EXPECT_TRUE(records[2].listCards.empty());
    EXPECT_EQ(records[2].numChi, 0);
    EXPECT_EQ(records[2].binhStatus, "");
    EXPECT_FALSE(records[2].isAlreadyBinh);
    EXPECT_EQ(records[3].listCards, (Cards{3}));
    EXPECT_TRUE(binh::MoreInfo::parse("").empty());
    EXPECT_TRUE(binh::MoreInfo::parse("@").empty());
    const auto noId = binh::MoreInfo::parse("#_5");
    ASSERT_EQ(noId.size(), 1u);
    EXPECT_TRUE(std::isnan(noId[0].userId));
}

TEST(BinhProtocol, ComparisonResultsIntoThePlayerRecord) {
    binh::XapXamUser user;
    binh::readResultData(json::array({12, 99, -3, 6, -2, 4, 1, -1, 2}), user);
    EXPECT_EQ(user.mauBinhType, 12);
    EXPECT_EQ(user.demChiExit, -3);
    EXPECT_EQ(user.demChiAW, 6);
    EXPECT_EQ(user.demChiAch, -2);
    EXPECT_EQ(user.demChiSapHam, 4);
    EXPECT_EQ(user.demChi_Arr, (std::vector<int>{1, -1, 2}));

    binh::XapXamUser shortEntry;
    binh::readResultData(json::array({10}), shortEntry);
    EXPECT_EQ(shortEntry.mauBinhType, 10);
    EXPECT_EQ(shortEntry.demChi_Arr, (std::vector<int>{0, 0, 0}));
    binh::XapXamUser notAnArray;
    binh::readResultData(json("12"), notAnArray);
    EXPECT_EQ(notAnArray.mauBinhType, 0);
}

TEST(BinhProtocol, CardIdsOfTheDeckOnly) {
    // Whole numbers of the deck (53: a card face down); a text, a fraction or an id outside it
    // never reaches the rules or the table.
    EXPECT_EQ(binh::readCardIds(json::array({48, "20", " 9 ", 53, 99, -1, "x", nullptr, 7.0, 7.5})),
              (Cards{48, 53, 7}));
    EXPECT_TRUE(binh::readCardIds(json("48,20")).empty());
    // No hand holds more than thirteen: a list of thousands is read as its first thirteen, in
    // the end-of-match records too.
    const Cards many = binh::readCardIds(json(std::vector<int>(6000, 7)));
    EXPECT_EQ(many, Cards(13, 7));
    std::string record = "#1_";
    for (int i = 0; i < 6000; ++i)
        record += "7,";
    EXPECT_EQ(binh::MoreInfo::parse(record + "_2").at(0).listCards, Cards(13, 7));
}

TEST(BinhProtocol, PlayerListsAndAnswers) {
    EXPECT_FALSE(binh::readPlayerList(json()).has_value());
    EXPECT_FALSE(binh::readPlayerList(json::object()).has_value());
    const auto list = binh::readPlayerList(
        json::parse(R"([{"uid": 7000000000123, "pn": 2, "pos": 4}, {"pn": "3"}])"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].uid, 7000000000123.0);  // 64-bit ids are kept whole
    EXPECT_EQ((*list)[0].pn, 2);
    EXPECT_EQ((*list)[0].pos, 4);
    EXPECT_TRUE(std::isnan((*list)[1].uid));
    EXPECT_EQ((*list)[1].pn, 0);

    struct Case {
        const char* content;
        bool refused;
    };
    for (const Case& c : {Case{R"({"ec": 0, "em": "Lỗi"})", true}, Case{R"({"ec": false})", true},
                          Case{R"({"ec": ""})", true}, Case{R"({"ec": null, "em": "x"})", false},
                          Case{R"({"em": "x", "pn": 3})", false}, Case{"[]", false}})
        EXPECT_EQ(binh::readMoveAnswer(json::parse(c.content)).refused, c.refused) << c.content;
    const auto answer = binh::readMoveAnswer(json::parse(R"({"ec": 1, "em": "Lỗi", "pn": 3})"));
    EXPECT_EQ(answer.message, "Lỗi");
    EXPECT_EQ(answer.playerNo, 3);
}

}  // namespace
