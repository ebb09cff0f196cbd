#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/maubinh/rules/PlayerTable.h"
#include "games/maubinh/rules/XapXamRule.h"
#include "games/maubinh/rules/XapXamUser.h"

// Reading the move messages into the rules' types, with the runtime's wire-value rules.
namespace binh {

// No list of a player's cards holds more: a hand.
inline constexpr size_t HAND_CARDS = 13;
// The deck's ids: the 52 faces, and 53 for a card shown face down.
inline constexpr int LAST_CARD_ID = 53;
// No chi count of a match comes near this; a count read beyond it is held to it, so that the
// sums and signs the reveal takes of a few counts stay inside an int.
inline constexpr int CHI_COUNT_LIMIT = 1'000'000;

// A list of card ids (the shared reader): ids of the deck only, at most a hand of them; what
// else the list holds is dropped with a trace. Anything but a list holds none.
Cards readCardIds(const nlohmann::json& value);
// A chi count: a number cut toward zero, held within +-CHI_COUNT_LIMIT; else 0.
int readChiCount(const nlohmann::json& value);

// A player list ("upi", "md"): entries with "uid", "pn" and "pos"; nullopt when the value is
// not an array (the list is absent).
std::optional<std::vector<PlayerInfo>> readPlayerList(const nlohmann::json& value);

// One player's "rs" entry into his record; missing values read as 0.
void readResultData(const nlohmann::json& entry, XapXamUser& user);

// The answer to a submit, a take-back or a declaration.
struct MoveAnswer {
    bool refused = false;  // "ec" present, with any value but null
    std::string message;   // "em"
    int playerNo = 0;      // "pn"
    bool hasPlayerNo = false;
};
MoveAnswer readMoveAnswer(const nlohmann::json& content);

// The deal (RAND_CARD): the match's players (none: the list is absent), the own hand and the
// instant-win kind the server found in it.
struct DealMessage {
    std::optional<std::vector<PlayerInfo>> players;
    Cards hand;
    int kind = 0;
};
DealMessage readDeal(const nlohmann::json& content);

// One player number's part of the comparison (VIEW_ALL, and the snapshot of an ended match):
// his 13 cards, whether he had submitted, and the counts of his result.
struct PlayerComparison {
    Cards cards;
    bool submitted = false;
    nlohmann::json result;  // his "rs" entry, read by readResultData
};
// The entries of the player numbers 1, 2, ... that all three lists reach, at most four.
std::vector<PlayerComparison> readComparison(const nlohmann::json& content);

// A viewer's snapshot ("gd"): the match's players and each one's status ("st": 0 arranging,
// 1 submitted, 2 gone); none when "md" is not a list.
struct ViewerEntry {
    double userId = 0;
    int status = 0;
};
struct ViewerSnapshot {
    std::optional<std::vector<PlayerInfo>> players;
    std::vector<ViewerEntry> entries;
};
ViewerSnapshot readViewerSnapshot(const nlohmann::json& content);

// The snapshot of the match a resume brings ("recodt"). Numbers may come as numbers or as texts
// with a leading whole number.
struct ResumeSnapshot {
    std::string status;
    int kind = 0;                   // "MauBinhType"
    std::optional<int64_t> ready;   // "IsReady"
    int remainSeconds = 0;          // "RemainTime" (ms), whole seconds, never below 0
    std::optional<double> roomId;   // "RoomID"
    bool hasPlayers = false;        // "PlayerList" holds a player list
    std::vector<PlayerInfo> players;
    std::optional<Cards> myCards;   // "MyCards" when it is a list
    const nlohmann::json* dataResult = nullptr;  // "DataResult"
    const nlohmann::json* comparison = nullptr;  // "ResultMatch" when it is an object
};
// The snapshot points into data, which must outlive it.
ResumeSnapshot readResumeSnapshot(const nlohmann::json& data);

}  // namespace binh
