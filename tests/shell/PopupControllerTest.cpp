/*
 * These tests drive a popup queue that shows one popup at a time and moves to the next when the
 * popup on screen hides or leaves the stage. The fixture hands the queue three callbacks, for
 * raising the shade, lowering it and reading a flag, and records what they and the popups do.
 * Tests push named operations with arguments, close the popup on screen and compare the order of
 * the recorded texts. A second fixture runs the same queue with the real notice popup on a manual
 * clock, where auto-hide and button clicks end a popup instead of a direct close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/popups/CompoNotify.h"
#include "runtime/core/Loop.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Device.h"
#include "runtime/text/TextField.h"
#include "shell/widgets/PopupController.h"
#include "sorv/SF.h"
#include "support/LogCapture.h"

using shell::PopupController;
using Args = runtime::NamedOperations::Args;

namespace {

// A queueable popup that notes what it was asked to show.
struct TestPopup : kit::PopupItemSprite, runtime::NamedOperations {
    // Not owned: it points at the fixture's vector, which both test popups share, so the texts of
    // both land in one list in the order shown.
    std::vector<std::string>* shown;
    TestPopup(const char* name, std::vector<std::string>* log) : shown(log) {
        setName(name);
        // Starts hidden, so that the first put() is a real change from hidden to visible.
        setVisible(false);
        defineOperation("ShowWithNoAutoOFF", [this](const std::string& text) { put(text); });
        // The callback is accepted but dropped, so only the text can be checked here; answering a
        // question is tested with the real popup.
        defineOperation("ShowWithAgree", [this](const std::string& text, std::function<void()>) {
            put("agree:" + text);
        });
        defineOperation("show", [this](const std::string& url) { put("page:" + url); });
    }
    void put(const std::string& text) {
        shown->push_back(text);
        setVisible(true);
    }
    // Hiding is the only signal the queue gets here; there is no direct call to it.
    void close() { setVisible(false); }
};

struct PopupQueue : ::testing::Test {
    std::vector<std::string> shown;
    bool shade = false;
    // Counts every raise, which the boolean alone cannot show when the shade is raised again for
    // the next popup.
    int shadeRaised = 0;
    bool closeNapGoldForIOs = false;
    PopupController queue{{[this] { shade = true, ++shadeRaised; }, [this] { shade = false; },
                           [this] { return closeNapGoldForIOs; }}};
    std::shared_ptr<TestPopup> notice = std::make_shared<TestPopup>("_compoNotify", &shown);
    std::shared_ptr<TestPopup> events = std::make_shared<TestPopup>("_popupEvent", &shown);

    // List 0 holds messages, which go ahead of the general items pushed with list 1.
    void message(const std::string& text, int list = 0) {
        queue.pushPopupItem(notice, "ShowWithNoAutoOFF", {text}, -1, list);
    }
    // The current device is shared by the whole process, so a test that switches it to iOS would
    // otherwise affect those run after it.
    void TearDown() override { runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop()); }
};

}  // namespace

TEST_F(PopupQueue, MessagesComeFirstOneAfterTheOther) {
    message("Bạn nhận được 5.000 Gold");
    EXPECT_EQ(shown, std::vector<std::string>{"Bạn nhận được 5.000 Gold"});
    EXPECT_TRUE(shade);
    // A general item queued while a message shows waits, even for messages queued after it.
    queue.pushPopupItem(events, "show", {std::string("http://su-kien")}, -1, 1);
    message("<b>Tin</b> 1");
    queue.pushPopupItem(notice, "ShowWithAgree",
                        {std::string("Đặt mật khẩu?"), std::function<void()>()}, -1, 1);
    message("Tin 2");
    EXPECT_EQ(shown.size(), 1u);

    const std::vector<std::string> expected = {"Bạn nhận được 5.000 Gold", "<b>Tin</b> 1", "Tin 2",
                                               "page:http://su-kien", "agree:Đặt mật khẩu?"};
    // Starts at 1 because the first message showed as soon as it was pushed. Each pass closes the
    // popup on screen, told by the "page:" prefix, and expects exactly one more entry.
    for (size_t i = 1; i < expected.size(); ++i) {
        (shown.back().starts_with("page:") ? events : notice)->close();
        ASSERT_EQ(shown.size(), i + 1);
        EXPECT_EQ(shown.back(), expected[i]);
        EXPECT_TRUE(shade);
    }
    notice->close();
    EXPECT_FALSE(shade);
    EXPECT_FALSE(queue.isShowing());
    // One raise for each of the five popups shown, not one for the whole run.
    EXPECT_EQ(shadeRaised, 5);

    // Idle again: the next push shows at once.
    message("Tin 3");
    EXPECT_EQ(shown.back(), "Tin 3");
}

TEST_F(PopupQueue, EmptyAndUndefinedNoticesAreSkippedWithoutAShade) {
    message("");
    message("undefined");
    queue.pushPopupItem(notice, "ShowWithNoAutoOFF", {});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(shadeRaised, 0);
    EXPECT_FALSE(queue.isShowing());
    message("Chào bạn");
    EXPECT_EQ(shown, std::vector<std::string>{"Chào bạn"});
}

TEST_F(PopupQueue, EventsPageIsDroppedOnIOSWhileTopUpIsClosed) {
    runtime::DeviceInfo ios = runtime::DeviceInfo::desktop();
    ios.manufacturer = "iOS";
    runtime::DeviceInfo::setCurrent(ios);
    closeNapGoldForIOs = true;
    message("Tin");
    queue.pushPopupItem(events, "show", {std::string("http://su-kien")}, -1, 1);
    queue.pushPopupItem(notice, "ShowWithAgree",
                        {std::string("Cập nhật?"), std::function<void()>()}, -1, 1);
    notice->close();
    EXPECT_EQ(shown, (std::vector<std::string>{"Tin", "agree:Cập nhật?"}));

    // The device is still iOS here, so the flag alone decides that the same page now shows.
    closeNapGoldForIOs = false;
    notice->close();
    queue.pushPopupItem(events, "show", {std::string("http://su-kien")}, -1, 1);
    EXPECT_EQ(shown.back(), "page:http://su-kien");
}

TEST_F(PopupQueue, AfterLogOutNothingQueuedBeforeIsShown) {
    message("Tin 1");
    message("Tin 2");
    // Only waiting items go: "Tin 2" is dropped, and closing "Tin 1" then lowers the shade.
    queue.clearAllData();
    EXPECT_TRUE(notice->visible()) << "the popup on screen stays until it is closed";
    notice->close();
    EXPECT_EQ(shown, std::vector<std::string>{"Tin 1"});
    EXPECT_FALSE(shade);
}

TEST_F(PopupQueue, EachShownPopupHandsOverOnce) {
    message("Tin 1");
    queue.pushPopupItem(events, "show", {std::string("http://su-kien")}, -1, 1);
    // The notice is both the popup closed first and the one waiting last, so a second handover
    // would bring up this question over the events page.
    queue.pushPopupItem(notice, "ShowWithAgree",
                        {std::string("Đặt mật khẩu?"), std::function<void()>()}, -1, 1);
    notice->close();
    EXPECT_EQ(shown.back(), "page:http://su-kien");
    // The hidden notice hidden again (a late fade, the back key) skips nothing.
    notice->close();
    EXPECT_EQ(shown.back(), "page:http://su-kien");
    EXPECT_TRUE(shade);
    events->close();
    EXPECT_EQ(shown.back(), "agree:Đặt mật khẩu?");
    notice->close();
    EXPECT_FALSE(shade);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(PopupQueue, TakenOffTheStageWhileShownCountsAsGoneOnce) {
    auto stage = runtime::Stage::createHeadless();
    stage->addChild(notice);
    message("Tin 1");
    message("Tin 2");
    message("Tin 3");
    // Removal hands over like a close, and the same notice takes "Tin 2" while off the stage.
    stage->removeChild(notice);
    EXPECT_EQ(shown.back(), "Tin 2");
    stage->addChild(notice);
    stage->removeChild(notice);
    EXPECT_EQ(shown.back(), "Tin 2") << "only the first removal counts";
    notice->close();
    EXPECT_EQ(shown.back(), "Tin 3");
}

TEST_F(PopupQueue, AnOperationThePopupLacksIsLoggedAndTheNextShows) {
    support::LogCapture log;
    sorv::SF::isShowLog = true;
    queue.pushPopupItem(events, "ShowWithConfirm", {std::string("x")}, -1, 1);
    // The flag is static, so it is switched back right after the push and does not leak into later
    // tests.
    sorv::SF::isShowLog = false;
    EXPECT_TRUE(log.contains("PopupItem ERROR: KHÔNG TÌM THẤY HÀM"));
    EXPECT_FALSE(shade);
    // A failed item must not leave the queue busy, or the message below would wait forever.
    EXPECT_FALSE(queue.isShowing());
    message("Tin");
    EXPECT_EQ(shown, std::vector<std::string>{"Tin"});
}

// The kit's real notice popup in the queue, on the manual clock.
struct NoticeQueue : PopupQueue {
    // Time moves only through advance(), so waits of many seconds cost nothing and end at exact
    // times.
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::shared_ptr<kit::CompoNotify> popup = [] {
        auto p = std::make_shared<kit::CompoNotify>();
        p->setName("_compoNotify");
        return p;
    }();
    std::string shownText() {
        return popup->mainMovie->getChildByName<runtime::TextField>("txt_Notify")->text();
    }
};

TEST_F(NoticeQueue, ANoticeThatHidesItselfHandsOverToTheNext) {
    queue.pushPopupItem(popup, "Show", {std::string("Tin 1")});
    queue.pushPopupItem(popup, "ShowWithNoAutoOFF", {std::string("Tin 2")});
    EXPECT_EQ(shownText(), "Tin 1");
    // 5240 ms in all, which takes the first notice past its 5 s auto-hide.
    loop.advance(5000 + 16 * 15);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(shownText(), "Tin 2");
    // Both notices use the same popup object, so a fade of the first must not leave the second
    // partly transparent.
    EXPECT_DOUBLE_EQ(popup->alpha(), 1);
    loop.advance(60000);
    EXPECT_TRUE(popup->visible()) << "the next notice does not fade";
    EXPECT_TRUE(shade);
}

TEST_F(NoticeQueue, AnAnsweredNoticeLeavesTheNextPopupAlone) {
    int agreed = 0;
    queue.pushPopupItem(popup, "ShowWithAgreeAndCustomTitle",
                        {std::string("Nhận quà"), std::function<void()>([&] { ++agreed; })}, -1, 1);
    queue.pushPopupItem(events, "show", {std::string("http://su-kien")}, -1, 1);
    queue.pushPopupItem(popup, "ShowWithNoAutoOFF", {std::string("Sau cùng")}, -1, 1);
    // Well before the auto-hide, so it is the click that ends the notice.
    loop.advance(1000);
    popup->mainMovie->getChildByName("btnAgree")
        ->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"page:http://su-kien"});
    // The answered notice's auto-hide would have ended at 5 s and handed over again.
    loop.advance(30000);
    // A second handover would show "Sau cùng" on this popup while the events page is still up.
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(shade);
    events->close();
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(shownText(), "Sau cùng");
}
