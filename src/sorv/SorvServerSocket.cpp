/*
 * Runs one TCP connection to a game server through its life: connect, handshake, framed traffic
 * and retries after a drop. Socket events enter through the listeners made in the constructor;
 * received bytes pass through a MessageFilter, whose messages are raised on the client, while
 * sendMessage serializes, enciphers and frames what goes out. isDisconnected_ tells a wanted close
 * from a drop and so decides whether the reconnect timer starts, and isReconnected_ makes the next
 * handshake carry the session token. A shared_ptr must own the object before connect(), because
 * onConnect calls shared_from_this().
 */
#include "sorv/SorvServerSocket.h"

#include <exception>

#include "runtime/core/Guarded.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Timer.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/Socket.h"
#include "sorv/MessageFilter.h"
#include "sorv/SorvClient.h"
#include "sorv/SorvJson.h"
#include "sorv/keys/JSONKeys.h"
#include "sorv/keys/SorvKeys.h"
#include "sorv/keys/SorvSystemControllerKeys.h"
#include "sorv/utils/RC4.h"

namespace sorv {

namespace {

// A setting of zero or less falls back to the default; cast to size_t, a value of -1 would become
// an enormous limit.
size_t maxFrameBytes() {
    const int64_t v = runtime::Settings::current().integer(MessageFilter::MAX_FRAME_SETTING,
                                                           MessageFilter::DEFAULT_MAX_FRAME_BYTES);
    return v > 0 ? static_cast<size_t>(v) : MessageFilter::DEFAULT_MAX_FRAME_BYTES;
}

// Keeps an object alive until the loop's next turn.
template <class T>
void releaseLater(std::unique_ptr<T> object) {
    if (!object) return;
    // A shared_ptr keeps the lambda below copyable, which a captured unique_ptr would not.
    std::shared_ptr<T> held(std::move(object));
    // With no loop, held is the last owner and the object is destroyed as this function returns.
    if (auto* loop = runtime::Loop::currentOrNull()) loop->setTimeout([held] {}, 0);
}

}  // namespace

// Only prepares the connection; nothing is dialled before connect(). The listeners capture a raw
// this, so each path that ends the object has to remove them.
SorvServerSocket::SorvServerSocket(std::string host, int32_t port, std::string key, int32_t delayMs,
                                   int32_t repeats, int32_t timeoutMs)
    : client_(SorvClient::getInstance()),
      socket_(makeTcpSocketForTests ? makeTcpSocketForTests()
                                    : std::make_unique<runtime::Socket>()),
      hostname_(std::move(host)),
      port_(port),
      socketKey_(std::move(key)),
      timeDelayToReconnect_(delayMs),
      numRepeatReconnect_(repeats),
      timeoutMs_(timeoutMs) {
    socket_->setTimeout(timeoutMs);
    socketListeners_ += socket_->addEventListener(runtime::Event::CONNECT, [this](runtime::Event&) {
        // Holds this object for the whole call, since a client listener reached from here may drop
        // the last other reference. The listeners below do the same.
        auto keep = weak_from_this().lock();
        onConnect();
    });
    socketListeners_ += socket_->addEventListener(runtime::Event::CLOSE, [this](runtime::Event&) {
        auto keep = weak_from_this().lock();
        onClose();
    });
    socketListeners_ += socket_->addEventListener<runtime::SocketDataEvent>(
        runtime::SocketDataEvent::SOCKET_DATA, [this](runtime::SocketDataEvent& e) {
            auto keep = weak_from_this().lock();
            onData(e.bytes);
        });
    socketListeners_ += socket_->addEventListener<runtime::IOErrorEvent>(
        runtime::IOErrorEvent::IO_ERROR, [this](runtime::IOErrorEvent& e) {
            auto keep = weak_from_this().lock();
            onIoError(e.text);
        });
    socketListeners_ += socket_->addEventListener<runtime::SecurityErrorEvent>(
        runtime::SecurityErrorEvent::SECURITY_ERROR, [this](runtime::SecurityErrorEvent& e) {
            auto keep = weak_from_this().lock();
            onSecurityError(e.text);
        });

    MessageFilter::Handlers handlers;
    handlers.decipher = [](std::string_view payload) { return RC4::decipherPayload(payload); };
    handlers.deliver = [this](Message& message) {
        // Lets the handshake reply find the socket it arrived on.
        SorvServerSocket* outer = client_.receivingSocket();
        client_.setReceivingSocket(this);
        // Puts the previous pointer back on every way out, a throwing listener included, so a
        // frame handled inside another leaves the outer socket current again.
        struct Restore {
            SorvClient& c;
            SorvServerSocket* s;
            ~Restore() { c.setReceivingSocket(s); }
        } restore{client_, outer};
        SorvEventData data;
        data.message = std::move(message);
        client_.raise(SorvServerEvent::RECEIVE_SERVER_DATA, std::move(data));
    };
    handlers.trace = [this](const std::string& text) { client_.trace(text); };
    handlers.protocolError = [this](const std::string&) { onProtocolError(); };
    messageFilter_ = std::make_shared<MessageFilter>(std::move(handlers), maxFrameBytes());
}

SorvServerSocket::~SorvServerSocket() {
    stopTimers();
    socketListeners_.removeAll();
}

// The flag is cleared even if the attempt then fails, so a later close counts as a drop and may be
// retried. A null socket_ means destroy() or retire() came first. An exception is traced, not
// passed on.
void SorvServerSocket::connect() {
    isDisconnected_ = false;
    if (!socket_) return;
    try {
        socket_->connect(hostname_, port_);
    } catch (const std::exception& e) {
        client_.trace(e.what());
    }
}

bool SorvServerSocket::isConnected() const {
    return socket_ && socket_->connected();
}

// The flag goes up before close(), so that onClose, should it run, starts no retry.
// CONNECTION_CLOSE is raised even if the connection was not open, but not when close() throws.
void SorvServerSocket::disconnect() {
    isDisconnected_ = true;
    // The client's own close ends every automatic reconnect, running or pending.
    stopTimers();
    if (!socket_) return;
    try {
        socket_->close();
    } catch (const std::exception& e) {
        client_.trace(e.what());
        return;
    }
    raiseWithAddress(SorvServerEvent::CONNECTION_CLOSE);
}

// Closes now and leaves the dialling to the reconnect timer, which is started after delayMs.
// isDisconnected_ is not touched here; the connect() of the first tick clears it.
void SorvServerSocket::disconnectToReconnect(int32_t delayMs) {
    if (!socket_) return;
    stopHandshakeWait();
    if (socket_->connected()) {
        socket_->close();
        raiseWithAddress(SorvServerEvent::CONNECTION_CLOSE);
    }
    auto& loop = runtime::Loop::current();
    // A second call replaces the pending delay, so the wait begins again and a single callback
    // remains.
    if (delayedReconnect_) loop.clearTimeout(delayedReconnect_);
    // The delay must not keep the socket alive. If it is gone by then, the callback returns before
    // it touches this.
    std::weak_ptr<SorvServerSocket> weak = weak_from_this();
    delayedReconnect_ = loop.setTimeout(
        [this, weak] {
            auto keep = weak.lock();
            if (!keep) return;
            delayedReconnect_ = 0;
            // Connected again meanwhile: the buffer now holds that connection's frames.
            if (isConnected()) return;
            resetMessageBuffer();
            startReconnectTimer();
        },
        delayMs);
}

// Nothing is queued: without a connection the message is dropped and two trace lines say so.
// Exceptions are traced as well, so the caller gets no sign of a failed send.
void SorvServerSocket::sendMessage(const Message& message) {
    if (!isConnected()) {
        client_.trace(socketKey_ + " don't connect.");
        client_.trace("messageID: " + std::to_string(message.requestId));
        return;
    }
    try {
        const std::string json = SorvJson::stringify(message.content);
        // Null content gives empty text and is not sent; an empty object still goes out as {}.
        if (json.empty()) return;
        const std::string payload = RC4::encipherPayload(json);
        // The length counts the two id bytes and the enciphered payload, but not itself: a payload
        // of 100 bytes is announced as 102.
        socket_->writeUnsignedInt(static_cast<uint32_t>(payload.size() + 2));
        socket_->writeByte(message.controllerId);
        socket_->writeByte(message.requestId);
        socket_->writeUTFBytes(payload);
        socket_->flush();
    } catch (const std::exception& e) {
        client_.trace(e.what());
    }
}

void SorvServerSocket::resetMessageBuffer() {
    if (messageFilter_) messageFilter_->reset();
}

// An open connection stays open; the flag only keeps its next close from starting the timer. A
// later connect() clears the flag again.
void SorvServerSocket::stopReconnect() {
    if (timerToReconnect_) timerToReconnect_->stop();
    isDisconnected_ = true;
}

// Ends the socket without raising CONNECTION_CLOSE, unlike disconnect(). Afterwards socket_ and
// messageFilter_ are null, which the other methods check for.
void SorvServerSocket::destroy() {
    stopTimers();
    socketListeners_.removeAll();
    dropSocket();
    // Two different resets: the first empties the filter, which a running onData may still hold,
    // and the second gives up this object's reference to it.
    if (messageFilter_) messageFilter_->reset();
    messageFilter_.reset();
}

void SorvServerSocket::retire() {
    // Goes through disconnect() only when open, so no second close notice is raised for a
    // connection that is already down.
    if (isConnected()) {
        disconnect();
    } else {
        isDisconnected_ = true;
        stopTimers();
    }
    socketListeners_.removeAll();
    dropSocket();
}

void SorvServerSocket::dropSocket() {
    // The move leaves socket_ null at once, so isConnected() is false from here on although the
    // TCP socket itself may live until the next turn.
    releaseLater(std::move(socket_));
}

void SorvServerSocket::stopTimers() {
    stopHandshakeWait();
    if (timerToReconnect_) timerToReconnect_->stop();
    if (timerToTryConnect_) timerToTryConnect_->stop();
    if (delayedReconnect_) {
        // The destructor also comes through here, possibly after the loop has ended, so a current
        // loop is not demanded.
        if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(delayedReconnect_);
        delayedReconnect_ = 0;
    }
}

void SorvServerSocket::stopHandshakeWait() {
    // An id of 0 means that no wait is pending.
    if (!handshakeWait_) return;
    if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(handshakeWait_);
    handshakeWait_ = 0;
}

void SorvServerSocket::handshakeAnswered() {
    stopHandshakeWait();
}

// Treats silence as a drop: after closing, it calls onClose() itself, which raises the notice and
// starts the retries unless isDisconnected_ is set.
void SorvServerSocket::onHandshakeTimeout() {
    handshakeWait_ = 0;
    if (!isConnected()) return;
    client_.trace("handshake: no reply from " + socketKey_ + " in time");
    socket_->close();
    onClose();
}

void SorvServerSocket::raiseWithAddress(const char* type) {
    SorvEventData data;
    data.hostName = hostname_;
    data.port = port_;
    client_.raise(type, std::move(data));
}

void SorvServerSocket::onConnect() {
    client_.trace("connectHandler");
    // Also bars the retries of onSecurityError once a connection has succeeded.
    firstTimeConnect_ = true;

    // A free key goes to this socket. A key already taken changes hands only if its holder is
    // another socket that is not connected, so a live connection keeps its place.
    auto& registry = client_.listSockets();
    auto it = registry.find(socketKey_);
    if (it == registry.end()) {
        registry.emplace(socketKey_, shared_from_this());
    } else if (it->second.get() != this && !it->second->isConnected()) {
        it->second = shared_from_this();
    }

    SorvEventData data;
    data.hostName = hostname_;
    data.port = port_;
    data.isReconnected = isReconnected_;
    // The handshake goes out whatever a listener does.
    runtime::guarded("CONNECTED listener",
                     [&] { client_.raise(SorvServerEvent::CONNECTED, std::move(data)); });

    nlohmann::json handshake = nlohmann::json::object();
    // The token is the one updateSessionToken() last stored, as HandShakeHandler does with each
    // reply it can match to a socket. A first connection sends an empty object.
    if (isReconnected_) handshake[JSONKeys::RECONNECT_TOKEN] = sessionToken_;
    sendMessage(Message(SorvKeys::CORE_SYSTEM_CONTROLLER_ID, SorvSystemControllerKeys::HAND_SHAKE,
                        std::move(handshake)));
    // A server that never answers the handshake is not waited for without end.
    stopHandshakeWait();
    // A listener or the send may have ended the connection meanwhile; then there is no reply to
    // wait for.
    if (isConnected()) {
        std::weak_ptr<SorvServerSocket> weak = weak_from_this();
        handshakeWait_ = runtime::Loop::current().setTimeout(
            [weak] {
                if (auto self = weak.lock()) self->onHandshakeTimeout();
            },
            timeoutMs_);
    }

    // Cleared only now, because the event and the handshake above both read it. Stopping the timer
    // cancels the ticks that are left.
    isReconnected_ = false;
    if (timerToReconnect_) timerToReconnect_->stop();
}

// Serves the CLOSE event, the handshake time-out and a protocol error alike. The notice is raised
// before the flags are read, so a listener that calls disconnect(), stopReconnect() or destroy()
// in it prevents the retry.
void SorvServerSocket::onClose() {
    stopHandshakeWait();
    raiseWithAddress(SorvServerEvent::CONNECTION_CLOSE);
    if (socket_ && !isDisconnected_) {
        // Part of a frame left from the old connection must not be joined to the first bytes of
        // the new one.
        resetMessageBuffer();
        startReconnectTimer();
    }
}

void SorvServerSocket::onProtocolError() {
    // The peer broke the framing: end this connection as if it had closed it.
    if (!socket_ || !socket_->connected()) return;
    socket_->close();
    onClose();
}

void SorvServerSocket::onData(const std::string& bytes) {
    // A handler may destroy this socket; the reader stays alive to the end of its call.
    if (auto filter = messageFilter_) filter->receive(bytes);
}

// The raw this in the listener holds because this object owns the timer. With the default
// arguments there are at most 5 ticks, 3000 ms apart.
std::unique_ptr<runtime::Timer> SorvServerSocket::retryTimer(void (SorvServerSocket::*tick)()) {
    auto timer = std::make_unique<runtime::Timer>(timeDelayToReconnect_, numRepeatReconnect_);
    timer->addEventListener(runtime::TimerEvent::TIMER, [this, tick](runtime::Event&) {
        auto keep = weak_from_this().lock();
        (this->*tick)();
    });
    return timer;
}

void SorvServerSocket::startReconnectTimer() {
    if (!timerToReconnect_) timerToReconnect_ = retryTimer(&SorvServerSocket::onReconnectTick);
    // The reset before the start lets each new drop begin with a full count of attempts.
    timerToReconnect_->reset();
    timerToReconnect_->start();
}

void SorvServerSocket::onReconnectTick() {
    if (isConnected()) {
        timerToReconnect_->stop();
        return;
    }
    // Set before connect(), so that onConnect sends the token and onIoError knows that the failure
    // belongs to a retry.
    isReconnected_ = true;
    connect();
    client_.trace("onReconnect: " + std::to_string(timerToReconnect_->currentCount()));
}

// Every failed attempt raises CONNECTION_ERROR; only the last one of a reconnect series adds
// RECONNECT_FAILED. With 5 repeats, a failure after tick 3 finds the timer still running and stops
// there, while one after tick 5 finds it ended with count 5 >= 5. A repeat count of 0 never
// reports giving up.
void SorvServerSocket::onIoError(const std::string&) {
    client_.trace("[ioErrorHandler] - " + socketKey_ + " is unavailable.");
    raiseWithAddress(SorvServerEvent::CONNECTION_ERROR);
    // The attempt of the last reconnect tick failed: tell the host that nothing more is tried.
    if (isReconnected_ && timerToReconnect_ && !timerToReconnect_->running() &&
        timerToReconnect_->repeatCount() > 0 &&
        timerToReconnect_->currentCount() >= timerToReconnect_->repeatCount() && !isConnected()) {
        // Keeps a later error from announcing the end again, and makes a later connect() count as
        // a first connection, without the token.
        isReconnected_ = false;
        client_.trace("onReconnect: gave up after " +
                      std::to_string(timerToReconnect_->currentCount()) + " attempts");
        raiseWithAddress(SorvServerEvent::RECONNECT_FAILED);
    }
}

void SorvServerSocket::onSecurityError(const std::string& text) {
    client_.trace("securityErrorHandler: " + text);
    raiseWithAddress(SorvServerEvent::SECURITY_ERROR);
    // Retries start only at the first such error, and only if no connection has succeeded before;
    // onConnect sets the same flag.
    if (firstTimeConnect_) return;
    firstTimeConnect_ = true;
    if (!timerToTryConnect_) timerToTryConnect_ = retryTimer(&SorvServerSocket::onTryConnectTick);
    timerToTryConnect_->start();
}

void SorvServerSocket::onTryConnectTick() {
    const bool connected = isConnected();
    client_.trace(std::string("onTimerTryConnect: ") + (connected ? "true" : "false"));
    if (connected) {
        // Once the connection stands, the timer is reset instead of dialling again.
        timerToTryConnect_->reset();
        return;
    }
    connect();
}

}  // namespace sorv
