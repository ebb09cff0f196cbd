#pragma once

#include <memory>
#include <string>

namespace runtime {
class DisplayObjectContainer;
}

namespace shell {

// A player's picture in a holder of the friends screens: the holder's previous pictures go, the
// address is loaded at size x size, and one that fails leaves the image cache and gives way to
// the guest picture cached under guestKey (nothing when that is empty or not cached).
struct FriendAvatar {
    static void load(const std::shared_ptr<runtime::DisplayObjectContainer>& holder,
                     const std::string& url, double size, const std::string& guestKey);
};

}  // namespace shell
