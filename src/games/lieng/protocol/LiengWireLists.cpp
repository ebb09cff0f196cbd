/*
 * Cuts comma-joined text into pieces and reads card-id lists from server JSON, with cardLists
 * passing each inner list through handCards so that both share one limit on ids and hand size.
 */
#include "games/lieng/protocol/LiengWireLists.h"

#include "games/lieng/rules/LiengBoard.h"
#include "games/shared/betting/Cards.h"
#include "games/shared/protocol/CardIds.h"
#include "runtime/net/WireValue.h"

namespace lieng {

std::vector<std::string> splitAtComma(std::string_view text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        // At the last piece comma is npos, and substr cuts the huge count down to the end of the
        // text. Empty pieces are kept: "4,,7" gives "4", "" and "7".
        out.emplace_back(text.substr(from, comma - from));
        if (comma == std::string_view::npos) return out;
        from = comma + 1;
    }
}

namespace {
// A Liêng hand, and the last id of the deck (52 and 53 are the backs).
constexpr size_t HAND = 3;
constexpr int LAST_ID = betting::Cards::FACE_DOWN + 1;
}  // namespace

std::vector<int> handCards(const nlohmann::json& list, const char* what) {
    return games::readCardIds(list, LAST_ID, HAND, what);
}

std::vector<std::vector<int>> cardLists(const nlohmann::json& list) {
    std::vector<std::vector<int>> out;
    for (const auto& cards : runtime::wire::arrayOrEmpty(list)) {
        // Tested before the next list is read, so lists past the board's players are ignored.
        if (out.size() == static_cast<size_t>(LiengBoard::PLAYERS)) break;
        out.push_back(handCards(cards, "Liêng deal"));
    }
    return out;
}

}  // namespace lieng
