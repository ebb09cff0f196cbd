#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "games/taixiu/rules/TaiXiuMessages.h"

namespace taixiu {

// Reads the game's messages with the wire-value rules of socket messages: a missing key or a
// value of another type reads as the message type's default (an absent array as empty, an
// absent "dlrl" as false), and no content, however odd, makes a reader throw. The stand-in
// reads a bet request with datCuoc too (it carries no "uid").
struct TaiXiuWireReader {
    TaiXiuWireReader() = delete;

    // The "cmd" of a request, as the stand-in reads it; none when it is no number, so the
    // content is dropped like one of an unknown command instead of reading as 0, a bet. (The
    // client's match reads the command of a "pm" content with games::readCommand.)
    static std::optional<int32_t> command(const nlohmann::json& content);
    // A user id the host hands as a number, cut toward zero; none (no user) beyond 64 bits or
    // for NaN.
    static std::optional<int64_t> userId(double id);

    static StartGame startGame(const nlohmann::json& content);
    static WaitingBetTimeOut waitingBetTimeOut(const nlohmann::json& content);
    static ListCuoc listCuoc(const nlohmann::json& content);
    static DatCuoc datCuoc(const nlohmann::json& content);
    static ListRecentResult listRecentResult(const nlohmann::json& content);
    static ListUserInRoom listUserInRoom(const nlohmann::json& content);
    static GameData gameData(const nlohmann::json& content);
};

}  // namespace taixiu
