#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/rules/ISeatPanels.h"
#include "host/api/IGame.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class SimpleButton;
}  // namespace runtime
namespace host {
class CompoUserInfoPlay;
class GameLoader;
}  // namespace host

namespace tlmn {

class BanChoiMobile;
class CardPool;
class ChiaBaiTest;
class CompoChiaBai;
class CompoLuatTienLen;
class GUIProcess;
class UserSeat_mc;

// The root of the Tiến lên module and its side of the game contract: the table's controls,
// the seats, sounds, display preferences and the start button; the match itself is the
// controller's.
class TienLenMN : public kit::VTSprite, public host::IGame, public ISeatPanels {
  public:
    static constexpr const char* STORE = "InterfaceStyle";
    static constexpr const char* BOARD_TYPE_KEY = "BoardType";
    static constexpr const char* BO_BAI_KEY = "BoBaiID";
    static constexpr int POSITIONS = 4;

    TienLenMN();
    ~TienLenMN() override;

    // --- the game contract ---
    void playMove(const nlohmann::json& content) override;
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override;
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void setGameConfig(const nlohmann::json& gameConfig) override;
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void userLeaveGame(double userId, int32_t position) override;
    void processGameDataForViewer(const nlohmann::json& content) override;
    void addUserSit(double userId) override;
    void clearUI() override;
    void setDisplayDealerButton(double userId) override;
    bool isPlaying(double userId) override;
    void setInterfaceBoard(bool modern) override;
    void setCardStyle(bool modern) override;
    bool getInterfaceBoard() override;
    bool getCardStyle() override;
    void setLockBoard(bool isLocked) override;
    int32_t getTotalPlayer() override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void updateCompoUserInfoPlay(double userId) override;
    void hideStartButton() override;
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override;

    // --- the seats the board model reads ---
    int maxPlayer() const override;
    bool hasPanel(int position) const override;
    double panelUserId(int position) const override;
    void setNoPlayer(int position, int playerNo) override;
    void setPositionSeat(int position, int seat) override;

    // --- for the controller, the hand and the seats ---
    GUIProcess* guiProcess() const { return guiProcess_.get(); }
    CardPool& cardPool() { return *cardPool_; }
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    // The configuration text of a key ("{Win}"); the key itself when the text is missing.
    std::string configText(const std::string& key) const;
    bool initialised() const { return initialised_; }
    void initialise();

    void initBoxCards(bool asViewer);
    void PlaySound(int n);
    void PlaySoundDelay(int n);
    void checkAndShowEffectJackpot();
    void showEffectJackpotWithVar(const nlohmann::json& data);
    void handleUserWinJackpot(double userId, double coin);
    void dropHeldJackpot() { varHieuUngJackpot_.reset(); }
    const std::optional<nlohmann::json>& varHieuUngJackpot() const { return varHieuUngJackpot_; }
    std::shared_ptr<host::CompoUserInfoPlay> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    std::shared_ptr<host::CompoUserInfoPlay> getCompoUserInfoPlayByUserId(double userId) const;
    std::shared_ptr<host::CompoUserInfoPlay> panelAt(int position) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::CompoUserInfoPlay& panel);
    void onClickDealCards();
    void onPositionClick(int position);
    void ArrangePositionElements(host::CompoUserInfoPlay& panel, int index = 0, bool animate = false);
    void alignComponentsInCompoUserInfoPlay(host::CompoUserInfoPlay& panel);
    void removeBoxCardAfterFinish();
    // The smart selection's option in the host's settings dialog (off without a panel).
    bool isAutoChooseCardOn() const;
    static bool isIpad() { return false; }
    static bool isMobile();
    // The vibration of a phone; nothing on a desktop.
    static void vibrate(int ms);

    const std::shared_ptr<runtime::SimpleButton>& play_btn();
    const std::shared_ptr<runtime::SimpleButton>& pass_btn();
    const std::shared_ptr<runtime::SimpleButton>& cancel_btn();
    const std::shared_ptr<runtime::SimpleButton>& layLuot_btn();
    const std::shared_ptr<runtime::SimpleButton>& ketQua_btn();
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<runtime::SimpleButton>& sort_btn();
    const std::shared_ptr<runtime::MovieClip>& hieuUngLayLuot_mc();
    const std::shared_ptr<CompoChiaBai>& compoChiaBai();
    const std::shared_ptr<BanChoiMobile>& Board_mc();
    const std::shared_ptr<runtime::MovieClip>& soundMC();
    std::shared_ptr<runtime::SimpleButton> positionButton(int position) const;
    int positionState(int position) const;
    const std::shared_ptr<CompoLuatTienLen>& compoLuat() const { return compoLuat_; }

    int BoBaiID = 2;
    bool ModernBoard = true;
    double appScale = 1;
    double appScalePositionX = 1;
    double appScalePositionY = 1;
    double userOwnerPositionX = 268;
    // Seat slots by seat index 1 to 4, in screen units (modern and classic tables).
    std::array<runtime::Point, 5> slotModern{};
    std::array<runtime::Point, 5> slotClassic{};
    // Sounds asked for, in order (the sound set's frames n + 1).
    std::vector<int> soundsPlayed;

    host::GameLoader* loader() const;

  protected:
    void stageChanged(bool onStage) override;

  private:
    std::shared_ptr<host::CompoUserInfoPlay> makePanel(int position);
    void fillPanel(host::CompoUserInfoPlay& panel, const sorv::UserPtr& user);
    void setOwnerHooks(host::CompoUserInfoPlay& panel);
    int startPosition() const;
    bool localIsPlayer() const;
    bool localIsOwner() const;
    void setPositionState(int position, int state);
    void placeAt(runtime::DisplayObject& object, runtime::Point at, bool animate);
    std::shared_ptr<runtime::SimpleButton> makeButton(const char* name, const char* up,
                                                      const char* down, const char* label,
                                                      double x, double y);
    void readPreferences();

    bool initialised_ = false;
    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::unique_ptr<GUIProcess> guiProcess_;
    std::unique_ptr<CardPool> cardPool_;
    std::shared_ptr<CompoLuatTienLen> compoLuat_;
    std::optional<nlohmann::json> varHieuUngJackpot_;
    std::array<std::shared_ptr<runtime::SimpleButton>, 5> positionButtons_{};
    std::array<int, 5> positionStates_{};
    std::shared_ptr<runtime::SimpleButton> play_, pass_, cancel_, layLuot_, ketQua_, dealCards_,
        sort_;
    std::shared_ptr<runtime::MovieClip> hieuUngLayLuot_;
    std::shared_ptr<CompoChiaBai> compoChiaBai_;
    std::shared_ptr<BanChoiMobile> board_;
    std::shared_ptr<runtime::MovieClip> sound_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tlmn
