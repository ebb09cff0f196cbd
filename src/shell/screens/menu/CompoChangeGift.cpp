/*
 * Shows a web page inside a panel and lets that page ask for a picture upload. show() opens the
 * panel with a turning sign, and loadURL() then places the web view and loads the address; bridge_
 * reports back when to hide, stop the sign or offer the upload choice. From there control runs
 * through pick(), onPicked() and onUploaded(), and answerPage() gives the page the result as a
 * script call. What the panel needs from outside comes through host_, whose hooks may be unset.
 */
#include "shell/screens/menu/CompoChangeGift.h"

#include <cmath>

#include "runtime/core/Loop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/services/WebServiceControler.h"
#include "shell/webpages/PageCommand.h"
#include "shell/webpages/WebPageFrame.h"
#include "shell/webpages/WebViewController.h"

namespace shell {

namespace {

constexpr const char* NO_LIBRARY = "Thiết bị không hỗ trợ chọn hình ảnh";
constexpr const char* NO_CAMERA = "Thiết bị không hỗ trợ chụp hình ảnh";
constexpr const char* UPLOAD_FAILED = "Không thể tải ảnh lên. Vui lòng thử lại.";

std::shared_ptr<runtime::Sprite> choiceButton(const std::string& label, double y,
                                              const std::string& name) {
    // The button is 320 wide and starts at 640 - 160 = 480, which centres it on x 640. It is made
    // hidden and appears only with the upload choice.
    auto button = std::make_shared<runtime::Sprite>();
    auto& g = button->graphics();
    g.beginFill(0x1971C2);
    g.drawRoundRect(0, 0, 320, 90, 24);
    g.endFill();
    auto text = WebPageFrame::label(label, 34, 320, 50);
    text->setY(22);
    button->addChild(text);
    button->setButtonMode(true);
    button->setName(name);
    button->setX(640 - 160);
    button->setY(y);
    button->setVisible(false);
    return button;
}

std::shared_ptr<runtime::Sprite> loadingSign() {
    auto sign = std::make_shared<runtime::Sprite>();
    auto& g = sign->graphics();
    for (int i = 0; i < 8; ++i) {
        // Eight dots stand 45 degrees apart on a circle of radius 36 around the sprite's own
        // origin, so turning the sprite spins the ring in place. Their opacity rises from 0.25 for
        // the first to 1 for the last, which gives the ring its tail.
        const double a = i * 3.14159265358979 / 4;
        g.beginFill(0x7048E8, 0.25 + 0.75 * i / 7);
        g.drawCircle(36 * std::cos(a), 36 * std::sin(a), 9);
    }
    g.endFill();
    sign->setName("loading");
    sign->setMouseEnabled(false);
    sign->setX(CompoChangeGift::PAGE_AREA.x + CompoChangeGift::PAGE_AREA.width / 2);
    sign->setY(CompoChangeGift::PAGE_AREA.y + CompoChangeGift::PAGE_AREA.height / 2);
    sign->setVisible(false);
    return sign;
}

}  // namespace

CompoChangeGift::CompoChangeGift(WebPageHost& host)
    : host_(host),
      bridge_(host, {[this] { hide(); }, [this] { stopLoadingSign(); },
                     [this](int type, const std::string& text) { showUploadChoice(type, text); }}),
      loading_(loadingSign()),
      still_(std::make_shared<runtime::Bitmap>()),
      overlay_(std::make_shared<runtime::Sprite>()),
      cameraButton_(choiceButton("Chụp ảnh", 395 - 110, "camera_btn")),
      libraryButton_(choiceButton("Chọn ảnh", 395 + 20, "library_btn")) {
    // Children are added from back to front: page background, loading sign, still picture, dimming
    // overlay, buttons. The still picture has to cover the sign, and the overlay the picture.
    addChild(WebPageFrame::background(PAGE_AREA));
    addChild(loading_);
    still_->setName("still");
    still_->setVisible(false);
    addChild(still_);
    overlay_->graphics().beginFill(0x000000, 0.5);
    overlay_->graphics().drawRect(PAGE_AREA.x, PAGE_AREA.y, PAGE_AREA.width, PAGE_AREA.height);
    overlay_->graphics().endFill();
    overlay_->setName("overlay");
    overlay_->setVisible(false);
    addChild(overlay_);
    addChild(cameraButton_);
    addChild(libraryButton_);
    overlay_->addEventListener(runtime::MouseEvent::CLICK,
                               [this](runtime::Event&) { closeUploadChoice(); });
    cameraButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        WebPageHost::call(playSoundClick);
        pick(true);
    });
    libraryButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        WebPageHost::call(playSoundClick);
        pick(false);
    });
    setVisible(false);
}

// The frame handler holds a bare pointer to this panel, so it must be gone from the loop before
// the panel is.
CompoChangeGift::~CompoChangeGift() {
    stopLoadingSign();
}

// The web view is placed in stage coordinates, while PAGE_AREA is in the panel's own, which may be
// moved or scaled.
runtime::Rectangle CompoChangeGift::viewPort() const {
    return WebPageFrame::toStage(*this, PAGE_AREA);
}

// Must come before loadURL(), which ignores an address while the panel is hidden. The host's
// loading state is ended here because the panel shows its own sign.
void CompoChangeGift::show() {
    setVisible(true);
    WebPageHost::call(host_.endLoad);
    startLoadingSign();
}

void CompoChangeGift::loadURL(const std::string& address) {
    if (!visible() || !host_.webView) return;
    // The callbacks are handed over before the address is loaded, so that the bridge already
    // listens when the page starts to report.
    host_.webView->show(viewPort(), bridge_.onComplete(), bridge_.onError(),
                        bridge_.onLocationChanging());
    host_.webView->loadURL(address);
}

void CompoChangeGift::hide() {
    if (host_.webView) host_.webView->hide();
    stopLoadingSign();
    closeUploadChoice();
    setVisible(false);
    // Also ends the loading state of an upload that is still under way when the panel is closed.
    WebPageHost::call(host_.endLoad);
    WebPageHost::call(host_.refeshGoldInLobby);
}

// Goes back one step at a time. True means that only the upload choice was closed and the panel is
// still open; false means that the panel itself was hidden.
bool CompoChangeGift::handleBack() {
    if (isUploadChoiceShown()) {
        closeUploadChoice();
        return true;
    }
    hide();
    return false;
}

bool CompoChangeGift::isLoadingShown() const {
    return loading_->visible();
}

bool CompoChangeGift::isUploadChoiceShown() const {
    return overlay_->visible();
}

void CompoChangeGift::startLoadingSign() {
    loading_->setRotation(0);
    loading_->setVisible(true);
    // A nonzero loadingFrames_ means the handler is already registered. A second one would double
    // the speed, and its number would replace the first, which could then no longer be removed.
    if (loadingFrames_) return;
    // Six degrees a frame make one full turn in 60 frames.
    loadingFrames_ = runtime::Loop::current().addFrameHandler(
        [this](double) { loading_->setRotation(loading_->rotation() + 6); });
}

void CompoChangeGift::stopLoadingSign() {
    loading_->setVisible(false);
    if (!loadingFrames_) return;
    // The loop may already be gone when the destructor gets here, so it is asked for in the form
    // that can give null.
    if (auto* loop = runtime::Loop::currentOrNull()) loop->removeFrameHandler(loadingFrames_);
    loadingFrames_ = 0;
}

void CompoChangeGift::showUploadChoice(int type, const std::string& text) {
    uploadType_ = type;
    uploadText_ = text;
    if (host_.webView) {
        // The page stays loaded under a still picture of it, with the choice over that.
        auto picture = host_.webView->getBitmap();
        // The picture is taken before this line, while the page is still on view; once the view is
        // hidden, the still picture stands in for it.
        host_.webView->setVisible(false);
        still_->setBitmapData(picture);
        const runtime::Rectangle port = viewPort();
        // The picture is taken at the size of the port on the stage and has to fit PAGE_AREA
        // again. If the port is 1.5 times as wide as the area, the scale is 1 / 1.5, about 0.67. A
        // port without width or height gives 1 instead of a division by zero.
        const double sx = port.width > 0 ? PAGE_AREA.width / port.width : 1;
        const double sy = port.height > 0 ? PAGE_AREA.height / port.height : 1;
        still_->setX(PAGE_AREA.x);
        still_->setY(PAGE_AREA.y);
        still_->setScaleX(sx);
        still_->setScaleY(sy);
        still_->setVisible(true);
    }
    for (const auto& part : {overlay_, cameraButton_, libraryButton_}) {
        // Each part in turn is moved to the very top, so the list order decides the result:
        // overlay below, both buttons above it and open to taps.
        setChildIndex(part.get(), numChildren() - 1);
        part->setVisible(true);
    }
}

void CompoChangeGift::closeUploadChoice() {
    // Has to be read before the overlay is hidden, as the overlay is what tells that the choice is
    // open. A call with no choice open therefore leaves the web view alone.
    const bool wasShown = isUploadChoiceShown();
    still_->setVisible(false);
    // Lets go of the picture, which is not needed again: the next choice takes a fresh one.
    still_->setBitmapData(nullptr);
    for (const auto& part : {overlay_, cameraButton_, libraryButton_})
        part->setVisible(false);
    if (wasShown && host_.webView && visible()) host_.webView->setVisible(true);
}

void CompoChangeGift::pick(bool camera) {
    const auto& picker = camera ? host_.showCamera : host_.browseCamera;
    std::weak_ptr<bool> alive = alive_;
    if (!picker) {
        // The device has no picker: its message, as a picker gives it.
        const std::string message = camera ? NO_CAMERA : NO_LIBRARY;
        WebPageHost::call(host_.showNotify, message);
        // A missing picker is passed on as a failed pick, so the choice closes and the page gets
        // its answer the same way. The notice is shown above because onPicked() shows none for a
        // failed pick.
        onPicked({"ERROR", message, "", "", nullptr});
        return;
    }
    picker([this, alive](const PickedImage& picked) {
        if (!alive.expired()) onPicked(picked);
    });
}

void CompoChangeGift::onPicked(const PickedImage& picked) {
    if (picked.status != "OK") {
        closeUploadChoice();
        answerPage(1, picked.message);
        return;
    }
    const std::string templ = host_.apiTemplate ? host_.apiTemplate("UPLOAD_IMAGE") : "";
    const auto userId = host_.userId ? host_.userId() : std::nullopt;
    // Without a template, a user or a service path nothing can be sent. The page is answered all
    // the same, so it is not left waiting.
    if (templ.empty() || !userId || !host_.wsPath) {
        closeUploadChoice();
        WebPageHost::call(host_.showNotify, UPLOAD_FAILED);
        answerPage(1, UPLOAD_FAILED);
        return;
    }
    // The loading state lasts until onUploaded() ends it. The upload choice stays open over the
    // still picture for the same time.
    WebPageHost::call(host_.startLoad);
    WsCommand command(templ, {std::to_string(*userId), std::to_string(uploadType_), picked.fileName,
                              picked.byteString});
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(host_.wsPath())
        ->callWebService(command, [this, alive](const std::string& reply) {
            if (!alive.expired()) onUploaded(reply);
        });
}

void CompoChangeGift::onUploaded(const std::string& reply) {
    WebPageHost::call(host_.endLoad);
    closeUploadChoice();
    const auto parsed = runtime::wire::parse(reply);
    // Stands in for a reply that cannot be parsed: the lookups below work on an object without
    // fields, and the upload counts as failed.
    const runtime::wire::Json empty = runtime::wire::Json::object();
    const auto& json = parsed ? *parsed : empty;
    if (runtime::wire::int64FromAny(json, "status") == 1) {
        const std::string path =
            runtime::wire::textFromAny(runtime::wire::firstData(json), "avatarpath");
        // The service returns only the path; the page gets it with the host's image address in
        // front, or alone if the host gives none.
        answerPage(0, (host_.imagePath ? host_.imagePath() : "") + path);
        return;
    }
    const std::string message = runtime::wire::textFromAny(json, "message");
    WebPageHost::call(host_.showNotify, message);
    answerPage(1, message);
}

// Status 0 reports success with the picture's address, 1 a failure with its message. The text
// lands between single quotes in a script, so it goes through PageCommand::scriptString() first.
// UPLOAD_ANSWER has to end with the call's opening bracket: status 1 and text "x" append 1, 'x')
// to it.
void CompoChangeGift::answerPage(int status, const std::string& text) {
    if (!host_.webView) return;
    host_.webView->loadURL(std::string(UPLOAD_ANSWER) + std::to_string(status) + ", '" +
                           PageCommand::scriptString(text) + "')");
}

}  // namespace shell
