// The personal-information screen and panel against the stand-in: the tabs and their requests,
// the form's states and checks, the profile update and the guest completion, the birthday
// texts, the VIP icons and the gold-history page.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/ShellButton.h"
#include "shell/screens/login/AccountPanel.h"
#include "shell/screens/support/SupportPageScreen.h"
#include "shell/screens/profile/CompoThongTin.h"
#include "shell/screens/profile/ThongTinScreen.h"
#include "shell/services/StringUtils.h"

using shell::CompoThongTin;
using shell::ThongTinScreen;

namespace {

// Signs in as tester, whose account id is 42, before the test body runs. The helpers queue a
// server reply, open the screen and work its form through clicks and text input, as a player
// would.
struct PersonalInfo : shelltest::ShellFlow {
    PersonalInfo() {
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(signIn());
        advance(1100);
    }
    // Builds a userinfo reply with one record. Keys in extra replace those of the base row or are
    // added to it, so a test names just what differs: {"birth", "0-3-2001"} changes the birthday
    // and leaves the rest. The base row has no isInfoUpdated, which makes the form read-only.
    static nlohmann::json profile(const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json row = {{"puid", 4200},   {"cat_user", 3},     {"nick", "tester"},
                              {"gold", "2.000.000"}, {"assid", 0},   {"birth", "5-3-2001"},
                              {"phone", "0901"}, {"gender", 1},     {"fullname", "Nguyễn An"},
                              {"time", "12 giờ"}, {"avatar", "Avatar/tester.png"}};
        row.update(extra);
        return {{"status", 1}, {"message", ""}, {"data", {row}}};
    }
    // The reply has to be queued before the menu call, since that call sends the request it
    // answers. The function returns once loading has ended, so callers can read the fields at
    // once.
    std::shared_ptr<ThongTinScreen> open(const nlohmann::json& reply) {
        server->queueReply("userinfo", reply.dump());
        preloader->menuGame()->gotoToMenuCapNhatTaiKhoan();
        auto screen = preloader->menuGame()->thongTinScreen();
        EXPECT_TRUE(until([&] { return !preloader->isLoading(); }));
        return screen;
    }
    std::shared_ptr<CompoThongTin> panel() {
        return preloader->menuGame()->thongTinScreen()->compoThongTin();
    }
    // The click gives the field the focus, and stage->textInput then types into whatever has it.
    // Clearing the field first makes the text replace the old content. An open notice is closed
    // beforehand, so a notice checked later comes from a later press.
    void type(const char* name, const std::string& text) {
        auto f = panel()->field(name);
        ASSERT_TRUE(f) << name;
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(f);
        f->setText("");
        stage->textInput(text);
    }
    // Closes an open notice first, so that the notice read after the press belongs to this press
    // and not to the one before.
    void press(const std::shared_ptr<shell::ShellButton>& b) {
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(b);
    }
};

}  // namespace

TEST(PersonalInfoDates, DayMonthAndYearFrom1910To2100WithGregorianLeapYears) {
    struct Case {
        int d, m, y;
        bool valid;
    };
    // The leap-year rows cover the century rule: 2000 divides by 400 and has a 29 February, while
    // 2100 divides by 100 but not by 400 and has none. The others sit on the edges of the ranges:
    // years 1910 and 2100 pass, 1909 and 2101 fail, and a day or month of 0 is refused.
    const Case cases[] = {{29, 2, 2000, true},  {29, 2, 2100, false}, {31, 4, 2000, false},
                          {29, 2, 2024, true},  {29, 2, 2023, false}, {28, 2, 2023, true},
                          {1, 1, 1910, true},   {1, 1, 1909, false},  {31, 12, 2100, true},
                          {1, 1, 2101, false},  {0, 1, 2000, false},  {32, 1, 2000, false},
                          {1, 13, 2000, false}, {1, 0, 2000, false},  {31, 7, 1999, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CompoThongTin::isValidDate(c.d, c.m, c.y), c.valid)
            << c.d << "-" << c.m << "-" << c.y;
}

// The second argument changes the result for category 81, where it chooses between VipKing and
// VipQueen. Category 80 still gives VipUranium, so the royal icons start just above it. Category 1
// has no icon, shown by an empty name.
TEST(PersonalInfoVip, IconsByCategory) {
    EXPECT_EQ(CompoThongTin::vipIconOf(1, true), "");
    EXPECT_EQ(CompoThongTin::vipIconOf(3, true), "VipSilver");
    EXPECT_EQ(CompoThongTin::vipIconOf(5, false), "VipGold");
    EXPECT_EQ(CompoThongTin::vipIconOf(8, true), "VipDiamond");
    EXPECT_EQ(CompoThongTin::vipIconOf(40, true), "VipPlatinum");
    EXPECT_EQ(CompoThongTin::vipIconOf(80, true), "VipUranium");
    EXPECT_EQ(CompoThongTin::vipIconOf(81, true), "VipKing");
    EXPECT_EQ(CompoThongTin::vipIconOf(81, false), "VipQueen");
}

// The stand-in's own answers: the player's profile, every value beside its caption, and the
// achievements.
TEST_F(PersonalInfo, ThePlayersOwnProfileAndAchievementsFromTheStandIn) {
    preloader->menuGame()->gotoToMenuCapNhatTaiKhoan();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    auto p = panel();
    EXPECT_EQ(p->txtNickname->text(), "tester");
    EXPECT_EQ(p->txtMaTaiKhoan->text(), "42");
    EXPECT_EQ(p->txtGold->text(), "2.500.000");
    EXPECT_EQ(p->formState(), CompoThongTin::READ_ONLY);
    struct Row {
        const char* caption;
        const char* label;
        const char* field;
        const char* value;
    };
    for (const Row& r : {Row{"captionName", "Họ tên:", "txtName", "Nguyễn Văn Thử"},
                         Row{"captionBirthday", "Ngày sinh:", "txtBirthday", "12-5-1995"},
                         Row{"captionPhone", "Điện thoại:", "txtPhone", "0912345678"}}) {
        auto caption = p->myInfoDetailMC->getChildByName<runtime::TextField>(r.caption);
        ASSERT_TRUE(caption) << r.caption;
        EXPECT_EQ(caption->text(), r.label);
        EXPECT_EQ(p->field(r.field)->text(), r.value);
        // Both bounds are taken against the same null target, so the two y values can be compared
        // even if caption and field have different parents. A difference of up to 1 is accepted.
        EXPECT_NEAR(caption->getBounds(nullptr).y, p->field(r.field)->getBounds(nullptr).y, 1)
            << "on the line of its value";
    }
    stage->render();
    snapshot("personal-info-standin");

    click(p->btnThanhTich);
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(p->achievements().size(), 3u);
    EXPECT_FALSE(p->txtWin->text().empty());
    stage->render();
    snapshot("personal-info-achievements");
}

// The panel keeps its transfer and wallet buttons hidden; the wallet's is the bank-wallet
// screen's way in all the same.
TEST_F(PersonalInfo, TheHiddenWalletButtonOpensTheBankWallet) {
    open(profile());
    auto p = panel();
    EXPECT_FALSE(p->btn_TransferGold->visible());
    EXPECT_FALSE(p->btn_ViNganHang->visible());
    EXPECT_FALSE(preloader->screens().viNganHangScreen);
    // The button is hidden by default, so the test shows it by hand before clicking it. The sounds
    // are cleared next, so the list compared below holds nothing from signing in or opening the
    // panel.
    p->btn_ViNganHang->setVisible(true);
    sounds.clear();
    click(p->btn_ViNganHang);
    EXPECT_EQ(sounds, std::vector<std::string>{"click"});
    ASSERT_TRUE(preloader->screens().viNganHangScreen);
    EXPECT_TRUE(preloader->screens().viNganHangScreen->visible());
    // The last child is drawn on top, so the wallet screen must hold the highest index to cover
    // the rest.
    EXPECT_EQ(preloader->getChildIndex(preloader->screens().viNganHangScreen.get()),
              preloader->numChildren() - 1);
}

TEST_F(PersonalInfo, AReadOnlyProfileShowsTheBirthdayWithoutLeadingZeros) {
    auto screen = open(profile());
    const auto asked = lastRequest("userinfo");
    // The request carries the id of the signed-in account, 42, while the panel further down shows
    // the puid of the reply, 4200. The two numbers differ so that a mix-up would show.
    EXPECT_EQ(asked.field("uid"), "42");
    EXPECT_EQ(asked.field("uidget"), "42");
    auto p = panel();
    EXPECT_EQ(preloader->menuGame()->title_txt->text(), "THÔNG TIN");
    EXPECT_EQ(p->currentIndex, 0);
    EXPECT_EQ(p->formState(), CompoThongTin::READ_ONLY) << "no isInfoUpdated: read-only";
    EXPECT_EQ(p->field("txtBirthday")->text(), "5-3-2001");
    EXPECT_EQ(p->field("txtName")->text(), "Nguyễn An");
    EXPECT_EQ(p->txtGold->text(), "2.000.000");
    EXPECT_EQ(p->txtMaTaiKhoan->text(), "4200");
    EXPECT_EQ(screen->nickName, "tester");
    // The category 3 of the reply becomes exactly one VipSilver icon, as vipIconOf gives for 3.
    ASSERT_EQ(p->vipHolder->numChildren(), 1);
    EXPECT_EQ(p->vipHolder->getChildAt(0)->name(), "VipSilver");
    EXPECT_FALSE(p->btnBangHoi->visible());
    // The reply names the picture by a relative path, and the panel puts the server address and
    // /images/ in front of it.
    EXPECT_EQ(p->Avatar(), server->baseUrl() + "/images/Avatar/tester.png");
    stage->render();
    snapshot("personal-info");

    // A player asked to complete the profile sees the form at the bottom of the tab.
    preloader->loginInfo->isShowProtectAccount = true;
    // One queued reply answers one request, so reopening the screen needs a new one; otherwise the
    // server would give its own profile. The flag above is set before the opening because the
    // layout is checked right after it.
    server->queueReply("userinfo", profile().dump());
    preloader->menuGame()->gotoToMenuCapNhatTaiKhoan();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_DOUBLE_EQ(p->tabContent->y() + p->tabContent->height(), 490);
    preloader->loginInfo->isShowProtectAccount = false;

    // A reply without a record gives the read-only zeros.
    server->queueReply("userinfo", R"({"status":1,"message":"","data":[]})");
    preloader->menuGame()->gotoToMenuCapNhatTaiKhoan();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    // An empty data list still counts as an answer: loading ends, and the birthday and gold fall
    // back to zeros instead of keeping 5-3-2001 and 2.000.000 from the opening before.
    EXPECT_EQ(p->field("txtBirthday")->text(), "0-0-0");
    EXPECT_EQ(p->txtGold->text(), "0");
    EXPECT_EQ(p->txtNickname->text(), "tester");
}

TEST_F(PersonalInfo, TheEditFormChecksInOrderAndAnUpdateTurnsItReadOnly) {
    // The text "0" for isInfoUpdated opens the edit form; the guest test sends the number 0, so
    // both kinds must be understood. The birthday is split at its dashes into day 0, month 3 and
    // year 2001, and the day of 0 becomes an empty field with its prompt showing.
    open(profile({{"isInfoUpdated", "0"}, {"fullname", ""}, {"phone", ""}, {"birth", "0-3-2001"}}));
    auto p = panel();
    ASSERT_EQ(p->formState(), CompoThongTin::EDIT);
    EXPECT_EQ(p->field("txtDate")->text(), "") << "a part of 0 leaves its field empty";
    EXPECT_EQ(p->field("txtMonth")->text(), "3");
    EXPECT_TRUE(p->promptShown("txtName"));
    EXPECT_TRUE(p->promptShown("txtDate"));
    EXPECT_FALSE(p->promptShown("txtMonth"));
    EXPECT_FALSE(p->field("txtNickname")) << "not a guest";

    struct Step {
        const char* field;
        const char* text;
        const char* notice;
    };
    // The steps build on one another, as the form keeps what was typed. They show the order of the
    // checks: empty name, tags in the name, phone, date. After the fourth step the date is
    // 31-4-2001, already impossible, yet the absent phone is still reported. Once the phone is
    // there, the date is refused, since April has 30 days.
    const Step steps[] = {
        {"txtDate", "31", ThongTinScreen::EMPTY_NAME},  // also no month 4 yet: name first
        {"txtName", "An <b>", ThongTinScreen::NAME_TAGS},
        {"txtName", "Trần Bình", ThongTinScreen::NO_PHONE},
        {"txtMonth", "4", ThongTinScreen::NO_PHONE},
        {"txtPhone", "0912345678", ThongTinScreen::BAD_DATE},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.notice);
        type(s.field, s.text);
        press(p->btn_Update);
        EXPECT_EQ(notice(), s.notice);
    }
    EXPECT_FALSE(p->promptShown("txtDate"));

    type("txtDate", "7");
    type("txtMonth", "3");
    // Day and month are padded to two digits: 7, 3 and 2001 give 07032001 followed by six zeros
    // for the request, and 07-03-2001 with dashes for display.
    EXPECT_EQ(p->getInputBirthday(false), "07032001000000");
    EXPECT_EQ(p->getInputBirthday(true), "07-03-2001");
    // A marker no birthday could equal, so the check after the refusal proves that the stored
    // value was not touched.
    preloader->loginInfo->birth = "stored";
    server->queueReply("updateprofile", R"({"status":0,"message":"Thử lại sau","data":[]})");
    press(p->btn_Update);
    ASSERT_TRUE(until([&] { return notice() == "Thử lại sau"; }));
    EXPECT_EQ(preloader->loginInfo->birth, "stored") << "a refusal keeps the stored birthday";
    EXPECT_EQ(p->formState(), CompoThongTin::EDIT);

    server->queueReply("updateprofile", R"({"status":1,"message":"Cập nhật xong","data":[]})");
    press(p->btn_Update);
    ASSERT_TRUE(until([&] { return notice() == "Cập nhật xong"; }));
    const auto sent = lastRequest("updateprofile");
    EXPECT_EQ(sent.field("fullname"), shell::StringUtils::encodeToByteString("Trần Bình"));
    EXPECT_EQ(sent.field("birth"), "07032001000000");
    EXPECT_EQ(sent.field("phone"), "0912345678");
    // The gender goes out empty, although the profile that was loaded says 1.
    EXPECT_EQ(sent.field("gender"), "");
    EXPECT_EQ(preloader->loginInfo->birth, "07032001000000");
    EXPECT_EQ(p->formState(), CompoThongTin::READ_ONLY);
    // After an update the read-only view shows the padded form of the typed date. A birthday that
    // comes from a profile reply is shown as sent, for example 5-3-2001.
    EXPECT_EQ(p->field("txtBirthday")->text(), "07-03-2001");
    EXPECT_EQ(p->field("txtName")->text(), "Trần Bình");
}

TEST_F(PersonalInfo, AGuestNickAnywhereGetsTheCompletionFormWithRegistrationChecks) {
    // The guest mark stands in the middle of the nick, after an x, so a test for the start of the
    // nick would miss it and open the ordinary edit form.
    open(profile({{"isInfoUpdated", 0}, {"nick", "xGuest_Tivon_77"}}));
    auto p = panel();
    ASSERT_EQ(p->formState(), CompoThongTin::GUEST_EDIT);
    ASSERT_TRUE(p->field("txtPass"));
    EXPECT_TRUE(p->field("txtPass")->displayAsPassword());
    for (const char* name :
         {"txtName", "txtDate", "txtMonth", "txtYear", "txtPhone", "txtNickname", "txtPass"})
        expectReachable(p->field(name));
    expectReachable(p->btn_Update);
    stage->render();
    snapshot("personal-info-guest-form");
    // Name, birthday and phone are already filled from the profile; the nick and password are
    // still to be typed, so the first press reports a missing field.
    press(p->btn_Update);
    EXPECT_EQ(notice(), shell::AccountPanel::FIELD_MISSING);
    type("txtNickname", "an_moi");
    type("txtPass", "mật");
    press(p->btn_Update);
    EXPECT_EQ(notice(), shell::AccountPanel::PASSWORD_HAS_ACCENTS);
    type("txtPass", "matkhau1");
    // The reply names its own password. The typed matkhau1 is what goes to the server, encoded,
    // but loginInfo->pass must end up as srv-9. The new nick has to reach three places: loginInfo,
    // the stored login and the menu's own display.
    server->queueReply("updateNPEP", R"({"status":1,"message":"Xong","data":[{"pass":"srv-9"}]})");
    press(p->btn_Update);
    ASSERT_TRUE(until([&] { return notice() == "Xong"; }));
    const auto sent = lastRequest("updateNPEP");
    EXPECT_EQ(sent.field("nick"), "an_moi");
    EXPECT_EQ(sent.field("pass"), shell::StringUtils::encodeToByteString("matkhau1"));
    EXPECT_EQ(sent.field("birth"), "05032001000000");
    EXPECT_EQ(sent.field("fullname"), shell::StringUtils::encodeToByteString("Nguyễn An"));
    EXPECT_EQ(preloader->loginInfo->nickName, "an_moi");
    EXPECT_EQ(preloader->loginInfo->pass, "srv-9");
    EXPECT_EQ(shell::InfoStoredOnClientManager::getNick(), "an_moi");
    EXPECT_EQ(preloader->menuGame()->myInfoMC()->txtNickName->text(), "an_moi");
}

TEST_F(PersonalInfo, AchievementsAreAskedOncePerOpeningAndBothChanIdsMakeChanRows) {
    open(profile());
    auto p = panel();
    // Three records give two rows: ids 44 and 250 share one label, and 999 produces no row. The
    // records differ in their wins, 3 and 9, so the text shows which row is chosen.
    server->queueReply("achievement", R"({"status":1,"message":"","data":[
        {"id":44,"win":3,"even":1,"lose":2,"exp":50,"level":2,"time":"1h"},
        {"id":250,"win":9,"even":0,"lose":1,"exp":90,"level":4,"time":"2h"},
        {"id":999,"win":1}]})");
    click(p->btnThanhTich);
    // Both conditions are needed: the count proves that the request arrived, and the end of
    // loading that its reply was taken in.
    ASSERT_TRUE(until([&] { return !preloader->isLoading() && count("achievement") == 1; }));
    EXPECT_EQ(p->currentIndex, 1);
    ASSERT_EQ(p->achievements().size(), 2u);
    EXPECT_EQ(p->achievements()[0]->label(), "Đánh chắn");
    EXPECT_EQ(p->achievements()[1]->label(), "Đánh chắn");
    // The chosen row cannot take the focus again. Choosing the second row gives the first its
    // canChangeToFocus back, which the test checks after the click.
    EXPECT_FALSE(p->achievements()[0]->canChangeToFocus);
    EXPECT_EQ(p->txtWin->text(), "Thắng: 3");
    click(p->achievements()[1]);
    EXPECT_EQ(p->txtWin->text(), "Thắng: 9");
    EXPECT_TRUE(p->achievements()[0]->canChangeToFocus);

    click(p->btnThongTin);
    click(p->btnThanhTich);
    EXPECT_EQ(count("achievement"), 1u) << "kept until the next opening";
}

TEST_F(PersonalInfo, TheGoldHistoryIsAskedAtEveryVisitAndShownOnlyOnItsTab) {
    open(profile());
    auto p = panel();
    auto& view = *preloader->webViewController;
    click(p->btnHistoryGold);
    // The second click comes while the address is still being fetched and must not ask again; the
    // count below stays at 1.
    click(p->btnHistoryGold);
    const auto page = server->baseUrl() + "/pages/lichsugold.html";
    ASSERT_TRUE(until([&] { return view.location() == page; }));
    EXPECT_EQ(count("getlinkbytype"), 1u);
    EXPECT_EQ(lastRequest("getlinkbytype").field("type"), "LichSuGold");
    click(p->btnThongTin);
    EXPECT_FALSE(view.isShowing());
    // An address that arrives after the tab was left is not shown.
    preloader->menuGame()->loadGoldHistoryURL(page);
    // The address is handed over directly here, in place of a late reply. The view must stay
    // hidden because the first tab is the current one.
    EXPECT_FALSE(view.isShowing());
    click(p->btnHistoryGold);
    // The count alone would be reached before the page is up, so the wait also asks for the view
    // to be showing. Unlike the achievements, the address is fetched again on returning to the
    // tab.
    ASSERT_TRUE(until([&] { return count("getlinkbytype") == 2 && view.isShowing(); }));
    // Closing the screen takes the page away.
    preloader->menuGame()->onBackToLoginScreen();
    EXPECT_FALSE(view.isShowing());
}

TEST_F(PersonalInfo, LeavingTheGuildAsksFirstAndARefusalKeepsTheTab) {
    open(profile());
    auto p = panel();
    p->activeTab(2);
    // The sixth argument is the captain's nick. It equals the signed-in tester here, so the leave
    // button is hidden; the next call names truong and the button appears.
    p->setGuildInformation("Rồng", 1500000, "10", 3, "2020-01-01", "tester", "pho", "5 / 30", "");
    EXPECT_FALSE(p->btnRoiBang->visible()) << "the captain does not leave";
    p->setGuildInformation("Rồng", 1500000, "10", 3, "2020-01-01", "truong", "pho", "5 / 30", "");
    EXPECT_EQ(p->txtGuildGold->text(), "1.500.000");
    ASSERT_TRUE(p->btnRoiBang->visible());

    click(p->btnRoiBang);
    EXPECT_EQ(notice(), ThongTinScreen::LEAVE_ASK);
    clickNoticeButton("btnNotAgree");
    EXPECT_EQ(count("leaveass"), 0u);

    // The refusal carries its status as the text "0" and the acceptance below as the number 1, so
    // both kinds are covered. The guild name must survive the refusal.
    server->queueReply("leaveass", R"({"status":"0","message":"Đang có trận","data":[]})");
    click(p->btnRoiBang);
    clickNoticeButton("btnAgree");
    ASSERT_TRUE(until([&] { return notice() == "Đang có trận"; }));
    EXPECT_EQ(p->txtGuildName->text(), "Rồng");
    // Leaving uses the player's own id, 42, as the one to remove.
    EXPECT_EQ(lastRequest("leaveass").field("uidkick"), "42");

    server->queueReply("leaveass", R"({"status":1,"message":"","data":[]})");
    clickNoticeButton("btnClose");
    click(p->btnRoiBang);
    clickNoticeButton("btnAgree");
    // The accepted reply has an empty message, so there is no notice text to wait for; the cleared
    // guild name marks the end of the request.
    ASSERT_TRUE(until([&] { return p->txtGuildName->text().empty(); }));
    EXPECT_FALSE(p->btnRoiBang->visible());
}
