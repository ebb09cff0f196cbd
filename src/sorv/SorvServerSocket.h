#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "sorv/data/Message.h"

namespace runtime {
class Socket;
class Timer;
}  // namespace runtime

namespace sorv {

class MessageFilter;
class SorvClient;

// One TCP connection to a game server, named by its key "host:port". Everything it reports is
// raised on the client. Reconnects by timer when the server side drops the connection.
class SorvServerSocket : public runtime::EventDispatcher,
                         public std::enable_shared_from_this<SorvServerSocket> {
  public:
    SorvServerSocket(std::string host, int32_t port, std::string key, int32_t delayMs = 3000,
                     int32_t repeats = 5, int32_t timeoutMs = 20000);
    ~SorvServerSocket() override;

    // FOR TESTS ONLY: makes the TCP socket of every new SorvServerSocket, so that a test can
    // raise on it what the desktop never does (a security error). Empty: a plain socket.
    static inline std::function<std::unique_ptr<runtime::Socket>()> makeTcpSocketForTests;

    void connect();
    void disconnect();
    void disconnectToReconnect(int32_t delayMs);
    bool isConnected() const;
    void sendMessage(const Message& message);
    void updateSessionToken(const std::string& token) { sessionToken_ = token; }
    void resetMessageBuffer();
    void stopReconnect();
    void destroy();

    // A newer socket of the same key takes over: no timer, delayed reconnect or attempt of this
    // one runs any more, and an open connection is closed as by disconnect().
    void retire();
    // A handshake reply came on this connection: the wait for it ends.
    void handshakeAnswered();

    const std::string& hostname() const { return hostname_; }
    int32_t port() const { return port_; }
    const std::string& socketKey() const { return socketKey_; }
    bool isDisconnected() const { return isDisconnected_; }
    bool isReconnected() const { return isReconnected_; }

  private:
    void onConnect();
    void onClose();
    void onData(const std::string& bytes);
    void onIoError(const std::string& text);
    void onSecurityError(const std::string& text);
    void onProtocolError();
    // A timer of the retry delay and count whose ticks keep this socket alive while they run.
    std::unique_ptr<runtime::Timer> retryTimer(void (SorvServerSocket::*tick)());
    void startReconnectTimer();
    void onReconnectTick();
    void onTryConnectTick();
    void stopTimers();
    void stopHandshakeWait();
    // No handshake reply within the connect time-out: the connection counts as dropped.
    void onHandshakeTimeout();
    void raiseWithAddress(const char* type);
    // Drops the TCP socket on the loop's next turn: it may be inside one of its own events now.
    void dropSocket();

    SorvClient& client_;
    std::unique_ptr<runtime::Socket> socket_;
    std::shared_ptr<MessageFilter> messageFilter_;
    runtime::ListenerGroup socketListeners_;
    std::string hostname_;
    int32_t port_;
    std::string socketKey_;
    int32_t timeDelayToReconnect_;
    int32_t numRepeatReconnect_;
    int32_t timeoutMs_;
    bool isReconnected_ = false;
    std::unique_ptr<runtime::Timer> timerToReconnect_;
    std::unique_ptr<runtime::Timer> timerToTryConnect_;
    uint32_t delayedReconnect_ = 0;
    uint32_t handshakeWait_ = 0;
    std::string sessionToken_;
    bool isDisconnected_ = false;
    bool firstTimeConnect_ = false;
};

}  // namespace sorv
