/*
 * Checks the translation between the server's numeric codes and the client's entries of id, count
 * and display slot, and the names shown for the ids. Two tables written out here, kCodes and
 * kSlots, serve as the expected values, so a change to the parser's own tables shows up as a
 * failure. Reading a server list may fold entries together and reorder them, whereas sending a
 * client list does neither.
 */
#include <gtest/gtest.h>

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/XuongCuocConstant.h"
#include "games/chan/rules/utils/CuocParser.h"

namespace {

using danhchan::CuocEntry;
using danhchan::CuocParser;
using danhchan::DanhChanRule;
using danhchan::XuongCuocConstant;

// The server's codes, written out as the code table lists them: code -> (id, count).
const int kCodes[42][2] = {
    {0, 0},  {1, 1},  {2, 1},  {4, 1},  {5, 1},  {6, 1},  {3, 1},  {18, 1}, {7, 1},
    {15, 1}, {15, 2}, {15, 3}, {15, 4}, {14, 1}, {14, 2}, {14, 3}, {14, 4}, {11, 1},
    {9, 1},  {12, 1}, {10, 1}, {16, 1}, {13, 1}, {17, 1}, {19, 1}, {20, 1}, {21, 1},
    {8, 1},  {22, 1}, {17, 2}, {17, 3}, {17, 4}, {18, 2}, {18, 3}, {18, 4}, {16, 2},
    {16, 3}, {16, 4}, {16, 5}, {23, 1}, {24, 1}, {25, 1},
};
// Display slot by client id.
const int kSlots[26] = {-1, 0,  1,  2,  4,  5,  6,  7,  8,  9,   10, 11, 12,
                        13, 18, 19, 20, 21, 22, 14, 15, 16, 199, 5,  17, 3};

// Looks the slot up by id, so ids must lie in 0..25. Entries for unknown codes are written out by
// hand in the tests, because their slot is 1 and not the -1 that kSlots holds for id 0.
std::vector<CuocEntry> entries(std::initializer_list<std::pair<int, int>> idCounts) {
    std::vector<CuocEntry> out;
    for (auto [id, cc] : idCounts)
        out.push_back({id, cc, kSlots[id]});
    return out;
}

TEST(ChanCuoc, EveryServerCodeNamesItsCuocAndCountAndGoesBackToItself) {
    for (int code = 1; code <= 41; ++code) {
        SCOPED_TRACE(code);
        const auto list = CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat({code});
        ASSERT_EQ(list.size(), 1u);
        const int id = kCodes[code][0];
        // Địa Ù and Chíu Ù alone are kept as they are; code 39 is Địa Chíu Ù itself.
        EXPECT_EQ(list[0], (CuocEntry{id, kCodes[code][1], kSlots[id]}));
        // A lone code survives the round trip. For example, code 34 becomes id 18 with count 4 and
        // slot 22, and goes back to 34.
        EXPECT_EQ(CuocParser::ParseDataCuocXuongFromClientFormatToServerFormat(list),
                  std::vector<int>{code});
    }
    // A code outside 1..41 is not dropped: it becomes an entry with id 0, count 1 and slot 1, so
    // the list keeps its length.
    EXPECT_EQ(CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat({0, 42, -5}),
              (std::vector<CuocEntry>{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}}));
    EXPECT_TRUE(CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat({}).empty());
}

TEST(ChanCuoc, ServerListsFoldDiaAndChiuUAndComeInDisplayOrder) {
    struct Case {
        const char* name;
        std::vector<int> codes;
        std::vector<CuocEntry> expected;
    };
    // In the row "by slot", codes 9, 13, 1 and 41 are ids 15, 14, 1 and 25 with slots 19, 18, 0
    // and 3, which gives the order 1, 25, 14, 15. Code 28 is id 22 with slot 199; its presence
    // switches the ordering off, so id 2 stays behind it.
    const Case cases[] = {
        {"Địa Ù with Chíu Ù", {4, 5}, entries({{23, 1}})},
        {"Địa Chíu Ù's own code", {39}, entries({{23, 1}})},
        {"Chíu Ù held aside, then ordered", {5, 2, 1}, entries({{1, 1}, {2, 1}, {6, 1}})},
        {"by slot", {9, 13, 1, 41}, entries({{1, 1}, {25, 1}, {14, 1}, {15, 1}})},
        {"cước gà keeps the arrival order", {1, 28, 2}, entries({{1, 1}, {22, 1}, {2, 1}})},
        {"two Tôm keep theirs", {10, 9}, entries({{15, 2}, {15, 1}})},
        {"an unknown code beside Thông", {2, 77}, {{2, 1, 1}, {0, 1, 1}}},
        // Exactly two of Địa Ù and Chíu Ù, in any mix, are one Địa Chíu Ù; more are dropped.
        {"two Địa Ù", {4, 4}, entries({{23, 1}})},
        {"two Chíu Ù", {5, 1, 5}, entries({{1, 1}, {23, 1}})},
        {"three of Địa Ù and Chíu Ù", {4, 1, 5, 4}, entries({{1, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat(c.codes),
                  c.expected);
    }
}

TEST(ChanCuoc, ClientListsSendOneCodePerEntryInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<CuocEntry> list;
        std::vector<int> codes;
    };
    // The slot is left out of these entries because sending goes by id and count. A pair with no
    // code of its own is skipped without a placeholder: of the five entries in the out-of-range
    // row just {18, 4} is sent, as 34.
    const Case cases[] = {
        {"Tôm three times", {{15, 3}}, {11}},
        {"Tôm five times is not offered", {{15, 5}}, {}},
        {"Thiên Khai five times", {{16, 5}}, {38}},
        {"Địa Ù and Chíu Ù are not folded", {{5, 1}, {6, 1}}, {4, 5}},
        {"a single cước ignores its count", {{1, 7}}, {1}},
        {"counts out of range and unknown ids",
         {{17, 0}, {18, 4}, {26, 1}, {0, 1}, {14, -1}},
         {34}},
        {"two entries of one id", {{2, 1}, {14, 2}, {2, 1}}, {2, 14, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CuocParser::ParseDataCuocXuongFromClientFormatToServerFormat(c.list), c.codes);
    }
}

TEST(ChanCuoc, NamesWithAndWithoutCounts) {
    const char* const names[26] = {"",
                                   "Xuông",
                                   "Thông",
                                   "Chì",
                                   "Thiên Ù",
                                   "Địa Ù",
                                   "Chíu Ù",
                                   "Ù Bòn",
                                   "Bạch Thủ",
                                   "Bạch Thủ Chi",
                                   "Thập Thành",
                                   "Bạch Định",
                                   "Tám Đỏ",
                                   "Kính Tứ Chi",
                                   "Lèo",
                                   "Tôm",
                                   "Thiên Khai",
                                   "Chíu",
                                   "Bòn",
                                   "Hoa Rơi Cửa Phật",
                                   "Nhà Lầu Xe Hơi Hoa Rơi Cửa Phật",
                                   "Cá Lội Sân Đình",
                                   "",
                                   "Địa Chíu Ù",
                                   "Ngư Ông Bắt Cá",
                                   "Phá Thiên"};
    for (int id = 1; id <= 25; ++id) {
        SCOPED_TRACE(id);
        const std::string name = names[id];
        // Ids 14 to 18 are the ones whose name carries a count, and the count is 1 when the caller
        // gives none. Other ids ignore it, as id 1 with count 4 shows below.
        const bool counted = id >= 14 && id <= 18;
        EXPECT_EQ(DanhChanRule::getCuocNameById(id), counted ? "1 " + name : name);
        // The two name sources differ at id 23: DanhChanRule names it, XuongCuocConstant returns
        // an empty text.
        EXPECT_EQ(XuongCuocConstant::getCuocNameByCuocId(id), id == 23 ? "" : name);
    }
    EXPECT_EQ(DanhChanRule::getCuocNameById(15, 3), "3 Tôm");
    EXPECT_EQ(DanhChanRule::getCuocNameById(16, 5), "5 Thiên Khai");
    EXPECT_EQ(DanhChanRule::getCuocNameById(1, 4), "Xuông");
    for (int id : {0, 26, -1}) {
        EXPECT_EQ(DanhChanRule::getCuocNameById(id), "");
        EXPECT_EQ(XuongCuocConstant::getCuocNameByCuocId(id), "");
    }
    EXPECT_EQ(XuongCuocConstant::maxCount(16), 5);
    EXPECT_EQ(XuongCuocConstant::maxCount(17), 4);
    EXPECT_EQ(XuongCuocConstant::maxCount(1), 1);
    // A maximum of 0 does not mean that the id cannot be sent: ids 22 and 23 have the server codes
    // 28 and 39, and both pass the round trip above.
    EXPECT_EQ(XuongCuocConstant::maxCount(22), 0);
    EXPECT_EQ(XuongCuocConstant::maxCount(23), 0);
}

}  // namespace
