#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/URLLoader.h"

namespace runtime {

class Loop;

class Bitmap;
class BitmapData;
class DisplayObjectContainer;

// What one finished load gives its callbacks.
struct LoadResult {
    std::string name;
    std::string url;
    std::string data;                     // the body, as bytes
    std::shared_ptr<BitmapData> picture;  // picture loads: the decoded picture
    std::shared_ptr<Bitmap> bitmap;       // and the picture object placed in the container
    std::string error;                    // failures: a developer's description
};
using LoadCallback = std::function<void(const LoadResult&)>;

struct LoadItem {
    URLRequest request;
    // Decode the body as a picture (PNG, JPEG or GIF only); anything else is a failure.
    bool picture = false;
    std::string name;  // the caller's own label, handed back in the result
    // Picture loads: the container the picture is added to (on top, smoothed) before
    // onComplete, at (x, y) and scaled to width x height (0 keeps the picture's own size). A
    // container gone by then gets nothing; the callbacks still come.
    std::weak_ptr<DisplayObjectContainer> container;
    double x = 0, y = 0, width = 0, height = 0;
    LoadCallback onComplete;
    LoadCallback onError;

    static LoadItem pictureAt(std::string url, LoadCallback onComplete = {},
                              LoadCallback onError = {});
    static LoadItem dataAt(std::string url, LoadCallback onComplete = {},
                           LoadCallback onError = {});
};

// Several loads with an overall progress: items load in the order appended, a few at a time,
// each calling its own callback; "complete" comes once every item has finished, failed ones
// included. Items appended while the queue runs (a fallback picture from an onError, say) join
// the run; after "complete", load() again loads the ones appended since. "progress" (a
// ProgressEvent with the bytes so far) comes as data arrives. Events and callbacks always come from
// the loop, never from inside load() or append(); callbacks may append, cancel or destroy the
// queue. Destroying the queue cancels what it still loads.
class LoadQueue : public EventDispatcher {
  public:
    explicit LoadQueue(int maxConnections = 2);
    ~LoadQueue() override;

    // Items appended while the queue runs start as soon as a connection is free.
    LoadQueue& append(LoadItem item);
    void load();
    // Stops the running loads (they start over at the next load()); no callbacks for them.
    void cancel();

    bool loading() const { return running_; }
    // 0 to 1: finished items count whole, running ones by their share of bytes.
    double progress() const;
    size_t size() const { return entries_.size(); }
    size_t failedCount() const;

  private:
    struct Entry;
    void startMore();
    void finish(Entry& e, bool ok, std::string error);
    void completeIfDone();
    void dispatchProgress();

    int maxConnections_;
    bool running_ = false;
    uint32_t pendingComplete_ = 0;  // the loop call that reports an empty run
    Loop* pendingLoop_ = nullptr;   // the loop it was put on
    std::weak_ptr<void> pendingLoopAlive_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace runtime
