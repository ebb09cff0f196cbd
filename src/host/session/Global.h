#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/GameServices.h"
#include "host/api/UserInfo.h"
#include "host/session/GameLevelTable.h"
#include "host/session/GlobalSettings.h"
#include "host/session/RoomInfo.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace runtime {
class Event;
class Shape;
class Timer;
}  // namespace runtime

namespace host {

class SessionViews;

// The game host's one state object: who plays on which server and game, the joined board's
// settings and status, lists kept while the host lives, views over the socket client's own
// user and room, the play-time counter, and the getters of the host settings.
class Global {
  public:
    static constexpr const char* INSTANCE_ERROR = "Cannot instance more than once";

    // Throws std::logic_error(INSTANCE_ERROR) while another one exists.
    Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;
    ~Global();

    // The screens and dialogs the state drives, filled by the composition root; without them
    // (a state made alone) the state only keeps its data.
    void setViews(SessionViews* views) { views_ = views; }

    // --- identity and connection of the game-server session ---
    std::string socketKey;
    int32_t timeToDelayReconnect = 3000;
    static constexpr int32_t numRepeatReconnect = 100;
    double myUserId = runtime::wire::NaN;
    std::string myEmail;
    // Read by the login request only; never shown or logged.
    std::string myPassword;
    int32_t gameID = 0;
    std::string zoneName;
    nlohmann::json roomToJoinInfo = nlohmann::json::object();
    bool isLoginOtherSession = false;
    // The player is leaving the host, so the coming socket close is expected.
    bool isLeaving = false;
    bool isJoinAnotherGameInLobby = false;

    // --- the joined board ---
    bool isPlaying() const { return isPlaying_; }
    // True while the settings dialog is open without its close button hides that dialog.
    void setIsPlaying(bool value);
    double betCoin = runtime::wire::NaN;
    int32_t betTime = 20;
    std::string rules;
    bool isSolo = false;
    bool isGopGa = false;
    std::string boardStatus;
    double matchId = 0;
    bool isLocked = false;
    int32_t minPlayer = 2;
    int32_t maxPlayer = 9;
    bool isStandUpAfterPlaying = false;
    std::vector<double> listUserWillBeStandUp;
    double dealerId = runtime::wire::NaN;
    std::string ServerTime;
    int32_t IdBg = 0;
    int32_t IdBoard = 0;
    std::string myRules;
    int32_t myBetTime = 0;
    double inviteBetCoin = 0;
    double minBet = 1000;
    double maxBet = 0;
    double maxItem = 0;
    double maxMillionItem = runtime::wire::NaN;
    double taiXiuMaxBet = 0;
    int32_t tourId = 0;
    bool isCanChat = false;
    bool isCanPlay = true;

    // --- lists and tables kept while the host lives ---
    std::string ListFriendID = ",";
    std::vector<double> listUserInviteMeMakeFriend;
    std::vector<double> listUserInviteMeJoinBang;
    std::string ListEmotionDefault;
    std::optional<GameLevelTable> levelListInfo;

    static constexpr const char* defaultNickName = IBoard::defaultNickName;
    // Mask pictures of the hidden-name stages 1 to 7, and the one for any other stage.
    static constexpr const char* MASK_PICTURES[7] = {"matna1.jpg", "matna2.jpg", "matna3.jpg",
                                                     "matna4.jpg", "matna5.jpg", "matna5.jpg",
                                                     "matna5.jpg"};
    static constexpr const char* MASK_PICTURE_OTHER = "matna.jpg";

    // --- views over the socket client, computed on every read ---
    UserInfo MyInfo() const;
    // A view over a user that knows whether the user plays in the running match.
    UserInfo userInfo(sorv::UserPtr user) const;
    sorv::UserPtr Me() const;
    // The user in the room the local user joined; null when there is none.
    sorv::UserPtr getUser(double id) const;
    sorv::RoomPtr getRoom(double id) const;
    // The room the local user joined (null before a join).
    sorv::RoomPtr joinedRoom() const;
    double getMatchId() const;
    int32_t getNumPlayer(const sorv::RoomPtr& room) const;
    int32_t totalPlayerIsPlaying() const;
    int32_t totalPlayer() const;

    // --- room types of the joined room ---
    int32_t roomType() const;
    int32_t getRoomType() const { return roomType(); }
    bool isTourRoom() const;
    bool isVIP() const;
    bool isA() const;
    bool isB() const;
    bool isRoomDefault() const;

    // --- games ---
    bool isGameBinh() const { return gameID == 34; }
    bool isGameTLMN() const { return gameID == 40 || gameID == 251; }
    bool isGameU9La() const { return gameID == 41; }
    bool isGameXiTo() const { return gameID == 42; }
    bool isGamePoker() const { return gameID == 43; }
    bool isGameTaiXiu() const { return gameID == 45; }
    bool isGameLieng() const { return gameID == 200; }
    bool isGameSam() const { return gameID == 201; }
    bool isGameCaNgua() const { return gameID == 202; }
    bool isGameBar() const { return gameID == 203; }
    bool isGameKeno() const { return gameID == 204; }
    bool isGameQuaySo() const { return gameID == 205; }
    bool isGameCoTuong() const { return gameID == 206; }
    bool isGameCoUp() const { return gameID == 207; }
    bool isGameXocDia() const { return gameID == 209; }
    // The Chắn module is hosted under 250 only.
    bool isGameDanhChan() const { return gameID == 250; }
    bool isGameDanhChan250() const { return gameID == 250; }
    bool enableReconnect() const;
    static bool isGame4(int32_t gameId);

    bool isAdmin() const;
    // The hidden-name stage: a tournament room at a stage from 1 to 7.
    bool isVongGiauMat() const;
    std::string defaultAvatar() const;
    static int32_t getIconIdBy(int32_t categoryUser);
    double GetNextExp(int32_t level) const;

    // False, with the maintenance notice shown, while play is not allowed.
    bool isMaintaining();
    void refreshMyInfo();
    void updateAvatar(double userId, const std::string& avatarPath);
    void playEmotionByUserId(double userId, const std::string& emotion);
    bool hasJackpot() const;
    static std::shared_ptr<runtime::Shape> createMask(int width, int height, uint32_t colour = 0,
                                                      double alpha = 1);
    void onDrag(runtime::Event& event);
    void onDrop(runtime::Event& event);

    // --- play-time counter ---
    void startTimerToUpdateTimePlay();
    void stopTimerToUpdateTimePlay();
    // The report period in seconds; 0 or less reports nothing.
    int32_t secondsToUpdate = 0;
    int32_t countTimePlay() const { return countTimePlay_; }

    // --- resets ---
    void resetBoardInfo();
    void resetForJoinNewGroup();
    void clearListUserInvite();

    // --- host settings and the login data ---
    void updateConfig(const nlohmann::json& config);
    void updateWebConfig(const nlohmann::json& webConfig);
#define VTOLA_X(getter, key) std::string getter() const;
    VTOLA_HOST_TEXT_SETTINGS(VTOLA_X)
#undef VTOLA_X
#define VTOLA_X(getter, key) int32_t getter() const;
    VTOLA_HOST_INT_SETTINGS(VTOLA_X)
#undef VTOLA_X
    // "ListEmotionList": the emotion file names.
    std::vector<std::string> listEmotionPath() const;
    std::vector<std::string> listEmotionList() const {
        return listEmotionPath();
    }
    // The how-to-play address of the hosted game; "" when the settings hold none.
    std::string huongDanChoiGameURL() const;
    std::string cannotGiveItemBarViewerMessage() const {
        return "Người xem không thể tặng Item Bar";
    }
    // The web-service templates of the host's own calls ("APIServiceTemplate").
    nlohmann::json WS_API = nlohmann::json::object();
    static std::string GetGameName(int32_t gameId, bool isShortName = false);
    // The settings object as the last updateConfig gave it ({} before).
    const nlohmann::json& settings() const {
        return settings_;
    }

    // --- rule texts, settings comparison and limits ---
    std::string getRoomRules() const;
    double getRoomBetCoin() const;
    int32_t getRoomBetTime() const;
    double getRoomTaiXiuMaxBet() const;
    // The long form of confirmations and invitations, the new player's popup, the board list.
    static std::string getRuleString(const std::string& rules, int32_t gameId);
    static std::string getRuleForNewUser(const std::string& rules, int32_t gameId);
    static std::string getRuleForListBoard(const std::string& rules, int32_t gameId);
    std::string getRuleSetupOnBoard(const RoomInfo& roomInfo) const;
    std::string timeOutToText(int32_t value) const;
    bool isDifferenceSetting(double betCoin, int32_t timeOut,
                             const std::optional<std::string>& rules, bool isSolo = false,
                             bool isGopGa = false) const;
    void ShowCompoSettingForRoomowner();
    double getBetCondition(const std::string& rules = "1") const;
    bool checkUserCoinWithBetCoin() const;
    // The largest bet the local user may set.
    double getMaxBet() const;
    void updateMaxBet(double maxItem, double maxMillionItem);
    double getMaxBetRoomFromDataBase() const {
        return maxBet;
    }
    double getMaxBetTaiXiu() const;
    // What standing up in the middle of a Binh match costs; "" in the other games.
    std::string getMessageCoinWillLose() const;

    // --- notices and the tournament guard ---
    // A system line in the in-game chat box.
    void Notice(const std::string& mess, bool isPersonal = false);
    // Shows the tournament refusal and answers true in a tournament room.
    bool isTourRoomAndShowMessage();
    void noticeUserEnterBoard(const std::string&) {}
    void noticeUserLeaveBoard(const std::string&) {}
    // Chat holding a link or a prize-scam word, in any letter case.
    static bool hasInvalidText(std::string_view msg);

  private:
    SessionViews* views_ = nullptr;
    std::string settingText(const char* key) const;
    int32_t settingInt(const char* key) const;
    void onTimePlayTick();

    bool isPlaying_ = false;
    nlohmann::json settings_ = nlohmann::json::object();
    int32_t countTimePlay_ = 0;
    std::shared_ptr<runtime::Timer> timerTimePlay_;

    static inline Global* instance_ = nullptr;
};

}  // namespace host
