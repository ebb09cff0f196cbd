/*
 * Empties the holder, then hands AvatarPicture both the address and a fallback that draws the
 * guest picture out of the image cache.
 */
#include "shell/social/FriendAvatar.h"

#include "kit/images/ImageLoader.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "shell/widgets/AvatarPicture.h"

namespace shell {

void FriendAvatar::load(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                        const std::string& url, double size, const std::string& guestKey) {
    if (!holder) return;
    holder->removeChildren();
    // The fallback captures guestKey and size by value, so it stays valid even if it runs after
    // load has returned.
    AvatarPicture::loadOr(holder, url, size, size,
                          [guestKey, size](const AvatarPicture::Holder& box) {
                              if (guestKey.empty()) return;
                              kit::ImageLoader::getInstance().loadImageByHashKey(
                                  guestKey, AvatarPicture::into(box, size, size));
                          });
}

}  // namespace shell
