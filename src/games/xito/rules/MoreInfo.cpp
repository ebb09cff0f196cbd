#include "games/xito/rules/MoreInfo.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace xito {

namespace {

// A decimal number of the whole field; none otherwise.
bool number(const std::vector<std::string>& fields, size_t i, double& out) {
    if (i >= fields.size() || fields[i].empty()) return false;
    const std::string& f = fields[i];
    const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), out);
    return ec == std::errc() && end == f.data() + f.size();
}

// Cut toward zero; 0 for no number or one beyond 64 bits.
int64_t whole(const std::vector<std::string>& fields, size_t i) {
    double v = 0;
    if (!number(fields, i, v) || !(std::fabs(v) < 9.2e18)) return 0;
    return static_cast<int64_t>(std::trunc(v));
}

int integer(const std::vector<std::string>& fields, size_t i) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole(fields, i))));
}

}  // namespace

MoreInfo::MoreInfo(const std::vector<std::string>& fields, double winCoin) : winCoin(winCoin) {
    userId = static_cast<double>(whole(fields, 0));  // ids are 64-bit
    playerNo = integer(fields, 1);
    double coin = 0;
    userCoin = number(fields, 2, coin) ? coin : std::numeric_limits<double>::quiet_NaN();
    result = integer(fields, 3);
}

}  // namespace xito
