#pragma once

#include <cstdint>
#include <string>

#include "host/api/UserInfo.h"
#include "sorv/entities/User.h"

namespace host {

// The player's session as a game reads it. Until the host has its session state (it gets it
// when it is first shown) the getters answer 0, false, "" or null.
class ISession {
  public:
    virtual ~ISession();

    virtual bool hasSession() const = 0;
    virtual int32_t gameID() const = 0;
    virtual sorv::UserPtr Me() const = 0;
    virtual double myUserId() const = 0;
    virtual UserInfo MyInfo() const = 0;
    virtual sorv::UserPtr getUser(double userId) const = 0;
    // The game server's connection is up.
    virtual bool isGameConnected() const = 0;
    // Folders of the avatars and of the item bars, and the server's time text.
    virtual std::string avatarPath() const = 0;
    virtual std::string itemBarPath() const = 0;
    virtual std::string serverTime() const = 0;
    // The friends' user ids, each between commas (",12,34,").
    virtual std::string listFriendID() const = 0;
    // The coin unit of the host's settings ("Gold").
    virtual std::string currency() const = 0;
    // The own balance asked of the server again, and the play-time counter stopped.
    virtual void refreshMyInfo() = 0;
    virtual void stopTimerToUpdateTimePlay() = 0;
};

}  // namespace host
