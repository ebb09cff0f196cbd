#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "host/connection/IHandlerMessage.h"

namespace host {

// "em": the end of a match, its result text and the deferred stand-ups and kicks.
class EndMatchHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "resg": the settings of the match about to start, accepted or refused.
class ResponseStartGameHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;

  private:
    struct Settings {
        double betCoin = 0;
        int32_t betTime = 0;
        std::string rules;
        bool isSolo = false;
        bool isGopGa = false;
    };
    void adopt(const Settings& s);
    void onAgree();
    void onNotAgree();

    // The values of the question that is open.
    Settings kept_;
};

// "pm": a move of the game, whatever the screen.
class PlayMoveHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "gd": the board as a viewer sees it.
class GetGameDataHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "recodt": the running match after a reconnect.
class ReconnectHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "du": the dealer.
class DealerUserHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "umi": the board's match id changed (read from the room's variables).
class UpdateMatchIdHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "088": a user's coin changed.
class UpdateCoinUserHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "qp": quick play found no board.
class UnAutoJoinHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "mns": accepted and ignored.
class MoveServerHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json&) override {}
};

}  // namespace host
