/*
 * Checks that disposable components give back what their registry, assetManager, holds:
 * subscriptions, timers, sounds, connections and other disposables. A typical test registers
 * things, calls dispose or removeAllChild, then moves the manual loop past the deadlines and
 * raises events; counters that stay at zero show that nothing is still attached. Seat and
 * PictureLoader record their own release and can be told to throw during it, which shows that one
 * failure does not hold up the rest.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/disposable/VTMovieClip.h"
#include "kit/disposable/VTSimpleButton.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"
#include "support/LogCapture.h"

using kit::VTSprite;
using runtime::Event;

namespace {

// A component with a one-shot call of its own, registered for dispose.
struct Seat : VTSprite {
    int fired = 0;
    int disposed = 0;
    bool failDispose = false;
    void startEffect(double ms) {
        // The callback holds a bare this, so its id goes to the registry, which cancels it on
        // dispose.
        assetManager->addTimeoutID(runtime::Loop::current().setTimeout([this] { ++fired; }, ms));
    }
    void dispose() override {
        ++disposed;
        VTSprite::dispose();
        // Thrown after the base has cleaned up, so a failing seat has still let go of its own
        // timers.
        if (failDispose) throw std::runtime_error("broken seat");
    }
};

// A picture being fetched, shown in the tree.
struct PictureLoader : runtime::Sprite, kit::IConnection {
    std::shared_ptr<runtime::DisplayObject> loaded;
    std::vector<std::string>* steps;
    bool failClose = false;
    explicit PictureLoader(std::vector<std::string>* s) : steps(s) {}
    std::shared_ptr<runtime::DisplayObject> content() const override { return loaded; }
    void close() override {
        // Recorded before the throw, so a failed close still shows in the steps.
        steps->push_back("close");
        if (failClose) throw std::runtime_error("already closed");
    }
    void unload() override { steps->push_back("unload"); }
    void cancel() override { steps->push_back("cancel"); }
};

// Loader-like without a common base: only what it offers is used.
struct TransferOnly {
    int closed = 0;
    void close() { ++closed; }
};

struct Disposable : ::testing::Test {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::shared_ptr<runtime::Sprite> board = std::make_shared<runtime::Sprite>();
    int heard = 0;

    runtime::Listener counter() {
        return [this](Event&) { ++heard; };
    }
    void raiseOnBoard(const char* type) { board->dispatchEvent(Event(type)); }
};

}  // namespace

TEST_F(Disposable, DisposeReleasesEverythingItRegistered) {
    // SDL's dummy driver lets the channel play without an audio device; the variable is unset
    // again at the end.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::LogCapture log;
    auto seat = std::make_shared<Seat>();
    // Good up to dispose, which empties assetManager; the test does not use it after that.
    auto& registry = *seat->assetManager;

    seat->addWeakEventListener(*board, "press", counter());
    // Subscribed by the component itself, only recorded.
    auto own = board->addEventListener("release", counter());
    registry.addEventListener(*board, "release", own);

    int ticks = 0, calls = 0;
    registry.addIntervalID(loop.setInterval([&] { ++ticks; }, 100));
    registry.addTimeoutID(loop.setTimeout([&] { ++calls; }, 500));
    seat->startEffect(5000);
    auto timer = std::make_shared<runtime::Timer>(100);
    timer->start();
    registry.addTimer(timer);

    auto click = runtime::Sound::load(std::string(VTOLA_SOURCE_DIR) + "/assets/sounds/click.wav");
    ASSERT_TRUE(click);
    auto channel = click->play(-1);
    registry.addSoundChannel(channel);
    ASSERT_TRUE(channel->playing());

    std::vector<std::string> steps;
    auto loader = std::make_shared<PictureLoader>(&steps);
    auto picture = std::make_shared<Seat>();
    // The loaded picture has a dispose of its own, which is expected to be called through the
    // loader's content.
    loader->loaded = picture;
    registry.addConnection(loader);
    auto transfer = std::make_shared<TransferOnly>();
    registry.addConnection(transfer);

    auto part = std::make_shared<Seat>();
    part->startEffect(200);
    registry.addDisposable(part);

    seat->dispose();
    // A second call has to do nothing: the counts of 1 and the single run of close, unload and
    // cancel below depend on it.
    seat->dispose();
    // Goes past the longest deadline, the seat's 5000 ms. An interval of 100 ms still alive would
    // have ticked 100 times.
    loop.advance(10000);
    raiseOnBoard("press");
    raiseOnBoard("release");

    EXPECT_EQ(seat->assetManager, nullptr);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(ticks + calls + seat->fired + part->fired, 0) << "no call ran after dispose";
    EXPECT_FALSE(timer->running());
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(picture->disposed, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"close", "unload", "cancel"}));
    EXPECT_EQ(transfer->closed, 1);
    EXPECT_EQ(part->disposed, 1);
    EXPECT_TRUE(log.contains("******>: [object " + board->name() + "] press"));

    // Nothing left to do for a disposed object.
    seat->addWeakEventListener(*board, "press", counter());
    raiseOnBoard("press");
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(seat->hasWeakEventListener(*board, "release"));
    seat->removeAllChild();
    unsetenv("SDL_AUDIODRIVER");
    runtime::sound::shutdown();
}

TEST_F(Disposable, RemovedEntriesAreLeftRunning) {
    auto seat = std::make_shared<Seat>();
    auto& registry = *seat->assetManager;
    int ticks = 0, calls = 0;
    const uint32_t interval = loop.setInterval([&] { ++ticks; }, 100);
    const uint32_t timeout = loop.setTimeout([&] { ++calls; }, 100);
    registry.addIntervalID(interval);
    registry.addTimeoutID(timeout);
    // Taking an id out of the registry does not stop its timer; it puts it out of dispose's reach.
    // That gives two ticks, at 100 and 200 ms, and one call within the 250 ms below.
    registry.removeIntervalID(interval);
    registry.removeTimeoutID(timeout);
    registry.removeTimeoutID(12345);  // never added
    auto kept = seat->addWeakEventListener(*board, "press", counter());
    auto dropped = seat->addWeakEventListener(*board, "press", counter());
    // Unlike the ids, a subscription removed here is also ended. The handle picks out one of the
    // two, though both have the same target and type.
    seat->removeWeakEventListener(*board, "press", dropped);

    seat->dispose();
    loop.advance(250);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(calls, 1);
    raiseOnBoard("press");
    EXPECT_EQ(heard, 0) << "the kept subscription went with dispose, the dropped one before";
    EXPECT_FALSE(kept.active());
}

TEST_F(Disposable, SubscriptionsAreRecordedOnceAndRemovedWithEitherCaptureFlag) {
    auto seat = std::make_shared<Seat>();
    auto bubble = board->addEventListener("press", counter(), false);
    auto capture = board->addEventListener("press", counter(), true);
    auto& registry = *seat->assetManager;
    registry.addEventListener(*board, "press", bubble);
    // The same subscription is not recorded twice: three calls leave two entries, and the clean-up
    // logs two lines.
    registry.addEventListener(*board, "press", bubble);
    registry.addEventListener(*board, "press", capture, true);

    // Started here so that it holds the clean-up's lines and nothing from before.
    support::LogCapture log;
    registry.cleanUpEventListeners();
    EXPECT_FALSE(bubble.active());
    EXPECT_FALSE(capture.active());
    EXPECT_EQ(log.lines().size(), 2u) << log.text();

    // Any listener counts, whoever added it.
    auto other = std::make_shared<runtime::Sprite>();
    board->addEventListener("move", [](Event&) {});
    // Asks the target and not the registry, so it also sees this listener, which was added
    // directly.
    EXPECT_TRUE(seat->hasWeakEventListener(*board, "move"));
    EXPECT_FALSE(seat->hasWeakEventListener(*other, "move"));
}

TEST_F(Disposable, RemoveAllChildReleasesEachChildAndNothingElse) {
    auto panel = std::make_shared<Seat>();
    panel->addWeakEventListener(*board, "press", counter());

    auto seat = std::make_shared<Seat>();
    seat->startEffect(100);
    auto pixels = std::make_shared<runtime::BitmapData>(4, 4);
    std::vector<std::string> steps;
    auto loader = std::make_shared<PictureLoader>(&steps);
    auto loaded = std::make_shared<Seat>();
    loader->loaded = loaded;
    panel->addChild(seat);
    panel->addChild(std::make_shared<runtime::Bitmap>(pixels));
    panel->addChild(loader);

    // Releases the children by their kind: a component is disposed, a bitmap's pixels are
    // disposed, and a loader is closed and its content disposed.
    panel->removeAllChild();
    loop.advance(200);
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_EQ(seat->disposed, 1);
    EXPECT_EQ(seat->assetManager, nullptr);
    EXPECT_EQ(seat->fired, 0) << "the child's own registry was cleaned";
    EXPECT_TRUE(pixels->disposed());
    EXPECT_EQ(loaded->disposed, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"close", "unload", "cancel"}));

    ASSERT_NE(panel->assetManager, nullptr);
    // The panel's own registry survives, so its subscription is still heard, unlike after dispose.
    raiseOnBoard("press");
    EXPECT_EQ(heard, 1) << "the parent's other registries are untouched";
}

TEST_F(Disposable, AFailingReleaseDoesNotStopTheOthers) {
    support::LogCapture log;
    auto panel = std::make_shared<Seat>();
    auto brokenChild = std::make_shared<Seat>();
    brokenChild->failDispose = true;
    auto nextChild = std::make_shared<Seat>();
    panel->addChild(brokenChild);
    panel->addChild(nextChild);

    std::vector<std::string> steps;
    auto loader = std::make_shared<PictureLoader>(&steps);
    loader->failClose = true;
    panel->assetManager->addConnection(loader);

    std::vector<std::shared_ptr<Seat>> parts(3);
    for (auto& part : parts) {
        part = std::make_shared<Seat>();
        part->startEffect(100);
        panel->assetManager->addDisposable(part);
    }
    // The middle one fails, so parts[2] shows that the release goes on after it.
    parts[1]->failDispose = true;

    panel->dispose();
    loop.advance(200);
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_EQ(nextChild->disposed, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"close", "unload", "cancel"}));
    for (const auto& part : parts) {
        EXPECT_EQ(part->disposed, 1);
        // Holds for the failing part too, as its base dispose ran before the throw.
        EXPECT_EQ(part->fired, 0);
    }
    EXPECT_TRUE(log.contains("broken seat"));
    EXPECT_TRUE(log.contains("already closed"));
}

TEST_F(Disposable, AnOwnerDestroyedWithoutDisposeIsNotCalledAnyMore) {
    int calls = 0;
    {
        // The lambdas hold calls and not the seat, so the end of the block really destroys the
        // seat, and the clean-up has to happen without a call to dispose.
        auto seat = std::make_shared<Seat>();
        seat->addWeakEventListener(*board, "press", [&calls](Event&) { ++calls; });
        seat->assetManager->addTimeoutID(loop.setTimeout([&calls] { ++calls; }, 100));
    }
    raiseOnBoard("press");
    loop.advance(200);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(board->hasEventListener("press"));
}

// Turns the absence of removeAllChild into a value that static_assert can test; a plain call on a
// type without it would not compile.
template <class T>
concept RemovesChildren = requires(T& t) {
    t.removeAllChild();
};

TEST_F(Disposable, ClipsStopWhereTheyAreAndButtonsReleaseToo) {
    // The packaged loading bar plays from frame 2 on.
    auto effect = std::make_shared<kit::VTMovieClip>(runtime::ClipLibrary::layout("Loading3_mc"));
    auto inside = runtime::ClipLibrary::create("Loading3_mc");
    effect->addChild(inside);
    effect->gotoAndPlay(2);
    inside->gotoAndPlay(2);
    loop.advance(100);
    // Kept to show that dispose stops the clip where it is and does not rewind it.
    const int frame = effect->currentFrame();
    ASSERT_TRUE(effect->isPlaying());
    effect->dispose();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(inside->isPlaying());
    EXPECT_EQ(effect->currentFrame(), frame);
    EXPECT_EQ(inside->parent(), nullptr);

    static_assert(RemovesChildren<kit::VTSprite> && RemovesChildren<kit::VTMovieClip>);
    static_assert(!RemovesChildren<kit::VTSimpleButton>);
    auto up = std::make_shared<runtime::Sprite>();
    auto button = std::make_shared<kit::VTSimpleButton>(up);
    EXPECT_EQ(button->upState(), up);
    button->addWeakEventListener(*board, "press", counter());
    // The button has no removeAllChild, but its subscriptions are released the same way.
    button->dispose();
    raiseOnBoard("press");
    EXPECT_EQ(heard, 0);
}
