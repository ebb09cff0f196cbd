/*
 * Turns an avatar text into an address, asks the image loader to draw it into a holder, and on
 * failure asks once more for the guest picture of the same folder. The holder is held weakly
 * throughout, so a pending picture does not keep a closed panel alive.
 */
#include "shell/components/AvatarPicture.h"

#include "kit/images/ImageLoader.h"

namespace shell {

std::string AvatarPicture::addressOf(const std::string& text) {
    const size_t complete = text.rfind("http://");
    return complete == std::string::npos ? text : text.substr(complete);
}

std::string AvatarPicture::guestAvatarOf(const std::string& url) {
    const size_t slash = url.rfind('/');
    // "pics/7.png" gives "pics/guestavatar.gif"; a text without a slash gives "/guestavatar.gif".
    return (slash == std::string::npos ? std::string() : url.substr(0, slash)) + "/guestavatar.gif";
}

void AvatarPicture::load(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                         const std::string& text, double width, double height,
                         std::function<void(const std::string& key)> onComplete) {
    const std::string url = addressOf(text);
    const std::string guest = guestAvatarOf(url);
    std::weak_ptr<runtime::DisplayObjectContainer> box = holder;
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = box;
    request->width = width;
    request->height = height;
    if (onComplete)
        request->onComplete = [onComplete](const std::string& key, kit::ImageDescriptor&) {
            onComplete(key);
        };
    request->onError = [box, guest, width, height](const std::string& key, kit::ImageDescriptor&) {
        auto& images = kit::ImageLoader::getInstance();
        // The failed entry is dropped even when the holder is gone, hence before the check below.
        images.removeCache(key);
        if (!box.lock()) return;
        // The second request has no onError, so a missing guest picture does not start another
        // round.
        auto fallback = std::make_shared<kit::ImageDescriptor>();
        fallback->container = box;
        fallback->width = width;
        fallback->height = height;
        images.loadImagePath(guest, fallback);
    };
    kit::ImageLoader::getInstance().loadImagePath(url, request);
}

}  // namespace shell
