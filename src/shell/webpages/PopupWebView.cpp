/*
 * Assembles an events page popup from the shared frame parts and borrows the shell's one web view
 * while it is open. Opening makes the popup visible, then hands the view its rectangle and the
 * bridge's handlers. Closing comes from the button, the "hide" operation or the bridge's first
 * callback, and hides the view before the popup.
 */
#include "shell/webpages/PopupWebView.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "shell/webpages/WebViewController.h"
#include "shell/webpages/WebPageFrame.h"

namespace shell {

PopupWebView::PopupWebView(WebPageHost& host)
    : host_(host),
      bridge_(host, {[this] { hide(); }, nullptr, nullptr}),
      closeButton_(WebPageFrame::closeButton()) {
    setName("_popupEvent");
    addChild(WebPageFrame::background(PAGE_AREA));
    addChild(WebPageFrame::title(TITLE));
    addChild(closeButton_);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        WebPageHost::call(host_.playSoundClick);
        hide();
    });
    defineOperation("show", [this](std::string url) { show(url); });
    defineOperation("hide", [this]() { hide(); });
    setVisible(false);
}

runtime::Rectangle PopupWebView::viewPort() const {
    return WebPageFrame::toStage(*this, PAGE_AREA);
}

void PopupWebView::show(const std::string& url) {
    setVisible(true);
    if (!host_.webView) return;
    // The view is shown before the address is loaded, because the controller ignores loadURL while
    // the view is detached.
    host_.webView->show(viewPort(), bridge_.onComplete(), bridge_.onError(),
                        bridge_.onLocationChanging());
    host_.webView->loadURL(url);
}

void PopupWebView::hide() {
    if (host_.webView) host_.webView->hide();
    setVisible(false);
}

}  // namespace shell
