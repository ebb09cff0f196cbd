/*
 * Declares the SessionViews implementation through which session code reaches the user interface;
 * it adds no fields, so its answers depend on the entry object's state at the time of the call.
 */
#pragma once

#include "host/session/SessionViews.h"

namespace host {

// The session state's hooks filled from the entry object's screens, dialogs and controller.
class ScreenViews final : public SessionViews {
  public:
    void hideForNewDeal() override;
    // The pointer is borrowed from the game screen and null without one, so test it on each use.
    IGame* game() const override;
    int32_t playersOnScreen() const override;
    void showMyInfo() override;
    void setSeatAvatar(const std::string& panel, double userId,
                       const std::string& avatarPath) override;
    void showSeatEmotion(const std::string& panel, const std::string& largeEmotionPath,
                         int milliseconds, const std::string& emotion) override;
    void sendPlayTime(int32_t seconds) override;
    std::string defaultRule() const override;
    bool hasRulesPanel() const override;
    void offerSettings(double betCoin, const std::string& rules, bool show) override;
    void hideBoardDialogs() override;
    void showLobbyLoading() override;
    void systemNotice(const std::string& text) override;
};

}  // namespace host
