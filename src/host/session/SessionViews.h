#pragma once

#include <cstdint>
#include <string>

namespace host {

class IGame;

// What the session state asks of the screens, dialogs and connection above it. The composition
// root fills it, so the state reaches upward without including the folders that draw.
class SessionViews {
  public:
    virtual ~SessionViews() = default;

    // A new deal: the settings dialog without its close button and the last result give way.
    virtual void hideForNewDeal() = 0;
    // The game on the game screen; null without one.
    virtual IGame* game() const = 0;
    virtual int32_t playersOnScreen() const = 0;
    // The local player's coin and panel on the screen now shown.
    virtual void showMyInfo() = 0;
    // The seat panel named `panel`, when it shows `userId`, takes the new avatar.
    virtual void setSeatAvatar(const std::string& panel, double userId,
                               const std::string& avatarPath) = 0;
    virtual void showSeatEmotion(const std::string& panel, const std::string& largeEmotionPath,
                                 int milliseconds, const std::string& emotion) = 0;
    virtual void sendPlayTime(int32_t seconds) = 0;
    // The rules panel's default rule; "" without a settings dialog.
    virtual std::string defaultRule() const = 0;
    virtual bool hasRulesPanel() const = 0;
    // The owner's settings dialog with a bet and rules, shown or hidden.
    virtual void offerSettings(double betCoin, const std::string& rules, bool show) = 0;
    // Leaving a room group: the bet dialog, countdown and jackpot hide ...
    virtual void hideBoardDialogs() = 0;
    // ... and the lobby empties and waits for the new group's boards.
    virtual void showLobbyLoading() = 0;
    virtual void systemNotice(const std::string& text) = 0;
};

}  // namespace host
