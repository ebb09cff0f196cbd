#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "shell/webpages/PageBridge.h"
#include "shell/webpages/WebPageHost.h"

namespace runtime {
class Bitmap;
class Shape;
}  // namespace runtime

namespace shell {

// The popup of a menu function shown as a page of the portal (star exchange, other games, free
// gold, tournament): the page in the shared web view, a loading sign until it has loaded, and
// the choice of a picture to upload when the page asks for one. The menu gives the title and
// the close button. Laid out on the 1280 x 720 design grid; the menu scales it.
class CompoChangeGift : public runtime::Sprite {
  public:
    static constexpr runtime::Rectangle PAGE_AREA{10, 80, 1260, 630};
    // The answers written back into the page.
    static constexpr const char* UPLOAD_ANSWER = "javascript:UploadImage(";

    explicit CompoChangeGift(WebPageHost& host);
    ~CompoChangeGift() override;

    void show();
    // Only while shown: a link that arrives after the popup closed is dropped.
    void loadURL(const std::string& address);
    void hide();
    // Closes the upload choice when it shows (true: the back step is used up); else hides.
    bool handleBack();

    std::function<void()> playSoundClick;

    runtime::Rectangle viewPort() const;
    bool isLoadingShown() const;
    bool isUploadChoiceShown() const;
    int uploadType() const { return uploadType_; }
    const std::shared_ptr<runtime::Sprite>& cameraButton() const { return cameraButton_; }
    const std::shared_ptr<runtime::Sprite>& libraryButton() const { return libraryButton_; }
    const std::shared_ptr<runtime::Sprite>& overlay() const { return overlay_; }
    PageBridge& bridge() { return bridge_; }

  private:
    void startLoadingSign();
    void stopLoadingSign();
    void showUploadChoice(int type, const std::string& text);
    void closeUploadChoice();
    void pick(bool camera);
    void onPicked(const PickedImage& picked);
    void onUploaded(const std::string& reply);
    void answerPage(int status, const std::string& text);

    WebPageHost& host_;
    PageBridge bridge_;
    std::shared_ptr<runtime::Sprite> loading_;
    uint32_t loadingFrames_ = 0;
    std::shared_ptr<runtime::Bitmap> still_;
    std::shared_ptr<runtime::Sprite> overlay_;
    std::shared_ptr<runtime::Sprite> cameraButton_;
    std::shared_ptr<runtime::Sprite> libraryButton_;
    int uploadType_ = 0;
    std::string uploadText_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
