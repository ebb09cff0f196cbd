#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/accounts/LoginInfo.h"
#include "shell/services/URLGamePath.h"

namespace runtime {
class BitmapData;
}

namespace shell {

class WebServiceControler;
class WebViewController;
class WebserviceInfo;

// What the shell's panels and support screens (web-service lists, leaderboard, friends, player
// cards, guild lists, the support pages) ask of the shell, so they need not know the entry
// object that answers.
class IPanelHost {
  public:
    virtual ~IPanelHost() = default;

    // The signed-in player's record; none while nobody is signed in.
    virtual const std::optional<LoginInfo>& signedIn() const = 0;
    virtual const URLGamePath& gamePaths() const = 0;
    // The live web-service settings (commands, hotline numbers, switches).
    virtual const WebserviceInfo& webService() const = 0;
    virtual double fullScreenWidth() const = 0;
    virtual double fullScreenHeight() const = 0;
    // The shell's scales of the 1280 x 720 design grid, and design units in screen units.
    virtual double designScale() const = 0;
    virtual double designScaleHeight() const = 0;
    virtual double getScaleHorizontal(double x) const = 0;
    virtual double getScaleVertical(double y) const = 0;
    // The shell's one web view; null where the device has none.
    virtual WebViewController* webView() const = 0;
    // The backdrop of the shell's full-screen panels, null until it is loaded.
    virtual std::shared_ptr<runtime::BitmapData> panelBackground() const = 0;

    virtual void showNotify(const std::string& text) = 0;
    virtual void playSoundClick() = 0;
    // The shell's overlay over the whole screen, just under its top child, and its end.
    virtual void coverScreen() = 0;
    virtual void uncover() = 0;
    // One web-service call of an action: the reply parsed; a failure ends the overlay, tells
    // the plain notice (unless notify is off) and runs onFailure. The request while it is in
    // flight (none when the configuration has no template of that key).
    virtual std::weak_ptr<WebServiceControler> callAction(
        const std::string& key, std::vector<std::string> values,
        std::function<void(const nlohmann::json&)> onReply, std::function<void()> endOverlay,
        std::function<void()> onFailure = {}, bool notify = true) = 0;

    virtual void showPopupUserInfo(int64_t uid) = 0;
    virtual void showPopupAssInfo(int guildId) = 0;
    // The transfer popup for "nick|id", a guild invitation, a message by the web service.
    virtual void showPoupTransfer(const std::string& key) = 0;
    virtual void sendInviteAss(int64_t uid) = 0;
    virtual void sendAddFriend(int64_t uid) = 0;
    virtual void showPopUpSendMessageByWS(double uid, const std::string& nick) = 0;
    // The feedback form's message: done(true) once the service took it.
    virtual void sendFeedBack(const std::string& title, const std::string& content,
                              std::function<void(bool ok)> done = {}) = 0;
    // The friends panel's invitation of Facebook friends.
    virtual void getListFriendFacebookOfUser() = 0;
};

}  // namespace shell
