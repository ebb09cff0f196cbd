/*
 * Runs an asio io_context on one thread per server and keeps what that thread sees in a connection
 * list under a mutex, which the query methods lock from outside. The accept and read loops each
 * start their next operation from their own handler. Once the thread runs, sockets and the
 * acceptor are touched only there: send() and close() post their work and leave, while
 * stopListening(), listenAgain() and drained() go through runThere() and wait. The port helpers at
 * the end use plain POSIX sockets and no thread.
 */
#include "support/TcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {

namespace {

using asio::ip::tcp;

// Shared by the list and by the pending handler, so the buffer outlives the read that fills it.
// The socket and buf belong to the server's thread; peerClosed is under the mutex like received.
struct Conn {
    explicit Conn(asio::io_context& io) : sock(io) {}
    tcp::socket sock;
    std::array<char, 16384> buf{};
    std::string received;  // guarded by the server's mutex
    bool peerClosed = false;
};

}  // namespace

struct TcpServer::Impl {
    asio::io_context io;
    // Keeps the thread serving while nothing is pending (not listening, no connection).
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    int port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Conn>> conns;
    std::function<void(size_t)> acceptHandler;
    std::function<void(size_t, const std::string&)> dataHandler;

    // Only one accept is pending at a time, and the next starts after this connection has its
    // index, so indexes follow the order of acceptance.
    void accept() {
        auto conn = std::make_shared<Conn>(io);
        acceptor.async_accept(conn->sock, [this, conn](const std::error_code& ec) {
            if (ec) return;  // closed by stopListening or the destructor
            std::error_code ignored;
            // Without Nagle's delay the pieces of a split send() go out at once instead of being
            // held back and merged.
            conn->sock.set_option(tcp::no_delay(true), ignored);
            size_t index;
            std::function<void(size_t)> handler;
            {
                std::lock_guard lock(mutex);
                index = conns.size();
                conns.push_back(conn);
                handler = acceptHandler;
            }
            // Called on a copy and outside the lock: the mutex is not recursive, so a handler that
            // asks for received() or connectionCount() would otherwise block itself. Reading
            // starts afterwards, so the accept handler runs before the first data handler of the
            // same connection.
            if (handler) handler(index);
            read(index, conn);
            accept();
        });
    }

    void read(size_t index, const std::shared_ptr<Conn>& conn) {
        conn->sock.async_read_some(asio::buffer(conn->buf),
                                   [this, index, conn](const std::error_code& ec, size_t n) {
                                       if (ec) {
                                           // An aborted read comes from closing our own end, so it
                                           // does not count as the peer closing.
                                           if (ec != asio::error::operation_aborted) {
                                               std::lock_guard lock(mutex);
                                               conn->peerClosed = true;
                                           }
                                           return;
                                       }
                                       // Copied out because the next read reuses buf.
                                       std::string bytes(conn->buf.data(), n);
                                       std::function<void(size_t, const std::string&)> handler;
                                       {
                                           std::lock_guard lock(mutex);
                                           conn->received += bytes;
                                           handler = dataHandler;
                                       }
                                       // The bytes are already in received here, so the handler
                                       // can look at the whole stream so far as well as at this
                                       // piece.
                                       if (handler) handler(index, bytes);
                                       read(index, conn);
                                   });
    }

    void listen(const tcp::endpoint& endpoint) {
        acceptor.open(endpoint.protocol());
        // Must be set before bind: listenAgain() takes the same port while connections accepted
        // earlier may still hold it.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        // Only the first call, which binds port 0, learns the kernel's choice. Later calls pass
        // that number in, so the port stays the same for the server's whole life.
        if (port == 0) port = acceptor.local_endpoint().port();
        accept();
    }

    // Runs fn on the server's thread and waits for it: the change holds once the call returns.
    void runThere(std::function<void()> fn) {
        // The references captured below stay valid because this call blocks until fn is done. An
        // exception from fn is carried over and rethrown by get(). Calling this on the server's
        // thread would deadlock, as that thread would wait for a task only it can run.
        std::promise<void> done;
        asio::post(io, [&] {
            try {
                fn();
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
        done.get_future().get();
    }

    std::shared_ptr<Conn> at(size_t index) const {
        std::lock_guard lock(mutex);
        return index < conns.size() ? conns[index] : nullptr;
    }
};

TcpServer::TcpServer() : impl_(std::make_shared<Impl>()) {
    // Listening starts before the thread does, so port() is valid once the constructor returns and
    // needs no lock.
    impl_->listen(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

TcpServer::~TcpServer() {
    asio::post(impl_->io, [impl = impl_.get()] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
        std::lock_guard lock(impl->mutex);
        for (auto& c : impl->conns)
            c->sock.close(ignored);
        // While the guard exists run() does not return, and the join below would wait forever.
        impl->work.reset();
    });
    // Handlers of closed sockets still run once; then run() returns by itself.
    impl_->thread.join();
}

int TcpServer::port() const {
    return impl_->port;
}

size_t TcpServer::connectionCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->conns.size();
}

std::string TcpServer::received(size_t conn) const {
    std::lock_guard lock(impl_->mutex);
    return conn < impl_->conns.size() ? impl_->conns[conn]->received : std::string();
}

bool TcpServer::peerClosed(size_t conn) const {
    std::lock_guard lock(impl_->mutex);
    return conn < impl_->conns.size() && impl_->conns[conn]->peerClosed;
}

bool TcpServer::drained() const {
    bool unread = false;
    // First pass: asks each open socket for bytes still in the kernel's buffer. A query that fails
    // counts as nothing to read.
    impl_->runThere([impl = impl_.get(), &unread] {
        std::lock_guard lock(impl->mutex);
        for (const auto& c : impl->conns) {
            std::error_code ec;
            if (c->sock.is_open() && c->sock.available(ec) > 0 && !ec) unread = true;
        }
    });
    // Bytes read before that look are handed on by handlers queued ahead of this one.
    impl_->runThere([] {});
    return !unread;
}

void TcpServer::send(size_t conn, std::string bytes, std::vector<size_t> splitAt) {
    // Tasks run in the order they were posted, so two sends from one thread keep their order. An
    // unknown index fails the test here, on the server's thread, not in the caller.
    asio::post(impl_->io, [impl = impl_.get(), conn, bytes = std::move(bytes),
                           splitAt = std::move(splitAt)]() mutable {
        auto c = impl->at(conn);
        if (!c) {
            ADD_FAILURE() << "TcpServer::send: no connection " << conn;
            return;
        }
        // Sorting and adding the end turn the cuts into ranges. For 10 bytes and cuts {7, 3, 3}
        // the ends are 3, 3, 7, 10: the writes are 0-3, 3-7 and 7-10, and the repeated 3 is
        // skipped. A cut past the end is clamped to it, and empty bytes write nothing.
        std::sort(splitAt.begin(), splitAt.end());
        splitAt.push_back(bytes.size());
        size_t from = 0;
        for (size_t to : splitAt) {
            to = std::min(to, bytes.size());
            if (to <= from) continue;
            std::error_code ignored;  // a client that went away is the test's business
            asio::write(c->sock, asio::buffer(bytes.data() + from, to - from), ignored);
            from = to;
        }
    });
}

void TcpServer::close(size_t conn) {
    // Queued behind earlier send() calls, so their bytes are written first. An unknown index is
    // ignored.
    asio::post(impl_->io, [impl = impl_.get(), conn] {
        if (auto c = impl->at(conn)) {
            std::error_code ignored;
            c->sock.shutdown(tcp::socket::shutdown_both, ignored);
            c->sock.close(ignored);
        }
    });
}

void TcpServer::stopListening() {
    impl_->runThere([impl = impl_.get()] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
    });
}

void TcpServer::listenAgain() {
    impl_->runThere([impl = impl_.get()] {
        // Opening an acceptor that is already open would fail, so a second call does nothing.
        if (impl->acceptor.is_open()) return;
        impl->listen(tcp::endpoint(asio::ip::make_address("127.0.0.1"),
                                   static_cast<unsigned short>(impl->port)));
    });
}

void TcpServer::onAccept(std::function<void(size_t)> handler) {
    // The new handler serves later events only: connections already accepted are not replayed, and
    // a call in progress goes on with its own copy.
    std::lock_guard lock(impl_->mutex);
    impl_->acceptHandler = std::move(handler);
}

void TcpServer::onData(std::function<void(size_t, const std::string&)> handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->dataHandler = std::move(handler);
}

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Writes the address the kernel really bound back into addr, which is how callers that pass port 0
// learn their port. The caller owns the returned descriptor.
int boundSocket(sockaddr_in& addr) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket() failed");
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("bind() on 127.0.0.1 failed");
    }
    return fd;
}

}  // namespace

int unusedPort() {
    // A port the kernel just handed out and took back: nothing listens there, and the kernel
    // hands ports out in turn, so it is not given to anyone else soon.
    sockaddr_in addr = loopback(0);
    int fd = boundSocket(addr);
    ::close(fd);
    return ntohs(addr.sin_port);
}

SilentListener::SilentListener() {
    sockaddr_in addr = loopback(0);
    listener_ = boundSocket(addr);
    port_ = ntohs(addr.sin_port);
    // A backlog of 0 queues one connection; the filler takes that place and is never accepted.
    if (::listen(listener_, 0) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen() failed");
    }
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The kernel completes the handshake by itself, so this blocking connect returns although
    // nobody accepts. The destructor does not run for a constructor that throws, hence the closing
    // by hand on the failure paths.
    if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (filler_ >= 0) ::close(filler_);
        ::close(listener_);
        throw std::runtime_error("cannot fill the accept queue");
    }
}

SilentListener::~SilentListener() {
    ::close(filler_);
    ::close(listener_);
}

}  // namespace support
