/*
 * Exercises the image cache against a local HTTP server and temporary files: an address gets one
 * entry, whose pixels are shared by the pictures that show it. Requests made by request() append
 * to events when they are answered, and waitFor() runs the loop until enough answers have come, so
 * their order and number can be compared. The cache is a singleton that outlives a test, so the
 * fixture empties it before and after. The last two tests fill it to its limits in entries and in
 * bytes and check what it evicts.
 */
#include "kit/images/ImageLoader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "support/HttpServer.h"
#include "support/TempDir.h"

using kit::ImageDescriptor;
using kit::ImageLoader;
using kit::ImageRequest;
using runtime::Bitmap;
using runtime::BitmapData;
using runtime::Sprite;

namespace {

std::string pngOf(int w, int h, uint32_t argb) {
    BitmapData picture(w, h, true, argb);
    return runtime::encodePNG(picture);
}

struct ImageCache : ::testing::Test {
    ImageCache() {
        cache.clearCache();
        server.reply("/avatar.png", 200, pngOf(4, 2, 0xFF00FF00), "image/png");
        server.reply("/guestavatar.gif", 200, pngOf(3, 3, 0xFF888888), "image/gif");
    }
    // Clearing answers the requests that still wait, through callbacks that write into this
    // fixture, so it has to happen while the members are alive.
    ~ImageCache() override { cache.clearCache(); }

    // A request that records its callbacks into events under its tag.
    ImageRequest request(const std::string& tag, std::shared_ptr<Sprite> container = nullptr) {
        auto d = std::make_shared<ImageDescriptor>();
        d->container = container;
        d->onComplete = [this, tag](const std::string& key, ImageDescriptor&) {
            events.push_back(tag + ":complete");
            keys.push_back(key);
        };
        d->onError = [this, tag](const std::string&, ImageDescriptor&) {
            events.push_back(tag + ":error");
        };
        return d;
    }
    // Returns at count or more, so a surplus callback shows only when events is compared
    // afterwards.
    bool waitFor(size_t count) {
        return loop.runUntil([&] { return events.size() >= count; });
    }
    // Null also when the container holds more than one child, so a picture added twice fails like
    // a missing one.
    static std::shared_ptr<Bitmap> pictureIn(const Sprite& container) {
        return container.numChildren() == 1
                   ? std::dynamic_pointer_cast<Bitmap>(container.getChildAt(0))
                   : nullptr;
    }

    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    support::HttpServer server;
    ImageLoader& cache = ImageLoader::getInstance();
    std::vector<std::string> events;
    std::vector<std::string> keys;
};

}  // namespace

TEST_F(ImageCache, OneDownloadServesEveryRequestForTheAddressWhateverItsCase) {
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    const std::string url = server.url("/avatar.png");
    auto d1 = request("first", first);
    d1->name = "avatar";
    d1->x = 5;
    d1->y = 6;
    d1->width = 40;
    d1->height = 20;
    const std::string key = cache.loadImagePath(url, d1);
    std::string shouted = url;
    // Only the case differs, AVATAR for avatar, and the key comes out the same, so the second
    // request joins the download under way.
    shouted.replace(shouted.find("avatar"), 6, "AVATAR");
    EXPECT_EQ(cache.loadImagePath(shouted, request("second", second)), key);
    EXPECT_EQ(key, ImageLoader::hashKey(url));
    EXPECT_TRUE(events.empty());

    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(server.requestCount(), 1u);
    // Requests waiting on one entry are answered newest first.
    EXPECT_EQ(events, (std::vector<std::string>{"second:complete", "first:complete"}));
    EXPECT_EQ(keys, (std::vector<std::string>{key, key}));
    EXPECT_EQ(d1->url, url);
    auto p1 = pictureIn(*first);
    auto p2 = pictureIn(*second);
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->bitmapData(), p2->bitmapData());  // one copy of the pixels
    EXPECT_EQ(p1->bitmapData()->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_TRUE(p1->smoothing());
    EXPECT_EQ(p1->name(), "avatar");
    EXPECT_EQ(p1->x(), 5);
    EXPECT_EQ(p1->y(), 6);
    EXPECT_EQ(p1->width(), 40);
    EXPECT_EQ(p1->height(), 20);

    // Loaded: served before the call returns, without a download; by key the same.
    cache.loadImagePath(url, request("third"));
    EXPECT_EQ(events.back(), "third:complete");
    cache.loadImageByHashKey(key, request("by key"));
    EXPECT_EQ(events.back(), "by key:complete");
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ImageCache, AFailedDownloadAnswersEveryWaitingRequestAndALaterOneTriesAgain) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    // The last two arrive with status 200, so only decoding can find them out; the third is a PNG
    // cut off after 30 bytes.
    const Case cases[] = {
        {"not found", 404, "no such file"},
        {"not a picture", 200,
         "\x7f"
         "ELF\x02\x01\x01 a module, not a picture"},
        {"a broken picture", 200, pngOf(2, 2, 0xFF0000FF).substr(0, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        std::atomic<bool> fixed{false};
        server.on("/broken.png", [&](const support::HttpRequest&) {
            if (fixed) return support::HttpReply{200, pngOf(2, 2, 0xFF0000FF), "image/png", {}};
            return support::HttpReply{c.status, c.body, "application/octet-stream", {}};
        });
        const size_t before = server.requestCount();
        const std::string url = server.url("/broken.png");
        auto first = std::make_shared<Sprite>();
        auto second = std::make_shared<Sprite>();
        // As the screens do: forget the failed entry and ask for the guest avatar instead.
        // The request queued last is answered first, and its removal leaves none unanswered.
        auto d2 = request("second", second);
        // Replaces the recording callback of request(), so it records the error itself. The
        // guest's address is the failed one up to its last slash plus the new file name.
        d2->onError = [&](const std::string& key, ImageDescriptor& d) {
            events.push_back("second:error");
            cache.removeCache(key);
            cache.loadImagePath(d.url.substr(0, d.url.rfind('/')) + "/guestavatar.gif",
                                request("guest", second));
        };
        cache.loadImagePath(url, request("first", first));
        cache.loadImagePath(url, d2);
        ASSERT_TRUE(waitFor(3));
        // One failed download answers both, newest first, and the first request gets its error
        // although the entry was removed just before. The guest comes last, as it needs a download
        // of its own.
        EXPECT_EQ(events,
                  (std::vector<std::string>{"second:error", "first:error", "guest:complete"}));
        EXPECT_EQ(first->numChildren(), 0);
        auto guest = pictureIn(*second);
        ASSERT_TRUE(guest);
        EXPECT_EQ(guest->bitmapData()->width(), 3);

        fixed = true;
        cache.loadImagePath(url, request("again", first));
        ASSERT_TRUE(waitFor(4));
        EXPECT_EQ(events.back(), "again:complete");
        EXPECT_TRUE(pictureIn(*first));
        EXPECT_EQ(server.requestCount() - before, 3u);  // the failure, the guest, the retry
        // The retry and the guest are loaded by now; kept, they would answer the next case from
        // memory and its failure would never be downloaded.
        cache.clearCache();
    }

    // An entry that failed and was kept downloads again for the next request.
    events.clear();
    // Nothing calls removeCache() here, so the second request meets the failed entry itself.
    server.reply("/gone.png", 404, "");
    const std::string gone = server.url("/gone.png");
    cache.loadImagePath(gone, request("once"));
    ASSERT_TRUE(waitFor(1));
    server.reply("/gone.png", 200, pngOf(1, 1, 0xFFFFFFFF), "image/png");
    cache.loadImagePath(gone, request("twice"));
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(events, (std::vector<std::string>{"once:error", "twice:complete"}));
}

TEST_F(ImageCache, AFileAddressIsReadOnlyWhenItNamesAPlainFile) {
    // A pipe sent as an avatar address would block the read for ever: bounded here.
    alarm(60);
    support::TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is requested. The space in its name is %20 in the address and has to be decoded.
    std::ofstream(dir / "avatar 1.png", std::ios::binary) << pngOf(2, 2, 0xFF0000FF);
    ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    const std::string folder = "file://" + dir.path().string();
    cache.loadImagePath(folder + "/avatar%201.png", request("plain file"));
    cache.loadImagePath(folder + "/pipe.png", request("pipe"));
    ASSERT_TRUE(waitFor(2));
    // The two answers may come in either order.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"pipe:error", "plain file:complete"}));
    // Takes the alarm back, or it could end the process during a later test.
    alarm(0);
}

TEST_F(ImageCache, ByKeyOnlyAnEntryThatIsLoadedIsServed) {
    // No container: no picture, the callback still comes with the key.
    const std::string key = cache.loadImagePath(server.url("/avatar.png"), request("bare"));
    // Asking by key neither joins the running download nor starts one: this request and the
    // unknown one get no answer, not even an error.
    cache.loadImageByHashKey(key, request("while loading"));
    cache.loadImageByHashKey(ImageLoader::hashKey("http://nowhere/x.png"), request("unknown"));
    EXPECT_EQ(cache.loadImagePath(""), "");
    EXPECT_EQ(cache.size(), 1u);
    ASSERT_TRUE(waitFor(1));
    // Gives a late answer to the other requests the chance to show up.
    loop.advance(100);
    EXPECT_EQ(events, (std::vector<std::string>{"bare:complete"}));
    EXPECT_EQ(keys, (std::vector<std::string>{key}));
}

TEST_F(ImageCache, RemovingAnEntryLeavesItsPicturesOnScreenAndDownloadsAgainLater) {
    auto shown = std::make_shared<Sprite>();
    const std::string url = server.url("/avatar.png");
    const std::string key = cache.loadImagePath(url, request("shown", shown), true);
    ASSERT_TRUE(waitFor(1));
    cache.removeCache(key);
    auto picture = pictureIn(*shown);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->bitmapData()->disposed());
    EXPECT_EQ(picture->bitmapData()->width(), 4);
    cache.loadImagePath(url, request("again"));
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(server.requestCount(), 2u);

    // A screen's clean-up that frees a picture's pixels: the next request downloads them anew.
    auto other = std::make_shared<Sprite>();
    // The address is loaded again by now, so the picture is in place when the call returns and its
    // pixels can be freed at once.
    cache.loadImagePath(url, request("shown again", other));
    pictureIn(*other)->bitmapData()->dispose();
    // Gets no answer, since freed pixels count as not loaded. Events stand at three here, and
    // "fresh" brings the fourth.
    cache.loadImageByHashKey(key, request("by key"));
    auto fresh = std::make_shared<Sprite>();
    cache.loadImagePath(url, request("fresh", fresh));
    ASSERT_TRUE(waitFor(4));
    EXPECT_EQ(events.back(), "fresh:complete");
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(pictureIn(*fresh)->bitmapData()->width(), 4);
}

TEST_F(ImageCache, AScreensCleanUpLeavesSharedPixelsToTheOtherScreens) {
    auto closing = std::make_shared<kit::VTSprite>();
    auto staying = std::make_shared<Sprite>();
    const std::string url = server.url("/avatar.png");
    cache.loadImagePath(url, request("closing", closing));
    cache.loadImagePath(url, request("staying", staying));
    ASSERT_TRUE(waitFor(2));
    auto shown = pictureIn(*staying);
    ASSERT_TRUE(shown);
    // Both containers show the same pixels; the clean-up removes the closing one's picture without
    // disposing what the cache shares.
    closing->dispose();
    EXPECT_EQ(closing->numChildren(), 0);
    EXPECT_FALSE(shown->bitmapData()->disposed()) << "the other screen's avatar stays";
    EXPECT_EQ(shown->bitmapData()->width(), 4);
    // A picture of the screen's own is still freed by its clean-up.
    auto own = std::make_shared<BitmapData>(2, 2);
    auto screen = std::make_shared<kit::VTSprite>();
    screen->addChild(std::make_shared<Bitmap>(own));
    screen->dispose();
    // These pixels never went through the cache, so the clean-up disposes them.
    EXPECT_TRUE(own->disposed());
}

TEST_F(ImageCache, FullItEvictsTheLeastRecentlyUsedEntriesNoPictureShowsAndNoRequestAwaits) {
    server.silent("/waiting.png");
    auto shownIn = std::make_shared<Sprite>();
    // Files: every picture arrives within the loop's next poll, however loaded the machine.
    support::TempDir dir;
    const std::string png = pngOf(4, 2, 0xFF00FF00);
    auto url = [&](int i) {
        const auto file = dir / ("avatar" + std::to_string(i) + ".png");
        std::ofstream(file, std::ios::binary) << png;
        return "file://" + file.string();
    };
    // The oldest entries: one still downloading for a request, one on screen.
    const std::string waiting = cache.loadImagePath(server.url("/waiting.png"), request("w"));
    const std::string shown = cache.loadImagePath(url(0), request("shown", shownIn));
    // Hides the fixture's list of the same name, to which the callbacks go on writing; this one
    // holds the keys in order of request.
    std::vector<std::string> keys;
    // Runs from 1 to MAX_SIZE - 2, which with the waiting and the shown entry fills the cache
    // exactly. All but the waiting one answer, hence MAX_SIZE - 1 events.
    for (int i = 1; i < int(ImageLoader::MAX_SIZE) - 1; ++i)
        keys.push_back(cache.loadImagePath(url(i), request("bare")));
    ASSERT_TRUE(waitFor(ImageLoader::MAX_SIZE - 1));
    ASSERT_EQ(cache.size(), ImageLoader::MAX_SIZE);
    cache.loadImageByHashKey(keys[0], nullptr);  // used again: now among the newest

    // Each new entry pushes out an old one. By last use the order is now waiting, shown, keys[1],
    // keys[2]; the first two are held, so keys[1] and keys[2] go.
    cache.loadImagePath(url(1000), request("new"));
    cache.loadImagePath(url(1001), request("newer"));
    EXPECT_EQ(cache.size(), ImageLoader::MAX_SIZE);
    EXPECT_TRUE(cache.entry(waiting));
    EXPECT_TRUE(cache.entry(shown));
    EXPECT_TRUE(cache.entry(keys[0]));
    EXPECT_FALSE(cache.entry(keys[1]));
    EXPECT_FALSE(cache.entry(keys[2]));
    EXPECT_TRUE(cache.entry(keys[3]));
    EXPECT_EQ(pictureIn(*shownIn)->bitmapData()->width(), 4);

    // The request that waited is answered when the cache lets go of it, not forgotten.
    events.clear();
    cache.clearCache();
    std::sort(events.begin(), events.end());
    // The loop has not run since the two newest were requested, so they still wait too. The others
    // were answered before and stay silent.
    EXPECT_EQ(events, (std::vector<std::string>{"new:error", "newer:error", "w:error"}));
}

TEST_F(ImageCache, PixelsBeyondTheByteBudgetEvictTheLeastRecentlyUsedFirst) {
    const runtime::Settings saved = runtime::Settings::current();
    // The settings are shared with other tests; the destructor puts them back even when a failed
    // ASSERT leaves the test early.
    struct Restore {
        runtime::Settings settings;
        ~Restore() { runtime::Settings::setCurrent(settings); }
    } restore{saved};
    // 40000 bytes a picture, which makes the budget of three 120000.
    const uint64_t picture = 100 * 100 * 4;
    runtime::Settings::current().set(ImageLoader::MAX_BYTES_SETTING, 3 * picture);

    support::TempDir dir;
    const std::string png = pngOf(100, 100, 0xFF00FF00);
    auto url = [&](const std::string& name) {
        const auto file = dir / (name + ".png");
        std::ofstream(file, std::ios::binary) << png;
        return "file://" + file.string();
    };
    server.silent("/waiting.png");
    const std::string waiting = cache.loadImagePath(server.url("/waiting.png"), request("w"));
    auto shownIn = std::make_shared<Sprite>();
    const std::string shown = cache.loadImagePath(url("shown"), request("shown", shownIn));
    ASSERT_TRUE(waitFor(1));
    std::vector<std::string> bare;
    // The shown picture with bare 0 and 1 makes 120000, just the budget, and evicts nothing. Bare
    // 2 would make it 160000 and pushes out bare 1, as bare 0 was used since; bare 3 then pushes
    // out bare 0, and bare 4 pushes out bare 2.
    for (int i = 0; i < 5; ++i) {
        bare.push_back(cache.loadImagePath(url("bare" + std::to_string(i)), request("bare")));
        // Waiting for each picture settles its bytes, and so which entry goes, before the next one
        // is requested.
        ASSERT_TRUE(waitFor(2 + i));
        if (i == 1) cache.loadImageByHashKey(bare[0], nullptr);  // used again
        if (i == 2) {  // over the budget: the one used longest ago goes, not the oldest
            EXPECT_TRUE(cache.entry(bare[0]));
            EXPECT_FALSE(cache.entry(bare[1]));
        }
        EXPECT_LE(cache.bytes(), 3 * picture) << i;
    }
    // The picture on screen and the awaited one stay; of the others the two used last.
    EXPECT_TRUE(cache.entry(waiting));
    EXPECT_TRUE(cache.entry(shown));
    EXPECT_EQ(pictureIn(*shownIn)->bitmapData()->width(), 100);
    EXPECT_FALSE(cache.entry(bare[0]));
    EXPECT_FALSE(cache.entry(bare[1]));
    EXPECT_FALSE(cache.entry(bare[2]));
    EXPECT_TRUE(cache.entry(bare[3]));
    EXPECT_TRUE(cache.entry(bare[4]));
    // The waiting entry has no pixels yet and adds nothing; the three are the shown one, bare 3
    // and bare 4.
    EXPECT_EQ(cache.bytes(), 3 * picture);

    // Nothing but pictures on screen: the cache holds them all, past the budget.
    std::vector<std::shared_ptr<Sprite>> screens;
    for (int i = 0; i < 4; ++i) {
        screens.push_back(std::make_shared<Sprite>());
        cache.loadImagePath(url("on" + std::to_string(i)), request("on", screens.back()));
        ASSERT_TRUE(waitFor(7 + i));
    }
    // Five pictures on screen make 200000; with the last two bare ones still held it would be
    // 280000.
    EXPECT_EQ(cache.bytes(), 5 * picture);
    for (const auto& s : screens)
        EXPECT_NE(pictureIn(*s), nullptr);
}
