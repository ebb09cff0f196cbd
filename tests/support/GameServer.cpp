/*
 * Cuts the bytes a loopback TCP server receives into frames, deciphers them, and builds enciphered
 * frames to send back. Input arrives in onBytes, which buffers it per connection, records whole
 * frames under the mutex and then hands them to the one installed handler with the mutex released.
 * Output is built by frame and goes out through the TCP server; sendBytes alone passes its bytes
 * on untouched. The key is settled in the constructor before the data callback is set, so it is
 * read without the lock.
 */
#include "support/GameServer.h"

#include <stdexcept>

#include "runtime/core/Settings.h"
#include "runtime/net/ByteOrder.h"
#include "runtime/net/Codec.h"

namespace support {

GameServer::GameServer(std::string payloadKey) : key_(std::move(payloadKey)) {
    if (key_.empty()) key_ = runtime::Settings::current().text("socket.payloadKey");
    if (key_.empty()) throw std::runtime_error("GameServer: no payload key");
    tcp_.onData([this](size_t conn, const std::string& bytes) { onBytes(conn, bytes); });
}

GameServer::~GameServer() {
    // Replaces the callback that captures this before the members it works on are destroyed.
    tcp_.onData({});
}

std::string GameServer::socketKey() const {
    return "127.0.0.1:" + std::to_string(port());
}

// Returns a copy, so the caller can walk it while more frames arrive. An entry in conns_ appears
// with a connection's first bytes, so an accepted but silent connection yields an empty list.
std::vector<GameFrame> GameServer::frames(size_t conn) const {
    std::lock_guard lock(mutex_);
    return conn < conns_.size() ? conns_[conn].frames : std::vector<GameFrame>{};
}

std::vector<nlohmann::json> GameServer::gameMoves(size_t conn) const {
    std::vector<nlohmann::json> out;
    // value() throws on anything but an object, so is_object() is asked first; a frame whose
    // payload did not decode has null content and is passed over.
    for (const auto& f : frames(conn))
        if (f.controllerId == 1 && f.content.is_object() && f.content.value("c", "") == "g")
            out.push_back(f.content["p"]);
    return out;
}

size_t GameServer::frameCount(size_t conn) const {
    std::lock_guard lock(mutex_);
    return conn < conns_.size() ? conns_[conn].frames.size() : 0;
}

size_t GameServer::pendingBytes(size_t conn) const {
    std::lock_guard lock(mutex_);
    return conn < conns_.size() ? conns_[conn].buffer.size() : 0;
}

std::string GameServer::frame(int controllerId, int requestId,
                              const nlohmann::json& content) const {
    const std::string payload =
        runtime::codec::base64Encode(runtime::codec::rc4(key_, content.dump()));
    std::string out;
    // The length counts the two id bytes but not its own four: a payload of 12 characters is
    // announced as 14 and the frame takes 18 bytes.
    runtime::bytes::appendU32(out, static_cast<uint32_t>(payload.size() + 2));
    // Only the low byte of an id travels, and onBytes reads it back signed: 200 comes out as -56.
    out.push_back(static_cast<char>(controllerId & 0xFF));
    out.push_back(static_cast<char>(requestId & 0xFF));
    out += payload;
    return out;
}

void GameServer::send(size_t conn, int controllerId, int requestId, const nlohmann::json& content,
                      std::vector<size_t> splitAt) {
    tcp_.send(conn, frame(controllerId, requestId, content), std::move(splitAt));
}

void GameServer::sendBytes(size_t conn, std::string bytes, std::vector<size_t> splitAt) {
    tcp_.send(conn, std::move(bytes), std::move(splitAt));
}

void GameServer::sendHandshake(size_t conn, const std::string& token, const std::string& key,
                               std::optional<bool> reconnectResult) {
    nlohmann::json content = {{"st", token}, {"si", "#" + key}};
    if (reconnectResult) content["rs"] = *reconnectResult;
    send(conn, 0, 49, content);
}

void GameServer::sendLoginOk(size_t conn, double userId, const std::string& userName,
                             const std::string& zone, std::vector<std::string> groups,
                             double serverTime) {
    // The casts make the JSON carry whole numbers; a double of 1000 would be written as 1000.0.
    send(conn, 0, 1,
         {{"id", static_cast<int64_t>(userId)},
          {"un", userName},
          {"zn", zone},
          {"pi", 0},
          {"gl", groups},
          {"ste", static_cast<int64_t>(serverTime)}});
}

void GameServer::sendExtension(size_t conn, const std::string& command,
                               const nlohmann::json& content) {
    send(conn, 1, 0, {{"c", command}, {"p", content}});
}

// There is one handler slot, shared with answerHandshakes: whichever is called later replaces the
// other.
void GameServer::onFrame(std::function<void(size_t, const GameFrame&)> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void GameServer::answerHandshakes(const std::string& token) {
    onFrame([this, token](size_t conn, const GameFrame& f) {
        if (f.controllerId != 0 || f.requestId != 49) return;
        const bool reconnect = f.content.is_object() && f.content.contains("rt") &&
                               f.content["rt"].is_string() &&
                               !f.content["rt"].get<std::string>().empty();
        sendHandshake(conn, token, socketKey(),
                      reconnect ? std::optional<bool>(true) : std::nullopt);
    });
}

void GameServer::onBytes(size_t conn, const std::string& bytes) {
    std::vector<GameFrame> whole;
    std::function<void(size_t, const GameFrame&)> handler;
    {
        std::lock_guard lock(mutex_);
        // Fills the gap when a later connection sends its first bytes before an earlier one.
        if (conns_.size() <= conn) conns_.resize(conn + 1);
        auto& c = conns_[conn];
        c.buffer += bytes;
        size_t pos = 0;
        while (c.buffer.size() - pos >= 4) {
            const uint32_t length = runtime::bytes::readU32(c.buffer.data() + pos);
            // A length under 2 has no room for the ids and would make length - 2 wrap round. It
            // ends the loop as an unfinished frame does, with the bytes left in the buffer.
            if (length < 2 || c.buffer.size() - pos - 4 < length) break;
            GameFrame f;
            f.controllerId = runtime::bytes::readI8(c.buffer.data() + pos + 4);
            f.requestId = runtime::bytes::readI8(c.buffer.data() + pos + 5);
            f.payload = c.buffer.substr(pos + 6, length - 2);
            if (auto raw = runtime::codec::base64Decode(f.payload)) {
                // A payload that is no JSON after deciphering leaves content null; the frame is
                // still recorded and handed on with its payload.
                try {
                    f.content = nlohmann::json::parse(runtime::codec::rc4(key_, *raw));
                } catch (const std::exception&) {
                }
            }
            pos += 4 + length;
            c.frames.push_back(f);
            whole.push_back(std::move(f));
        }
        // Drops all the parsed frames at once. With 30 bytes buffered and a first length of 14, 18
        // go and 12 stay for the next call.
        c.buffer.erase(0, pos);
        // Copied here and called after the lock is released: a handler that calls frames() or
        // onFrame() would otherwise lock the same mutex twice and hang.
        handler = handler_;
    }
    if (handler)
        for (const auto& f : whole)
            handler(conn, f);
}

}  // namespace support
