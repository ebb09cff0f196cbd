#pragma once

#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "shell/webpages/WebViewController.h"
#include "shell/webpages/WebPageHost.h"

namespace shell {

// The page holder of the notice board's event pages: the page in the shared web view at a
// view port the board gives (stage pixels, 10 from the left). Of the page commands it takes
// only "loadGame", out of the load error of the page's navigation to it.
class CompoEventDetail : public runtime::Sprite {
  public:
    CompoEventDetail(WebPageHost& host, double top, double width, double height);

    void load(const std::string& address);
    void hide();

    const runtime::Rectangle& viewPort() const { return viewPort_; }

  private:
    void onError(runtime::Event& e);

    WebPageHost& host_;
    runtime::Rectangle viewPort_;
    WebViewController::Handler errorHandler_;
};

}  // namespace shell
