/*
 * Lets a game reach the host through one object that stands in for ten service interfaces at once.
 * It keeps no session, board or match data of its own: its sole member is a reference to the
 * GameLoader, and global() is its private way to the Global. A game gets the interfaces through
 * services(), whose bundle is built from this same instance, so calls through different interfaces
 * end at the same loader. The loader must therefore outlive this object.
 */
#pragma once

#include "host/api/GameServices.h"

namespace host {

class GameLoader;
class Global;

// The host's side of the door a game uses: every service, each operation going to the entry
// object and what it owns (the session state, the game and lobby screens, the dialogs, the
// controller, the socket client).
class HostServices : public IScreen,
                     public ISession,
                     public IBoard,
                     public IBoardSettings,
                     public IMatchState,
                     public ISeats,
                     public IDialogs,
                     public ISounds,
                     public IHostEvents,
                     public IOutbox {
  public:
    // The services one by one, as a game is handed them.
    GameServices services() {
        // One initializer for each of the ten bases. All are the same expression, so the order of
        // the arguments shows nothing: the type GameServices expects at each place picks the base
        // that *this converts to. A new service needs a new base and one more *this.
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }

    explicit HostServices(GameLoader& loader) : loader_(loader) {}

    double getScaleHorizontal(double position) const override;
    double getScaleVertical(double position) const override;
    double appScaleSize() const override;
    double surfaceWidth() const override;
    double surfaceHeight() const override;
    bool isLobby() const override;
    bool isGame() const override;
    std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const override;
    std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                              int gameId) const override;
    // An empty optional is distinct from a region of zero size, so callers test it before reading.
    // Both texts come before gameId here, whereas getBitmapDataTextureOfAtlas has gameId between
    // them.
    std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                       const std::string& atlasName,
                                                       int gameId) const override;
    void dispatchEvent(runtime::Event& event) override;
    runtime::ListenerHandle listen(const std::string& type,
                                   std::function<void(runtime::Event&)> handler) override;

    void playSoundClick() override;
    bool shakeOn() const override;

    bool hasSession() const override;
    int32_t gameID() const override;
    sorv::UserPtr Me() const override;
    // User ids travel as double, which holds whole numbers exactly up to 2^53: 3000000000 fits
    // here but would overflow the int32_t used for gameID().
    double myUserId() const override;
    UserInfo MyInfo() const override;
    sorv::UserPtr getUser(double userId) const override;
    sorv::RoomPtr joinedRoom() const override;
    sorv::RoomPtr roomById(double roomId) const override;
    int32_t roomType() const override;
    std::vector<double> defaultMaxStackBoards() const override;
    std::string getRoomRules() const override;
    std::string currentRules() const override;
    void setMyRules(const std::string& rules) override;
    bool isTourRoom() const override;
    bool isVongGiauMat() const override;
    int32_t maxPlayer() const override;
    int32_t betTime() const override;
    double betCoin() const override;
    bool isLocked() const override;
    int32_t minPlayer() const override;
    int32_t numPlayers() const override;
    bool isRoomDefault() const override;
    bool isGameConnected() const override;
    std::string avatarPath() const override;
    std::string itemBarPath() const override;
    std::string serverTime() const override;
    std::string listFriendID() const override;
    bool isPlaying() const override;
    void setIsPlaying(bool playing) override;
    bool isStandUpAfterPlaying() const override;
    void setStandUpAfterPlaying(bool standUp) override;
    bool hasUsersWillBeStandUp() const override;
    void clearUsersWillBeStandUp() override;
    void standUpWhoAsked() override;
    void refreshMyInfo() override;
    void stopTimerToUpdateTimePlay() override;

    std::shared_ptr<SeatPanel> createSeatPanel() override;
    std::shared_ptr<ShortChat> createShortChat() override;

    void enableCompoSettings(bool enabled) override;
    void setNotice(const std::string& text) override;
    void addSystemChat(const std::string& text) override;
    void updatePosition(const sorv::RoomPtr& room, bool hasEffect) override;
    ICompoLuat* settingsRulePanel() override;
    void showSettingsAskedDuringMatch() override;
    void showMatchResult(const std::string& resultText) override;
    void showMatchResultAgain() override;
    void showJackpot(bool shown) override;
    void updateSoloBoard(const std::string& boardId, bool isSolo) override;
    bool matchResultNotShownAgain() const override;
    void setDealerId(double userId) override;
    void updateDealerUser(double userId) override;
    std::string endMatchErrorMessage() const override;

    // content is taken by value, so a caller may move its object in or keep its own copy
    // unchanged. command is plain text, so nothing checks at compile time that it is a RequestKeys
    // constant.
    bool send(const std::string& command, nlohmann::json content) override;
    void sendExtCommandRequest() override;
    runtime::ListenerHandle onConnectionClosed(std::function<void()> handler) override;
    void trace(const std::string& line) override;

    std::string currency() const override;
    double dealerId() const override;
    double getMaxBet() const override;
    double getRoomBetCoin() const override;
    bool checkUserCoinWithBetCoin() const override;
    bool isOpenSettingAfterMatch() const override;
    void setMatchResult(const std::string& resultText) override;
    void showNotify(const std::string& text) override;
    void showNotifyWithConfirm(const std::string& text) override;
    void hideNotify() override;
    void addDialog(const std::shared_ptr<runtime::DisplayObject>& dialog) override;

  private:
    // The pointer is to a non-const Global although the method is const, so the const getters can
    // reach state that can be changed.
    Global* global() const;

    // A reference can't be reseated, so the object stays with one loader for life and can't be
    // assigned to. A const method doesn't make the loader const through it.
    GameLoader& loader_;
};

}  // namespace host
