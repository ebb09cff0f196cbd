#include "shell/screens/support/SupportPageScreen.h"

#include "runtime/display/DisplayEvents.h"
#include "shell/PreLoader.h"
#include "shell/webpages/WebViewController.h"
#include "shell/webpages/WebPageFrame.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/support/SupportFrame.h"

namespace shell {

SupportPageScreen::SupportPageScreen(PreLoader& preloader, const char* name,
                                     const std::string& title)
    : preloader_(preloader) {
    setName(name);
    const double scale = preloader_.appScaleSize > 0 ? preloader_.appScaleSize : 1;
    closeButton_ = SupportFrame::build(*this, preloader_, title, TITLE_BAND, scale, scale);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        preloader_.playSoundClick();
        hide();
    });
    setVisible(false);
}

runtime::Rectangle SupportPageScreen::pageViewPort() const {
    return WebPageFrame::toStage(*this, PAGE_AREA);
}

void SupportPageScreen::showPage(const std::string& url) {
    setVisible(true);
    auto* view = preloader_.webViewController.get();
    if (!view) return;
    view->show(pageViewPort());
    view->loadURL(url);
}

void SupportPageScreen::hide() {
    if (auto* view = preloader_.webViewController.get()) view->hide();
    setVisible(false);
}

SupportScreen::SupportScreen(PreLoader& preloader)
    : SupportPageScreen(preloader, "supportScreen", TextContentConstants::SUPPORT) {}

ViNganHangScreen::ViNganHangScreen(PreLoader& preloader)
    : SupportPageScreen(preloader, "viNganHangScreen", TextContentConstants::VI_NGAN_HANG) {}

void ViNganHangScreen::show() {
    showPage(preloader_.urlGamePath.viNganHangLink);
}

}  // namespace shell
