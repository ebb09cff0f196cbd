// The notice board against the stand-in: its tabs and what they load, a show that keeps the
// events, the article rows and their page in the web view, the messages with their read
// icons, detail and status text, the badges, the back steps, replies of a tab left, the
// sign-out, and the age of a row's date (local time fixed, the wall clock fixed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ShellFlow.h"
#include "kit/images/ImageLoader.h"
#include "runtime/platform/WebView.h"
#include "shell/services/URLGamePath.h"
#include "shell/webpages/WebViewController.h"
#include "shell/screens/menu/CompoFunctionInMenu.h"
#include "shell/screens/notices/CompoEventDetail.h"
#include "shell/screens/notices/CompoThongBao.h"
#include "shell/screens/menu/ItemFunction.h"

using shell::CompoThongBao;
using shell::URLGamePath;

namespace {

// 05/03/2026 08:30:00 in the fixed zone (UTC+7).
constexpr int64_t ARTICLE_AT = 1772674200LL * 1000;

// Pins the process to UTC+7 for its lifetime and puts the old zone back afterwards, so expected
// local dates don't depend on the machine that runs the tests.
struct FixedZone {
    std::string saved;
    bool had = false;
    FixedZone() {
        // The value is copied because the pointer from getenv may go stale once setenv changes the
        // variable. The flag tells a variable that was unset from one that was set but empty.
        if (const char* tz = std::getenv("TZ")) {
            saved = tz;
            had = true;
        }
        // POSIX zone strings count the offset westward, so ICT-7 lies seven hours ahead of UTC.
        // The local-time functions are sure to see the change only after tzset.
        setenv("TZ", "ICT-7", 1);
        tzset();
    }
    ~FixedZone() {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
};

// Fixture for the board tests. It replaces the board's static clock, so an age text depends only
// on the cdate of a row and on now.
struct Board : shelltest::ShellFlow {
    FixedZone zone;
    // 35 minutes after the date that most rows carry, hence the age of 35 minutes expected below.
    // A test can move time by assigning to this member.
    int64_t now = ARTICLE_AT + 35 * 60000;
    // Copied while the members are initialised, before the constructor body installs the fixed
    // clock; taken any later, it would save the replacement.
    std::function<int64_t()> savedClock = CompoThongBao::wallClockMs;

    Board() {
        CompoThongBao::wallClockMs = [this] { return now; };
    }
    // The installed clock captures this fixture, so it must be replaced before the members are
    // destroyed. The image loader is a single shared instance, and its cache would otherwise carry
    // pictures into the next test.
    ~Board() override {
        CompoThongBao::wallClockMs = savedClock;
        kit::ImageLoader::getInstance().clearCache();
    }
    std::shared_ptr<CompoThongBao> board() { return preloader->menuGame()->compoThongBao(); }
    // Shows the board through the menu and waits until its first load is over. Replies meant for
    // that load must be queued before the call. A failed assertion leaves only this helper; the
    // calling test runs on.
    void openBoard() {
        preloader->menuGame()->showMenuFunction(URLGamePath::THONG_BAO);
        ASSERT_TRUE(until([&] { return !board()->isLoading(); }));
    }
    // A missing field gives a marker instead of an empty string, so a comparison with "" passes
    // only when the field exists and is blank.
    std::string text(const std::shared_ptr<runtime::MovieClip>& clip, const char* name) {
        auto field = clip->getChildByName<runtime::TextField>(name);
        return field ? field->text() : "<none>";
    }
    void tapTab(int tab) { click(board()->tab(tab)); }
    // Finds the menu's own entry for the board, whose badge is kept apart from the one on the
    // board itself. Null when no row carries that action id.
    std::shared_ptr<shell::ItemFunction> noticesRow() {
        for (const auto& r : preloader->menuGame()->compoFuntionInMenu()->rows())
            if (r->actionId() == URLGamePath::THONG_BAO) return r;
        return nullptr;
    }
};

// The three rows differ in picture and summary: row 1 names images/Article/avatar.jpg yet is
// expected to show no picture, row 2 has a null summary and an empty picture path, and row 3 has a
// picture and no summary key. The page marker is filled in at run time, since the server's address
// isn't known earlier.
const char* const EVENTS = R"({"status":1,"data":[
  {"id":1,"title":"Sự kiện <b>","cdate":"05032026083000","url":"${PAGE}","summary":"<b>Quà</b> lớn",
   "avatarurl":"images/Article/avatar.jpg"},
  {"id":2,"title":"Không ảnh","cdate":"04032026083000","url":"${PAGE}","summary":null,"avatarurl":""},
  {"id":3,"title":"Có ảnh","cdate":"05032026090000","url":"${PAGE}","avatarurl":"Avatar/tester.png"}]})";

// Message 7 has no isread field and counts as unread; message 8 carries "1" and counts as read.
const char* const MESSAGES = R"({"status":1,"data":[
  {"id":7,"n":"Hệ thống","t":"Chào mừng","cdate":"05032026083000"},
  {"id":8,"n":"An","t":"Hẹn","cdate":"05032026083000","isread":"1"}]})";

}  // namespace

// Calls the static date helpers directly with an explicit now, so it needs neither the shell nor
// the server, only the fixed zone.
TEST(NoticeAges, TheAgeOfADateInMinutesHoursOrInFull) {
    FixedZone zone;
    struct Case {
        int64_t offsetMs;  // now minus the date
        const char* text;
    };
    const int64_t s = 1000, m = 60 * s, h = 60 * m;
    // Ages round to the nearest minute: 29 min 40 s gives 30, and 59 min 40 s carries over to 1
    // hour 0 minutes. The twelve-hour limit applies before rounding, so 11 h 59 min 40 s still
    // reads as 12 hours 0 minutes, while exactly 12 h gives the full date. A date three hours
    // ahead reads like one three hours past.
    for (const Case& c :
         {Case{0, "cách đây 0 phút"}, Case{35 * m, "cách đây 35 phút"},
          Case{29 * m + 40 * s, "cách đây 30 phút"}, Case{59 * m + 40 * s, "cách đây 1 giờ 0 phút"},
          Case{h + 40 * m + 10 * s, "cách đây 1 giờ 40 phút"},
          Case{11 * h + 59 * m + 29 * s, "cách đây 11 giờ 59 phút"},
          Case{11 * h + 59 * m + 40 * s, "cách đây 12 giờ 0 phút"},
          Case{12 * h, "05/03/2026 08:30:00"}, Case{-3 * h, "cách đây 3 giờ 0 phút"}})
        EXPECT_EQ(CompoThongBao::parseDate("05032026083000", ARTICLE_AT + c.offsetMs), c.text)
            << c.offsetMs;
    // An empty date stays empty, and text in another form comes back unchanged rather than as a
    // wrong age.
    EXPECT_EQ(CompoThongBao::parseDate("", ARTICLE_AT), "");
    EXPECT_EQ(CompoThongBao::parseDate("05-03-2026", ARTICLE_AT), "05-03-2026");
    EXPECT_EQ(CompoThongBao::dayText(ARTICLE_AT), "05032026");
    // The local day: it begins at 17:00 UTC.
    EXPECT_EQ(CompoThongBao::dayText((1772643600LL + 60) * 1000), "05032026");
    // 1772643600 lies 30600 s, or 8 h 30 min, before the article's time, which makes it local
    // midnight. One minute earlier belongs to the 4th, although the UTC day is the 4th on both
    // sides.
    EXPECT_EQ(CompoThongBao::dayText((1772643600LL - 60) * 1000), "04032026");
}

TEST_F(Board, EventsShowOnceNewsAndArticlePagesOpenAndBackStepsReturn) {
    ASSERT_TRUE(signIn());
    auto settings = runtime::Settings::current();
    settings.set("portal.webUrl", server->baseUrl());
    runtime::Settings::setCurrent(settings);
    const std::string page = server->baseUrl() + "/pages/sukien.html";
    std::string events = EVENTS;
    // The marker is seven characters long. Each search starts again from the beginning and ends
    // because the inserted address doesn't contain the marker.
    for (size_t at; (at = events.find("${PAGE}")) != std::string::npos;)
        events.replace(at, 7, page);
    // Queued before the board is shown, since the first showing requests the events at once.
    server->queueReply("listevent", events);
    openBoard();
    EXPECT_EQ(count("listevent"), 1u);
    EXPECT_EQ(board()->itemSelected(), CompoThongBao::EVENTS);
    EXPECT_EQ(board()->tab(1)->currentFrame(), 2);
    ASSERT_EQ(board()->articleRows().size(), 3u);
    auto first = board()->articleRows()[0];
    EXPECT_EQ(text(first, "lbTitle"), "Sự kiện <b>");
    EXPECT_EQ(text(first, "lbTime"), "cách đây 35 phút");
    EXPECT_EQ(text(first, "lbContent"), "Quà lớn") << "the summary is the server's HTML";
    // Dated 24 h 35 min before now, past the twelve-hour limit, so the full date appears.
    EXPECT_EQ(text(board()->articleRows()[1], "lbTime"), "04/03/2026 08:30:00");
    EXPECT_EQ(text(board()->articleRows()[1], "lbContent"), "");
    EXPECT_DOUBLE_EQ(first->getChildByName("lbTitle")->x(), 0) << "no picture: texts at the left";
    EXPECT_FALSE(first->getChildByName("avatarContainer")->visible());
    EXPECT_TRUE(board()->articleRows()[2]->getChildByName("avatarContainer")->visible());
    for (int t = 1; t <= 3; ++t)
        expectReachable(board()->tab(t), "tab " + std::to_string(t));
    expectReachable(first, "first article");
    stage->render();
    snapshot("notices-events");

    // Shown again on the events tab: nothing reloaded; the selected tab does nothing.
    preloader->menuGame()->onBackToLoginScreen();
    // The count must stay at 1 after both the second showing and the tap on the tab already
    // chosen.
    openBoard();
    tapTab(1);
    EXPECT_EQ(count("listevent"), 1u);
    EXPECT_EQ(board()->articleRows().size(), 3u);

    // An article opens its page in the web view; back returns to the list.
    click(first);
    auto* view = preloader->webViewController->webView();
    ASSERT_TRUE(view);
    // The page is loaded asynchronously, so the address is awaited before the state of the board
    // is checked.
    ASSERT_TRUE(until([&] { return view->location() == page; }));
    EXPECT_TRUE(preloader->webViewController->isShowing());
    EXPECT_FALSE(board()->articleListShown());
    EXPECT_TRUE(board()->isBackInfoShown());
    // While an article is open the menu's close button gives way to the back button; each way back
    // must bring it up again.
    EXPECT_FALSE(preloader->menuGame()->btnClose->visible());
    expectReachable(board()->backButton(), "back button");
    backKey();
    EXPECT_TRUE(board()->articleListShown());
    EXPECT_FALSE(board()->isBackInfoShown());
    EXPECT_TRUE(preloader->menuGame()->btnClose->visible());
    EXPECT_FALSE(preloader->webViewController->isShowing());
    EXPECT_TRUE(board()->parent()) << "the back key stepped inside the board";

    // The page's game bridge steps the board back first.
    click(first);
    ASSERT_TRUE(board()->isBackInfoShown());
    preloader->webPageHost().noticeBoardBack();
    EXPECT_TRUE(board()->articleListShown());
    EXPECT_TRUE(preloader->menuGame()->btnClose->visible());

    // An article outside the portal is not shown.
    server->queueReply("listnews", R"({"status":1,"data":[{"id":9,"title":"Tin",
      "cdate":"05032026083000","url":"http://elsewhere.test/x","avatarurl":""}]})");
    tapTab(2);
    // Both conditions are needed: the count rises when the request arrives, which is before its
    // reply has been turned into rows.
    ASSERT_TRUE(until([&] { return count("listnews") == 1 && !board()->isLoading(); }));
    ASSERT_EQ(board()->articleRows().size(), 1u);
    click(board()->articleRows()[0]);
    EXPECT_EQ(notice(), shell::PreLoader::CANNOT_LOAD_WS);
    EXPECT_TRUE(board()->articleListShown());
    closeNotices();
    // A refusal: the server's word, and none of the other tab's rows under this one; a success
    // without rows leaves the list empty.
    server->queueReply("listevent", R"({"status":0,"message":"Bảo trì"})");
    tapTab(1);
    ASSERT_TRUE(until([&] { return notice() == "Bảo trì"; }));
    EXPECT_TRUE(board()->articleRows().empty());
    closeNotices();
    server->queueReply("listnews", R"({"status":2,"data":[]})");
    tapTab(2);
    // The count of 2 shows that coming back to a tab asks the server again, unlike a new showing
    // of the board on the same tab.
    ASSERT_TRUE(until([&] { return count("listnews") == 2 && !board()->isLoading(); }));
    EXPECT_TRUE(board()->articleRows().empty());
}

TEST_F(Board, MessagesShowReadStatesOpenWithTheirTitleAndAReadOneLowersBothBadges) {
    ASSERT_TRUE(signIn());
    openBoard();
    // Picture paths of these replies lie under the server's root.
    board()->webPathImage = server->baseUrl() + "/";
    // The board's badge and the menu row's badge are set separately here, both to 3, so the test
    // can see that one read message lowers each of them.
    board()->showNotification(3);
    EXPECT_EQ(board()->badgeText(), "3");
    // Guards the layout: the badge may not stick out past the right edge of the stage or above its
    // top.
    const auto badge = board()->getChildByName("Icon_mc")->getBounds(nullptr);
    EXPECT_LE(badge.x + badge.width, stage->stageWidth());
    EXPECT_GE(badge.y, 0);
    noticesRow()->showNotification(3);
    // Holding the reply keeps the board in its loading state long enough to check the badges, the
    // request and the tabs.
    server->holdReplies("messages");
    server->queueReply("messages", MESSAGES);
    tapTab(3);
    EXPECT_EQ(board()->badgeText(), "3") << "nothing read yet";
    EXPECT_EQ(noticesRow()->notification(), 3);
    ASSERT_TRUE(until([&] { return count("messages") == 1; }));
    EXPECT_EQ(lastRequest("messages").field("uid"), "42");
    // The day comes from the fixed clock, in the day, month, year form that dayText gives.
    EXPECT_EQ(lastRequest("messages").field("date"), "05032026");
    EXPECT_TRUE(board()->isLoading());
    expectReachable(board()->tab(1), "the tab strip stays free");
    server->releaseHeld("messages");
    ASSERT_TRUE(until([&] { return board()->messageRows().size() == 2; }));
    auto unread = board()->messageRows()[0];
    EXPECT_EQ(text(unread, "lbUserName"), "Hệ thống");
    EXPECT_EQ(text(unread, "lbTitle"), "Chào mừng");
    EXPECT_EQ(text(unread, "lbTime"), "cách đây 35 phút");
    // Frame 1 of the icon stands for unread and frame 2 for read.
    EXPECT_EQ(unread->getChildByName<runtime::MovieClip>("iconStatus_mc")->currentFrame(), 1);
    EXPECT_EQ(board()
                  ->messageRows()[1]
                  ->getChildByName<runtime::MovieClip>("iconStatus_mc")
                  ->currentFrame(),
              2);
    expectReachable(unread, "message row");

    // Opened: read at once, the body from the detail, the title from the list.
    server->queueReply("message", R"({"status":1,"data":[{"id":7,"n":"Hệ thống","t":"Nội dung",
      "cdate":"05032026083000","avatar":"images/Avatar/none.png"}]})");
    click(unread);
    // Checked straight after the click, without waiting: the icon and both badges change on
    // opening, not when the detail arrives. Each badge goes from 3 to 2.
    EXPECT_EQ(unread->getChildByName<runtime::MovieClip>("iconStatus_mc")->currentFrame(), 2);
    EXPECT_EQ(board()->badgeText(), "2");
    EXPECT_EQ(noticesRow()->notification(), 2);
    ASSERT_TRUE(until([&] { return board()->messageDetail() != nullptr; }));
    EXPECT_EQ(lastRequest("message").field("messid"), "7");
    auto detail = board()->messageDetail();
    // The field t holds the title in the list but the body in the detail, so the detail's title
    // has to be looked up in the row with the same id.
    EXPECT_EQ(text(detail, "lbTitle"), "Chào mừng");
    EXPECT_EQ(text(detail, "lbContent"), "Nội dung");
    EXPECT_FALSE(board()->messageListShown());
    EXPECT_TRUE(board()->isBackInfoShown());
    // The sender's picture fails: the guest picture of the image server instead.
    ASSERT_TRUE(until([&] {
        auto holder = detail->getChildByName<runtime::DisplayObjectContainer>("avatarLoader");
        return holder && holder->numChildren() > 0;
    }));
    stage->render();
    snapshot("notices-message");
    click(board()->backButton());
    EXPECT_TRUE(board()->messageListShown());
    EXPECT_FALSE(board()->isBackInfoShown());

    // A detail whose id is not among the rows has no title. A message read before, and one
    // opened again, lower no badge.
    server->queueReply("message", R"({"status":1,"data":[{"id":99,"n":"X","t":"Y"}]})");
    // This opens message 8 but the reply names id 99. No row matches, so the title is left blank
    // rather than taken from the row that was tapped.
    click(board()->messageRows()[1]);
    ASSERT_TRUE(until([&] { return !board()->messageListShown(); }));
    EXPECT_EQ(text(board()->messageDetail(), "lbTitle"), "");
    EXPECT_EQ(board()->badgeText(), "2");
    board()->handleBack();
    server->queueReply("message",
                       R"({"status":1,"data":[{"id":7,"n":"Hệ thống","t":"Nội dung"}]})");
    click(board()->messageRows()[0]);
    EXPECT_EQ(board()->badgeText(), "2");
    ASSERT_TRUE(until([&] { return !board()->messageListShown(); }));
    // The return value tells the caller whether the board used up the step: true while a detail is
    // open, false once the list is back.
    EXPECT_TRUE(board()->handleBack());
    EXPECT_FALSE(board()->handleBack()) << "the list shows: no step left";

    // A refusal: the status text in the messages tab only, and no rows.
    server->queueReply("messages", R"({"status":0,"message":"Không có tin"})");
    // Tapping the chosen tab does nothing, so another tab must be chosen first for the messages to
    // be requested again.
    tapTab(1);
    ASSERT_TRUE(until([&] { return !board()->isLoading(); }));
    tapTab(3);
    ASSERT_TRUE(until([&] { return board()->statusText() == "Không có tin"; }));
    EXPECT_TRUE(board()->messageRows().empty());
    tapTab(2);
    EXPECT_EQ(board()->statusText(), "");
    ASSERT_TRUE(until([&] { return !board()->isLoading(); }));

    // A messages reply that comes after another tab was chosen is dropped.
    server->holdReplies("messages");
    server->queueReply("messages", MESSAGES);
    tapTab(3);
    // The third request: the first load, the refused one and this one. It must have reached the
    // server before the tab is left, or there would be no late reply to drop.
    ASSERT_TRUE(until([&] { return count("messages") == 3; }));
    tapTab(1);
    server->releaseHeld("messages");
    // With no call pending, the late reply has been dealt with. Without this wait the rows could
    // be empty merely because it hadn't come yet.
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
    EXPECT_TRUE(board()->messageRows().empty());
}

TEST_F(Board, ASignOutLeavesNothingOfThePlayersMessages) {
    ASSERT_TRUE(signIn());
    openBoard();
    server->queueReply("messages", MESSAGES);
    tapTab(3);
    ASSERT_TRUE(until([&] { return board()->messageRows().size() == 2; }));
    server->queueReply("message", R"({"status":1,"data":[{"id":7,"n":"Hệ thống","t":"Riêng"}]})");
    click(board()->messageRows()[0]);
    ASSERT_TRUE(until([&] { return board()->messageDetail() != nullptr; }));
    // Signed out with a detail open, the state that holds the most of the player's data: the rows,
    // the message body, the chosen tab and the back step must all go.
    preloader->logOut();
    EXPECT_TRUE(board()->messageRows().empty());
    EXPECT_FALSE(board()->messageDetail());
    EXPECT_EQ(board()->itemSelected(), CompoThongBao::NONE);
    EXPECT_FALSE(board()->isBackInfoShown());
}

// The board as `make run` serves it: each tab its own rows, an article's page loads, the unread
// count of the stand-in falls with each message read, and a refusal reads whole.
TEST_F(Board, EveryTabWorksAgainstTheStandinAndTheBadgeFallsOnlyWithAMessageRead) {
    ASSERT_TRUE(signIn());
    auto settings = runtime::Settings::current();
    settings.set("portal.webUrl", server->baseUrl());
    runtime::Settings::setCurrent(settings);
    // The unread count comes with its own request after the sign-in, so it is awaited before the
    // board is opened.
    ASSERT_TRUE(until([&] { return noticesRow()->notification() == 2; }))
        << "the stand-in's unread count";
    openBoard();
    // Reads the rows afresh on each call, so the events' titles can be kept and compared with
    // those of the news.
    const auto titles = [&] {
        std::vector<std::string> out;
        for (const auto& row : board()->articleRows())
            out.push_back(text(row, "lbTitle"));
        return out;
    };
    const auto events = titles();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "Nhân đôi gold nạp thẻ");
    click(board()->articleRows()[0]);
    auto* view = preloader->webViewController->webView();
    ASSERT_TRUE(
        until([&] { return view->location() == server->baseUrl() + "/pages/sukien.html"; }));
    EXPECT_EQ(notice(), "") << "the article loads";
    click(board()->backButton());

    // The news tab: its own rows, never the events' while its reply is on its way.
    server->holdReplies("listnews");
    tapTab(2);
    // The old rows must go with the tap itself; the held reply makes that moment visible.
    EXPECT_TRUE(board()->articleRows().empty());
    ASSERT_TRUE(until([&] { return count("listnews") == 1; }));
    server->releaseHeld("listnews");
    ASSERT_TRUE(until([&] { return !board()->isLoading() && !board()->articleRows().empty(); }));
    const auto news = titles();
    EXPECT_EQ(news.size(), 2u);
    EXPECT_NE(news, events);
    stage->render();
    snapshot("notices-news");

    tapTab(3);
    ASSERT_TRUE(until([&] { return board()->messageRows().size() == 3; }));
    EXPECT_EQ(board()->badgeText(), "2");
    EXPECT_EQ(text(board()->messageRows()[1], "lbUserName"), "an");
    // The badge must stay at 2 here and fall to 1 only with the next message, which is unread.
    click(board()->messageRows()[2]);  // read already
    ASSERT_TRUE(until([&] { return board()->messageDetail() != nullptr; }));
    EXPECT_EQ(noticesRow()->notification(), 2);
    board()->handleBack();
    click(board()->messageRows()[1]);
    // Waits for the body text and not just for a detail, since the one opened before could still
    // be there.
    ASSERT_TRUE(until([&] {
        return board()->messageDetail() && text(board()->messageDetail(), "lbContent") ==
                                               "Tối nay 8 giờ vào Phòng B1 chơi Tiến lên nhé.";
    }));
    EXPECT_EQ(noticesRow()->notification(), 1);
    EXPECT_EQ(board()->badgeText(), "1");
    stage->render();
    snapshot("notices-standin-message");
    // The stand-in counts it read: the menu's next count agrees.
    preloader->menuGame()->onBackToLoginScreen();
    // The count is already above zero from the sign-in, so the test waits for it to grow. Once no
    // call is pending either, the number shown is the server's and not the one lowered locally.
    const size_t asked = count("notreadmess");
    preloader->menuGame()->requestMessageUnread();
    ASSERT_TRUE(until([&] {
        return count("notreadmess") > asked && !shell::WebServiceControler::pendingCount();
    }));
    EXPECT_EQ(noticesRow()->notification(), 1);

    // A refusal of the messages: the whole sentence in sight.
    openBoard();
    // Queued only after the board is open, so that nothing loaded by the opening can use up this
    // reply.
    server->queueReply(
        "messages",
        R"({"status":0,"message":"Lệnh không được hỗ trợ. Mời bạn quay lại sau ít phút nữa."})");
    tapTab(3);
    ASSERT_TRUE(until([&] { return !board()->statusText().empty(); }));
    auto status = board()->getChildByName<runtime::TextField>("message_txt");
    ASSERT_TRUE(status);
    // The sentence is longer than the refusals of the other tests and has to fit the field in both
    // directions, with 4 units of height to spare.
    EXPECT_LE(status->textWidth(), status->width());
    EXPECT_LE(status->textHeight(), status->height() - 4) << "no line cut off";
    stage->render();
    snapshot("notices-refused");
}
