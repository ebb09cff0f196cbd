#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/samloc/rules/SamLocBoardState.h"
#include "games/samloc/rules/SamLocCards.h"

namespace samloc {

// The server's game messages as values, read with the socket's wire rules: a missing key or a
// value of another type reads as 0, false or empty. Card ids outside 0-53, and cards past the
// ten a hand holds, are dropped with a trace; player records that are no object or hold no
// player number 1-4 are left out.

// The most cards a list of the wire holds: a dealt hand, a play, a hand left at the end.
inline constexpr size_t MAX_CARDS = SamLocCards::HAND_SIZE;

struct DealMessage {
    CardList cards;  // "lc": the local player's ten cards, in the order dealt
    int playerGoFirst = 0;
    int sttMatch = 0;
    bool autoWin = false;
    std::optional<std::vector<PlayerEntry>> players;  // "upi"
    nlohmann::json startTime = "";                    // "st", echoed exactly
    double dealTimeOut = 0;
};
struct DownCardMessage {
    std::string errorMsg;   // "em"
    std::string errorCode;  // "ec"
    CardList cards;         // "lc"
    int playerNo = 0;
    bool isBao = false;
    bool isFinish = false;
    bool hasError() const { return !errorMsg.empty() || !errorCode.empty(); }
};
struct PassPlayMessage {
    int playerNo = 0;
    bool isEndRound = false;
};
struct NextPlayerMessage {
    int playerNo = 0;
    bool isEndRound = false;
    bool isInRound = false;
};
struct UserLeaveMessage {
    int playerNo = 0;
    int nextPlayer = 0;
    bool isEndRound = false;
    bool isInRound = false;
};
struct RemainCardMessage {
    std::vector<CardList> lists;  // by player number, from 1; at most four
};
struct EndRoundMessage {
    int cuter = 0;  // seats
    int cutee = 0;
    double coinWin = 0;
    double coinLose = 0;
};
struct SamMessage {
    int playerNo = 0;
    std::string errorMsg;
};
struct ReconnectSnapshot {
    bool isEndMatch = false;
    CardList lastDownCards;  // "ldc"
    int prevPlayerNo = 0;
    int currentPlayerNo = 0;
    double timeOutMs = 0;
    CardList cards;  // the local player's hand
    std::optional<std::vector<PlayerEntry>> players;  // "mt"
    nlohmann::json startTime = "";
};
struct ViewerData {
    std::optional<std::vector<PlayerEntry>> players;
    nlohmann::json startTime = "";
};

DealMessage readDeal(const nlohmann::json& content);
DownCardMessage readDownCard(const nlohmann::json& content);
PassPlayMessage readPassPlay(const nlohmann::json& content);
NextPlayerMessage readNextPlayer(const nlohmann::json& content);
UserLeaveMessage readUserLeave(const nlohmann::json& content);
RemainCardMessage readRemainCard(const nlohmann::json& content);
EndRoundMessage readEndRound(const nlohmann::json& content);
SamMessage readSam(const nlohmann::json& content);
ReconnectSnapshot readReconnect(const nlohmann::json& content);
ViewerData readViewerData(const nlohmann::json& content);

// A card list of the wire: whole numbers 0-53, at most MAX_CARDS of them, others dropped with a
// trace; not a list: none.
CardList readCards(const nlohmann::json& list);
// A player list of the wire; not a list: nullopt.
std::optional<std::vector<PlayerEntry>> readPlayers(const nlohmann::json* list);

}  // namespace samloc
