#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/rules/TienLenBoard.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

// The "pm" messages of the game, one struct per command id, read with the wire rules: a
// missing field or one of the wrong type reads as its default, a number into an int through the
// checked conversion. The match's handlers read
// them (one handler per command).

struct RandCardMessage {                              // RAND_CARD: the deal
    std::optional<std::vector<PlayerEntry>> players;  // "upi"; absent when not a list
    Cards cards;                                      // the receiver's hand
    int playerGoFirst = 0;
    int cardFirstPlay = 0;
    int sttMatch = 0;
    bool autoWin = false;
    std::string startTime;
};
struct AutoWinner {
    int kind = 0;  // a finish kind
    int playerNo = 0;
};
struct AutoWinMessage {  // AUTO_WIN
    std::vector<AutoWinner> winners;
};
struct DownCardMessage {  // DOWN_CARD
    int playerNo = 0;
    Cards cards;
    std::string errorMsg;
    std::string errorCode;
    // Names a refusal (of the local play, when the local user plays in the match).
    bool hasError() const { return !errorMsg.empty() || !errorCode.empty(); }
};
struct PassPlayMessage {  // PASS_PLAY
    int playerNo = 0;
    bool isEndRound = false;
    int nextPlayer = 0;
};
struct UserLeaveMessage {  // USER_LEAVE
    int playerNo = 0;
    int nextPlayer = 0;
    bool isEndRound = false;
    bool isInRound = false;
};
struct UserFinishMessage {  // USER_FINISH
    int finishType = 0;
    int finishRank = 0;
    int playerNo = 0;
    Cards cards;  // what made the player pay for all
};
struct FinishRecord {
    int playerNo = 0;
    int finishType = 0;
    int finishRank = 0;
};
struct ListUserFinishMessage {  // LIST_USER_FINISH: parallel arrays, by the "pn" array
    std::vector<FinishRecord> finishers;
};
struct RemainCardMessage {     // REMAIN_CARD
    std::vector<Cards> hands;  // by player number − 1
};
struct EndRoundMessage {  // END_ROUND: seat positions, not player numbers
    int chopperPosition = 0;
    int choppedPosition = 0;
    double coinWin = 0;
    double coinLose = 0;
};
struct NextPlayerMessage {  // NEXT_PLAYER
    int playerNo = 0;
    bool isEndRound = false;
    bool isInRound = false;
    int inheritancePlayer = 0;
    std::vector<int> inRound;  // "li": the player numbers still in the round
};
struct ActiveLayLuotMessage {  // ACTIVE_LAY_LUOT
    int playerNo = 0;
    bool isActiveButton = false;
};
struct LayLuotMessage {  // LAY_LUOT
    int playerNo = 0;
};
struct SubCoinStartMatchMessage {};  // SUB_COIN_START_MATCH

// A player list ("upi" of a deal or a snapshot, "mt" of a viewer's data); none when not a list.
std::optional<std::vector<PlayerEntry>> readPlayerList(const nlohmann::json& list);

// Each message read from its content.
RandCardMessage readRandCard(const nlohmann::json& content);
AutoWinMessage readAutoWin(const nlohmann::json& content);
DownCardMessage readDownCard(const nlohmann::json& content);
PassPlayMessage readPassPlay(const nlohmann::json& content);
UserLeaveMessage readUserLeave(const nlohmann::json& content);
UserFinishMessage readUserFinish(const nlohmann::json& content);
ListUserFinishMessage readListUserFinish(const nlohmann::json& content);
RemainCardMessage readRemainCard(const nlohmann::json& content);
EndRoundMessage readEndRound(const nlohmann::json& content);
NextPlayerMessage readNextPlayer(const nlohmann::json& content);
ActiveLayLuotMessage readActiveLayLuot(const nlohmann::json& content);
LayLuotMessage readLayLuot(const nlohmann::json& content);
SubCoinStartMatchMessage readSubCoinStartMatch(const nlohmann::json& content);

}  // namespace tlmn
