#pragma once

#include <functional>

#include "runtime/display/Geometry.h"

namespace shell {

class PreLoader;

// The shell's one web view, borrowed by every screen that shows a page. The desktop's web
// view comes with its own issue; until then it keeps its attached state and view port so the
// screens around it (back key, menu panels) behave, and shows no page.
class WebViewController {
  public:
    explicit WebViewController(PreLoader& preloader) : preloader_(preloader) {}

    void show(const runtime::Rectangle& viewPort, std::function<void()> onComplete = {},
              std::function<void()> onError = {}, std::function<void()> onLocationChanging = {});
    void hide();
    bool isShowing() const { return showing_; }
    const runtime::Rectangle& viewPort() const { return viewPort_; }
    PreLoader& preloader() const { return preloader_; }

  private:
    PreLoader& preloader_;
    bool showing_ = false;
    runtime::Rectangle viewPort_;
};

}  // namespace shell
