#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sorv/entities/User.h"

namespace runtime {
class DisplayObject;
}

namespace host {

// What every game module's main object implements (besides being a display object): the host
// drives a game only through these 21 operations. An operation a game has no use for still
// exists and does nothing. Contents are the server's objects as they came.
class IGame {
  public:
    virtual ~IGame();

    // 1: one "pm" message.
    virtual void playMove(const nlohmann::json& content) = 0;
    // 2: "compoUserInfoPlay_<position>", "compoUserInfoPlay_Owner", "chiaBaiTest"; null when
    // there is no such child.
    virtual std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(
        const std::string& name) = 0;
    // 3: the joined room's players; seats come from their player ids.
    virtual void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) = 0;
    // 4: once per installation; the game raises "ChangeRuleEvent" with its rules panel.
    virtual void setGameConfig(const nlohmann::json& gameConfig) = 0;
    // 5: "rd" and "rmi" of a successful "em"; the match result text, or "" when the game
    // finishes the match itself.
    virtual std::string updateInterfaceWhenEndMatchAndGetResultString(
        const nlohmann::json& resultData, const std::string& moreInfo) = 0;
    // 6: position -1 when the user held no seat.
    virtual void userLeaveGame(double userId, int32_t position) = 0;
    // 7: "gd" for a watcher or a late joiner.
    virtual void processGameDataForViewer(const nlohmann::json& content) = 0;
    // 8
    virtual void addUserSit(double userId) = 0;
    // 9: the board view emptied on the way to the lobby.
    virtual void clearUI() = 0;
    // 10: the start button shows for the own user while no match runs.
    virtual void setDisplayDealerButton(double userId) = 0;
    // 11
    virtual bool isPlaying(double userId) = 0;
    // 12 to 15: the game's own preferences; the host never calls them.
    virtual void setInterfaceBoard(bool value) = 0;
    virtual void setCardStyle(bool value) = 0;
    virtual bool getInterfaceBoard() = 0;
    virtual bool getCardStyle() = 0;
    // 16
    virtual void setLockBoard(bool isLocked) = 0;
    // 17
    virtual int32_t getTotalPlayer() = 0;
    // 18
    virtual void updateBoardOwner(double previousOwnerId, double newOwnerId) = 0;
    // 19: that user's seat panel redrawn (coin).
    virtual void updateCompoUserInfoPlay(double userId) = 0;
    // 20
    virtual void hideStartButton() = 0;
    // 21: "typeboard", "cmp", "UserWinJackpot", "recodt", "isolo", "ruib"; others ignored.
    virtual void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) = 0;
};

}  // namespace host
