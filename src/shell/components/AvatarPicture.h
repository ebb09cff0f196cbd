#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace shell {

// An avatar drawn into a holder: the address is taken from its last "http://" on (the image
// base may stand in front of a complete address), and a picture that fails is dropped from the
// image cache and replaced by the guest picture of its folder.
struct AvatarPicture {
    static std::string addressOf(const std::string& text);
    // Up to the last "/", then "/guestavatar.gif".
    static std::string guestAvatarOf(const std::string& url);
    // Loads addressOf(text) into the holder at that size; onComplete gets the cache key.
    static void load(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                     const std::string& text, double width, double height,
                     std::function<void(const std::string& key)> onComplete = {});
};

}  // namespace shell
