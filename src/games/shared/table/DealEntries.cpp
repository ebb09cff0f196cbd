/*
 * Turns a deal's path text into entries, leaving out each record's third field, the rotation.
 */
#include "games/shared/table/DealEntries.h"

#include <cmath>
#include <cstdlib>

#include "host/api/StringUtils.h"

namespace games {

namespace {
// Takes the leading number, so "12a" reads as 12. A missing field, one without a leading number
// and one that is infinite or NaN give the fallback.
double number(const std::vector<std::string>& fields, size_t i, double otherwise = 0) {
    if (i >= fields.size()) return otherwise;
    const char* text = fields[i].c_str();
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end == text || !std::isfinite(v) ? otherwise : v;
}
}  // namespace

std::vector<DealEntry> parseDealEntries(const std::string& text) {
    std::vector<DealEntry> out;
    for (const auto& entry : host::StringUtils::split(text, '|')) {
        const auto f = host::StringUtils::split(entry, ',');
        out.push_back({number(f, 0), number(f, 1), static_cast<int>(number(f, 3)), number(f, 4, 1),
                       number(f, 5, 1)});
    }
    return out;
}

}  // namespace games
