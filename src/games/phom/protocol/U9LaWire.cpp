/*
 * Converts the JSON of the game's messages into typed records, and a sent-cards record back into
 * JSON. Small readers for one card, a card list or a number feed the meld reader, which in turn
 * feeds the player list, so a rule such as "no card is -1" is set in one place and holds for the
 * records above it. The functions share no state. A value of the wrong shape comes back as -1, an
 * empty list or an empty optional, which callers must tell from real data.
 */
#include "games/phom/protocol/U9LaWire.h"

#include <string>

#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/shared/protocol/CardIds.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;
using Json = nlohmann::json;

namespace {

// A 32-bit field of a record: a number, or `absent` when there is none.
int32_t intOr(const Json& object, std::string_view key, int32_t absent) {
    // The type is tested first, so a text such as "5" counts as absent here, unlike the player
    // list's loose reads.
    const Json& v = wire::member(object, key);
    return v.is_number() ? wire::int32Wrapped(v) : absent;
}

// Keeps the positions of the array: [meld, null] gives two entries, the second empty, so an index
// still means the same element as on the wire.
template <class Record>
std::optional<std::vector<std::optional<Record>>> listOf(
    const Json& value, std::optional<Record> (*read)(const Json&)) {
    // Lets a caller tell "no list" from an empty array, which gives an empty vector.
    if (!value.is_array()) return std::nullopt;
    std::vector<std::optional<Record>> out;
    for (const Json& e : value)
        out.push_back(read(e));
    return out;
}

}  // namespace

int32_t U9LaWire::cardId(const Json& value) {
    return games::readCardId(value, U9LaConstants::LAST_CARD_ID).value_or(-1);
}

int32_t U9LaWire::cardId(const Json& object, std::string_view key) {
    return cardId(wire::member(object, key));
}

Cards U9LaWire::cardIds(const Json& value, size_t maxCount) {
    return games::readCardIds(value, U9LaConstants::LAST_CARD_ID, maxCount, "Phỏm cards");
}

Cards U9LaWire::cardIds(const Json& object, std::string_view key, size_t maxCount) {
    return cardIds(wire::member(object, key), maxCount);
}

int32_t U9LaWire::cardCount(const Json& object, std::string_view key) {
    return wire::clampedInt32(wire::looseNumber(wire::at(object, key)), 0, 52);
}

bool U9LaWire::hasError(const Json& content) {
    // An absent key and null both mean no error; an empty text, 0 or false under "em" does count
    // as one.
    const Json* em = wire::at(content, U9LaJSONKeys::ERROR_MSG);
    return em && !em->is_null();
}

std::optional<std::string> U9LaWire::startTimeText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Whole numbers exactly, also past 2^53.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    // This test is true for unsigned numbers too, so they have to be handled before it: read as
    // int64_t, a stamp above 2^63-1 would turn negative.
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return wire::numberText(value.get<double>());
    return std::nullopt;
}

std::optional<Phom> U9LaWire::phomFromJSON(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    // The limit applies to "lc" and "ac" separately, not to their sum.
    return Phom(intOr(value, PHOM_ID, -1), cardId(value, CARD_AN), intOr(value, PLAYER_NO, -1),
                cardIds(value, LIST_CARD, U9LaConstants::MAX_MELD), wire::truthy(value, IS_LAO),
                cardIds(value, APPEND_CARDS, U9LaConstants::MAX_MELD));
}

std::optional<std::vector<std::optional<Phom>>> U9LaWire::phomListFromJSON(const Json& value) {
    return listOf<Phom>(value, &phomFromJSON);
}

std::optional<PhomGuiNoi> U9LaWire::guiNoiFromJSON(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    return PhomGuiNoi(intOr(value, GUI_NOI_PHOM, -1), cardIds(value, GUI_NOI_CARDS));
}

std::optional<std::vector<std::optional<PhomGuiNoi>>> U9LaWire::guiNoiListFromJSON(
    const Json& value) {
    return listOf<PhomGuiNoi>(value, &guiNoiFromJSON);
}

// Leaving out the empty entries moves later melds forward: [null, meld] gives one meld at index 0.
// Use phomListFromJSON where the position counts.
std::vector<Phom> U9LaWire::phoms(const Json& value) {
    std::vector<Phom> out;
    if (auto list = phomListFromJSON(value))
        for (auto& p : *list)
            if (p) out.push_back(std::move(*p));
    return out;
}

std::vector<PlayerEntry> U9LaWire::playerEntries(const Json& value) {
    std::vector<PlayerEntry> out;
    for (const Json& e : wire::arrayOrEmpty(value)) {
        if (!e.is_object()) continue;
        PlayerEntry entry;
        // Read as a 64-bit integer, then stored as a double, which is exact for whole numbers up
        // to 2^53.
        entry.userId = static_cast<double>(wire::int64FromAny(e, HostJSONKeys::USER_ID));
        entry.playerNo = wire::looseInt32(wire::at(e, U9LaJSONKeys::PLAYER_NO));
        entry.position = wire::looseInt32(wire::at(e, HostJSONKeys::POSITION));
        entry.left = wire::truthy(e, U9LaJSONKeys::USER_LEAVE);
        entry.downed = wire::truthy(e, U9LaJSONKeys::IS_DOWNED);
        entry.cardsRemain = cardIds(e, U9LaJSONKeys::CARDS_REMAIN);
        entry.phoms = phoms(wire::member(e, U9LaJSONKeys::PHOM_LIST));
        entry.cardsDown = cardIds(e, U9LaJSONKeys::CARDS_DOWN);
        out.push_back(std::move(entry));
    }
    return out;
}

Json U9LaWire::getJSONObject(const PhomGuiNoi& entry) {
    // Uses the keys guiNoiFromJSON reads, so both directions must change together.
    return {{GUI_NOI_PHOM, entry.id()}, {GUI_NOI_CARDS, entry.listCards()}};
}

}  // namespace u
