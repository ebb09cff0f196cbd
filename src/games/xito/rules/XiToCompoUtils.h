#pragma once

#include <vector>

namespace xito {

// The cards of a five-card row that make up its combination, which the end of match raises.
struct XiToCompoUtils {
    // Ascending ids; empty while the hole card (521) is face down, for fewer than five cards,
    // and for code 0 or a code outside 1 to 9. An id above 51 has no value: it matches nothing.
    static std::vector<int> getCompoCardlist(const std::vector<int>& cards, int code);
    // On five ids sorted ascending:
    static std::vector<int> getTuQui(const std::vector<int>& sorted);
    static std::vector<int> getXam(const std::vector<int>& sorted);
    static std::vector<int> getThu(const std::vector<int>& sorted);
    static std::vector<int> getDzach(const std::vector<int>& sorted);
};

}  // namespace xito
