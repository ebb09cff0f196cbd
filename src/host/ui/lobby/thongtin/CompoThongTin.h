#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/manager/VTSprite.h"

namespace shell {
class PreLoader;
}
namespace runtime {
class MovieClip;
class Sprite;
class TextField;
}  // namespace runtime

namespace host {

// The personal-information panel the lobby's information screen wraps: the header's tab
// buttons over the profile (read-only, or the form that completes it), the achievements per
// game, the guild and an empty area for the gold-history page. It makes no web-service call;
// its owner feeds it and reads the form when the update button is pressed.
//
// Only what the lobby's screen uses of the shell's panel of the same name, until that one is
// shared with the host.
class CompoThongTin : public kit::VTSprite {
  public:
    static constexpr int TAB_PROFILE = 0;
    static constexpr int TAB_ACHIEVEMENTS = 1;
    static constexpr int TAB_GUILD = 2;
    static constexpr int TAB_GOLD_HISTORY = 3;

    CompoThongTin();
    ~CompoThongTin() override;

    shell::PreLoader* preLoader = nullptr;
    // Called once the panel is built (when it first joins the stage).
    std::function<void()> initEvent;
    std::function<void()> updateMyInfo;
    std::function<void()> showConfirmLeaveBang;

    std::shared_ptr<runtime::MovieClip> mainMC;
    // Drawn parts the owners read.
    std::shared_ptr<runtime::Sprite> header;
    std::shared_ptr<runtime::Sprite> myInfoDetailMC;
    std::shared_ptr<runtime::TextField> txtName, txtDate, txtMonth, txtYear, txtPhone,
        txtNickname, txtPass;

    int currentIndex = 0;
    // True while the profile is read-only.
    bool isShowInfo = true;

    void activeTab(int index);
    void alignUI(double height);
    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& url);
    void setUserInformation(const std::string& nick, double gold, const std::string& accountNumber,
                            const std::string& guildName, int day, int month, int year,
                            bool isMale, const std::string& email, const std::string& phone,
                            int vipCategory, const std::string& fullName,
                            const std::string& address, const std::string& identity,
                            const std::string& avatarUrl, bool isShowUpdate,
                            const std::string& timePlayed = "", const std::string& vipPoints = "");
    // Back to read-only with the name, birthday and phone just sent, and the login record's
    // nick and gold.
    void refreshMyInfoAfterUpdate();
    // Day 1 to 31, month 1 to 12, year 1910 to 2100, the day within the month.
    bool checkValidDateTime() const;
    // "dd-mm-yyyy", or with dashed false "ddmmyyyy000000".
    std::string getInputBirthday(bool dashed = true) const;
    void clearContainerThanhTich();
    // Kinds 1 to 8 (another kind adds no row); a focused row fills the detail fields.
    void setThanhTichGame(int kind, int win, int draw, int lose, int exp, int level,
                          const std::string& time, bool focused);
    static std::string gameNameOfKind(int kind);

    // What the panel shows, for its owner and tests.
    runtime::TextField& field(const std::string& path) const;
    runtime::Sprite& achievementRows() const { return *achievements_; }
    bool isGuest() const { return guest_; }
    // The screen height the tabs were laid out for (design units).
    double alignedHeight() const { return alignedHeight_; }

  private:
    void build();
    void showForm(bool form);

    bool built_ = false;
    bool guest_ = false;
    double alignedHeight_ = 720;
    std::string avatar_;
    std::string guildName_;
    std::shared_ptr<runtime::Sprite> tabs_[4];
    std::shared_ptr<runtime::Sprite> achievements_;
    std::shared_ptr<runtime::Sprite> avatarHolder_;
};

}  // namespace host
