/*
 * Turns reply rows into an id and three column texts, each parser picking its own keys for the
 * columns.
 */
#include "shell/leaderboard/DataParser.h"

#include <cmath>

#include "kit/format/Format.h"
#include "runtime/net/WireValue.h"

namespace shell {

using namespace runtime::wire;

std::string DataParser::goldText(const nlohmann::json& gold) {
    // Adding a half before the floor sends halves upward: 2.5 becomes 3 and -2.5 becomes -2.
    const double value = std::floor(numberFromAny(gold) + 0.5);
    // Beyond what a whole number holds (or not a number) reads as none.
    const bool fits = std::isfinite(value) && std::fabs(value) < 9.0e18;
    return "G " + kit::Format::Coin(fits ? static_cast<int64_t>(value) : 0);
}

void DataParserBangHoi::init(const nlohmann::json& row) {
    id_ = static_cast<int>(int64FromAny(member(row, "assid")));
    text2_ = textFromAny(member(row, "assname"));
    text3_ = textFromAny(member(row, "member")) + " thành viên";
    text4_ = "Cấp bậc " + textFromAny(member(row, "level"));
}

void DataParserUser::init(const nlohmann::json& row) {
    id_ = static_cast<int>(int64FromAny(member(row, "uid")));
    text2_ = textFromAny(member(row, "nickname"));
    text3_ = goldText(member(row, "gold"));
    text4_ = "Cấp bậc " + textFromAny(member(row, "level"));
}

void DataParserDaiGia::init(const nlohmann::json& row) {
    id_ = static_cast<int>(int64FromAny(member(row, "uid")));
    text2_ = textFromAny(member(row, "nickname"));
    // Gold goes to the last column here, so the third stays blank.
    text3_ = "";
    text4_ = goldText(member(row, "gold"));
}

}  // namespace shell
