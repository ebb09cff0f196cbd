/*
 * Builds the common frame of the full-screen support and top-up screens and decides which page
 * addresses may reach the shared web view. build() adds its children from back to front:
 * background, title, close button. It attaches no listener to the button, so the caller does that
 * with the returned pointer. showPage() asks isPageAllowed() first and touches the web view only
 * for an address that passed.
 */
#include "shell/screens/support/SupportFrame.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/webpages/PageCommand.h"
#include "shell/webpages/WebPageFrame.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/CloseButton.h"
#include "shell/widgets/IPanelHost.h"

namespace shell {

std::shared_ptr<runtime::Sprite> SupportFrame::build(runtime::Sprite& screen, IPanelHost& shell,
                                                     const std::string& title, double band,
                                                     double sx, double sy) {
    // The screen is drawn scaled, so the size is divided by the scale to fill it: 1920 pixels at
    // sx 1.5 give 1280 units. A scale of 0 or less counts as 1.
    const double width = shell.fullScreenWidth() / (sx > 0 ? sx : 1);
    const double height = shell.fullScreenHeight() / (sy > 0 ? sy : 1);
    if (shell.panelBackground()) {
        auto background = std::make_shared<runtime::Bitmap>(shell.panelBackground(), true);
        background->setName("background");
        background->setWidth(width);
        background->setHeight(height);
        screen.addChild(background);
    } else {
        auto background = std::make_shared<runtime::Shape>();
        background->setName("background");
        background->graphics().beginFill(0x14213D);
        background->graphics().drawRect(0, 0, width, height);
        background->graphics().endFill();
        screen.addChild(background);
    }
    // Presses on the background go no further than the screen.
    screen.setMouseEnabled(true);
    auto heading = WebPageFrame::label(title, 60, width, 80);
    heading->setName("title");
    // Centres the 80-unit title: a band of 115 gives y 17.5, and one under 80 gives 0.
    heading->setY(std::max(0.0, (band - 80) / 2));
    screen.addChild(heading);
    auto close = CloseButton::make(0xF76707);
    close->setName("ButtonClose_Orgrange");
    close->setX(1175);
    close->setY(15);
    screen.addChild(close);
    return close;
}

bool SupportFrame::isPageAllowed(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (head == "https://" && url.size() > 8) || PageCommand::fromWebHost(url);
}

bool SupportFrame::showPage(IPanelHost& shell, const runtime::Rectangle& viewPort,
                            const std::string& url) {
    if (!isPageAllowed(url)) {
        runtime::log::warn("a page outside the portal was not shown");
        shell.showNotify(TextContentConstants::CANNOT_LOAD_WS);
        return false;
    }
    auto* view = shell.webView();
    if (!view) return false;
    view->show(viewPort);
    view->loadURL(url);
    return true;
}

}  // namespace shell
