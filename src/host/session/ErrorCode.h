#pragma once

#include <cstdint>

namespace host {

// Codes of "ec" in the framework's error message "err".
struct ErrorCode {
    static constexpr int32_t POP_UP_MESSAGE = 0;
    static constexpr int32_t WRONG_PASSWORD = 20;
    static constexpr int32_t START_GAME = 21;
};

}  // namespace host
