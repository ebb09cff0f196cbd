#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace shell {

class IPanelHost;

// A support screen that is one page of the portal: the support screens' frame over the whole
// screen (background, title, close button) and the page in the shared web view below the
// title. Laid out on the 1280 x 720 design grid; the shell scales it by the design scale on
// both axes. Made hidden.
class SupportPageScreen : public runtime::Sprite {
  public:
    static constexpr double TITLE_BAND = 115;
    static constexpr runtime::Rectangle PAGE_AREA{10, 117, 1260, 593};

    // Hides the shared web view and the screen.
    void hide();
    // The page area in stage pixels, where the web view goes.
    runtime::Rectangle pageViewPort() const;
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }

  protected:
    SupportPageScreen(IPanelHost& shell, const char* name, const std::string& title);
    // Shows the screen and loads the address in the shared web view. The address is the
    // program's own (a setting), so it is not held to the rule for pages a reply names.
    void showPage(const std::string& url);

    IPanelHost& shell_;

  private:
    std::shared_ptr<runtime::Sprite> closeButton_;
};

// The live-chat screen ("HỖ TRỢ").
class SupportScreen : public SupportPageScreen {
  public:
    explicit SupportScreen(IPanelHost& shell);
    // Shows the screen with the live-chat page at url.
    void load(const std::string& url) { showPage(url); }
};

// The bank-wallet screen ("VÍ NGÂN HÀNG"): the portal's wallet page.
class ViNganHangScreen : public SupportPageScreen {
  public:
    explicit ViNganHangScreen(IPanelHost& shell);
    void show();
};

}  // namespace shell
