#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class BitmapData;
class Loop;
class DisplayObject;
class WebView;
}  // namespace runtime

namespace shell {

// The shell's one native web view, borrowed by every screen that shows a page: a screen shows
// it in its own rectangle with its own handlers, loads its page and hides it again. Handlers
// are kept by identity: one made once with handler() and passed again is attached once.
class WebViewController {
  public:
    using Handler = std::shared_ptr<const std::function<void(runtime::Event&)>>;
    static Handler handler(std::function<void(runtime::Event&)> fn) {
        return std::make_shared<const std::function<void(runtime::Event&)>>(std::move(fn));
    }

    // The view is shown on the owner's stage. The platform's view is made when first shown, so
    // the engine starts only once a page is wanted; where the platform has none, the
    // controller stays hidden and loads nothing.
    explicit WebViewController(runtime::DisplayObject& owner);
    ~WebViewController();
    WebViewController(const WebViewController&) = delete;
    WebViewController& operator=(const WebViewController&) = delete;

    // Sets the rectangle (stage pixels), attaches the view to the owner's stage and adds each
    // given handler for its event (page loaded, load error, location about to change),
    // remembering these three in place of the ones remembered before. Handlers an earlier show
    // added and no hide removed stay attached.
    void show(const runtime::Rectangle& viewPort, Handler onComplete = nullptr,
              Handler onError = nullptr, Handler onLocationChanging = nullptr);
    // Loads the address while attached (a "javascript:" one runs its script in the page);
    // does nothing while detached.
    void loadURL(const std::string& url);
    bool isShowing() const;
    // Loads the empty page, detaches the view and removes the remembered handlers. A view not
    // shown again within 30 s goes, with every handler still attached to it; the next show
    // makes a new one.
    void hide();
    // A new picture of the view port's size holding what the page shows now.
    std::shared_ptr<runtime::BitmapData> getBitmap() const;
    // Attached or not, without touching the page, the rectangle or the handlers.
    bool visible() const { return isShowing(); }
    void setVisible(bool visible);

    // The address of the page shown, and stopping its load (for the page commands).
    std::string location() const;
    void stop();

    const runtime::Rectangle& viewPort() const { return viewPort_; }
    // Whether the platform has a web view (made now if it was not yet).
    bool available();
    // The platform's view; nullptr where there is none, before the first show and once a
    // hidden view went.
    runtime::WebView* webView() const { return view_.get(); }

  private:
    void attach(const char* type, const Handler& handler);
    void cancelRelease();
    void releaseView();
    void detach(const char* type, const Handler& handler);

    runtime::DisplayObject& owner_;
    std::shared_ptr<runtime::WebView> view_;
    bool triedView_ = false;
    runtime::Rectangle viewPort_;
    Handler completeHandler_;
    Handler errorHandler_;
    Handler locationChangeHandler_;
    std::map<std::pair<std::string, const void*>, runtime::ListenerHandle> attached_;
    runtime::Loop* loop_ = nullptr;
    std::weak_ptr<void> loopAlive_;
    uint32_t releaseTimer_ = 0;
};

}  // namespace shell
