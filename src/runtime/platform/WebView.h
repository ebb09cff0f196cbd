#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace runtime {

class BitmapData;
class Stage;

// The page, or a frame inside it, is about to go to another web address (a link, a script, a
// redirect, a form). Not raised for the view's own loadURL. preventDefault() keeps it where it
// is. The engine does not say which frame moves; referrer is the address of the page that
// asks, as the engine sends it along: the origin alone for another site's, "" when that page
// sends none.
class LocationChangeEvent : public EventOf<LocationChangeEvent> {
  public:
    static constexpr const char* LOCATION_CHANGING = "locationChanging";
    LocationChangeEvent(std::string type, std::string location, std::string referrer = {})
        : EventOf(std::move(type), false, true),
          location(std::move(location)),
          referrer(std::move(referrer)) {}
    std::string location;
    std::string referrer;
};

// The page itself did not load, or refused to go to an address it cannot show (not a web page:
// a store's address, a page command). text is that address, so a caller can read a page
// command out of it; message is the engine's description, for the log. A frame inside the page
// that fails, or asks for such an address, is not reported: it fails on its own.
class WebViewErrorEvent : public EventOf<WebViewErrorEvent> {
  public:
    static constexpr const char* ERROR = "error";
    WebViewErrorEvent(std::string type, std::string text, std::string message)
        : EventOf(std::move(type), false, true),
          text(std::move(text)),
          message(std::move(message)) {}
    std::string text;
    std::string message;
};

// A native web page laid over the stage, in a rectangle of stage pixels: drawn above the whole
// display tree while attached, taking the pointer there and the keys after a press in it.
// Raises Event::COMPLETE when a page has loaded, WebViewErrorEvent::ERROR when one failed and
// LocationChangeEvent::LOCATION_CHANGING before the page moves elsewhere; all on the loop's
// thread, from inside the loop's I/O polling.
//
// Pages get no storage that outlives the program and may not download files.
class WebView : public EventDispatcher {
  public:
    // The platform's web view (needs a runtime::Loop); nullptr where none can be made, with
    // the reason in the log.
    static std::shared_ptr<WebView> create();

    ~WebView() override = default;

    // Stage pixels; the page is laid out at the integer parts of its size.
    virtual Rectangle viewPort() const = 0;
    virtual void setViewPort(const Rectangle& rect) = 0;

    // Attached to a stage, the page shows and runs; detached (nullptr) it keeps its page and
    // stops drawing.
    virtual std::shared_ptr<Stage> stage() const = 0;
    virtual void setStage(const std::shared_ptr<Stage>& stage) = 0;

    // Loads a page; a "javascript:" address runs its (percent-decoded) script in the page.
    virtual void loadURL(const std::string& url) = 0;
    // Runs a script in the page; done, when given, gets whether it ran and its value as text.
    virtual void runScript(const std::string& script,
                           std::function<void(bool ok, const std::string& value)> done = {}) = 0;
    virtual void stop() = 0;
    // The address of the page shown (or being loaded).
    virtual std::string location() const = 0;

    // A new picture of the view port's size holding what the page shows now (white before its
    // first frame).
    virtual std::shared_ptr<BitmapData> getBitmap() const = 0;
    // Frames the page has drawn so far.
    virtual uint64_t frameCount() const = 0;
};

}  // namespace runtime
