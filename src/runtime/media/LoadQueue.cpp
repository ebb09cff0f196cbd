/*
 * Downloads a list of items over a limited number of connections and reports each result, the
 * overall progress and the end of the run. append() stores entries, load() turns the run on, and
 * startMore() gives waiting entries a loader while connections are free. Loader events lead to
 * finish(), which builds the result, calls the item's callback, then starts further items and
 * tests for the end. Callbacks and listeners may destroy the queue, so code that goes on after one
 * first checks a weak copy of alive_.
 */
#include "runtime/media/LoadQueue.h"

#include <algorithm>

#include "runtime/core/Guarded.h"
#include "runtime/core/GuardedDispatch.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/net/NetEvents.h"

namespace runtime {

// An entry goes from Waiting to Loading to Done or Failed; cancel() takes a Loading one back to
// Waiting. It has a loader only while Loading. The loader's listeners keep a reference to the
// entry, so it is held by pointer and stays in place when entries_ grows.
struct LoadQueue::Entry {
    enum class State { Waiting, Loading, Done, Failed };
    LoadItem item;
    State state = State::Waiting;
    std::unique_ptr<URLLoader> loader;
    uint64_t loaded = 0, total = 0;

    bool finished() const { return state == State::Done || state == State::Failed; }
};

namespace {

LoadItem makeItem(std::string url, bool picture, LoadCallback onComplete, LoadCallback onError) {
    LoadItem item;
    item.request.url = std::move(url);
    item.picture = picture;
    item.onComplete = std::move(onComplete);
    item.onError = std::move(onError);
    return item;
}

}  // namespace

LoadItem LoadItem::pictureAt(std::string url, LoadCallback onComplete, LoadCallback onError) {
    LoadItem item = makeItem(std::move(url), true, std::move(onComplete), std::move(onError));
    item.request.allowCrossOriginRedirects = true;  // only ever decoded as a picture
    return item;
}

LoadItem LoadItem::dataAt(std::string url, LoadCallback onComplete, LoadCallback onError) {
    return makeItem(std::move(url), false, std::move(onComplete), std::move(onError));
}

// With a limit of 0 or less startMore() would never start anything, so at least one connection is
// kept.
LoadQueue::LoadQueue(int maxConnections) : maxConnections_(std::max(1, maxConnections)) {}

LoadQueue::~LoadQueue() {
    // The token goes first, so every weak copy already reads as expired while cancel() closes the
    // loaders.
    alive_.reset();
    cancel();
}

LoadQueue& LoadQueue::append(LoadItem item) {
    auto e = std::make_unique<Entry>();
    e->item = std::move(item);
    entries_.push_back(std::move(e));
    if (running_) startMore();
    return *this;
}

void LoadQueue::load() {
    running_ = true;
    startMore();
    // Nothing left to load: still report the end, from the loop.
    if (std::all_of(entries_.begin(), entries_.end(), [](auto& e) { return e->finished(); }) &&
        !pendingComplete_) {
        // An empty queue counts as finished too. A second load() before this call has run adds no
        // other one, because pendingComplete_ is still set.
        std::weak_ptr<int> alive = alive_;
        pendingLoop_ = &Loop::current();
        pendingLoopAlive_ = pendingLoop_->aliveToken();
        pendingComplete_ = pendingLoop_->setTimeout(
            [this, alive] {
                if (alive.expired()) return;
                // Cleared before the event goes out, so a listener that calls load() can schedule
                // a new report. The end is tested again because items may have been appended since
                // load().
                pendingComplete_ = 0;
                completeIfDone();
            },
            0);
    }
}

void LoadQueue::cancel() {
    running_ = false;
    if (pendingComplete_) {
        // The loop may have been destroyed since load(), so its token is checked before the raw
        // pointer is used.
        if (!pendingLoopAlive_.expired()) pendingLoop_->clearTimeout(pendingComplete_);
        pendingComplete_ = 0;
    }
    // Finished entries keep their state, so a later load() repeats only the interrupted ones, from
    // the first byte.
    for (auto& e : entries_) {
        if (e->state != Entry::State::Loading) continue;
        e->loader->close();
        e->loader.reset();
        e->state = Entry::State::Waiting;
        e->loaded = e->total = 0;
    }
}

// Each item weighs the same, whatever its size. With one item done, one at 50 of 200 bytes and two
// waiting, the result is (1 + 0.25) / 4 = 0.3125. An item of unknown length counts 0 until it
// finishes.
double LoadQueue::progress() const {
    if (entries_.empty()) return 1;
    double sum = 0;
    for (auto& e : entries_) {
        if (e->finished())
            sum += 1;
        else if (e->total > 0)
            sum += std::min(1.0, double(e->loaded) / double(e->total));
    }
    return sum / double(entries_.size());
}

size_t LoadQueue::failedCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [](auto& e) { return e->state == Entry::State::Failed; }));
}

void LoadQueue::startMore() {
    if (!running_) return;
    // Recounted on each call, so no separate counter has to follow finish() and cancel(). With a
    // limit of 2 and one item loading, one more is started.
    int busy = int(std::count_if(entries_.begin(), entries_.end(),
                                 [](auto& e) { return e->state == Entry::State::Loading; }));
    for (size_t i = 0; i < entries_.size() && busy < maxConnections_; ++i) {
        Entry& e = *entries_[i];
        if (e.state != Entry::State::Waiting) continue;
        e.state = Entry::State::Loading;
        e.loader = std::make_unique<URLLoader>();
        e.loader->addEventListener(Event::COMPLETE, [this, &e](Event&) { finish(e, true, ""); });
        e.loader->addEventListener<IOErrorEvent>(IOErrorEvent::IO_ERROR, [this, &e](auto& err) {
            finish(e, false, std::string(toString(err.kind)) + ": " + err.text);
        });
        e.loader->addEventListener<ProgressEvent>(ProgressEvent::PROGRESS, [this, &e](auto& p) {
            e.loaded = p.bytesLoaded;
            e.total = p.bytesTotal;
            dispatchProgress();
        });
        e.loader->load(e.item.request);
        ++busy;
    }
}

void LoadQueue::finish(Entry& e, bool ok, std::string error) {
    std::weak_ptr<int> alive = alive_;
    LoadResult r;
    r.name = e.item.name;
    r.url = e.item.request.url;
    // Taken now, because the loader is released before the callback runs.
    r.data = e.loader->data();
    if (ok && e.item.picture) {
        // A body that arrived but does not decode turns the load into a failure, so onError is
        // called instead of onComplete.
        r.picture = BitmapData::decode(r.data);
        if (!r.picture) {
            ok = false;
            error = "not a picture";
        } else if (auto container = e.item.container.lock()) {
            r.bitmap = std::make_shared<Bitmap>(r.picture, true);
            r.bitmap->setX(e.item.x);
            r.bitmap->setY(e.item.y);
            if (e.item.width > 0) r.bitmap->setWidth(e.item.width);
            if (e.item.height > 0) r.bitmap->setHeight(e.item.height);
            container->addChild(r.bitmap);
        }
    }
    r.error = std::move(error);
    // Set before the callback, so that an append() made inside it already finds this connection
    // free.
    e.state = ok ? Entry::State::Done : Entry::State::Failed;
    // Both counts take the size of the body, replacing whatever length was announced, so the item
    // leaves no bytes outstanding in the totals.
    e.total = e.loaded = r.data.size();
    // Freed after this event; the loader allows it from its own listener.
    e.loader.reset();
    const LoadCallback& callback = ok ? e.item.onComplete : e.item.onError;
    if (callback) guarded("load callback", [&] { callback(r); });
    if (alive.expired()) return;
    dispatchProgress();
    if (alive.expired()) return;
    // Both calls return at once if the callback cancelled the queue. Items appended by the
    // callback are in entries_ by now, so they hold back the completion.
    startMore();
    completeIfDone();
}

void LoadQueue::completeIfDone() {
    if (!running_) return;
    if (!std::all_of(entries_.begin(), entries_.end(), [](auto& e) { return e->finished(); }))
        return;
    // Cleared before the dispatch, so a run completes once and a listener can append items and
    // call load() again.
    running_ = false;
    Event done(Event::COMPLETE);
    dispatchGuarded(*this, done, "load queue");
}

// Waiting items add nothing to the total, so it grows as items start: after one item of 100 bytes,
// a second one of 300 takes the event from 100/100 to 100/400. progress() weighs by item instead.
void LoadQueue::dispatchProgress() {
    uint64_t loaded = 0, total = 0;
    for (auto& e : entries_) {
        loaded += e->loaded;
        total += e->total;
    }
    ProgressEvent p(ProgressEvent::PROGRESS, loaded, total);
    dispatchGuarded(*this, p, "load queue");
}

}  // namespace runtime
