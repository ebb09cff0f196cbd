/*
 * Runs a TCP client connection on the current loop and reports its progress as events. The
 * socket's shared state outlives no owner but its handlers' brief locks, while each connect()
 * makes a separate connection object that its pending Asio handlers keep alive. That object
 * resolves, connects, then alternates between reading and raising data events. Writes gather in
 * one buffer, flush() moves them to a second, and pump() feeds that to the kernel. Since a
 * listener may close or reconnect at any event, handlers check the connection's state before going
 * on.
 */
#include "runtime/net/Socket.h"

#include <array>
#include <asio.hpp>
#include <cmath>
#include <stdexcept>

#include "runtime/core/GuardedDispatch.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/net/ByteOrder.h"

namespace runtime {

namespace {

using asio::ip::tcp;

// One data event carries at most this much, so a fast sender cannot starve the loop.
constexpr size_t kMaxDataEvent = 1 << 20;

// Codes not listed here, such as a reset or an end of stream, count as Io.
NetError kindOf(const std::error_code& ec) {
    if (ec == asio::error::connection_refused) return NetError::Refused;
    if (ec == asio::error::timed_out) return NetError::Timeout;
    if (ec == asio::error::host_not_found || ec == asio::error::host_not_found_try_again ||
        ec == asio::error::no_data || ec == asio::error::no_recovery ||
        ec == asio::error::service_not_found || ec == asio::error::invalid_argument ||
        ec == asio::error::address_family_not_supported)
        return NetError::BadAddress;
    return NetError::Io;
}

void requireConnected(bool connected, const char* what) {
    if (!connected) throw std::logic_error(std::string("Socket::") + what + ": not connected");
}

struct SocketConn;

// What a connection's handlers may reach of their Socket; gone once the Socket is.
struct SocketState {
    // Cleared when the Socket is destroyed, which silences later events.
    Socket* self = nullptr;
    double timeoutMs = 20000;
    std::shared_ptr<SocketConn> conn;
    std::string out;  // written, not yet flushed

    bool connected() const;
    void drop();
};

// One connection attempt and, once made, the connection. A new connect() makes a new one, so
// handlers of an older attempt can tell they are stale.
struct SocketConn : std::enable_shared_from_this<SocketConn> {
    enum class State { Connecting, Open, Done };

    SocketConn(Loop& loop, std::weak_ptr<SocketState> owner, std::string host, int port)
        : loop(&loop),
          loopAlive(loop.aliveToken()),
          owner(std::move(owner)),
          host(std::move(host)),
          port(port),
          sock(loop.io()),
          resolver(loop.io()) {}

    Loop* loop;
    std::weak_ptr<void> loopAlive;
    std::weak_ptr<SocketState> owner;
    std::string host;
    int port;
    tcp::socket sock;
    tcp::resolver resolver;
    // Moves from Connecting to Open to Done, or straight to Done, and never back.
    State state = State::Connecting;
    uint32_t timer = 0;
    std::string pending;  // flushed, not yet taken by the kernel
    // True while a wait for writability is outstanding, so that there is never a second one.
    bool waitingWritable = false;
    std::array<char, 16384> buf{};

    void start(double timeoutMs);
    void connectTo(const std::vector<tcp::endpoint>& endpoints);
    void onConnected();
    void readMore();
    void onRead(const std::error_code& ec, size_t n);
    void pump();
    void failLater(const std::error_code& ec, NetError kind, std::string text);
    void fail(const std::error_code& ec, NetError kind, const std::string& text);
    // Stops everything without an event; flushed bytes get one last try.
    void shut();
    void cancelTimer();
    template <class E>
    void raise(E& event);
    std::string name() const { return host + ":" + std::to_string(port); }
};

bool SocketState::connected() const {
    return conn && conn->state == SocketConn::State::Open;
}

void SocketState::drop() {
    out.clear();
    if (!conn) return;
    // Taken out of the state first, so the Socket already counts as unconnected while the old
    // connection shuts down.
    auto c = std::move(conn);
    if (c->loopAlive.expired()) {
        // Its Asio objects belong to a loop that is gone: destroying them is not safe.
        log::error("Socket outlived its loop; leaving its connection behind");
        // This extra reference is deliberately never deleted: the count cannot reach zero, so the
        // Asio members are not destroyed.
        new std::shared_ptr<SocketConn>(std::move(c));
        return;
    }
    c->shut();
}

}  // namespace

struct Socket::Impl : SocketState {};

template <class E>
void SocketConn::raise(E& event) {
    // The lock keeps the shared state alive during the dispatch, even if a listener destroys the
    // Socket.
    auto impl = owner.lock();
    if (!impl || !impl->self) return;
    dispatchGuarded(*impl->self, event, "socket");
}

void SocketConn::cancelTimer() {
    if (timer && !loopAlive.expired()) loop->clearTimeout(timer);
    timer = 0;
}

void SocketConn::start(double timeoutMs) {
    // The timer holds a weak reference, so it does not prolong the connection's life. One time-out
    // covers both resolving and connecting.
    std::weak_ptr<SocketConn> weak = weak_from_this();
    timer = loop->setTimeout(
        [weak] {
            if (auto c = weak.lock()) {
                // The timer has already fired; clearing its id keeps shut() from cancelling it
                // again.
                c->timer = 0;
                c->fail({}, NetError::Timeout, "no connection to " + c->name() + " in time");
            }
        },
        timeoutMs);

    if (host.empty() || port < 1 || port > 65535) {
        // Reported from the loop, so connect() returns before the listener hears of the error.
        failLater({}, NetError::BadAddress, "bad address " + name());
        return;
    }
    std::error_code ec;
    // A literal IP address needs no lookup; the resolver is used only when parsing fails.
    auto address = asio::ip::make_address(host, ec);
    if (!ec) {
        connectTo({tcp::endpoint(address, static_cast<unsigned short>(port))});
        return;
    }
    // Asio resolves names on a thread of its own and hands the result back to the loop.
    resolver.async_resolve(host, std::to_string(port),
                           [self = shared_from_this()](const std::error_code& ec,
                                                       tcp::resolver::results_type results) {
                               // A time-out or close() may have ended the attempt while the lookup
                               // was under way; its result is then ignored.
                               if (self->state != State::Connecting) return;
                               if (ec) {
                                   self->fail(ec, kindOf(ec), "cannot resolve " + self->name());
                                   return;
                               }
                               std::vector<tcp::endpoint> endpoints;
                               for (const auto& r : results)
                                   endpoints.push_back(r.endpoint());
                               self->connectTo(endpoints);
                           });
}

void SocketConn::connectTo(const std::vector<tcp::endpoint>& endpoints) {
    asio::async_connect(
        sock, endpoints,
        [self = shared_from_this()](const std::error_code& ec, const tcp::endpoint&) {
            if (self->state != State::Connecting) return;
            if (ec) {
                self->fail(ec, kindOf(ec), "cannot connect to " + self->name());
                return;
            }
            self->onConnected();
        });
}

void SocketConn::onConnected() {
    // The time-out is for the attempt alone. Left running, it would end the open connection later.
    cancelTimer();
    state = State::Open;
    std::error_code ec;
    sock.non_blocking(true, ec);
    sock.set_option(tcp::no_delay(true), ec);  // frames leave as soon as they are flushed
    auto keep = shared_from_this();
    Event event(Event::CONNECT);
    raise(event);
    // The listener may have closed or reconnected during the event. Reading starts only now, so no
    // data event can come before the connect event.
    if (state == State::Open) readMore();
}

// One read is outstanding at a time, because all of them share buf.
void SocketConn::readMore() {
    sock.async_read_some(
        asio::buffer(buf),
        [self = shared_from_this()](const std::error_code& ec, size_t n) { self->onRead(ec, n); });
}

void SocketConn::onRead(const std::error_code& ec, size_t n) {
    if (state != State::Open) return;
    if (ec) {
        fail(ec, kindOf(ec), "connection to " + name() + " failed");
        return;
    }
    // Copied out before the loop below reuses buf.
    std::string data(buf.data(), n);
    // Whatever else has already arrived goes into the same event.
    std::error_code more;
    while (data.size() < kMaxDataEvent && sock.available(more) > 0 && !more) {
        size_t m = sock.read_some(asio::buffer(buf), more);
        // An error here only ends the gathering: what has arrived is still delivered, and the next
        // asynchronous read meets the error.
        if (more) break;
        data.append(buf.data(), m);
    }
    auto keep = shared_from_this();
    SocketDataEvent event(SocketDataEvent::SOCKET_DATA, std::move(data));
    raise(event);
    if (state == State::Open) readMore();
}

// Writes until the kernel takes no more, then waits for writability and resumes from that handler.
// While such a wait is outstanding a call returns at once, and its bytes go out with the rest.
void SocketConn::pump() {
    while (!pending.empty() && !waitingWritable && state == State::Open) {
        std::error_code ec;
        size_t n = sock.write_some(asio::buffer(pending), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            waitingWritable = true;
            sock.async_wait(tcp::socket::wait_write,
                            [self = shared_from_this()](const std::error_code& ec) {
                                self->waitingWritable = false;
                                if (self->state != State::Open) return;
                                if (ec) {
                                    self->fail(ec, kindOf(ec), "write to " + self->name());
                                    return;
                                }
                                self->pump();
                            });
            return;
        }
        if (ec) {
            // flush() runs inside the caller; the failure is reported from the loop.
            failLater(ec, kindOf(ec), "write to " + name() + " failed");
            return;
        }
        // A write may take only part: of 10 bytes with 4 taken, the other 6 stay at the front for
        // the next round.
        pending.erase(0, n);
    }
}

void SocketConn::failLater(const std::error_code& ec, NetError kind, std::string text) {
    asio::post(loop->io(), [self = shared_from_this(), ec, kind, text = std::move(text)] {
        // Several failures may be queued before the loop runs; the first one ends the connection
        // and the rest find it Done.
        if (self->state != State::Done) self->fail(ec, kind, text);
    });
}

void SocketConn::fail(const std::error_code& ec, NetError kind, const std::string& text) {
    // Read before shut(), which sets the state to Done; it decides between a close and an error
    // event.
    const bool wasOpen = state == State::Open;
    // Resetting the owner's pointer below may drop the last other reference to this object.
    auto keep = shared_from_this();
    // This attempt or connection is over before anyone hears of it, so a listener may
    // connect again at once.
    if (auto impl = owner.lock(); impl && impl->conn.get() == this) {
        impl->conn.reset();
        impl->out.clear();
    }
    shut();
    // However an open connection ends (closed, reset, aborted by this host, timed out), it is
    // over: its owner hears a close, which is what starts a reconnect. Errors are for attempts.
    if (wasOpen) {
        Event event(Event::CLOSE);
        raise(event);
        return;
    }
    std::string message = text;
    if (ec) message += ": " + ec.message();
    IOErrorEvent event(IOErrorEvent::IO_ERROR, kind, message);
    raise(event);
}

void SocketConn::shut() {
    if (state == State::Done) return;
    const bool wasOpen = state == State::Open;
    // Set before anything is cancelled, so handlers woken by the closing see Done and return.
    state = State::Done;
    cancelTimer();
    std::error_code ec;
    resolver.cancel();
    if (wasOpen && !pending.empty()) {
        // A single attempt on a non-blocking socket, so closing does not wait for the peer. On an
        // error n is 0 and all pending bytes count as unsent.
        size_t n = sock.write_some(asio::buffer(pending), ec);
        if (n < pending.size())
            log::warn("Socket to " + name() + ": " + std::to_string(pending.size() - n) +
                      " flushed bytes not sent before the close");
        pending.clear();
    }
    // Errors go into ec and are ignored; an attempt that never connected has nothing to shut down.
    sock.shutdown(tcp::socket::shutdown_both, ec);
    sock.close(ec);
}

Socket::Socket() : impl_(std::make_shared<Impl>()) {
    impl_->self = this;
}

Socket::~Socket() {
    impl_->self = nullptr;
    impl_->drop();
}

void Socket::setTimeout(double ms) {
    // Written as a negation so that NaN is refused as well. The new value applies from the next
    // connect().
    if (!(ms > 0) || !std::isfinite(ms))
        throw std::invalid_argument("Socket time-out must be a positive number of ms");
    impl_->timeoutMs = ms;
}

double Socket::timeout() const {
    return impl_->timeoutMs;
}

void Socket::connect(const std::string& host, int port) {
    Loop& loop = Loop::current();
    // Ends an earlier connection or attempt without an event and discards bytes written but not
    // flushed.
    impl_->drop();
    impl_->conn = std::make_shared<SocketConn>(loop, impl_, host, port);
    // Called after conn is set, since start() needs a shared owner and fail() compares against
    // conn.
    impl_->conn->start(impl_->timeoutMs);
}

bool Socket::connected() const {
    return impl_->connected();
}

// Also abandons an attempt still connecting, but then throws, as it does with no connection at
// all. The state is read first because drop() clears it. No close event is raised.
void Socket::close() {
    const bool wasConnected = impl_->connected();
    impl_->drop();
    requireConnected(wasConnected, "close");
}

// Queues four bytes, highest first: 1 becomes 00 00 00 01. Nothing is sent before flush().
void Socket::writeUnsignedInt(uint32_t value) {
    requireConnected(connected(), "writeUnsignedInt");
    bytes::appendU32(impl_->out, value);
}

void Socket::writeByte(int value) {
    requireConnected(connected(), "writeByte");
    // Keeps the low eight bits: 300 is written as 44 and -1 as 255.
    impl_->out.push_back(static_cast<char>(value & 0xFF));
}

void Socket::writeBytes(std::string_view data) {
    requireConnected(connected(), "writeBytes");
    impl_->out.append(data);
}

// Writes the bytes as they are, with no length in front.
void Socket::writeUTFBytes(std::string_view utf8) {
    writeBytes(utf8);
}

void Socket::flush() {
    requireConnected(connected(), "flush");
    auto& c = *impl_->conn;
    // Appended behind bytes the kernel has not yet taken, which keeps the stream in order.
    c.pending += impl_->out;
    impl_->out.clear();
    c.pump();
}

}  // namespace runtime
