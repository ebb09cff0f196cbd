#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "shell/screens/guild/BangHoiTabs.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime
namespace kit {
class IOSScrollArea;
}

namespace shell {

class PreLoader;
class WsList;

// A guild's card: its name, picture, level, members, points, gold, creation date, owner and
// vice owners, with the player's actions on it: ask to join (he has no guild), leave (it is his
// guild and he is not its owner), change its picture (he is its owner). One card follows the
// player's own guild (id -1); the other shows whichever guild the popup was asked for.
class AssInfo : public BangHoiPage {
  public:
    static constexpr const char* LEAVE_ASS = "LeaveAss";
    static constexpr double PICTURE_SIZE = 200;
    static constexpr double ROW_STEP = 57;
    static constexpr const char* JOIN_SENT = "Bạn đã gửi yêu cầu gia nhập bang thành công";
    static constexpr const char* LEFT = "Bạn đã rời khỏi bang thành công";
    static constexpr const char* ASK_LEAVE = "Bạn muốn rời khỏi bang bang ";

    AssInfo(PreLoader& preloader, double width, double height, std::function<void()> startLoad,
            std::function<void()> endLoad);
    ~AssInfo() override;

    void show(bool reload = true) override;
    void hide() override;
    void setAssID(int assid) override { assID_ = assid; }
    int assID() const { return assID_; }
    // Name, picture address, level, members, points, gold, creation date, owner nick, vice
    // owners (joined by ","); the buttons follow the login record.
    void setInfo(const std::string& name, const std::string& avatar, const std::string& level,
                 const std::string& members, const std::string& points, const std::string& gold,
                 const std::string& created, const std::string& owner, const std::string& vices);
    void setAvatar(const std::string& url);
    // Empty, with no request left in flight (a sign-out).
    void clear();
    // After a load of another guild: its name.
    std::function<void(const std::string& name)> onLoaded;

    std::string value(const std::string& field) const;
    const std::vector<std::shared_ptr<runtime::TextField>>& viceRows() const { return viceRows_; }
    const std::shared_ptr<runtime::MovieClip>& changeAvatarButton() const { return btnChange_; }
    const std::shared_ptr<runtime::MovieClip>& joinButton() const { return btnJoin_; }
    const std::shared_ptr<runtime::MovieClip>& leaveButton() const { return btnLeave_; }
    const std::shared_ptr<runtime::Sprite>& picture() const { return picture_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }
    // The guild the card shows: the login record's while the id is -1.
    int64_t guildId() const;

  private:
    std::shared_ptr<runtime::TextField> valueField(const std::string& name, double y);
    void updateButtons();
    void join();
    void askLeave();
    void leave();
    void changeAvatar();

    PreLoader& preloader_;
    double width_, height_;
    std::function<void()> startLoad_, endLoad_;
    int assID_ = -1;
    std::string owner_;
    std::shared_ptr<runtime::Sprite> card_, picture_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    std::shared_ptr<runtime::TextField> name_;
    std::vector<std::shared_ptr<runtime::TextField>> values_, viceRows_;
    std::shared_ptr<runtime::MovieClip> btnChange_, btnJoin_, btnLeave_;
    std::unique_ptr<WsList> load_, join_, leave_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A page of the guild shown in the shell's web view: its address comes from the link service
// (the owner page for the player's own guild, the discussion page of a guild).
class AssWebPage : public BangHoiPage {
  public:
    AssWebPage(PreLoader& preloader, const char* name, const char* linkType, double width,
               double height, std::function<void()> startLoad, std::function<void()> endLoad);
    // Asks for the address every time, with or without reload.
    void show(bool reload = true) override;
    void hide() override;
    void setAssID(int assid) override { assID_ = assid; }
    void loadURL(const std::string& url);
    // The page's rectangle on the screen (taken when first shown).
    const runtime::Rectangle& viewPort() const { return viewPort_; }
    bool showsPage() const { return showing_; }

  protected:
    PreLoader& preloader_;
    const char* linkType_;
    double width_, height_;
    std::function<void()> startLoad_, endLoad_;
    int assID_ = -1;
    bool showing_ = false;
    bool placed_ = false;
    runtime::Rectangle viewPort_;
};

class AssOwner : public AssWebPage {
  public:
    AssOwner(PreLoader& preloader, double width, double height, std::function<void()> startLoad,
             std::function<void()> endLoad)
        : AssWebPage(preloader, "assOwner", "BangChu", width, height, std::move(startLoad),
                     std::move(endLoad)) {}
    // Always the player's own guild.
    void setAssID(int) override {}
};

class AssDiscuss : public AssWebPage {
  public:
    AssDiscuss(PreLoader& preloader, double width, double height, std::function<void()> startLoad,
               std::function<void()> endLoad)
        : AssWebPage(preloader, "assDiscuss", "ThaoLuanBangHoi", width, height,
                     std::move(startLoad), std::move(endLoad)) {}
};

}  // namespace shell
