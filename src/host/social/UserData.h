#pragma once

#include <cstdint>
#include <string>

namespace host {

// One player of the invitation list.
struct UserData {
    int64_t userId = 0;
    std::string nickName;
    // The gold as shown: "G " and the gold with "." separators.
    std::string coin;
    // Already a friend, or asked to be one since start.
    bool isFriend = false;
};

}  // namespace host
