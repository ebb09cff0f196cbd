/*
 * Declares a non-copyable controller bound to one GameLoader by reference, with a static pointer
 * marking that the one allowed instance exists. Callers use the typed request methods, while the
 * private send takes a command name and a JSON body.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace host {

class GameLoader;

// The host's one controller of the game-server connection and the sender of every framework
// request.
class GameLoaderController {
  public:
    static constexpr const char* INSTANCE_ERROR = "Cannot instance more than once";

    // Throws std::logic_error(INSTANCE_ERROR) while another one exists.
    explicit GameLoaderController(GameLoader& gameLoader);
    // A copy would skip the constructor's instance check and leave two controllers alive, so
    // copying is ruled out at compile time.
    GameLoaderController(const GameLoaderController&) = delete;
    GameLoaderController& operator=(const GameLoaderController&) = delete;
    ~GameLoaderController();

    // Held by reference, so the loader must outlive the controller.
    GameLoader& gameLoader;

    // --- board and match requests ---
    void createRoom(double betCoin, int32_t timeOut, const std::string& rules,
                    int32_t customMaxPlayer, bool isSolo = false, bool isGopGa = false);
    // Room and user ids are doubles, which hold whole numbers exactly up to 2^53, well past the
    // int32_t range. A position left out is -1, the same start value CompoInputPassword uses.
    void joinRoom(double roomId, int32_t position = -1);
    void joinRoomWithPassword(double roomId, int32_t position, const std::string& password);
    void sendAutoJoin(const nlohmann::json& data);
    void leaveRoomByUser();
    void sendStandUp(double userId, bool isStandUpImmediately);
    void sendSitDown(double userId, int32_t position);
    void sendStandUpByRoomOwner(const std::vector<double>& listUserId);
    void sendKickBlackList();
    void sendNoticeForUserKickedAfterEndMatch(double userId);
    void kickBoard(double roomId);
    void adminKickUser(double userId);
    void sendChangeStatusBoard(double roomId, const std::string& status);
    void sendSetPasswordBoard(const std::string& boardPassWord);
    void sendLockBoard(bool isLocked);
    void getLockBoard();
    void sendUpdateMaxBet();
    // timeOut is a double here but an int32_t in createRoom, so a fractional value kept here would
    // be cut to a whole number there.
    void sendApplySettingsForNextMatch(double betCoin, double timeOut, const std::string& rules,
                                       int32_t customMaxPlayer, bool isSolo = false,
                                       bool isGopGa = false);
    void sendUpdateCustomMaxPlayer(int32_t maxPlayer);
    void sendSetTaiXiuMaxBet(double betCoin);
    void requestStartGame(const nlohmann::json& data);
    void responseStartGame(bool isAccept);
    void sendExtCommandRequest();
    void getItemBetPath();
    void sendUpdatePlayTime(int32_t timeToUpdateTimePlay);
    void sendPing();
    void sendCheckConnectionStrength();
    void sendMoveToNewServer(double userId);

    // --- the shared requests of the social and item families that the host itself sends ---
    void sendRequestUpdateMyCoin();
    void sendUpdateActiveJackpot(bool isActive);
    void sendGetHistoryJackpot();
    void sendGetRateJackpot();
    void sendActiveStar(const nlohmann::json& data);

  private:
    void send(const std::string& command, nlohmann::json content);

    // Null while no controller exists. Being inline, it is one shared variable across all sources
    // that include this header.
    static inline GameLoaderController* instance_ = nullptr;
};

}  // namespace host
