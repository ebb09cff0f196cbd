#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"
#include "sorv/entities/Room.h"

namespace runtime {
class MovieClip;
class SimpleButton;
class Sprite;
class TextField;
}  // namespace runtime

namespace host {

class CompoBottomBarInGame;
class CompoHeaderBarInGame;
class GameLoader;
class IGame;
class Jackpot;
class Star_mc;

// The screen of a board: the installed game module with the host's widgets above it (back
// button, notice banner, header and bottom bars, lock icon, star and jackpot). Every call of
// the host into the game goes through here.
class GameScreen : public kit::VTSprite {
  public:
    static constexpr const char* INSTANCE_ERROR = "Cannot instance more than once";

    // Throws std::logic_error(INSTANCE_ERROR) while another one exists.
    explicit GameScreen(GameLoader& gameLoader);
    ~GameScreen() override;

    static bool isMobile();

    // The installed game (null before the first setGame).
    IGame* game() const { return game_; }
    const std::shared_ptr<runtime::DisplayObject>& gameObject() const { return gameObject_; }
    void setGame(std::shared_ptr<runtime::DisplayObject> game, const nlohmann::json& gameConfig);

    // --- forwarded to the game ---
    void playMove(const nlohmann::json& content);
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name);
    void setInterfaceBoard(bool value);
    void setCardStyle(bool value);
    bool getInterfaceBoard();
    bool getCardStyle();
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo);
    void processGameDataForViewer(const nlohmann::json& content);
    void updateCompoUserInfoPlay(double userId);
    void setLockBoard(bool isLocked);
    void addUserSit(double userId);
    void updateBoardOwner(double previousOwnerId, double newOwnerId);
    void updateDealerUser(double userId);
    bool isPlaying(double userId);
    int32_t getTotalPlayer();
    void updatePosition(const sorv::RoomPtr& room, bool hasEffect);
    void userLeaveGame(double userId, int32_t position);
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& content);
    void hideStartButton();
    void clearUI();

    // --- the screen ---
    void refreshUI();
    // Shows the text in the notice banner for 3000 ms.
    void setNotice(const std::string& text);
    void verticalAlignTextField(runtime::TextField& field);
    // Paints the background: blue when IdBg is 1, red otherwise.
    void InitBg();
    void updateMatchId(const std::string& roomName, double matchId, bool isDefault);
    void enableCompoSettings(bool isPlaying);
    std::vector<int> getListCardTest() const { return {}; }

    // The widgets made on first access (each read applies its placement rule).
    std::shared_ptr<CompoHeaderBarInGame> compoHeaderBarInGame();
    std::shared_ptr<CompoBottomBarInGame> compoBottomBarInGame();
    std::shared_ptr<Jackpot> jackPot();
    std::shared_ptr<Star_mc> starMC();
    std::shared_ptr<runtime::MovieClip> OKhoa();
    std::shared_ptr<runtime::TextField> txtMatchInfo();
    const std::shared_ptr<runtime::Sprite>& notice_MC() const { return notice_MC_; }
    const std::shared_ptr<runtime::MovieClip>& backButton() const { return back_; }
    bool built() const { return built_; }
    // The background id painted last (1 blue, anything else red).
    int32_t paintedBg() const { return paintedBg_; }

    void onLockBoardClick();

  protected:
    void stageChanged(bool onStage) override;

  private:
    void build();
    void updateCurrencyAllCompoUserInfoPlay();
    void removeToolTest();
    void onChat();

    GameLoader& gameLoader_;
    IGame* game_ = nullptr;
    std::shared_ptr<runtime::DisplayObject> gameObject_;
    bool built_ = false;
    std::shared_ptr<runtime::Sprite> background_;
    std::shared_ptr<runtime::MovieClip> back_;
    std::shared_ptr<runtime::Sprite> notice_MC_;
    std::shared_ptr<runtime::TextField> noticeText_;
    uint32_t noticeTimer_ = 0;
    std::shared_ptr<CompoHeaderBarInGame> header_;
    std::shared_ptr<CompoBottomBarInGame> bottom_;
    std::shared_ptr<Jackpot> jackPot_;
    std::shared_ptr<Star_mc> star_;
    std::shared_ptr<runtime::MovieClip> oKhoa_;
    runtime::ListenerHandle oKhoaClick_;
    std::shared_ptr<runtime::TextField> txtMatchInfo_;
    int32_t paintedBg_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static inline GameScreen* instance_ = nullptr;
};

}  // namespace host
