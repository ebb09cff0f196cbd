#pragma once

#include <memory>
#include <string>

#include "kit/popups/PopupItemSprite.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/display/Geometry.h"
#include "shell/webpages/PageBridge.h"
#include "shell/webpages/WebPageHost.h"

namespace runtime {
class Sprite;
}

namespace shell {

// The events popup ("SỰ KIỆN"): a page of the portal in the shared web view, queued in the
// shell's popup queue (operation "show" with the address). Hiding it lets the queue go on.
// Laid out on the 1280 x 720 design grid; the shell scales it.
class PopupWebView : public kit::PopupItemSprite, public runtime::NamedOperations {
  public:
    static constexpr const char* TITLE = "SỰ KIỆN";
    // The page area, below the header, in design units.
    static constexpr runtime::Rectangle PAGE_AREA{10, 80, 1260, 630};

    explicit PopupWebView(WebPageHost& host);

    void show(const std::string& url);
    void hide();
    // Opened by the player's tap rather than by the queue.
    bool isOpenByClick = false;

    // The page area in stage pixels, where the web view goes.
    runtime::Rectangle viewPort() const;
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }
    PageBridge& bridge() { return bridge_; }

  private:
    WebPageHost& host_;
    PageBridge bridge_;
    std::shared_ptr<runtime::Sprite> closeButton_;
};

}  // namespace shell
