#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace shell {

class IPanelHost;

// What the full-screen top-up and support screens share, on the 1280 x 720 design grid: the
// shell's panel background over the whole screen, the title in white bold 60-point type
// centred in the top band, and the orange close button at (1175, 15).
struct SupportFrame {
    // The screen is shown at scale (sx, sy) of the design grid; its background covers the
    // whole screen then. Gives the close button.
    static std::shared_ptr<runtime::Sprite> build(runtime::Sprite& screen, IPanelHost& shell,
                                                  const std::string& title, double band, double sx,
                                                  double sy);
    // Whether a page address from a web-service reply may be shown in the web view: https, or
    // on the portal's own web host.
    static bool isPageAllowed(const std::string& url);
    // Shows such a page in the shared web view at viewPort (stage pixels); one not allowed is
    // refused with the plain notice. Whether it is shown.
    static bool showPage(IPanelHost& shell, const runtime::Rectangle& viewPort,
                         const std::string& url);
};

}  // namespace shell
