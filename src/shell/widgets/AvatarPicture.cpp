/*
 * Turns an avatar's text into an address and requests its picture through the shared image loader.
 * load() works out the address and its guest picture, then relies on loadOr() for the request and
 * the fallback.
 */
#include "shell/widgets/AvatarPicture.h"

#include "kit/images/ImageLoader.h"

namespace shell {

std::string AvatarPicture::addressOf(const std::string& text) {
    const size_t complete = text.rfind("http://");
    return complete == std::string::npos ? text : text.substr(complete);
}

std::string AvatarPicture::guestAvatarOf(const std::string& url) {
    const size_t slash = url.rfind('/');
    // "pics/12.jpg" gives "pics/guestavatar.gif"; a name without a slash gives "/guestavatar.gif".
    return (slash == std::string::npos ? std::string() : url.substr(0, slash)) + "/guestavatar.gif";
}

std::shared_ptr<kit::ImageDescriptor> AvatarPicture::into(const Holder& holder, double width,
                                                          double height) {
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = holder;
    request->width = width;
    request->height = height;
    return request;
}

void AvatarPicture::load(const Holder& holder, const std::string& text, double width, double height,
                         std::function<void(const std::string& key)> onComplete) {
    const std::string url = addressOf(text);
    const std::string guest = guestAvatarOf(url);
    loadOr(
        holder, url, width, height,
        [guest, width, height](const Holder& box) {
            // This request carries no callbacks: a failing guest picture starts no further
            // fallback, and onComplete is not run for it.
            kit::ImageLoader::getInstance().loadImagePath(guest, into(box, width, height));
        },
        std::move(onComplete));
}

void AvatarPicture::loadOr(const Holder& holder, const std::string& url, double width,
                           double height, std::function<void(const Holder& holder)> orElse,
                           std::function<void(const std::string& key)> onComplete) {
    std::weak_ptr<runtime::DisplayObjectContainer> box = holder;
    auto request = into(holder, width, height);
    if (onComplete)
        request->onComplete = [onComplete](const std::string& key, kit::ImageDescriptor&) {
            onComplete(key);
        };
    // The holder is captured weakly, so this callback does not keep a closed screen's holder
    // alive. The failed key leaves the cache either way; only the fallback needs the holder.
    request->onError = [box, orElse](const std::string& key, kit::ImageDescriptor&) {
        kit::ImageLoader::getInstance().removeCache(key);
        if (auto held = box.lock())
            if (orElse) orElse(held);
    };
    kit::ImageLoader::getInstance().loadImagePath(url, request);
}

}  // namespace shell
