/*
 * Cuts a byte stream into frames and hands each decoded message on. receive() joins new bytes to
 * the tail held back, readFrames() walks the whole frames, and handleFrame() deciphers, parses and
 * delivers one. A bad payload costs one frame, but a bad length ends the reading, as no later
 * frame start can be found. Handlers run in the middle of the walk, so reset() bumps a generation
 * that the walk checks after each frame.
 */
#include "sorv/MessageFilter.h"

#include <exception>

#include "runtime/net/ByteOrder.h"
#include "sorv/SorvJson.h"

namespace sorv {

MessageFilter::MessageFilter(Handlers handlers, size_t maxFrameBytes)
    : handlers_(std::move(handlers)), maxFrameBytes_(maxFrameBytes) {}

void MessageFilter::reset() {
    buffer_.clear();
    ++generation_;
}

void MessageFilter::receive(std::string_view bytes) {
    if (buffer_.empty()) {
        // Nothing held back: read straight from the arrival, keep only its unread tail.
        const size_t used = readFrames(bytes);
        if (used != std::string_view::npos) buffer_.assign(bytes.substr(used));
        return;
    }
    buffer_.append(bytes);
    // The frames are views into this local string, so a reset() from a handler can clear buffer_
    // without pulling the bytes from under them.
    std::string data = std::move(buffer_);
    buffer_.clear();
    const size_t used = readFrames(data);
    if (used != std::string_view::npos) buffer_.assign(std::string_view(data).substr(used));
}

size_t MessageFilter::readFrames(std::string_view data) {
    const uint64_t generation = generation_;
    size_t pos = 0;
    while (data.size() - pos > 4) {
        const int32_t length = runtime::bytes::readI32(data.data() + pos);
        // A negative length fails the first test, so the cast in the second sees no negative
        // value.
        if (length < 2 || static_cast<uint64_t>(length) > maxFrameBytes_) {
            reset();
            const std::string why = "MessageFilter: bad frame length " + std::to_string(length);
            if (handlers_.trace) handlers_.trace(why);
            if (handlers_.protocolError) handlers_.protocolError(why);
            return std::string_view::npos;
        }
        // With length 5 a frame takes 9 bytes: 4 of length, 2 ids and 3 of payload; with 8 there,
        // it waits for more.
        if (data.size() - pos - 4 < static_cast<size_t>(length)) break;
        const char* frame = data.data() + pos + 4;
        pos += 4 + static_cast<size_t>(length);
        handleFrame(runtime::bytes::readI8(frame), runtime::bytes::readI8(frame + 1),
                    std::string_view(frame + 2, static_cast<size_t>(length) - 2));
        if (generation_ != generation) return std::string_view::npos;
    }
    return pos;
}

void MessageFilter::handleFrame(int8_t controllerId, int8_t requestId, std::string_view payload) {
    // A bad frame is dropped whole; the frames after it are still read.
    try {
        Message message(controllerId, requestId, SorvJson::parse(handlers_.decipher(payload)));
        handlers_.deliver(message);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own text quotes the payload, which may hold a session token.
        if (handlers_.trace)
            handlers_.trace("MessageFilter: frame " + std::to_string(controllerId) + "/" +
                            std::to_string(requestId) + " dropped: not JSON at byte " +
                            std::to_string(e.byte));
    } catch (const std::exception& e) {
        if (handlers_.trace)
            handlers_.trace("MessageFilter: frame " + std::to_string(controllerId) + "/" +
                            std::to_string(requestId) + " dropped: " + e.what());
    } catch (...) {
        if (handlers_.trace) handlers_.trace("MessageFilter: frame dropped");
    }
}

}  // namespace sorv
