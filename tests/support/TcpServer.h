#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

// A loopback TCP peer on 127.0.0.1 with a thread of its own. Connections are numbered from 0
// in the order they were accepted. Every call is thread-safe and returns at once; a test waits
// for what the server saw through loop.runUntil, for instance
//   loop.runUntil([&] { return server.received(0) == "ping"; });
// By default it records and stays silent.
class TcpServer {
  public:
    TcpServer();  // listening on a free port
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;
    ~TcpServer();

    int port() const;

    size_t connectionCount() const;           // accepted so far
    std::string received(size_t conn) const;  // every byte that connection sent so far
    bool peerClosed(size_t conn) const;       // the client closed its side (or reset)
    // Every byte the clients have written so far has been read and handed to the handlers (on
    // loopback what a write returned for is in the server's socket already). Not from the
    // server's own thread.
    bool drained() const;

    // Sends the bytes, as one write or as several cut at the given byte positions.
    void send(size_t conn, std::string bytes, std::vector<size_t> splitAt = {});
    // Closes the server's end.
    void close(size_t conn);
    // New connection attempts are refused from now on; open connections stay.
    void stopListening();
    // Listens on the same port again (a server that comes back).
    void listenAgain();

    // Called on the server's thread, for scripted peers; may call send() and close().
    void onAccept(std::function<void(size_t conn)> handler);
    void onData(std::function<void(size_t conn, const std::string& bytes)> handler);

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// A port of 127.0.0.1 that nobody listens on: a connect there is refused.
int unusedPort();

// A listener that never answers a connection attempt: its accept queue is full, so Linux drops
// every further SYN and a connect stays pending until the client gives up.
class SilentListener {
  public:
    SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    ~SilentListener();
    int port() const { return port_; }

  private:
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

}  // namespace support
