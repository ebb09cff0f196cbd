#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace shell {

class PreLoader;

// A web-service reply as the account screens read it. A text that is not JSON reads as a
// failure without a message.
struct AccountReply {
    int64_t status = 0;
    std::string message;
    nlohmann::json data = nlohmann::json::array();
    nlohmann::json first;  // data[0], or null

    static AccountReply read(const std::string& text);
    bool ok() const { return status == 1 && first.is_object(); }
    // The server's message as plain text for the notice popup (it reads markup), or the
    // shell's plain failure text when the server gave none.
    std::string notice() const;
};

struct AccountFlow {
    // The shell's loading overlay over the whole screen, on top, while a request runs.
    static void startLoad(PreLoader& preloader);
};

// The fields the registration templates share after the password: {5} the install campaign
// text as a byte string, {6} the channel and {7} the sub-channel in decimal.
struct AccountOrigin {
    static std::vector<std::string> fields(PreLoader& preloader);
};

}  // namespace shell
