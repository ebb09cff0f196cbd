#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace shell {

class CompoThongTin;
class PreLoader;

// The personal-information screen of the main menu: the profile, achievements and guild asked
// of the web service, the profile form checked and sent (a guest account completed by its own
// request), the gold-history page in the shared web view, and leaving the guild.
class ThongTinScreen : public runtime::Sprite {
  public:
    static constexpr const char* EMPTY_NAME = "Họ & tên không được để trống";
    static constexpr const char* NAME_TAGS = "Họ & tên không được chứa ký tự đặc biệt";
    static constexpr const char* NO_BIRTHDAY = "Hãy cung cấp ngày tháng năm sinh";
    static constexpr const char* NO_PHONE = "Số điện thoại không được để trống";
    static constexpr const char* BAD_DATE = "Giá trị ngày tháng không hợp lệ.";
    static constexpr const char* LEAVE_ASK = "Bạn có muốn rời bang hội không?";

    explicit ThongTinScreen(PreLoader& preloader);
    ~ThongTinScreen() override;

    void loadDataThongTinScreen();
    void setAvatar(const std::string& address);
    const std::shared_ptr<CompoThongTin>& compoThongTin() const { return panel_; }
    void loadURL(const std::string& address);
    void updateMyInfo();

    std::string nickName;
    bool ready() const { return ready_; }

  private:
    void initEvent();
    void onTab(int tab);
    // A request under the shell's overlay, its reply to the handler.
    void request(const char* key, std::vector<std::string> values,
                 void (ThongTinScreen::*onReply)(const nlohmann::json&));
    void requestProfile();
    void requestAchievements();
    void requestGuild();
    void onProfile(const nlohmann::json& reply);
    void onAchievements(const nlohmann::json& reply);
    void onGuild(const nlohmann::json& reply);
    void onUpdate(const nlohmann::json& reply, bool guest, const std::string& newNick,
                  const std::string& newPass, const std::string& birth);
    void confirmLeave();
    void stopLoading();

    PreLoader& preloader_;
    std::shared_ptr<CompoThongTin> panel_;
    std::shared_ptr<runtime::Sprite> loading_;
    bool ready_ = false;
    bool loaded_[3] = {false, false, false};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
