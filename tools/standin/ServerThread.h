#pragma once

// The loopback HTTP servers (the web-service stand-in and the tests' server) run cpp-httplib
// the same way; every file that includes httplib.h for them includes it through here, so the
// settings below are the same in all of them.

// Many parallel requests (a screen of avatars) must not overflow the accept queue, where the
// kernel drops connections and clients wait seconds for their retries (1, 3, 7... s): on a busy
// machine the listening thread comes late to its accepts.
#define CPPHTTPLIB_LISTEN_BACKLOG 512
#include <httplib.h>

#include <atomic>
#include <thread>

namespace standin {

// An httplib::Server listening on its own thread, with a stop that is never lost.
class ServerThread {
  public:
    ServerThread() = default;
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;
    ~ServerThread() { stop(); }

    // Before the server binds: its listening socket is noted as it is made (with httplib's own
    // options), for start() to widen its backlog.
    void prepare(httplib::Server& server) {
        server.set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            listener_ = sock;
        });
    }

    // The server is bound already. One request per connection, so a stop never waits for an
    // idle keep-alive connection.
    void start(httplib::Server& server) {
        // httplib comes here as a compiled library, whose listen() took its own backlog of 5
        // whatever the definition above says: listening again sets the wide one.
        if (listener_ != INVALID_SOCKET) ::listen(listener_, CPPHTTPLIB_LISTEN_BACKLOG);
        server_ = &server;
        server.set_keep_alive_max_count(1);
        thread_ = std::thread([this] {
            server_->listen_after_bind();
            finished_ = true;
        });
    }

    void stop() {
        if (!server_) return;
        // A stop before the server runs would be lost and leave it listening for ever.
        while (!server_->is_running() && !finished_)
            std::this_thread::yield();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

  private:
    socket_t listener_ = INVALID_SOCKET;
    httplib::Server* server_ = nullptr;
    std::thread thread_;
    std::atomic<bool> finished_{false};
};

}  // namespace standin
