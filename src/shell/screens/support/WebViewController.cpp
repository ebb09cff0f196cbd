/*
 * Records the latest view port and a showing flag for callers to read; hiding keeps the view port.
 */
#include "shell/screens/support/WebViewController.h"

namespace shell {

void WebViewController::show(const runtime::Rectangle& viewPort, std::function<void()>,
                             std::function<void()>, std::function<void()>) {
    viewPort_ = viewPort;
    showing_ = true;
}

void WebViewController::hide() {
    showing_ = false;
}

}  // namespace shell
