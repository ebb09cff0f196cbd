#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/phom/rules/Phom.h"
#include "games/phom/rules/U9LaBoardModel.h"
#include "games/phom/rules/U9LaConstants.h"

// Reading the game's messages into the rules' types, with the runtime's wire-value rules.
namespace u {

struct U9LaWire {
    // The meld object's own keys.
    static constexpr const char* PHOM_ID = "id";
    static constexpr const char* CARD_AN = "eac";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* IS_LAO = "il";
    static constexpr const char* APPEND_CARDS = "ac";
    // The sent-cards record's keys.
    static constexpr const char* GUI_NOI_PHOM = "ph";
    static constexpr const char* GUI_NOI_CARDS = "lc";

    // A card id: a whole number of the deck (0 to 51, 52 the face-down card); -1, no card, for
    // anything else, an absent key included, so that a missing card never reads as the A of
    // spades (0).
    static int32_t cardId(const nlohmann::json& value);
    static int32_t cardId(const nlohmann::json& object, std::string_view key);
    // The card ids of an array (games::readCardIds): what is no card id of the deck is dropped,
    // and so is all past maxCount (a hand by default); anything but an array gives no cards.
    static Cards cardIds(const nlohmann::json& value, size_t maxCount = U9LaConstants::MAX_HAND);
    static Cards cardIds(const nlohmann::json& object, std::string_view key,
                         size_t maxCount = U9LaConstants::MAX_HAND);

    // A count of cards (chickens, Ks eaten): the number cut toward zero and held to 0 to 52; 0
    // for none. Counts are added up, so none may come near the integer's end.
    static int32_t cardCount(const nlohmann::json& object, std::string_view key);

    // "em" holds a value (anything but null): the messages of some commands are then dropped.
    static bool hasError(const nlohmann::json& content);
    // The deal's start stamp as the requests send it back: a text as it is, a number as its
    // decimal text; none for anything else.
    static std::optional<std::string> startTimeText(const nlohmann::json& value);

    // A meld object; none for null or anything that is no object. A missing key reads as no
    // value: -1 for "id", "eac" and "pn", no cards for "lc" and "ac", false for "il". Its cards
    // are at most a meld's.
    static std::optional<Phom> phomFromJSON(const nlohmann::json& value);
    // One entry per element, none for an element that is no meld; none for a value that is no
    // array.
    static std::optional<std::vector<std::optional<Phom>>> phomListFromJSON(
        const nlohmann::json& value);

    static std::optional<PhomGuiNoi> guiNoiFromJSON(const nlohmann::json& value);
    static std::optional<std::vector<std::optional<PhomGuiNoi>>> guiNoiListFromJSON(
        const nlohmann::json& value);
    // Melds of a list, the ones that are no meld left out.
    static std::vector<Phom> phoms(const nlohmann::json& value);
    // A player list ("upi"): one entry per object element; user ids as 64-bit numbers (texts
    // of digits too), missing numbers 0, a missing "pl" no melds.
    static std::vector<PlayerEntry> playerEntries(const nlohmann::json& value);
    // {"ph": meld id, "lc": cards}.
    static nlohmann::json getJSONObject(const PhomGuiNoi& entry);
};

}  // namespace u
