#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace sorv {

// One framed message: controller id, request id and content object.
struct Message {
    int32_t controllerId = -1;
    int32_t requestId = -1;
    nlohmann::json content;  // null: absent, nothing is sent

    Message() = default;
    Message(int32_t controllerId, int32_t requestId, nlohmann::json content)
        : controllerId(controllerId), requestId(requestId), content(std::move(content)) {}

    static Message build(int32_t controllerId, int32_t requestId, nlohmann::json content) {
        return Message(controllerId, requestId, std::move(content));
    }
};

}  // namespace sorv
