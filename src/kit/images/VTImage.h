#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class BitmapData;
class DisplayObjectContainer;
class URLLoader;
}  // namespace runtime

namespace kit {

// One request for a picture: where it goes, and whom to tell. Every field is optional.
struct ImageDescriptor {
    using Callback = std::function<void(const std::string& key, ImageDescriptor& descriptor)>;

    // Receives a picture of its own on top of its children; without it only the callbacks come.
    // A container that is gone by the time the picture is there gets nothing.
    std::weak_ptr<runtime::DisplayObjectContainer> container;
    std::optional<std::string> name;
    std::optional<double> x, y, width, height;
    Callback onComplete;
    Callback onError;
    // Written by the cache before the descriptor is served: the entry's address.
    std::string url;
};
using ImageRequest = std::shared_ptr<ImageDescriptor>;

// One cached picture: a single download of its address, and the pixels every picture of it
// shares. Only PNG, JPEG and GIF pictures are taken; anything else counts as a failed download,
// and so does a file address that names no plain file (a pipe or a device is never read).
class VTImage : public std::enable_shared_from_this<VTImage> {
  public:
    static constexpr int IDLE = 0;
    static constexpr int LOADING = 1;  // also after a failure, until the next request
    static constexpr int LOADED = 2;

    explicit VTImage(bool weakRef = true);
    ~VTImage();
    VTImage(const VTImage&) = delete;
    VTImage& operator=(const VTImage&) = delete;

    int status() const { return status_; }
    bool failed() const { return failed_; }
    const std::shared_ptr<runtime::BitmapData>& resource() const { return resource_; }
    const std::vector<ImageRequest>& containers() const { return containers_; }
    // Pixels are shared with the pictures made from them, so removing an entry never blanks
    // a picture on screen whichever way this is set; kept for the callers that choose it.
    bool weakRef() const { return weakRef_; }
    const std::string& url() const { return url_; }

    // Idle: starts the download and queues the request. Loading: queues it (after a failure,
    // downloads again). Loaded: serves it at once, unless someone freed the pixels, which are
    // then downloaded again.
    void load(const std::string& url, const std::string& key, ImageRequest descriptor);
    // Serves at once when loaded (pixels not freed); otherwise does nothing.
    void loadImageByHashKey(const std::string& key, ImageRequest descriptor);
    // Stops the download and lets go of the pixels; requests still waiting get onError.
    void dispose();

    // A picture shows the pixels, or a download runs for it: not to be evicted.
    bool inUse() const;
    // What the decoded pixels take (4 bytes a pixel); 0 until loaded.
    uint64_t bytes() const;
    // Called after each download that brought a picture, once its requests are served.
    void setLoadedHook(std::function<void()> hook) { loadedHook_ = std::move(hook); }

  private:
    void startDownload();
    void onLoaded();
    void onFailed();
    // Serves and empties the waiting list, the request queued last first.
    void serveWaiting(bool failed);
    void serve(const ImageRequest& descriptor, bool failed,
               const std::shared_ptr<runtime::BitmapData>& pixels);

    int status_ = IDLE;
    bool failed_ = false;
    bool weakRef_;
    std::string url_;
    std::string key_;
    std::shared_ptr<runtime::BitmapData> resource_;
    std::vector<ImageRequest> containers_;
    std::unique_ptr<runtime::URLLoader> loader_;
    runtime::ListenerGroup loaderListeners_;
    std::function<void()> loadedHook_;
};

}  // namespace kit
