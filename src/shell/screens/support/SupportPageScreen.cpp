/*
 * Gives the single-page support screens their life cycle: made hidden, shown with an address,
 * hidden again by the close button. The frame comes from SupportFrame::build(), and the derived
 * screens add only a name, a title and the address. hide() must also hide the web view, because
 * that belongs to the shell and not to this sprite.
 */
#include "shell/screens/support/SupportPageScreen.h"

#include "runtime/display/DisplayEvents.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/support/SupportFrame.h"
#include "shell/webpages/WebPageFrame.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/IPanelHost.h"

namespace shell {

SupportPageScreen::SupportPageScreen(IPanelHost& shell, const char* name, const std::string& title)
    : shell_(shell) {
    setName(name);
    // One scale serves both axes; 0 or less becomes 1.
    const double scale = shell_.designScale() > 0 ? shell_.designScale() : 1;
    closeButton_ = SupportFrame::build(*this, shell_, title, TITLE_BAND, scale, scale);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        shell_.playSoundClick();
        hide();
    });
    setVisible(false);
}

runtime::Rectangle SupportPageScreen::pageViewPort() const {
    return WebPageFrame::toStage(*this, PAGE_AREA);
}

void SupportPageScreen::showPage(const std::string& url) {
    // The frame appears even when the shell has no web view to load the page in.
    setVisible(true);
    auto* view = shell_.webView();
    if (!view) return;
    view->show(pageViewPort());
    view->loadURL(url);
}

void SupportPageScreen::hide() {
    if (auto* view = shell_.webView()) view->hide();
    setVisible(false);
}

SupportScreen::SupportScreen(IPanelHost& shell)
    : SupportPageScreen(shell, "supportScreen", TextContentConstants::SUPPORT) {}

ViNganHangScreen::ViNganHangScreen(IPanelHost& shell)
    : SupportPageScreen(shell, "viNganHangScreen", TextContentConstants::VI_NGAN_HANG) {}

void ViNganHangScreen::show() {
    showPage(shell_.gamePaths().viNganHangLink);
}

}  // namespace shell
