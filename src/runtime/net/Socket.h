#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/NetEvents.h"

namespace runtime {

// The bytes that arrived since the last data event, all of them.
class SocketDataEvent : public EventOf<SocketDataEvent> {
  public:
    static constexpr const char* SOCKET_DATA = "socketData";
    SocketDataEvent(std::string type, std::string bytes)
        : EventOf(std::move(type)), bytes(std::move(bytes)) {}
    std::string bytes;
};

// A TCP client connection driven by the current loop's Asio context.
// Events: Event::CONNECT when connected; Event::CLOSE when the peer closed (never for close());
// SocketDataEvent; IOErrorEvent when an attempt fails (refused, unresolvable, time-out) or the
// open connection fails; SecurityErrorEvent is never raised on the desktop.
// connect() may be called again on the same object after a failure or a close; a new attempt
// drops any earlier pending attempt or open connection silently. Events always come from the
// loop, never from inside connect(), flush() or close(). Listeners may destroy the Socket.
class Socket : public EventDispatcher {
  public:
    Socket();
    ~Socket() override;

    // Connect time-out in ms (default 20000), measured on the loop's clock.
    void setTimeout(double ms);
    double timeout() const;

    void connect(const std::string& host, int port);
    bool connected() const;
    // Closes without an event; throws std::logic_error when not connected. A pending attempt
    // is dropped too (and still throws, as nothing was connected).
    void close();

    // Writes are buffered until flush(), which hands them to the system at once, in order.
    // Writing or flushing when not connected throws std::logic_error.
    void writeUnsignedInt(uint32_t value);  // big-endian
    void writeByte(int value);              // low 8 bits
    void writeBytes(std::string_view bytes);
    void writeUTFBytes(std::string_view utf8);
    void flush();

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace runtime
