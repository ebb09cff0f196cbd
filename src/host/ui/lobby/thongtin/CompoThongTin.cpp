/*
 * Fills a ready-made clip with a player's profile and game results, and offers a form for editing
 * the profile. The clip is created only when the panel first reaches the stage, and the methods
 * that fill or read it do nothing useful before then, returning early. setUserInformation() writes
 * both the read-only view and the form, then shows one of them; after an update,
 * refreshMyInfoAfterUpdate() carries the form's text back to the view. Results arrive one game at
 * a time and are appended as rows. Saving and leaving a guild go out through callbacks.
 */
#include "host/ui/lobby/thongtin/CompoThongTin.h"

#include <cstdio>
#include <stdexcept>

#include "host/utils/Widgets.h"
#include "kit/VTolaUtilities/Format.h"
#include "kit/loader/ImageLoader.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"

namespace host {

namespace {

// Buttons and tabs share an index: entry i of one array belongs to entry i of the other.
constexpr const char* kTabButtons[] = {"btnThongTin", "btnThanhTich", "btnBangHoi",
                                       "btnHistoryGold"};
constexpr const char* kTabs[] = {"TabThongTin", "TabThanhTich", "TabBangHoi", "TabHistoryGold"};
// Used to recognise a guest nick when no preLoader is set to supply the prefix.
constexpr const char* kGuestPrefix = "Guest_Tivon_";
constexpr double kRowStep = 56;

// Searches depth first and returns the first match, so a match nested in an earlier child wins
// over a direct child that comes later. Names looked up this way should be unique in the clip.
std::shared_ptr<runtime::DisplayObject> findNamed(const runtime::DisplayObjectContainer& root,
                                                  const std::string& name) {
    for (int i = 0; i < root.numChildren(); ++i) {
        auto child = root.getChildAt(i);
        if (child->name() == name) return child;
        if (auto c = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child))
            if (auto found = findNamed(*c, name)) return found;
    }
    return nullptr;
}

int number(const std::string& text) {
    return static_cast<int>(runtime::wire::int64FromAny(nlohmann::json(text)));
}

// Pads to at least two digits: 5 becomes "05", 12 stays "12".
std::string twoDigits(int n) {
    char out[16];
    std::snprintf(out, sizeof out, "%02d", n);
    return out;
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, as it indexes the table directly; checkValidDateTime() tests that first.
int daysIn(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : days[month - 1];
}

}  // namespace

CompoThongTin::CompoThongTin() {
    setName("compoThongTin");
    addWeakEventListener(*this, runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        // The panel can be added to the stage more than once; the flag keeps the clip from being
        // built again.
        if (!built_) build();
    });
}

CompoThongTin::~CompoThongTin() = default;

void CompoThongTin::build() {
    // Set at the start because activeTab(), called further down, returns at once while it is
    // false.
    built_ = true;
    mainMC = runtime::ClipLibrary::create("CompoThongTinUserMC");
    mainMC->setName("mainMC");
    addChild(mainMC);
    header = mainMC->getChildByName<runtime::Sprite>("header");
    for (int i = 0; i < 4; ++i) {
        tabs_[i] = mainMC->getChildByName<runtime::Sprite>(kTabs[i]);
        auto button = header->getChildByName<runtime::Sprite>(kTabButtons[i]);
        button->setButtonMode(true);
        // Clicks on the button's inner parts then count as clicks on the button itself.
        button->setMouseChildren(false);
    }
    myInfoDetailMC = std::static_pointer_cast<runtime::Sprite>(findNamed(*mainMC, "myInfoDetailMC"));
    // Each pair joins a member with the name of its form field, so the loop fills all seven.
    // Adding a field means adding both its member and its pair.
    for (auto [slot, name] : {std::pair{&txtName, "txtName"}, {&txtDate, "txtDate"},
                              {&txtMonth, "txtMonth"}, {&txtYear, "txtYear"},
                              {&txtPhone, "txtPhone"}, {&txtNickname, "txtNickname"},
                              {&txtPass, "txtPass"}})
        *slot = myInfoDetailMC->getChildByName<runtime::TextField>(name);
    achievements_ = tabs_[TAB_ACHIEVEMENTS]->getChildByName<runtime::Sprite>("listThanhTich");
    avatarHolder_ = tabs_[TAB_PROFILE]->getChildByName<runtime::Sprite>("avatarHolder");
    addWeakEventListener(*findNamed(*mainMC, "btnUpdate"), runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) {
                             // The callback is looked up at the time of the click, so it may be
                             // set or replaced after the panel is built.
                             if (updateMyInfo) updateMyInfo();
                         });
    addWeakEventListener(*findNamed(*mainMC, "btnLeaveBang"), runtime::MouseEvent::CLICK,
                         [this](runtime::Event&) {
                             if (showConfirmLeaveBang) showConfirmLeaveBang();
                         });
    // This panel offers no guild view.
    header->getChildByName("btnBangHoi")->setVisible(false);
    activeTab(TAB_PROFILE);
    // Comes last, so that a handler finds every part in place and the profile tab showing.
    if (initEvent) initEvent();
}

// Throws logic_error for a name the clip lacks, and for any name before the clip is created.
// Callers therefore test built_ first.
runtime::TextField& CompoThongTin::field(const std::string& name) const {
    auto found = mainMC ? std::dynamic_pointer_cast<runtime::TextField>(findNamed(*mainMC, name))
                        : nullptr;
    if (!found) throw std::logic_error("CompoThongTin has no text field " + name);
    return *found;
}

// An index outside 0 to 3 is ignored and the current tab stays. Otherwise one tab and its button's
// highlight are shown and the other three hidden.
void CompoThongTin::activeTab(int index) {
    if (!built_ || index < 0 || index > 3) return;
    currentIndex = index;
    for (int i = 0; i < 4; ++i) {
        tabs_[i]->setVisible(i == index);
        header->getChildByName<runtime::Sprite>(kTabButtons[i])
            ->getChildByName("bgActive")
            ->setVisible(i == index);
    }
}

void CompoThongTin::alignUI(double height) {
    alignedHeight_ = height;
}

void CompoThongTin::setAvatar(const std::string& url) {
    avatar_ = url;
    if (!built_) return;
    // The old picture goes first so that pictures do not stack up; an empty address then leaves
    // the holder empty. The name must match the one given to the request below.
    if (auto old = avatarHolder_->getChildByName("avatar")) avatarHolder_->removeChild(old);
    if (url.empty()) return;
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = avatarHolder_;
    request->name = "avatar";
    request->x = 0;
    request->y = 0;
    request->width = 160;
    request->height = 160;
    kit::ImageLoader::getInstance().loadImagePath(url, request);
}

// A call before the panel is built is dropped, not stored for later. The two unnamed strings are
// ignored. The nick and password inputs are emptied, so nothing typed for an earlier player
// remains.
void CompoThongTin::setUserInformation(const std::string& nick, double gold,
                                       const std::string& accountNumber,
                                       const std::string& guildName, int day, int month, int year,
                                       bool isMale, const std::string& email,
                                       const std::string& phone, int vipCategory,
                                       const std::string& fullName, const std::string&,
                                       const std::string&, const std::string& avatarUrl,
                                       bool isShowUpdate, const std::string& timePlayed,
                                       const std::string& vipPoints) {
    if (!built_) return;
    const std::string prefix = preLoader ? preLoader->prefixRandomAcount : kGuestPrefix;
    // A nick counts as a guest's when the prefix occurs anywhere in it. showForm() at the end
    // depends on this result.
    guest_ = nick.find(prefix) != std::string::npos;
    guildName_ = guildName;
    field("txtNick").setText(nick);
    field("txtAccount").setText(accountNumber.empty() ? "" : "ID: " + accountNumber);
    field("txtGold").setText("Gold: " + kit::Format::Coin(runtime::wire::numberText(gold)));
    field("txtTimePlay").setText(timePlayed.empty() ? "" : "Thời gian chơi: " + timePlayed);
    field("txtVip").setText("VIP " + std::to_string(vipCategory) +
                            (vipPoints.empty() ? "" : " (" + vipPoints + " điểm)"));
    field("txtGuild").setText(guildName.empty() ? "" : "Bang: " + guildName);
    field("txtGuildName").setText(guildName);
    // A day of 0 means no birthday and gives an empty text; 5, 3 and 1990 give "05/03/1990".
    const std::string birth =
        day > 0 ? twoDigits(day) + "/" + twoDigits(month) + "/" + std::to_string(year) : "";
    field("txtInfoName").setText(fullName);
    field("txtInfoBirth").setText(birth);
    field("txtInfoPhone").setText(phone);
    field("txtInfoEmail").setText(email);
    field("txtInfoGender").setText(isMale ? "Nam" : "Nữ");
    txtName->setText(fullName);
    // Unknown parts stay blank instead of showing 0, each judged on its own.
    txtDate->setText(day > 0 ? std::to_string(day) : "");
    txtMonth->setText(month > 0 ? std::to_string(month) : "");
    txtYear->setText(year > 0 ? std::to_string(year) : "");
    txtPhone->setText(phone);
    txtNickname->setText("");
    txtPass->setText("");
    setAvatar(avatarUrl);
    showForm(isShowUpdate);
}

// The form and the read-only view are never shown together. guest_ must be up to date, as it
// decides whether the nick and password inputs appear.
void CompoThongTin::showForm(bool form) {
    isShowInfo = !form;
    myInfoDetailMC->setVisible(form);
    findNamed(*mainMC, "infoMC")->setVisible(!form);
    // A guest chooses a nick and a password with the rest of the form.
    for (const char* name : {"txtNickname", "txtPass", "lbFormNick", "lbFormPass"})
        myInfoDetailMC->getChildByName(name)->setVisible(guest_);
}

// Takes name, birthday and phone from what the player typed, while nick and gold come from the
// login data when there is any. The guest state is worked out again before showForm(), since the
// update may have given a guest a nick of their own.
void CompoThongTin::refreshMyInfoAfterUpdate() {
    if (!built_) return;
    field("txtInfoName").setText(txtName->text());
    field("txtInfoBirth")
        .setText(twoDigits(number(txtDate->text())) + "/" + twoDigits(number(txtMonth->text())) +
                 "/" + txtYear->text());
    field("txtInfoPhone").setText(txtPhone->text());
    if (preLoader && preLoader->loginInfo) {
        const auto& info = *preLoader->loginInfo;
        field("txtNick").setText(info.nickName);
        field("txtGold").setText("Gold: " + kit::Format::Coin(runtime::wire::numberText(info.coin)));
        guest_ = info.nickName.find(preLoader->prefixRandomAcount) != std::string::npos;
    }
    showForm(false);
}

bool CompoThongTin::checkValidDateTime() const {
    if (!built_) return false;
    const int day = number(txtDate->text()), month = number(txtMonth->text()),
              year = number(txtYear->text());
    // This range check must come before daysIn(), which would read outside its table for month 0
    // or 13.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1910 || year > 2100) return false;
    // Catches days the month lacks: 29/2/2023 fails because February then has 28 days, while
    // 29/2/2024 passes.
    return day <= daysIn(month, year);
}

// Day and month are padded and the year is taken as typed: 5, 3 and 1990 give "05-03-1990" with
// dashes, or "05031990000000" without, where the six zeros are appended. The date is not validated
// here; checkValidDateTime() does that.
std::string CompoThongTin::getInputBirthday(bool dashed) const {
    if (!built_) return "";
    const std::string day = twoDigits(number(txtDate->text()));
    const std::string month = twoDigits(number(txtMonth->text()));
    return dashed ? day + "-" + month + "-" + txtYear->text()
                  : day + month + txtYear->text() + "000000";
}

// The empty name for an unknown kind is also the signal by which setThanhTichGame() skips it.
std::string CompoThongTin::gameNameOfKind(int kind) {
    switch (kind) {
        case 1: return "Tiến lên miền nam";
        case 2: return "Xì tố";
        case 3: return "Binh";
        case 4: return "Ù";
        case 5: return "Tài xỉu";
        case 6: return "Sâm lốc";
        case 7: return "Liêng";
        case 8: return "Đánh chắn";
        default: return "";
    }
}

// Empties the rows as well as the detail fields of the focused game. Call it before a new set of
// results, because setThanhTichGame() only appends.
void CompoThongTin::clearContainerThanhTich() {
    if (!built_) return;
    achievements_->removeChildren();
    for (const char* name : {"txtWin", "txtDraw", "txtLose", "txtExp", "txtLevel", "txtTime"})
        field(name).setText("");
}

// Calling it twice for one kind adds two rows. Only the focused game fills the detail fields; for
// the others exp, level and time are not shown.
void CompoThongTin::setThanhTichGame(int kind, int win, int draw, int lose, int exp, int level,
                                     const std::string& time, bool focused) {
    const std::string name = gameNameOfKind(kind);
    if (!built_ || name.empty()) return;
    auto row = std::make_shared<runtime::Sprite>();
    row->setName("row_" + std::to_string(kind));
    widgets::box(*row, 0, 0, 640, kRowStep - 6, focused ? 0x2B4F80 : 0x1B2E4B, 1, 12);
    auto title = widgets::text(name, 24, 0xFFD54F, true, 300);
    title->setName("txtGame");
    title->setX(16);
    title->setY(10);
    row->addChild(title);
    auto numbers = widgets::text("Thắng " + std::to_string(win) + "  Hòa " + std::to_string(draw) +
                                     "  Thua " + std::to_string(lose),
                                 22, 0xFFFFFF, false, 320);
    numbers->setName("txtNumbers");
    numbers->setX(310);
    numbers->setY(12);
    row->addChild(numbers);
    // The count is read before the row is added, so the first row lies at 0, the second at 56 and
    // the third at 112.
    row->setY(kRowStep * achievements_->numChildren());
    achievements_->addChild(row);
    if (!focused) return;
    field("txtWin").setText(std::to_string(win));
    field("txtDraw").setText(std::to_string(draw));
    field("txtLose").setText(std::to_string(lose));
    field("txtExp").setText(std::to_string(exp));
    field("txtLevel").setText(std::to_string(level));
    field("txtTime").setText(time);
}

}  // namespace host
