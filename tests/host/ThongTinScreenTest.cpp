// The lobby's information screen against the web-service stand-in: the tabs filled from their
// replies and asked once per opening, the form's checks, an update accepted and one refused
// (the stored birth date kept), a guest completing the account, and which gold-history
// addresses reach the web view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/LobbyScreen.h"
#include "host/lobby/ThongTinScreen.h"
#include "kit/images/ImageLoader.h"
#include "runtime/core/Settings.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "shell/webpages/WebViewController.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/profile/CompoThongTin.h"
#include "support/WebServiceStandin.h"

namespace {

using shell::CompoThongTin;
using host::ThongTinScreen;
using nlohmann::json;

// Runs the real screen, opened from the lobby, against a local web server whose replies each test
// queues beforehand. Tests then check three sides: what the panel shows, what the server was
// asked, and which notices the shell was handed.
class ThongTinScreenTest : public hosttest::HostFixture {
  protected:
    // The order matters: settings, server, service configuration, login data, and only then
    // install(), so the host starts with all of them in place.
    ThongTinScreenTest() {
        auto settings = runtime::Settings::current();
        settings.set("webService.signSecret", "test-secret");
        settings.set("loginData.cipherKey", "k736");
        runtime::Settings::setCurrent(settings);
        server = support::startWebStandin();
        // The server's address is known only once it has started. The local settings are a copy,
        // so they have to be made current a second time.
        settings.set("portal.webUrl", server->baseUrl());
        runtime::Settings::setCurrent(settings);
        bool loaded = false;
        preLoader->webserviceInfo.addEventListener("LOAD_CONFIG_WS",
                                                   [&](runtime::Event&) { loaded = true; });
        preLoader->webserviceInfo.init(server->baseUrl() + "/apiconfig.txt");
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor. The same holds for the helpers below that return a
        // value.
        EXPECT_TRUE(loop.runUntil([&] { return loaded; }));
        preLoader->urlGamePath.imagePath = server->baseUrl() + "/images/";
        shell::LoginInfo info;
        info.userId = 1001;
        info.nickName = "an";
        info.coin = 2500;
        // The stored form of a birth date is day, month and year followed by six zeros: 1 January
        // 1990. The update test relies on this value staying after a refusal.
        info.birth = "01011990000000";
        info.email = "an@test.vn";
        info.pass = "old-digest";
        // Stored on the client as well as in loginInfo, since the guest test later checks that
        // both copies take the new password digest.
        shell::InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(info);
        preLoader->loginInfo = info;
        // Collects notices instead of showing them. Tests also wait on this list, as a new entry
        // tells them that a reply has been handled.
        preLoader->onNotify = [this](const std::string& text) { notices.push_back(text); };
        install();
    }
    ~ThongTinScreenTest() override {
        // Only the web view test creates a controller, hence the null check. This body runs before
        // the server and the base fixture are destroyed, so the page goes away while both still
        // exist.
        if (preLoader->webViewController) preLoader->webViewController->hide();
        // The loader is shared by the whole process, so pictures cached here would otherwise carry
        // over into the next test.
        kit::ImageLoader::getInstance().clearCache();
    }

    // Opens the screen from the lobby and waits for the profile reply.
    ThongTinScreen& open(const json& profile = profileReply(json::object())) {
        // Queued before the screen is loaded, because loading is what sends the request.
        server->queueReply("userinfo", profile.dump());
        host->lobbyScreen->loadDataThongTinScreen();
        auto& s = screen();
        EXPECT_TRUE(loop.runUntil([&] { return s.isLoadThongTin; }));
        return s;
    }
    ThongTinScreen& screen() {
        auto s = host->lobbyScreen->thongTinScreen();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    CompoThongTin& panel() {
        // The cast is to a reference, so a view of another type throws instead of giving a null
        // that is used later.
        return dynamic_cast<CompoThongTin&>(*screen().profilePanel()->view());
    }
    void tapTab(const char* name) { tap(*panel().header->getChildByName(name)); }
    // A text of the form (or, read-only, its labels).
    std::string shown(const std::string& name) {
        auto f = panel().field(name);
        // A missing field gives a marker text, so it cannot be mistaken for a field that is there
        // but empty.
        return f ? f->text() : "<none>";
    }
    // Counts what reached the server, not what the screen meant to send, so a test expecting no
    // request must first let the loop run for a while.
    size_t asked(const std::string& apiName) {
        size_t n = 0;
        for (const auto& r : server->requests())
            if (r.apiName == apiName) ++n;
        return n;
    }
    standin::WebStandin::Request last(const std::string& apiName) {
        standin::WebStandin::Request out;
        // Each match overwrites the one before, leaving the newest. If the call was never made,
        // the result is a default request.
        for (const auto& r : server->requests())
            if (r.apiName == apiName) out = r;
        return out;
    }
    bool settle(const std::function<bool()>& done) { return loop.runUntil(done); }
    void fillForm(const std::string& name, const std::string& d, const std::string& m,
                  const std::string& y, const std::string& phone) {
        // These inputs are used unchecked, so the panel must be showing the form, as it does for a
        // profile without a phone.
        panel().field("txtName")->setText(name);
        panel().field("txtDate")->setText(d);
        panel().field("txtMonth")->setText(m);
        panel().field("txtYear")->setText(y);
        panel().field("txtPhone")->setText(phone);
    }
    void pressUpdate() { tap(*panel().myInfoDetailMC->getChildByName("btn_Update")); }

    // A complete profile with a phone on record, so by default the panel is read-only. The
    // overrides replace single keys, as {"phone", ""} does to bring up the form. They must be a
    // JSON object, since update() throws on anything else.
    static json profileReply(const json& overrides) {
        json row = {{"puid", "88001"},   {"cat_user", 2},       {"nick", "an"},
                    {"gold", "1.250.000"}, {"assid", 0},        {"assname", "Rồng"},
                    {"birth", "5-3-1991"}, {"pemail", "an@test.vn"}, {"phone", "0901"},
                    {"gender", 1},       {"avatar", "a.png"},   {"fullname", "Lê An"},
                    {"cmnd", ""},        {"addr", ""},          {"time", "12 giờ"},
                    {"vippoint", "40"}};
        row.update(overrides);
        // data is a list of rows even for a single profile.
        return {{"status", 1}, {"message", ""}, {"data", {row}}};
    }

    std::unique_ptr<standin::WebStandin> server;
    std::vector<std::string> notices;
};

TEST_F(ThongTinScreenTest, ProfileTabIsFilledFromTheReplyAndAskedOncePerOpening) {
    auto& s = open();
    EXPECT_TRUE(s.isReady);
    EXPECT_EQ(asked("userinfo"), 1u);
    EXPECT_EQ(last("userinfo").field("uid"), "1001");
    EXPECT_EQ(last("userinfo").field("uidget"), "1001");
    EXPECT_EQ(panel().txtNickname->text(), "an");
    EXPECT_EQ(panel().txtMaTaiKhoan->text(), "88001");
    EXPECT_EQ(panel().txtGold->text(), "1.250.000");
    EXPECT_EQ(panel().txtTimePLayed->text(), "12 giờ");
    EXPECT_EQ(shown("txtName"), "Lê An");
    EXPECT_EQ(shown("txtBirthday"), "5-3-1991");
    EXPECT_TRUE(panel().isShowInfo) << "a phone on record: read-only";
    EXPECT_FALSE(panel().header->getChildByName("btnBangHoi")->visible());
    // The reply carries only a file name; the image path set in the constructor is put in front of
    // it.
    EXPECT_EQ(panel().Avatar(), server->baseUrl() + "/images/a.png");
    EXPECT_FALSE(preLoader->isLoading());

    // One reply is enough for both visits to the tab, as the second must not ask again.
    server->queueReply("achievement", R"({"status":1,"message":"","data":[]})");
    tapTab("btnThanhTich");
    ASSERT_TRUE(settle([&] { return s.isLoadThanhTich; }));
    tapTab("btnThongTin");
    tapTab("btnThanhTich");
    tapTab("btnThongTin");
    // Gives a wrongly repeated request time to reach the server before the counts are compared.
    loop.advance(50);
    EXPECT_EQ(asked("userinfo"), 1u) << "switching tabs does not ask again";
    EXPECT_EQ(asked("achievement"), 1u);

    tap(*s.closeButton);
    EXPECT_FALSE(s.visible());
    // Goes through close and reopen with changed data, so the form can only come from the second
    // reply.
    open(profileReply({{"phone", ""}, {"assid", 9}}));
    EXPECT_EQ(asked("userinfo"), 2u) << "reopening asks again";
    EXPECT_FALSE(panel().isShowInfo) << "no phone: the form";
    EXPECT_EQ(shown("txtDate"), "5");
}

TEST_F(ThongTinScreenTest, RefusedOrBrokenProfileRepliesKeepTheTab) {
    // Fills the panel with a good profile first; the nick "an" is what the bad replies must leave
    // standing.
    open();
    for (const char* reply : {R"({"status":0,"message":"x","data":[]})", "not json",
                              R"({"status":1,"message":""})"}) {
        server->queueReply("userinfo", reply);
        // The profile is asked once per opening, so the screen has to be closed before each new
        // reply can be fetched.
        tap(*screen().closeButton);
        host->lobbyScreen->loadDataThongTinScreen();
        // The loaded flag is set even when the reply is refused or unreadable, which is what lets
        // this wait end.
        ASSERT_TRUE(settle([&] { return screen().isLoadThongTin; })) << reply;
        EXPECT_EQ(panel().txtNickname->text(), "an") << reply;
        EXPECT_FALSE(preLoader->isLoading()) << reply;
    }
    // A reply without rows hands the panel its defaults.
    server->queueReply("userinfo", R"({"status":1,"message":"","data":[]})");
    tap(*screen().closeButton);
    host->lobbyScreen->loadDataThongTinScreen();
    ASSERT_TRUE(settle([&] { return screen().isLoadThongTin; }));
    // An empty list with status 1 is not a refusal: the gold drops from 1.250.000 to 0 instead of
    // being kept.
    EXPECT_EQ(panel().txtGold->text(), "0");
    EXPECT_EQ(panel().txtMaTaiKhoan->text(), "0");
}

TEST_F(ThongTinScreenTest, AchievementsMapGameIdsAndSkipTheChanGames) {
    auto& s = open();
    // Five rows go in and two come out: 40 and 201 stay in reply order, while 250, 44 and 43 are
    // left out. Row 201 has no exp, level or time, so those keys may be missing.
    server->queueReply("achievement", json{{"status", 1},
                                           {"data",
                                            {{{"id", 250}, {"win", 1}},
                                             {{"id", 40}, {"win", 7}, {"even", 1}, {"lose", 2},
                                              {"exp", 300}, {"level", 4}, {"time", "3 giờ"}},
                                             {{"id", 201}, {"win", 2}},
                                             {{"id", 44}, {"win", 3}},
                                             {{"id", 43}, {"win", 3}}}}}
                                          .dump());
    tapTab("btnThanhTich");
    ASSERT_TRUE(settle([&] { return s.isLoadThanhTich; }));
    const auto& rows = panel().achievements();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->label(), "Tiến lên miền nam");
    EXPECT_EQ(rows[0]->data().win, 7);
    // The reply's "even" is the count of draws.
    EXPECT_EQ(rows[0]->data().draw, 1);
    EXPECT_EQ(rows[1]->label(), "Sâm lốc");
    // Focus follows the first row of the reply, not the first row kept: 250 came first and was
    // skipped, so no totals are filled in.
    EXPECT_EQ(panel().txtWin->text(), "") << "the first row was a Chắn game: nothing focused";
}

TEST_F(ThongTinScreenTest, FormChecksStopWithTheirNoticeAndSendNothing) {
    open(profileReply({{"phone", ""}}));
    struct Case {
        const char *name, *d, *m, *y, *phone, *notice;
    };
    // Each row breaks one rule and is valid otherwise, so the notice shows which check fired. A
    // name of one space counts as empty. 29 February 1900 is refused because a century year is a
    // leap year only when divisible by 400.
    const Case cases[] = {
        {" ", "1", "1", "1990", "0901", ThongTinScreen::EMPTY_NAME},
        {"An <b>", "1", "1", "1990", "0901", ThongTinScreen::SPECIAL_NAME},
        {"An", "", "1", "1990", "0901", ThongTinScreen::EMPTY_BIRTH},
        {"An", "1", "1", "1990", "", ThongTinScreen::EMPTY_PHONE},
        {"An", "31", "2", "1990", "0901", ThongTinScreen::BAD_DATE},
        {"An", "29", "2", "1900", "0901", ThongTinScreen::BAD_DATE},
        {"An", "1", "13", "1990", "0901", ThongTinScreen::BAD_DATE},
        {"An", "1", "1", "1909", "0901", ThongTinScreen::BAD_DATE},
        {"An", "1", "1", "2101", "0901", ThongTinScreen::BAD_DATE},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below demands exactly one notice and no
        // leftovers.
        notices.clear();
        fillForm(c.name, c.d, c.m, c.y, c.phone);
        pressUpdate();
        EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.name << c.d << c.m << c.y;
    }
    // Lets any request sent by mistake arrive before the count is taken.
    loop.advance(50);
    EXPECT_EQ(asked("updateprofile"), 0u);
    fillForm("An", "29", "2", "2000", "0901");
    EXPECT_TRUE(panel().checkValidDateTime()) << "a leap year's 29th of February";
    EXPECT_EQ(panel().getInputBirthday(), "29-02-2000");
    // The same date in its stored form: two digits each for day and month, the year, then six
    // zeros.
    EXPECT_EQ(panel().getInputBirthday(false), "29022000000000");
}

TEST_F(ThongTinScreenTest, AnAcceptedUpdateStoresTheBirthDateAndARefusedOneKeepsTheOld) {
    open(profileReply({{"phone", ""}}));
    // The space in the phone and the accented name are there to show how each is encoded in the
    // request.
    fillForm("Lê", "5", "3", "1991", "0901 23");
    server->queueReply("updateprofile", R"({"status":2,"message":"Thử lại <sau> & nữa","data":[]})");
    pressUpdate();
    EXPECT_TRUE(preLoader->isLoading());
    // The press returns before the reply arrives, so the notice is the signal that the update has
    // been handled.
    ASSERT_TRUE(settle([&] { return !notices.empty(); }));
    EXPECT_EQ(notices.back(), "Thử lại &lt;sau&gt; &amp; nữa") << "the server's text, escaped";
    EXPECT_EQ(preLoader->loginInfo->birth, "01011990000000") << "refused: the old birth date";
    EXPECT_FALSE(panel().isShowInfo) << "the form stays";
    const auto sent = last("updateprofile");
    EXPECT_EQ(sent.field("uid"), "1001");
    // The name travels as the decimal values of its UTF-8 bytes: L is 76 and ê is the pair 195,
    // 170.
    EXPECT_EQ(sent.field("fullname"), "76,195,170");
    // Day 5 and month 3 are padded to two digits each.
    EXPECT_EQ(sent.field("birth"), "05031991000000");
    EXPECT_EQ(sent.field("phone"), "0901%2023");
    EXPECT_EQ(sent.field("gender"), "");

    // Without this the next wait would end at once on the first notice.
    notices.clear();
    server->queueReply("updateprofile", R"({"status":1,"message":"Đã cập nhật","data":[]})");
    // Pressed again without refilling, which works because the refusal left the inputs as they
    // were.
    pressUpdate();
    ASSERT_TRUE(settle([&] { return !notices.empty(); }));
    EXPECT_EQ(notices.back(), "Đã cập nhật");
    EXPECT_EQ(preLoader->loginInfo->birth, "05031991000000");
    EXPECT_TRUE(panel().isShowInfo);
    // Now in the padded form made from the inputs, where the profile reply had 5-3-1991.
    EXPECT_EQ(shown("txtBirthday"), "05-03-1991");
    EXPECT_FALSE(preLoader->isLoading());
}

TEST_F(ThongTinScreenTest, AGuestCompletesTheAccountAndTheNewNickShowsEverywhere) {
    // The nick makes this account a guest, and the empty phone brings up the form.
    open(profileReply({{"nick", "Guest_Tivon_77"}, {"phone", ""}}));
    EXPECT_TRUE(panel().isGuest());
    ASSERT_NE(panel().field("txtNickname"), nullptr) << "a guest's form asks for a nick";
    fillForm("An", "1", "2", "1990", "0901");
    panel().field("txtNickname")->setText("an_moi");
    panel().field("txtPass")->setText("bí mật");
    // A guest's form goes to its own call, updateNPEP, whose reply brings the password digest to
    // use from then on.
    server->queueReply("updateNPEP", R"({"status":1,"message":"Xong","data":[{"pass":"d1g3st"}]})");
    pressUpdate();
    ASSERT_TRUE(settle([&] { return !notices.empty(); }));
    const auto sent = last("updateNPEP");
    EXPECT_EQ(sent.field("nick"), "an_moi");
    // Encoded byte by byte like the name: í takes two values, the space is 32 and ậ takes three.
    EXPECT_EQ(sent.field("pass"), "98,195,173,32,109,225,186,173,116");
    EXPECT_EQ(sent.field("birth"), "01021990000000");
    EXPECT_EQ(screen().nickName, "an_moi");
    EXPECT_EQ(preLoader->loginInfo->nickName, "an_moi");
    EXPECT_EQ(preLoader->loginInfo->pass, "d1g3st");
    EXPECT_EQ(shell::InfoStoredOnClientManager::getNick(), "an_moi");
    // Two forms are kept side by side: the typed text here, and the server's digest in loginInfo
    // and in the stored login.
    EXPECT_EQ(shell::InfoStoredOnClientManager::getPass(), "bí mật") << "as typed";
    EXPECT_EQ(shell::InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->pass, "d1g3st");
    EXPECT_EQ(host->lobbyScreen->compoBottomControlBar->NickName(), "an_moi");
    EXPECT_EQ(panel().txtNickname->text(), "an_moi");
}

TEST_F(ThongTinScreenTest, OnlyHttpsOrThePortalsOwnPagesReachTheWebView) {
    const std::string portal = server->baseUrl() + "/pages/lichsugold.html";
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {{"https://gold.example/h?u=1", true},
                          {"HTTPS://gold.example/", true},
                          {portal, true},
                          {"http://evil.example/x", false},
                          {"http://localhost:" + std::to_string(server->port()) + "/x", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://", false},
                          {"", false}};
    ThongTinScreen page;
    // This page is not opened by the lobby, so its shell is set by hand.
    page.shell = &preLoader->services();
    for (const auto& c : cases)
        EXPECT_EQ(page.isPageAllowed(c.url), c.allowed) << c.url;

    // The shell's web view, shown on the host's stage.
    preLoader->webViewController = std::make_unique<shell::WebViewController>(*host);
    auto& s = open();
    server->queueReply("getlinkbytype", R"({"status":1,"data":[{"url":"http://evil.example/x"}]})");
    tapTab("btnHistoryGold");
    EXPECT_TRUE(s.loaddingMC->visible());
    // The request arriving does not mean its reply was handled. The extra time that follows gives
    // the page a chance to appear, without which the check that it did not would prove nothing.
    ASSERT_TRUE(settle([&] { return asked("getlinkbytype") == 1; }));
    loop.advance(100);
    EXPECT_FALSE(s.isShowingPage()) << "a foreign http page is not shown";
    EXPECT_EQ(last("getlinkbytype").field("type"), "LichSuGold");

    // A link that arrives after the player left the tab shows nothing.
    server->queueReply("getlinkbytype", json{{"status", 1}, {"data", {{{"url", portal}}}}}.dump());
    // Leaves the history tab first, because a tap on the tab already open does not ask for a link.
    tapTab("btnThongTin");
    tapTab("btnHistoryGold");
    tapTab("btnThongTin");
    ASSERT_TRUE(settle([&] { return asked("getlinkbytype") == 2; }));
    loop.advance(100);
    EXPECT_FALSE(s.isShowingPage());

    server->queueReply("getlinkbytype", json{{"status", 1}, {"data", {{{"url", portal}}}}}.dump());
    tapTab("btnHistoryGold");
    ASSERT_TRUE(settle([&] { return s.isShowingPage(); }));
    EXPECT_EQ(preLoader->webViewController->viewPort().y, 183);
    // The page counts as showing before it has finished loading; the loading mark goes only
    // afterwards.
    EXPECT_TRUE(settle([&] { return !s.loaddingMC->visible(); })) << "the page loaded";
    EXPECT_EQ(preLoader->webViewController->location(), portal);
    tapTab("btnHistoryGold");
    EXPECT_TRUE(s.isShowingPage()) << "a tap on the open tab keeps the page";
    tapTab("btnThongTin");
    EXPECT_FALSE(s.isShowingPage());
    // One request each for the foreign link, the late link and the page shown. The repeated tap on
    // the open tab added none.
    EXPECT_EQ(asked("getlinkbytype"), 3u);

    // Closing the screen takes the page away too.
    server->queueReply("getlinkbytype", json{{"status", 1}, {"data", {{{"url", portal}}}}}.dump());
    tapTab("btnHistoryGold");
    ASSERT_TRUE(settle([&] { return s.isShowingPage(); }));
    tap(*s.closeButton);
    EXPECT_FALSE(s.visible());
    EXPECT_FALSE(s.isShowingPage());
    // Asks the shell's controller as well as the screen, so the page is gone from the stage and
    // not merely forgotten by the screen.
    EXPECT_FALSE(preLoader->webViewController->isShowing());
}

TEST_F(ThongTinScreenTest, DrawsTheProfileAndTheForm) {
    // A guest without a phone gets the form with the extra nick and password inputs.
    open(profileReply({{"phone", ""}, {"nick", "Guest_Tivon_5"}}));
    snapshot("thongtin-form");
    // Game 40 comes first this time, so the first row is not one of those the panel skips.
    server->queueReply("achievement", json{{"status", 1},
                                           {"data",
                                            {{{"id", 40}, {"win", 7}, {"even", 1}, {"lose", 2},
                                              {"exp", 300}, {"level", 4}, {"time", "3 giờ"}},
                                             {{"id", 42}, {"win", 2}}}}}
                                          .dump());
    tapTab("btnThanhTich");
    // The picture is taken only after the reply is handled, or it would show the tab without its
    // rows.
    ASSERT_TRUE(settle([&] { return screen().isLoadThanhTich; }));
    snapshot("thongtin-achievements");
}

}  // namespace
