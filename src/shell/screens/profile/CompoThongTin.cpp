/*
 * Builds the player's profile panel when it first reaches the stage and fills its four tabs:
 * profile, achievements, guild and gold history. The setters for profile, achievements and guild
 * return without effect until build() has made mainMC, so data has to be passed in after that.
 * setFormState() rebuilds the personal form for reading or editing, and later code finds its
 * fields by name. The achievement rows drive the detail lines beside them, and a picture the
 * player picks goes to the preloader for upload.
 */
#include "shell/screens/profile/CompoThongTin.h"

#include <charconv>

#include "kit/format/Format.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "kit/images/ImageLoader.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/ShellForm.h"

namespace shell {

namespace {

// The distance from one achievement row to the next; each row is drawn 6 lower than this, which
// leaves the gap between them.
constexpr double kRowHeight = 60;

// The order is fixed by the row numbers given to setThanhTichGame(): row 1 is the first name and
// row 8 the last. Moving a name would put it on another game's results.
const char* const kGames[] = {"Tiến lên miền nam", "Xì tố", "Binh", "Ù",
                              "Tài xỉu",           "Sâm lốc", "Liêng", "Đánh chắn"};

std::string number(double v) {
    return runtime::wire::numberText(v);
}

std::shared_ptr<runtime::Sprite> area(const char* name, double x, double y) {
    auto made = std::make_shared<runtime::Sprite>();
    made->setName(name);
    made->setX(x);
    made->setY(y);
    return made;
}

// Pads only a single digit: 7 becomes 07, while 12 and a four-digit year stay as they are.
std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// A missing field, an empty text or a number too large for an int gives 0, because from_chars
// leaves v alone when it fails. 0 is no valid day, month or year, so isValidDate() turns such
// input down.
int fieldNumber(const std::shared_ptr<runtime::TextField>& f) {
    if (!f) return 0;
    const std::string t = f->text();
    int v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

}  // namespace

ElementAchievement::ElementAchievement(const std::string& label, Data data)
    : label_(label), data_(std::move(data)) {
    setButtonMode(true);
    setMouseChildren(false);
    draw(false);
}

// Redraws the row from nothing in the colours of its state. The label's name changes with the
// state too, so a lookup by name must use the one that fits.
void ElementAchievement::draw(bool selected) {
    removeChildren();
    graphics().clear();
    graphics().beginFill(selected ? 0xE8B04A : 0x24364F);
    graphics().drawRoundRect(0, 0, 330, kRowHeight - 6, 14);
    graphics().endFill();
    ShellForm::label(*this, selected ? "txtGameNameChose" : "txtGameNameNormal", label_, 16, 10,
                     300, selected ? 0x14233A : 0xFFFFFF, 24);
}

// While a row has the focus its flag is false, and a further tap on it is ignored. disableFocus()
// makes it open to taps again.
void ElementAchievement::activeFocus() {
    draw(true);
    canChangeToFocus = false;
}

void ElementAchievement::disableFocus() {
    draw(false);
    canChangeToFocus = true;
}

// The panel is built on reaching the stage rather than here. mainMC guards against a second build
// when the panel is taken off and added again.
CompoThongTin::CompoThongTin() {
    setName("compoThongTin");
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        if (!mainMC) build();
    });
}

CompoThongTin::~CompoThongTin() = default;

// Creates the parts of all four tabs at once, on a design size of 1280 by 720, so the setters can
// fill a tab that isn't showing. alignUI() later fits the result to the real height.
void CompoThongTin::build() {
    mainMC = std::make_shared<runtime::Sprite>();
    auto bg = std::make_shared<runtime::Shape>();
    bg->setName("bgMain");
    bg->graphics().beginFill(0x14233A);
    bg->graphics().drawRect(0, 0, 1280, 720);
    bg->graphics().endFill();
    mainMC->addChild(bg);
    header = area("header", 10, 90);
    const auto tabButton = [&](const char* name, const char* label, double x) {
        auto b = std::make_shared<ShellButton>(name, label, 220, 60, 0x2874A6, 24);
        b->setX(x);
        header->addChild(b);
        return b;
    };
    btnThongTin = tabButton("btnThongTin", "Thông tin", 0);
    btnThanhTich = tabButton("btnThanhTich", "Thành tích", 230);
    btnBangHoi = tabButton("btnBangHoi", "Bang hội", 460);
    btnHistoryGold = tabButton("btnHistoryGold", "Lịch sử gold", 690);
    mainMC->addChild(header);

    tabThongTin = area("TabThongTin", 10, 160);
    tabContent = area("mc_tabContent", 0, 0);
    tabThongTin->addChild(tabContent);
    auto& c = *tabContent;
    mc_userAvatar = area("mc_userAvatar", 40, 20);
    c.addChild(mc_userAvatar);
    ShellForm::label(c, "captionNick", "Tên nhân vật:", 200, 20, 220, 0xA8B4C4);
    txtNickname = ShellForm::label(c, "txtNickname", "", 420, 20, 400);
    ShellForm::label(c, "captionCode", "Mã tài khoản:", 200, 65, 220, 0xA8B4C4);
    txtMaTaiKhoan = ShellForm::label(c, "txtMaTaiKhoan", "", 420, 65, 400);
    ShellForm::label(c, "captionGold", "Gold:", 200, 110, 220, 0xA8B4C4);
    txtGold = ShellForm::label(c, "txtGold", "", 420, 110, 400, 0xF5D36B);
    ShellForm::label(c, "captionTime", "Thời gian chơi:", 200, 155, 220, 0xA8B4C4);
    txtTimePLayed = ShellForm::label(c, "txtTimePLayed", "", 420, 155, 400);
    vipHolder = area("vipHolder", 40, 160);
    c.addChild(vipHolder);
    btn_NapGold = ShellForm::button(c, "btn_NapGold", "Nạp gold", 860, 20, 200);
    btn_ChangeAvatar = ShellForm::button(c, "btn_ChangeAvatar", "Đổi ảnh", 860, 95, 200, 0x8E44AD);
    btnCaptureImage = ShellForm::button(c, "btnCaptureImage", "Chụp ảnh", 1070, 95, 180, 0x1971C2);
    btnBrowseImage = ShellForm::button(c, "btnBrowseImage", "Chọn ảnh", 1070, 170, 180, 0x1971C2);
    btn_TransferGold = ShellForm::button(c, "btn_TransferGold", "Chuyển gold", 860, 170, 200);
    btn_ViNganHang = ShellForm::button(c, "btn_ViNganHang", "Ví", 860, 245, 200);
    myInfoDetailMC = area("myInfoDetailMC", 200, 230);
    c.addChild(myInfoDetailMC);
    mainMC->addChild(tabThongTin);

    tabThanhTich = area("TabThanhTich", 10, 160);
    // The detail lines start at x 400, to the right of the game list, which runs from 20 to 364.
    auto detail = area("mc_tabContent", 400, 0);
    tabThanhTich->addChild(detail);
    txtWin = ShellForm::label(*detail, "txtWin", "", 0, 0, 400);
    txtDraw = ShellForm::label(*detail, "txtDraw", "", 0, 50, 400);
    txtLose = ShellForm::label(*detail, "txtLose", "", 0, 100, 400);
    txtLevel = ShellForm::label(*detail, "txtLevel", "", 0, 150, 400);
    txtExp = ShellForm::label(*detail, "txtExp", "", 0, 200, 400);
    txtTimePlayed = ShellForm::label(*detail, "txtTimePlayed", "", 0, 250, 400);
    mainMC->addChild(tabThanhTich);

    tabThongTinBangHoi = area("tabThongTinBangHoi", 10, 160);
    auto& g = *tabThongTinBangHoi;
    mc_AvatarBangHoi = area("mc_AvatarBangHoi", 40, 20);
    g.addChild(mc_AvatarBangHoi);
    const char* names[] = {"txtGuildName",    "txtGuildGold",       "txtExp",
                           "txtGuildLevel",   "txtGuildDateCreate", "txtGuildCaptain",
                           "txtGuildViceCaptain", "txtGuildMemberCount"};
    std::shared_ptr<runtime::TextField>* fields[] = {
        &txtGuildName,       &txtGuildGold,    &txtGuildExp,         &txtGuildLevel,
        &txtGuildDateCreate, &txtGuildCaptain, &txtGuildViceCaptain, &txtGuildMemberCount};
    // The two arrays above run in step: names[i] becomes the name of the label stored through
    // fields[i], so an entry added to one needs its partner in the other. The lines stand 45
    // apart, from 20 down to 335.
    for (int i = 0; i < 8; ++i) *fields[i] = ShellForm::label(g, names[i], "", 220, 20 + 45 * i, 500);
    btnRoiBang = ShellForm::button(g, "btnRoiBang", "Rời bang", 860, 20, 200, 0xB3261E);
    btnRoiBang->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (!btnRoiBang->visible()) return;
        if (preLoader) preLoader->playSoundClick();
        if (showConfirmLeaveBang) showConfirmLeaveBang();
    });
    // Hidden until setGuildInformation() finds a guild the player may leave.
    btnRoiBang->setVisible(false);
    mainMC->addChild(tabThongTinBangHoi);

    tabHistoryGold = area("tabHistoryGold", 10, 160);
    mainMC->addChild(tabHistoryGold);

    // The header offers no guild button.
    btnBangHoi->setVisible(false);
    btnBangHoi->setMouseEnabled(false);
    // The two picture choices appear only after a tap on the change button. The other two buttons
    // stay hidden, and setUserInformation() hides them again on each fill.
    for (const auto& b : {btnCaptureImage, btnBrowseImage, btn_TransferGold, btn_ViNganHang})
        b->setVisible(false);
    btn_NapGold->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (!preLoader) return;
        preLoader->playSoundClick();
        preLoader->showNapGold();
    });
    // The wallet's one way in; the panel keeps the button hidden.
    btn_ViNganHang->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (!preLoader) return;
        preLoader->playSoundClick();
        preLoader->showViNganHang();
    });
    btn_ChangeAvatar->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (preLoader) preLoader->playSoundClick();
        btnCaptureImage->setVisible(true);
        btnBrowseImage->setVisible(true);
    });
    // Any release hides the two choices; a release on a choice performs it first.
    mainMC->addEventListener(runtime::MouseEvent::MOUSE_UP, [this](runtime::Event& e) {
        if (!choicesShown()) return;
        // The release may land on a part inside a button, so contains() is asked instead of
        // comparing the target with the button itself.
        const auto* target = dynamic_cast<const runtime::DisplayObject*>(e.target());
        const bool camera = target && btnCaptureImage->contains(target);
        const bool library = target && btnBrowseImage->contains(target);
        hideChoices();
        if ((!camera && !library) || !preLoader) return;
        preLoader->playSoundClick();
        // The camera or the library may answer after this panel is gone. The lambda holds only a
        // weak pointer to alive_, and once that has expired the answer is dropped without touching
        // the panel.
        std::weak_ptr<bool> alive = alive_;
        auto done = [this, alive](const PickedImage& p) {
            if (alive.lock()) onPickedAvatar(p.status, p.byteString, p.fileName);
        };
        if (camera)
            preLoader->showCamera(done);
        else
            preLoader->browseCamera(done);
    });
    addChild(mainMC);
    // Comes after all tabs and buttons exist, since activeTab() goes through them. initEvent runs
    // last, so its owner can attach listeners to any button of the panel.
    activeTab(0);
    if (initEvent) initEvent();
}

void CompoThongTin::hideChoices() {
    btnCaptureImage->setVisible(false);
    btnBrowseImage->setVisible(false);
}

// The null test covers the time before build(); the two buttons are made together, so one test
// serves both.
bool CompoThongTin::choicesShown() const {
    return btnCaptureImage && (btnCaptureImage->visible() || btnBrowseImage->visible());
}

// Any status other than OK, such as a cancelled choice, leaves the current picture as it is.
void CompoThongTin::onPickedAvatar(const std::string& status, const std::string& bytes,
                                   const std::string& fileName) {
    if (status == "OK" && preLoader) preLoader->uploadUserAvatar(bytes, fileName);
}

// Moves the parts in proportion to the height: at 900 the factor is 1.25, so the header goes to
// 112.5 and the tabs to 200. Child 0 of mainMC is the background, which must stay the first child
// for this to stretch it.
void CompoThongTin::alignUI(double height) {
    if (!mainMC) return;
    const double k = height / 720;
    header->setY(90 * k);
    for (const auto& tab : {tabThongTin, tabThanhTich, tabThongTinBangHoi, tabHistoryGold})
        tab->setY(160 * k);
    mainMC->getChildAt(0)->setHeight(height);
    // The profile content scrolls up and down under its tab, down to 20 units above the bottom.
    if (!profileScroll_) {
        // At a height of 900 the tab starts at 200, which leaves 900 - 20 - 200 = 680 for
        // scrolling.
        profileScroll_ = std::make_shared<kit::IOSScrollArea>(1260, height - 20 - 160 * k, true);
        tabThongTin->addChild(profileScroll_);
        profileScroll_->Initialize(kit::IOSScrollArea::VERTICAL, tabContent);
    }
}

// Shows one tab and dims the buttons of the others. Index 0 is the profile, 1 the achievements, 2
// the guild and 3 the gold history; both arrays below depend on that order. Any other index is
// stored in currentIndex but changes nothing on screen.
void CompoThongTin::activeTab(int index) {
    currentIndex = index;
    if (index < 0 || index > 3 || !mainMC) return;
    const std::shared_ptr<ShellButton> buttons[] = {btnThongTin, btnThanhTich, btnBangHoi,
                                                    btnHistoryGold};
    const std::shared_ptr<runtime::Sprite> tabs[] = {tabThongTin, tabThanhTich,
                                                     tabThongTinBangHoi, tabHistoryGold};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setAlpha(i == index ? 1 : 0.6);
        tabs[i]->setVisible(i == index);
    }
}

// Adds an input or a plain label to the form under the given name, by which field() finds it
// later. An input with a prompt also gets a grey label laid over it, which shows only while the
// input is empty.
void CompoThongTin::addFormField(const char* name, double x, double y, double w, bool input,
                                 const char* prompt) {
    auto f = input ? ShellForm::input(*myInfoDetailMC, name, x, y, w)
                   : ShellForm::label(*myInfoDetailMC, name, "", x, y, w);
    if (!input || !prompt) return;
    // Where the field's own text stands (inside its margin).
    auto p = ShellForm::label(*myInfoDetailMC, (std::string(name) + "Prompt").c_str(), prompt,
                              x + 10, y + 9, w - 20, 0xA8A5A5);
    // The prompt lies on top of the field, so it must let a tap through for the field to get the
    // focus.
    p->setMouseEnabled(false);
    prompts_.push_back({f, p});
    // The listeners belong to the field itself; a strong pointer to it in them would be a cycle
    // that keeps it alive after the form is rebuilt.
    std::weak_ptr<runtime::TextField> wf = f, wp = p;
    f->addEventListener(runtime::FocusEvent::FOCUS_IN, [wp](runtime::Event&) {
        if (auto q = wp.lock()) q->setVisible(false);
    });
    f->addEventListener(runtime::Event::CHANGE, [wp](runtime::Event&) {
        if (auto q = wp.lock()) q->setVisible(false);
    });
    // The prompt comes back only if the field was left empty; typed text would otherwise have the
    // prompt printed over it.
    f->addEventListener(runtime::FocusEvent::FOCUS_OUT, [wf, wp](runtime::Event&) {
        auto g = wf.lock();
        auto q = wp.lock();
        if (g && q) q->setVisible(g->text().empty());
    });
}

// Throws the whole form away and builds the one for the new state, so any text to be kept must be
// read before the call. BLANK stops after the clearing.
void CompoThongTin::setFormState(int state) {
    myInfoDetailMC->removeChildren();
    // The stored prompts belong to the fields just removed; if they stayed, promptShown() could
    // answer from an old field of the same name.
    prompts_.clear();
    btn_Update.reset();
    formState_ = state;
    if (state == BLANK) return;
    const bool edit = state != READ_ONLY;
    // Each value beside its caption, in rows like the lines above the form; the fields in the
    // order the Tab key walks them.
    const double step = edit ? 64 : 45;
    const auto caption = [&](const char* name, const char* text, int row) {
        ShellForm::label(*myInfoDetailMC, name, text, 0, row * step + (edit ? 8 : 0), 220,
                         0xA8B4C4);
    };
    caption("captionName", "Họ tên:", 0);
    caption("captionBirthday", "Ngày sinh:", 1);
    caption("captionPhone", "Điện thoại:", 2);
    addFormField("txtName", 220, 0, 420, edit, "Nhập họ tên");
    // For reading, the birthday is a single label, txtBirthday. For editing it is three fields
    // instead, so each of these names exists in only one kind of form.
    if (!edit) {
        addFormField("txtBirthday", 220, step, 300, false);
        addFormField("txtPhone", 220, 2 * step, 420, false);
        return;
    }
    addFormField("txtDate", 220, step, 100, true, "Ngày");
    addFormField("txtMonth", 330, step, 110, true, "Tháng");
    addFormField("txtYear", 450, step, 120, true, "Năm");
    addFormField("txtPhone", 220, 2 * step, 420, true, "Nhập số điện thoại");
    for (const char* n : {"txtPhone", "txtDate", "txtMonth", "txtYear"})
        field(n)->setRestrict("0-9");
    if (state == GUEST_EDIT) {
        // Two more rows for a guest, who has yet to choose a login name and password: row 3 at 192
        // and row 4 at 256.
        int rows = 3;
        caption("captionNewNick", "Tên đăng nhập:", rows);
        addFormField("txtNickname", 220, rows++ * step, 420, true);
        caption("captionNewPass", "Mật khẩu:", rows);
        addFormField("txtPass", 220, rows * step, 420, true);
        field("txtPass")->setDisplayAsPassword(true);
        // A leading caret in the restriction excludes what follows it, so & and = can't be typed
        // into the login name or the password.
        for (const char* n : {"txtNickname", "txtPass"}) field(n)->setRestrict("^&=");
    }
    // Beside the first field: the form stays in view on the design height.
    btn_Update = ShellForm::button(*myInfoDetailMC, "btn_Update", "Cập nhật", 660, -6, 200);
    btn_Update->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        // Takes the focus off the field being edited before the update is read. The stage is null
        // while the panel is off it.
        if (auto* s = stage()) s->setFocus(nullptr);
        if (updateMyInfo) updateMyInfo();
    });
}

// Gives null for a name the current form doesn't have, and before build(), so callers that can't
// be sure of the state must test the result.
std::shared_ptr<runtime::TextField> CompoThongTin::field(const std::string& name) const {
    return myInfoDetailMC ? myInfoDetailMC->getChildByName<runtime::TextField>(name) : nullptr;
}

bool CompoThongTin::promptShown(const std::string& name) const {
    for (const auto& [f, p] : prompts_)
        if (f->name() == name) return p->visible();
    return false;
}

// Fills the profile tab from one set of account data and picks the form that fits: reading,
// editing, or editing as a guest. Everything the form shows is written after setFormState(), which
// would wipe it otherwise.
void CompoThongTin::setUserInformation(const std::string& nickName, double gold,
                                       int32_t accountCode, const std::string& /*guildName*/,
                                       double day, double month, double year, bool isMale,
                                       const std::string& /*email*/, const std::string& phone,
                                       int category, const std::string& fullName,
                                       const std::string& /*address*/,
                                       const std::string& /*identity*/,
                                       const std::string& avatarAddress, bool showUpdateForm,
                                       const std::string& timePlayed,
                                       const std::string& /*vipPoint*/) {
    if (!mainMC) return;
    isShowInfo = !showUpdateForm;
    // An account counts as a guest when its name contains the preloader's prefix anywhere. Without
    // a preloader nobody does.
    guest_ = preLoader && nickName.find(preLoader->prefixRandomAcount) != std::string::npos;
    setFormState(BLANK);
    if (isShowInfo) {
        setFormState(READ_ONLY);
        field("txtBirthday")->setText(number(day) + "-" + number(month) + "-" + number(year));
    } else {
        setFormState(guest_ ? GUEST_EDIT : EDIT);
        const std::pair<const char*, double> parts[] = {
            {"txtDate", day}, {"txtMonth", month}, {"txtYear", year}};
        // Skips a part that is 0 or not a number (a NaN never equals itself), so its field stays
        // empty and keeps its prompt.
        for (const auto& [name, v] : parts)
            if (v != 0 && v == v) field(name)->setText(number(v));
    }
    txtNickname->setText(nickName);
    txtMaTaiKhoan->setText(std::to_string(accountCode));
    txtGold->setText(kit::Format::Coin(number(gold)));
    txtTimePLayed->setText(timePlayed);
    if (!fullName.empty()) field("txtName")->setText(fullName);
    if (!phone.empty()) field("txtPhone")->setText(phone);
    // Done after all texts are in place: each prompt now shows exactly when its field is empty,
    // whatever was filled in from code.
    for (const auto& [f, p] : prompts_)
        p->setVisible(f->text().empty());
    addIconUserTypeByCategoryUser(category, isMale);
    hideChoices();
    btn_TransferGold->setVisible(false);
    btn_ViNganHang->setVisible(false);
    setAvatar(avatarAddress);
}

// Moves the content so that its lower edge stands at 490: content 700 high goes to y -210.
void CompoThongTin::scrollTabThongTinToBottom() {
    if (tabContent) tabContent->setY(490 - tabContent->height());
}

// Day 5, month 3 and year 1990 give 05-03-1990 with dashes. Without them the result is
// 05031990000000, with six zeros for the time of day. Empty fields come out as 00, so
// checkValidDateTime() has to be asked first if a real date is needed.
std::string CompoThongTin::getInputBirthday(bool withDashes) const {
    const std::string d = twoDigits(fieldNumber(field("txtDate")));
    const std::string m = twoDigits(fieldNumber(field("txtMonth")));
    const std::string y = twoDigits(fieldNumber(field("txtYear")));
    return withDashes ? d + "-" + m + "-" + y : d + m + y + "000000";
}

// The month is checked before it is used as an index into the table. February gets its extra day
// in 2000, which divides by 400, but not in 2100, which divides by 100 only.
bool CompoThongTin::isValidDate(int day, int month, int year) {
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1910 || year > 2100) return false;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool CompoThongTin::checkValidDateTime() const {
    return isValidDate(fieldNumber(field("txtDate")), fieldNumber(field("txtMonth")),
                       fieldNumber(field("txtYear")));
}

// Turns the edited form into the reading one without asking the server again.
void CompoThongTin::refreshMyInfoAfterUpdate() {
    isShowInfo = true;
    // The three texts are read first, because setFormState() removes the fields they stand in.
    const std::string birthday = getInputBirthday(true);
    const std::string phone = field("txtPhone") ? field("txtPhone")->text() : "";
    const std::string name = field("txtName") ? field("txtName")->text() : "";
    setFormState(BLANK);
    setFormState(READ_ONLY);
    field("txtName")->setText(name);
    field("txtBirthday")->setText(birthday);
    field("txtPhone")->setText(phone);
    // Name and gold come from the login data, which may have changed with the update; without it
    // the two lines keep what they show.
    if (preLoader && preLoader->loginInfo) {
        txtNickname->setText(preLoader->loginInfo->nickName);
        txtGold->setText(kit::Format::Coin(number(preLoader->loginInfo->coin)));
    }
}

// Has to run before a new set of results is added, since setThanhTichGame() only appends. The list
// itself stays, and the null tests allow a call before anything was built.
void CompoThongTin::clearContainerThanhTich() {
    if (list_) list_->removeChildren();
    rows_.clear();
    for (const auto& t : {txtWin, txtDraw, txtLose, txtLevel, txtExp, txtTimePlayed})
        if (t) t->setText("");
}

void CompoThongTin::showDetail(const ElementAchievement& row) {
    const auto& d = row.data();
    txtWin->setText("Thắng: " + std::to_string(d.win));
    txtDraw->setText("Hòa: " + std::to_string(d.draw));
    txtLose->setText("Thua: " + std::to_string(d.lose));
    txtLevel->setText("Cấp: " + std::to_string(d.level));
    txtExp->setText("Kinh nghiệm: " + std::to_string(d.exp));
    txtTimePlayed->setText("Thời gian chơi: " + d.time);
}

// Adds one game to the list. The row number picks only the game's name, while its place follows
// the number of rows already there, so the games appear in the order of the calls. Numbers outside
// 1 to 8 are ignored.
void CompoThongTin::setThanhTichGame(int row, int win, int draw, int lose, int exp, int level,
                                     const std::string& time, bool selected) {
    if (!mainMC || row < 1 || row > 8) return;
    // The list is made with the first result and kept. Its fully transparent rectangle gives it a
    // size of 344 by 540 even with few rows in it.
    if (!list_) {
        list_ = area("listThanhTich", 20, 0);
        list_->graphics().beginFill(0x000000, 0);
        list_->graphics().drawRect(0, 0, 344, 540);
        list_->graphics().endFill();
        tabThanhTich->addChild(list_);
        listScroll_ = std::make_shared<kit::IOSScrollArea>(344, 540, false);
        listScroll_->setX(20);
        tabThanhTich->addChild(listScroll_);
        listScroll_->Initialize(kit::IOSScrollArea::VERTICAL, list_);
    }
    auto element = std::make_shared<ElementAchievement>(
        kGames[row - 1], ElementAchievement::Data{win, draw, lose, exp, level, time});
    // With two rows already present the third goes to 2 * 60 = 120.
    element->setY(static_cast<double>(rows_.size()) * kRowHeight);
    list_->addChild(element);
    rows_.push_back(element);
    // The row owns this listener, so the listener holds the row weakly; otherwise neither would
    // ever be freed.
    std::weak_ptr<ElementAchievement> weak = element;
    element->addEventListener(runtime::MouseEvent::CLICK, [this, weak](runtime::Event&) {
        auto tapped = weak.lock();
        if (!tapped || !tapped->canChangeToFocus) return;
        // All rows lose the focus before the tapped one gets it, which keeps at most one row
        // highlighted.
        for (const auto& r : rows_)
            r->disableFocus();
        tapped->activeFocus();
        showDetail(*tapped);
    });
    // The rows added earlier keep their focus here, so a caller should pass selected for one row
    // of a set at most.
    if (selected) {
        element->activeFocus();
        showDetail(*element);
    }
}

void CompoThongTin::setGuildInformation(const std::string& guildName, double budget,
                                        const std::string& expText, int level,
                                        const std::string& createDate, const std::string& captain,
                                        const std::string& viceCaptain,
                                        const std::string& memberText,
                                        const std::string& pictureAddress) {
    if (!mainMC) return;
    txtGuildName->setText(guildName);
    txtGuildGold->setText(kit::Format::Coin(number(budget)));
    txtGuildExp->setText(expText);
    txtGuildLevel->setText(std::to_string(level));
    txtGuildDateCreate->setText(createDate);
    txtGuildCaptain->setText(captain);
    txtGuildViceCaptain->setText(viceCaptain);
    txtGuildMemberCount->setText(memberText);
    // The button shows for a member who isn't the captain. The comparison uses the name on the
    // profile tab, so setUserInformation() must have filled it before.
    btnRoiBang->setVisible(!guildName.empty() && captain != txtNickname->text());
    // The old picture is removed first, so the new one isn't laid over it.
    mc_AvatarBangHoi->removeChildren();
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = mc_AvatarBangHoi;
    request->width = AVATAR;
    request->height = AVATAR;
    kit::ImageLoader::getInstance().loadImagePath(pictureAddress, request);
}

// Empties the guild tab after the player has left. It uses the fields without a test, so build()
// must have run.
void CompoThongTin::leaveBangHoi() {
    for (const auto& t : {txtGuildName, txtGuildGold, txtGuildExp, txtGuildLevel,
                          txtGuildDateCreate, txtGuildCaptain, txtGuildViceCaptain,
                          txtGuildMemberCount})
        t->setText("");
    btnRoiBang->setVisible(false);
    mc_AvatarBangHoi->removeChildren();
}

// Each test sets the upper end of a band, so their order matters: 4 gives VipGold, 9 gives
// VipPlatinum, and 81 or more gives the king or the queen by sex. 1 and below have no icon.
std::string CompoThongTin::vipIconOf(int category, bool isMale) {
    if (category <= 1) return "";
    if (category <= 3) return "VipSilver";
    if (category <= 5) return "VipGold";
    if (category <= 8) return "VipDiamond";
    if (category <= 40) return "VipPlatinum";
    if (category <= 80) return "VipUranium";
    return isMale ? "VipKing" : "VipQueen";
}

void CompoThongTin::addIconUserTypeByCategoryUser(int category, bool isMale) {
    if (!vipHolder) return;
    vipHolder->removeChildren();
    const std::string name = vipIconOf(category, isMale);
    if (name.empty()) return;
    // The caption is the name without its first three letters, so VipGold reads Gold. A button
    // serves as the badge here, closed to the mouse so that it can't be tapped.
    auto icon = std::make_shared<ShellButton>(name, name.substr(3), 100, 36, 0xB7950B, 18);
    icon->setName(name);
    icon->setMouseEnabled(false);
    icon->setScaleX(1.2);
    icon->setScaleY(1.2);
    vipHolder->addChild(icon);
}

void CompoThongTin::setAvatar(const std::string& address) {
    // The address is stored even before build(), though no picture is loaded until a holder
    // exists.
    avatar_ = AvatarPicture::addressOf(address);
    if (!mc_userAvatar) return;
    // A new holder, so a picture still on its way for an older address lands nowhere.
    auto& c = *tabContent;
    // The new holder goes back to the old one's index, so what lay over the picture before still
    // does.
    const int at = c.getChildIndex(mc_userAvatar.get());
    c.removeChild(mc_userAvatar);
    mc_userAvatar = area("mc_userAvatar", 40, 20);
    c.addChildAt(mc_userAvatar, at);
    AvatarPicture::load(mc_userAvatar, avatar_, AVATAR, AVATAR);
}

}  // namespace shell
