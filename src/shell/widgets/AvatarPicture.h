#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace kit {
struct ImageDescriptor;
}

namespace shell {

// An avatar drawn into a holder: the address is taken from its last "http://" on (the image
// base may stand in front of a complete address), and a picture that fails is dropped from the
// image cache and replaced by the guest picture of its folder.
struct AvatarPicture {
    using Holder = std::shared_ptr<runtime::DisplayObjectContainer>;

    static std::string addressOf(const std::string& text);
    // Up to the last "/", then "/guestavatar.gif".
    static std::string guestAvatarOf(const std::string& url);
    // Loads addressOf(text) into the holder at that size; onComplete gets the cache key.
    static void load(const Holder& holder, const std::string& text, double width, double height,
                     std::function<void(const std::string& key)> onComplete = {});

    // Loads url as it stands into the holder at that size; a picture that fails is dropped
    // from the image cache and orElse runs with the holder, while it is still there (a
    // screen's own stand-in picture, or none).
    static void loadOr(const Holder& holder, const std::string& url, double width, double height,
                       std::function<void(const Holder& holder)> orElse,
                       std::function<void(const std::string& key)> onComplete = {});
    // A request of the image cache for a picture in the holder at that size.
    static std::shared_ptr<kit::ImageDescriptor> into(const Holder& holder, double width,
                                                      double height);
};

}  // namespace shell
