/*
 * Lends one native web view to one screen after another. show() creates the view if needed, puts
 * it on the owner's stage and attaches the screen's handlers; loadURL() works only after that.
 * hide() blanks and detaches the view and starts a timer that drops it unless a later show()
 * cancels the timer. Creation, release and the handler table must stay in step, since the table's
 * entries belong to the current view.
 */
#include "shell/webpages/WebViewController.h"

#include "runtime/core/Loop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/WebView.h"

namespace shell {

namespace {
constexpr const char* BLANK = "about:blank";
// A hidden view is kept this long for the next screen that shows a page; then it goes, and
// the engine's processes (and their memory) with it.
constexpr double RELEASE_AFTER_MS = 30000;
}  // namespace

WebViewController::WebViewController(runtime::DisplayObject& owner) : owner_(owner) {}

// Creation is tried once and the result remembered, so a platform without a web view is not asked
// again on each call. releaseView() clears the flag, which lets the next call create a new view.
bool WebViewController::available() {
    if (!view_ && !triedView_) {
        triedView_ = true;
        view_ = runtime::WebView::create();
    }
    return view_ != nullptr;
}

WebViewController::~WebViewController() {
    // The timer's callback captures this, so it must not outlive the controller.
    cancelRelease();
    if (view_) view_->setStage(nullptr);
}

void WebViewController::cancelRelease() {
    // loop_ is a plain pointer and is used only while its alive token holds; a timer id of 0 means
    // none is pending.
    if (releaseTimer_ && !loopAlive_.expired()) loop_->clearTimeout(releaseTimer_);
    releaseTimer_ = 0;
}

void WebViewController::releaseView() {
    releaseTimer_ = 0;
    // setVisible(true) can put the view back on the stage without cancelling the timer, so a view
    // in use is kept here.
    if (!view_ || isShowing()) return;
    for (auto& [key, handle] : attached_)
        view_->removeEventListener(handle);
    attached_.clear();
    view_.reset();
    triedView_ = false;
}

void WebViewController::attach(const char* type, const Handler& handler) {
    if (!handler || !view_) return;
    // The handler's address is its identity. The listener below holds a copy of the handler, so
    // the address cannot be reused by another one while it is attached.
    auto key = std::make_pair(std::string(type), static_cast<const void*>(handler.get()));
    if (attached_.count(key)) return;
    const bool pageLoaded = key.first == runtime::Event::COMPLETE;
    attached_[key] = view_->addEventListener(type, [this, handler, pageLoaded](runtime::Event& e) {
        // The empty page of hide() is no page of whoever shows the view next.
        if (pageLoaded && view_->location() == BLANK) return;
        (*handler)(e);
    });
}

void WebViewController::detach(const char* type, const Handler& handler) {
    if (!handler || !view_) return;
    auto it = attached_.find({type, handler.get()});
    if (it == attached_.end()) return;
    view_->removeEventListener(it->second);
    attached_.erase(it);
}

void WebViewController::show(const runtime::Rectangle& viewPort, Handler onComplete,
                             Handler onError, Handler onLocationChanging) {
    cancelRelease();
    // Kept even when there is no view, since getBitmap() takes its size from it.
    viewPort_ = viewPort;
    completeHandler_ = std::move(onComplete);
    errorHandler_ = std::move(onError);
    locationChangeHandler_ = std::move(onLocationChanging);
    if (!available()) return;
    view_->setViewPort(viewPort);
    // Without an owner's stage this attaches nothing: the handlers are still added, but
    // isShowing() stays false and loadURL() does nothing.
    setVisible(true);
    attach(runtime::Event::COMPLETE, completeHandler_);
    attach(runtime::WebViewErrorEvent::ERROR, errorHandler_);
    attach(runtime::LocationChangeEvent::LOCATION_CHANGING, locationChangeHandler_);
}

void WebViewController::loadURL(const std::string& url) {
    if (isShowing()) view_->loadURL(url);
}

bool WebViewController::isShowing() const {
    return view_ && view_->stage() != nullptr;
}

void WebViewController::hide() {
    if (!view_) return;
    // Goes straight to the view, before it is detached. Handlers left attached from an earlier
    // show are spared this page's completion by the check in attach().
    view_->loadURL(BLANK);
    setVisible(false);
    detach(runtime::Event::COMPLETE, completeHandler_);
    detach(runtime::WebViewErrorEvent::ERROR, errorHandler_);
    detach(runtime::LocationChangeEvent::LOCATION_CHANGING, locationChangeHandler_);
    // Cleared only after the detach calls, which look the listeners up by these pointers.
    completeHandler_ = errorHandler_ = locationChangeHandler_ = nullptr;
    // A repeated hide starts the 30 s afresh instead of leaving two timers running. With no
    // current loop no timer is set, and the view is kept.
    cancelRelease();
    if (auto* loop = runtime::Loop::currentOrNull()) {
        loop_ = loop;
        loopAlive_ = loop->aliveToken();
        releaseTimer_ = loop->setTimeout([this] { releaseView(); }, RELEASE_AFTER_MS);
    }
}

std::shared_ptr<runtime::BitmapData> WebViewController::getBitmap() const {
    if (view_) return view_->getBitmap();
    return std::make_shared<runtime::BitmapData>(std::max(1, int(viewPort_.width)),
                                                 std::max(1, int(viewPort_.height)), false);
}

void WebViewController::setVisible(bool visible) {
    if (!view_) return;
    runtime::Stage* stage = owner_.stage();
    if (visible && stage)
        view_->setStage(std::static_pointer_cast<runtime::Stage>(stage->sharedSelf()));
    else if (!visible)
        view_->setStage(nullptr);
}

std::string WebViewController::location() const {
    return view_ ? view_->location() : "";
}

void WebViewController::stop() {
    if (view_) view_->stop();
}

}  // namespace shell
