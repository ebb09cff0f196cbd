#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/display/Sprite.h"
#include "shell/widgets/WsList.h"

namespace kit {
class CompoWithLoading;
class IOSScrollArea;
}  // namespace kit

namespace runtime {
class MovieClip;
}

namespace shell {

class IPanelHost;

// The friend card of the friends panel's actions tab: one player's profile (nick, gold, account
// code, guild, gender, VIP points and badge, time played, avatar) with a message, a gift of
// gold and, for a guild owner looking at a player without a guild, an invitation into his
// guild. Only the reply for the player now chosen fills it; until then it is empty and its
// actions do nothing.
class UserInfo : public runtime::Sprite {
  public:
    static constexpr double CARD_TOP = 21;
    static constexpr double AVATAR_SIZE = 150;
    static constexpr const char* INVITE_TEXT = "Mời bạn tham gia bang";

    // The card's area on the panel (design units of the panel).
    UserInfo(IPanelHost& shell, kit::CompoWithLoading& panel, double x, double y, double width,
             double height);
    ~UserInfo() override;

    void show(double userId, bool isBangChu = false);
    void resetContainerPos();
    // Empty fields, actions off, no request of it on its way (the sign-out too).
    void clear();

    // The VIP badge's frame for a user category.
    static int vipFrame(int64_t category, bool male);

    std::function<void(double, const std::string&)> sendMessFnc;
    std::function<void(const std::string&)> showTransferFunction;
    std::function<void()> playSoundClick;

    const std::shared_ptr<runtime::MovieClip>& card() const { return card_; }
    bool filled() const { return filled_; }
    double userId() const { return userId_; }

  private:
    void fill(const nlohmann::json& row);
    void inviteToGuild();
    void click();

    IPanelHost& shell_;
    kit::CompoWithLoading& panel_;
    double areaX_, areaY_, areaWidth_, areaHeight_;
    std::shared_ptr<runtime::Sprite> content_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    std::shared_ptr<runtime::MovieClip> card_;
    double userId_ = 0;
    bool isBangChu_ = false;
    bool filled_ = false;
    std::string nick_, puid_;
    std::unique_ptr<WsList> profile_, invite_;
};

}  // namespace shell
