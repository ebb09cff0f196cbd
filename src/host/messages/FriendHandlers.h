#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/connection/IHandlerMessage.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class Timer;
}

namespace host {

// "lug": the ids of my friends, added to the friend-id text once each.
class ReceiveListFriendIDHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "af": the echo of my own friend request, or another player's request to me.
class MakeFriendHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
    // The latest requester addressed to me (0 before any).
    double requesterId = 0;

  private:
    void answer(double requester, bool agree);
};

// "caf": how my friend request ended.
class ConfirmMakeFriendHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "iv": a board invitation, pending until answered or its waiting time runs out.
class InviteJoinBoardHandler : public IHandlerMessage {
  public:
    static constexpr int32_t ANSWER_TIME = 10000;
    ~InviteJoinBoardHandler() override;
    void handleMessage(const nlohmann::json& content) override;

    struct Invitation {
        double betCoin = 0;
        int32_t timeOut = 0;
        int32_t position = 0;
        double inviterId = 0;
        std::string rules;
        double inviterCoin = 0;
        bool isSolo = false;
        bool isGopGa = false;
    };
    bool pending() const { return pending_; }
    const Invitation& invitation() const { return invitation_; }

  private:
    void answer(uint64_t which, bool accept);

    Invitation invitation_;
    bool pending_ = false;
    // Tells an answer to the invitation shown from one to an earlier invitation.
    uint64_t serial_ = 0;
    std::shared_ptr<runtime::Timer> timer_;
    runtime::ListenerHandle timerListener_;
};

// "cfi": an invited player's answer; a refusal is told and the invite button comes back.
class ConfirmInviteJoinBoardHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "ija": a guild invitation to me, its echo to me as the inviter, refusals and answers.
class InviteJoinBangHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
    int32_t inviterId = 0;
    int32_t associationId = 0;
};

// Replies the host accepts without showing anything.
class NoEffectHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json&) override {}
};
using UserBlackListHandler = NoEffectHandler;
using BoardBlackListHandler = NoEffectHandler;
using NoticeUserOnlineHandler = NoEffectHandler;
using FriendInfoHandler = NoEffectHandler;
using AssociationUserHandler = NoEffectHandler;

}  // namespace host
