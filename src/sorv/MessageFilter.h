#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sorv/data/Message.h"

namespace sorv {

// The frame reader of one connection: [u32 length][i8 controller][i8 request][payload], where
// length counts the two id bytes and the payload. Frames are handled as soon as they are whole.
class MessageFilter {
  public:
    static constexpr const char* MAX_FRAME_SETTING = "socket.maxFrameBytes";
    static constexpr size_t DEFAULT_MAX_FRAME_BYTES = 4 * 1024 * 1024;

    struct Handlers {
        // Payload text to JSON text; may throw.
        std::function<std::string(std::string_view)> decipher;
        // One decoded message; may throw (traced, the frame is dropped).
        std::function<void(Message&)> deliver;
        std::function<void(const std::string&)> trace;
        // A length the peer must never send: the framing is lost, the connection must go.
        std::function<void(const std::string&)> protocolError;
    };

    MessageFilter(Handlers handlers, size_t maxFrameBytes = DEFAULT_MAX_FRAME_BYTES);

    void receive(std::string_view bytes);
    void reset();
    size_t buffered() const { return buffer_.size(); }

  private:
    // Reads every whole frame of data; the number of bytes consumed, or npos when reading must
    // stop (a protocol error, or reset() from inside a handler).
    size_t readFrames(std::string_view data);
    void handleFrame(int8_t controllerId, int8_t requestId, std::string_view payload);

    Handlers handlers_;
    size_t maxFrameBytes_;
    std::string buffer_;
    uint64_t generation_ = 0;
};

}  // namespace sorv
