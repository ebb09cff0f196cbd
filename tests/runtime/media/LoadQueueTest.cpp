/*
 * Runs LoadQueue against a local HTTP server and checks the callbacks, events and display objects
 * that result. The fixture registers the server's replies; a test then appends items, starts the
 * queue and pumps the loop until "complete" arrives or the server has counted enough requests.
 * Callbacks write into locals of the test body by reference, so those locals have to outlive the
 * pumping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Loop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/LoadQueue.h"
#include "runtime/net/NetEvents.h"
#include "support/HttpServer.h"

using runtime::LoadItem;
using runtime::LoadQueue;
using runtime::LoadResult;
using runtime::Loop;

namespace {

struct LoadQueues : ::testing::Test {
    Loop loop{Loop::ClockMode::Manual};
    support::HttpServer server;
    std::string png;

    void SetUp() override {
        // Unequal sides let a test tell width from height after the PNG round trip.
        runtime::BitmapData pic(3, 2, true, 0x80112233);
        png = runtime::encodePNG(pic);
        server.reply("/a.png", 200, png, "image/png");
        // PNG bytes under a GIF name and type: the avatar test expects them to decode all the
        // same.
        server.reply("/guestavatar.gif", 200, png, "image/gif");
        server.reply("/big.txt", 200, std::string(200000, 'x'));
        // Status and type both claim a picture, so only the body can give this one away.
        server.reply("/page.html", 200, "<html>not a picture</html>", "image/png");
    }

    // Waits for the queue's "complete"; returns how many came.
    int runToCompletion(LoadQueue& q) {
        int completes = 0;
        auto h =
            q.addEventListener(runtime::Event::COMPLETE, [&](runtime::Event&) { ++completes; });
        q.load();
        EXPECT_EQ(completes, 0) << "never from inside load()";
        // If the wait ends without the event, the count stays 0 and the callers' comparison with 1
        // fails.
        loop.runUntil([&] { return completes > 0; });
        // The listener refers to a local of this call, and some tests load the same queue again,
        // so it must not stay registered.
        h.remove();
        return completes;
    }
};

}  // namespace

TEST_F(LoadQueues, SeveralLoadsReportEachOneAndTheirOverallProgress) {
    LoadQueue q;
    std::vector<std::string> done, failed;
    auto ok = [&](const LoadResult& r) { done.push_back(r.name); };
    auto bad = [&](const LoadResult& r) { failed.push_back(r.name + " " + r.error); };
    LoadItem picture = LoadItem::pictureAt(server.url("/a.png"), [&](const LoadResult& r) {
        // ASSERT leaves only this lambda; the missing "picture" entry then fails the check on done
        // as well.
        ASSERT_TRUE(r.picture);
        EXPECT_EQ(r.picture->width(), 3);
        EXPECT_EQ(r.picture->getPixel32(2, 1), 0x80112233u);
        done.push_back("picture");
    });
    LoadItem text = LoadItem::dataAt(server.url("/big.txt"), ok, bad);
    text.name = "text";
    LoadItem missing = LoadItem::pictureAt(server.url("/none.png"), ok, bad);
    missing.name = "missing";
    q.append(std::move(picture)).append(std::move(text)).append(std::move(missing));

    std::vector<double> seen;
    q.addEventListener(runtime::ProgressEvent::PROGRESS,
                       [&](runtime::Event&) { seen.push_back(q.progress()); });
    EXPECT_EQ(q.progress(), 0);
    ASSERT_EQ(runToCompletion(q), 1);
    // The order in which the loads finish is not fixed.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"picture", "text"}));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].rfind("missing ", 0), 0u) << failed[0];
    EXPECT_EQ(q.failedCount(), 1u);
    // A failed item counts as finished: two successes and one failure still reach 1.
    EXPECT_EQ(q.progress(), 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
    EXPECT_FALSE(q.loading());
}

TEST_F(LoadQueues, APictureLoadRefusesWhatIsNotAPicture) {
    LoadQueue q;
    std::string why;
    q.append(LoadItem::pictureAt(
        server.url("/page.html"), [](const LoadResult&) { ADD_FAILURE() << "decoded a page"; },
        [&](const LoadResult& r) {
            EXPECT_FALSE(r.picture);
            why = r.error;
        }));
    ASSERT_EQ(runToCompletion(q), 1);
    EXPECT_EQ(why, "not a picture");
}

TEST_F(LoadQueues, AFailedAvatarFallsBackToTheGuestPictureInTheSameContainer) {
    LoadQueue q;
    auto holder = std::make_shared<runtime::Sprite>();
    auto avatar = [&](std::string url, runtime::LoadCallback onError) {
        LoadItem item = LoadItem::pictureAt(std::move(url), {}, std::move(onError));
        item.container = holder;
        item.x = 5;
        item.y = 6;
        item.width = item.height = 130;
        return item;
    };
    // Appending from the error callback extends the run in progress, so "complete" comes once,
    // after the guest picture.
    q.append(avatar(server.url("/avatars/77.png"), [&](const LoadResult& r) {
        EXPECT_EQ(holder->numChildren(), 0) << "a failed load places nothing";
        // Cutting at the last slash twice turns ".../avatars/77.png" into ".../avatars" and then
        // the server root, where guestavatar.gif lives.
        std::string guest = r.url.substr(0, r.url.rfind('/'));
        q.append(avatar(guest.substr(0, guest.rfind('/')) + "/guestavatar.gif", {}));
    }));
    ASSERT_EQ(runToCompletion(q), 1);
    // The failed item stays in the queue and is counted beside its replacement.
    EXPECT_EQ(q.size(), 2u);
    ASSERT_EQ(holder->numChildren(), 1);
    auto shown = std::dynamic_pointer_cast<runtime::Bitmap>(holder->getChildAt(0));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->smoothing());
    EXPECT_EQ(shown->bitmapData()->width(), 3);
    EXPECT_DOUBLE_EQ(shown->x(), 5);
    EXPECT_DOUBLE_EQ(shown->y(), 6);
    // The 3 by 2 picture is stretched about 43.33 times across and 65 times down; its proportions
    // are not kept.
    EXPECT_NEAR(shown->width(), 130, 1e-9);
    EXPECT_NEAR(shown->height(), 130, 1e-9);

    // A container gone before the picture arrives gets nothing; the callback still comes.
    auto gone = std::make_shared<runtime::Sprite>();
    bool served = false;
    LoadItem late = LoadItem::pictureAt(server.url("/a.png"), [&](const LoadResult& r) {
        served = true;
        EXPECT_TRUE(r.picture);
        EXPECT_FALSE(r.bitmap);
    });
    late.container = gone;
    // This drops the test's own reference. The null bitmap expected above shows that the item must
    // not keep the container alive.
    gone.reset();
    q.append(std::move(late));
    ASSERT_EQ(runToCompletion(q), 1);
    EXPECT_TRUE(served);
}

TEST_F(LoadQueues, EmptyQueueCompletesFromTheLoopAndLoadingAgainTakesNewItems) {
    LoadQueue q;
    // With no items there is no answer to trigger the event, yet it still has to arrive, and only
    // after load() returns.
    EXPECT_EQ(runToCompletion(q), 1);
    int served = 0;
    q.append(LoadItem::dataAt(server.url("/big.txt"), [&](const LoadResult&) { ++served; }));
    EXPECT_EQ(runToCompletion(q), 1);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(server.requestCount(), 1u) << "finished items are not loaded again";
}

TEST_F(LoadQueues, CancelAndDestructionStopWithoutCallbacks) {
    server.silent("/slow.png");
    auto q = std::make_unique<LoadQueue>();
    int calls = 0;
    auto count = [&](const LoadResult&) { ++calls; };
    q->append(LoadItem::pictureAt(server.url("/slow.png"), count, count));
    q->load();
    // Waiting for the request to arrive makes cancel() hit a load in flight, not one still unsent.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 1; }));
    q->cancel();
    EXPECT_FALSE(q->loading());
    q->load();  // starts over
    // A second request shows that cancelling kept the item in the queue, ready to be loaded again.
    ASSERT_TRUE(loop.runUntil([&] { return server.requestCount() == 2; }));
    q.reset();
    // Moves the manual clock far ahead, so a timer left behind by the destroyed queue would show
    // up in calls.
    loop.advance(60000);
    EXPECT_EQ(calls, 0);

    // A callback may destroy its own queue while the other load is still in flight; which of
    // the two ends first is up to the server.
    auto own = std::make_unique<LoadQueue>();
    auto destroy = [&](const LoadResult&) {
        ++calls;
        // Comes last because it may destroy this very lambda along with the queue; no capture is
        // touched afterwards.
        own.reset();
    };
    own->append(LoadItem::dataAt(server.url("/big.txt"), destroy));
    own->append(LoadItem::dataAt(server.url("/big.txt"), destroy));
    own->load();
    ASSERT_TRUE(loop.runUntil([&] { return calls > 0; }));
    // Another load of the same file to its end: the dropped one would have answered by now.
    LoadQueue after;
    after.append(LoadItem::dataAt(server.url("/big.txt")));
    EXPECT_EQ(runToCompletion(after), 1);
    EXPECT_EQ(calls, 1);
}
