#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "host/connection/FeatureDispatcher.h"
#include "host/session/ServerRequests.h"
#include "runtime/core/EventDispatcher.h"
#include "sorv/data/RequestCommand.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace runtime {
class Timer;
}
namespace sorv {
class SorvServerEvent;
}

namespace host {

class GameLoader;

// The host's one controller of the game-server connection and the sender of every framework
// request.
class GameLoaderController : public ServerRequests {
  public:
    static constexpr const char* INSTANCE_ERROR = "Cannot instance more than once";
    // What the player is told of an action that needs the server while it is not reachable.
    static constexpr const char* NOT_CONNECTED_MESSAGE =
        "Mất kết nối tới máy chủ, vui lòng thử lại sau!";
    // What a user who enters a board with seats as a watcher is told once.
    static constexpr const char* WATCHING_MESSAGE =
        "Bạn đang xem bàn này. Chọn một ghế trống để ngồi.";

    // Throws std::logic_error(INSTANCE_ERROR) while another one exists.
    explicit GameLoaderController(GameLoader& gameLoader);
    GameLoaderController(const GameLoaderController&) = delete;
    GameLoaderController& operator=(const GameLoaderController&) = delete;
    ~GameLoaderController() override;

    GameLoader& gameLoader;

    // --- the session ---
    int32_t pingDelay = 1000;
    // Made on its first start; each tick sends the ping.
    std::shared_ptr<runtime::Timer> pingTimer;

    void login();
    // The socket login with exactly these values (the debug login panel).
    void loginForDebug(const std::string& email, const std::string& password,
                       const std::string& zone, const nlohmann::json& loginData) override;
    void joinLobby();
    void joinGroup(const std::string& groupId);
    // The one way the host lets go of its game server: the socket is closed and no connection
    // attempt or reconnect of it goes on.
    void leaveServer() override;
    // A connection to the game server is being opened (GameLoader.connect and the switch of
    // server): its failure is final, so it leads to the cannot-connect notice.
    void connecting();
    // The login data object of the regular login.
    nlohmann::json loginData() const;
    // The question of a start or an invitation bet: bet, turn time, rules and the two flags.
    std::string confirmationText(double betCoin, int32_t betTime, const std::string& rules,
                                 bool isSolo, bool isGopGa) const;
    // True while the game socket is open; otherwise the player is told and it is false.
    bool sendable();

    // --- feature dispatch ---
    using HandlerFactory = FeatureDispatcher::Factory;
    void onReceiveExtensionData(const sorv::RequestCommand& command);
    // The handler of a command, made on first use; null when the table has none (or before
    // the table exists).
    IHandlerMessage* getClass(std::string_view command);
    const FeatureDispatcher::HandlerMap& listInstancedClasses() const {
        return dispatcher_.made();
    }
    bool hasCommandTable() const { return dispatcher_.built(); }
    // The command table: every command of the server that has a handler class, in table
    // order; a null factory drops that command's messages.
    static const FeatureDispatcher::Table& commandTable();

    // --- board and match requests ---
    void createRoom(double betCoin, int32_t timeOut, const std::string& rules,
                    int32_t customMaxPlayer, bool isSolo = false, bool isGopGa = false);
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
    void sendLockBoard(bool isLocked) override;
    void getLockBoard();
    void sendUpdateMaxBet();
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
    void sendUpdateActiveJackpot(bool isActive) override;
    void sendGetHistoryJackpot() override;
    void sendGetRateJackpot() override;
    void sendActiveStar(const nlohmann::json& data) override;

    // --- social, item and profile requests ---
    void onSendRequestMakeFriend(double userID);
    void sendConfirmMakeFriend(const nlohmann::json& data);
    void sendGetFriendsInfo();
    void sendGetLobbyUsers();
    void sendGetBangHoiUsers();
    void sendGetListCaoThu();
    void sendGetAllInfoUser(double userId);
    void sendTextChat(const std::string& receiverId, const std::string& receiverNickname,
                      const std::string& msg);
    void sendBuzzRequest(const std::string& receiverId, const std::string& receiverNickname,
                         const std::string& msgGroup);
    void sendComplain(const std::string& mess);
    void inviteJoinBoard(double userId, int32_t position, double betCoin, int32_t timeOut,
                         const std::string& rule, const std::string& emotionPath,
                         int32_t levelUser, int32_t customMaxPlayer = 0, bool isSolo = false,
                         bool isGopGa = false);
    void confirmInvite(bool isYES, double userId, double betCoin, int32_t timeOut,
                       int32_t position, const std::string& rules = "", bool isSolo = false,
                       bool isGopGa = false);
    void sendInviteJoinBang(const nlohmann::json& data);
    void sendConfirmJoinBang(const nlohmann::json& data);
    void sendGetBangChuName(double userId);
    void sendGetCoinAndExpForAssociation();
    void sendGetItemBarAllCategory(double UserID);
    void sendGetSpecificItemBar(int32_t ItemID);
    void sendBuyItem(const nlohmann::json& data);
    void sendGetNextItem();
    void SendGetPersonalAssets(double userId);
    void sendUserUseAssets(const std::string& assetsPath);
    void sendBuyAssets(const nlohmann::json& data);
    void sendGetPersonalInfo();
    void sendGetAllAvatar(bool isUpload = false);
    void sendActiveAvatar(double userId, const std::string& avatarid,
                          const std::string& avatarName);
    void sendUploadAvatar(const std::string& avatarType, const std::string& avatarPath,
                          const std::string& price, const std::string& rootPrice,
                          const std::string& description, const std::string& quantity);
    void sendGetBoardBlackList();
    void sendAddIntoBoardBlackList(const std::string& userid, const std::string& username,
                                   bool isPlaying);
    void sendRemoveOutBoardBlackList(const std::string& userid);
    void sendAddIntoBlackListUser(int64_t userid);
    void sendGetUsersInBlackList();
    void sendRemoveUserOutBlackList(int64_t userID);
    void sendPlayEmotion(const std::string& fileName);
    void sendCapturePhoto();

  private:
    void send(const std::string& command, nlohmann::json content);
    void initClasses();
    void startPing();
    void stopPing();
    bool isDefaultSocket(const sorv::SorvServerEvent& event) const;

    // --- listeners of the socket client ---
    void onConnect(sorv::SorvServerEvent& event);
    void onCloseConnect(sorv::SorvServerEvent& event);
    void onConnectErrorHandler(sorv::SorvServerEvent& event);
    void onDisconnected();
    void onTimerShowMessageDisconnect();
    void onReconnectFailed(sorv::SorvServerEvent& event);
    void onLoginOK(sorv::SorvServerEvent& event);
    void onLoginFailed(sorv::SorvServerEvent& event);
    void onReconnect(sorv::SorvServerEvent& event);
    void onCreateRoom(sorv::SorvServerEvent& event);
    void onJoinRoom(sorv::SorvServerEvent& event);
    void onRemoveRoom(sorv::SorvServerEvent& event);
    void onSubscribeLobby(sorv::SorvServerEvent& event);
    void onEnterRoom(sorv::SorvServerEvent& event);
    void onExitRoom(sorv::SorvServerEvent& event);
    void onUserLost(sorv::SorvServerEvent& event);
    void onViewerBecomePlayer(sorv::SorvServerEvent& event);
    void onPlayerBecomeViewer(sorv::SorvServerEvent& event);
    void onSetRoomVariables(sorv::SorvServerEvent& event);
    void onSetUserVariables(sorv::SorvServerEvent& event);
    void onRoomChangeOwner(sorv::SorvServerEvent& event);

    // --- what the room notices lead to ---
    void joinGameRoom(const sorv::RoomPtr& room);
    void joinLobbyRoom(const sorv::RoomPtr& room);
    void showBoardSetupNotice(const sorv::RoomPtr& room);
    void confirmInvitationBet();
    void userLeft(const sorv::UserPtr& user, const sorv::RoomPtr& room);
    void refreshOwner(const sorv::RoomPtr& room);
    void cannotConnect();

    enum class Connection { Idle, Connecting, Connected, Reconnecting, Failed, GaveUp, Left };
    Connection connection_ = Connection::Idle;
    std::shared_ptr<runtime::Timer> timerDelayToShowMessageDisconnect_;
    FeatureDispatcher dispatcher_;
    runtime::ListenerGroup listeners_;

    static inline GameLoaderController* instance_ = nullptr;
};

}  // namespace host
