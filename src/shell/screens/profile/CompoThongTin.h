#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace kit {
class IOSScrollArea;
}

namespace shell {

class PreLoader;
class ShellButton;

// One row of the achievements list: a game's name, its counts, and a normal or selected look.
class ElementAchievement : public runtime::Sprite {
  public:
    struct Data {
        int win = 0, draw = 0, lose = 0, exp = 0, level = 0;
        std::string time;
    };
    ElementAchievement(const std::string& label, Data data);
    void activeFocus();
    void disableFocus();
    bool canChangeToFocus = true;
    const Data& data() const { return data_; }
    const std::string& label() const { return label_; }

  private:
    void draw(bool selected);
    std::string label_;
    Data data_;
};

// The personal-information view: tab buttons over the profile (with the form that completes
// it), the achievements per game, the guild, and an empty area for the gold-history page. It
// makes no web-service call; its owner feeds it and reads the form. Design grid 1280 x 720.
class CompoThongTin : public runtime::Sprite {
  public:
    // States of the profile form.
    static constexpr int READ_ONLY = 1, EDIT = 2, GUEST_EDIT = 3, BLANK = 4;
    static constexpr double AVATAR = 130;

    CompoThongTin();
    ~CompoThongTin() override;

    PreLoader* preLoader = nullptr;
    std::function<void()> initEvent;
    std::function<void()> updateMyInfo;
    std::function<void()> showConfirmLeaveBang;

    void alignUI(double height);
    void activeTab(int index);
    void setUserInformation(const std::string& nickName, double gold, int32_t accountCode,
                            const std::string& guildName, double day, double month, double year,
                            bool isMale, const std::string& email, const std::string& phone,
                            int category, const std::string& fullName, const std::string& address,
                            const std::string& identity, const std::string& avatarAddress,
                            bool showUpdateForm, const std::string& timePlayed = "",
                            const std::string& vipPoint = "");
    void scrollTabThongTinToBottom();
    std::string getInputBirthday(bool withDashes = true) const;
    bool checkValidDateTime() const;
    void refreshMyInfoAfterUpdate();
    void clearContainerThanhTich();
    void setThanhTichGame(int row, int win, int draw, int lose, int exp, int level,
                          const std::string& time, bool selected);
    void setGuildInformation(const std::string& guildName, double budget, const std::string& expText,
                             int level, const std::string& createDate, const std::string& captain,
                             const std::string& viceCaptain, const std::string& memberText,
                             const std::string& pictureAddress);
    void leaveBangHoi();
    void addIconUserTypeByCategoryUser(int category, bool isMale);
    // The icon of a category ("" for none).
    static std::string vipIconOf(int category, bool isMale);
    static bool isValidDate(int day, int month, int year);

    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address);

    int currentIndex = 0;
    bool isShowInfo = true;
    bool isGuest() const { return guest_; }
    int formState() const { return formState_; }
    bool choicesShown() const;
    // A form field by name ("txtName", "txtDate", ...), nullptr when the state has none.
    std::shared_ptr<runtime::TextField> field(const std::string& name) const;
    // Whether the prompt of an edit field shows.
    bool promptShown(const std::string& name) const;
    const std::vector<std::shared_ptr<ElementAchievement>>& achievements() const { return rows_; }

    // The drawing, by the names the owners use.
    std::shared_ptr<runtime::Sprite> mainMC, header, tabThongTin, tabContent, tabThanhTich,
        tabThongTinBangHoi, tabHistoryGold, myInfoDetailMC, mc_userAvatar, vipHolder,
        mc_AvatarBangHoi;
    std::shared_ptr<ShellButton> btnThongTin, btnThanhTich, btnBangHoi, btnHistoryGold, btn_NapGold,
        btn_ChangeAvatar, btnCaptureImage, btnBrowseImage, btn_TransferGold, btn_ViNganHang,
        btn_Update, btnRoiBang;
    std::shared_ptr<runtime::TextField> txtNickname, txtMaTaiKhoan, txtGold, txtTimePLayed, txtWin,
        txtDraw, txtLose, txtLevel, txtExp, txtTimePlayed, txtGuildName, txtGuildGold,
        txtGuildExp, txtGuildLevel, txtGuildDateCreate, txtGuildCaptain, txtGuildViceCaptain,
        txtGuildMemberCount;

  private:
    void build();
    void setFormState(int state);
    void addFormField(const char* name, double x, double y, double w, bool input,
                      const char* prompt = nullptr);
    void showDetail(const ElementAchievement& row);
    void onPickedAvatar(const std::string& status, const std::string& bytes,
                        const std::string& fileName);
    void hideChoices();

    bool guest_ = false;
    int formState_ = BLANK;
    std::string avatar_;
    std::vector<std::shared_ptr<ElementAchievement>> rows_;
    std::shared_ptr<runtime::Sprite> list_;
    std::shared_ptr<kit::IOSScrollArea> profileScroll_, listScroll_;
    std::vector<std::pair<std::shared_ptr<runtime::TextField>, std::shared_ptr<runtime::TextField>>>
        prompts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
