/*
 * Replaces a holder's content with a picture from an address and, if that fails, with a guest
 * picture already known to the image loader by its hash key.
 */
#include "shell/defaultcomponents/FriendAvatar.h"

#include "kit/images/ImageLoader.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace shell {

void FriendAvatar::load(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                        const std::string& url, double size, const std::string& guestKey) {
    if (!holder) return;
    // The old picture goes at once, so the holder stays empty until a new one arrives.
    holder->removeChildren();
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = holder;
    request->width = size;
    request->height = size;
    std::weak_ptr<runtime::DisplayObjectContainer> weakHolder = holder;
    request->onError = [weakHolder, guestKey, size](const std::string& key,
                                                    kit::ImageDescriptor&) {
        kit::ImageLoader::getInstance().removeCache(key);
        auto box = weakHolder.lock();
        // An empty guestKey means no replacement: the holder is left empty. The guest request has
        // no onError, so a failure there ends the attempt.
        if (!box || guestKey.empty()) return;
        auto guest = std::make_shared<kit::ImageDescriptor>();
        guest->container = box;
        guest->width = size;
        guest->height = size;
        kit::ImageLoader::getInstance().loadImageByHashKey(guestKey, guest);
    };
    kit::ImageLoader::getInstance().loadImagePath(url, request);
}

}  // namespace shell
