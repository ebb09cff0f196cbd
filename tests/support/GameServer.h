#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/TcpServer.h"

namespace support {

// One frame as the game-server stand-in read it.
struct GameFrame {
    int controllerId = 0;  // as signed bytes
    int requestId = 0;
    nlohmann::json content;  // null when the payload did not decode
    std::string payload;     // the enciphered text as it came
};

// A loopback game server on 127.0.0.1: speaks the frame format ([u32 length][i8 controller]
// [i8 request][Base64 of RC4 of the JSON text]) with the payload key of the current settings,
// records every frame it receives, and sends scripted frames. Connections are numbered from 0
// in the order they were accepted. Thread-safe; tests wait through loop.runUntil. By default it
// answers nothing.
class GameServer {
  public:
    explicit GameServer(std::string payloadKey = {});  // "" takes "socket.payloadKey"
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    int port() const { return tcp_.port(); }
    // "127.0.0.1:<port>", the key the client connects with.
    std::string socketKey() const;
    TcpServer& tcp() { return tcp_; }

    size_t connectionCount() const { return tcp_.connectionCount(); }
    std::vector<GameFrame> frames(size_t conn) const;
    // The game's moves that reached the server on that connection: "p" of each command "g".
    std::vector<nlohmann::json> gameMoves(size_t conn) const;
    size_t frameCount(size_t conn) const;
    // Bytes after the last whole frame of that connection (a frame still on its way).
    size_t pendingBytes(size_t conn) const;
    bool peerClosed(size_t conn) const { return tcp_.peerClosed(conn); }

    // One frame's bytes, enciphered with this server's key.
    std::string frame(int controllerId, int requestId, const nlohmann::json& content) const;
    // Sends one frame, as one write or cut at the given byte positions.
    void send(size_t conn, int controllerId, int requestId, const nlohmann::json& content,
              std::vector<size_t> splitAt = {});
    void sendBytes(size_t conn, std::string bytes, std::vector<size_t> splitAt = {});

    // Scripted replies of the system protocol.
    // Handshake reply (49): "st" token, "si" one character then the key, "rs" when given.
    void sendHandshake(size_t conn, const std::string& token, const std::string& key,
                       std::optional<bool> reconnectResult = std::nullopt);
    // Login reply (1) of a success.
    void sendLoginOk(size_t conn, double userId, const std::string& userName,
                     const std::string& zone = "VTola",
                     std::vector<std::string> groups = {"g1", "g2"}, double serverTime = 1000);
    // Extension command (controller 1, request 0): {"c": command, "p": content}.
    void sendExtension(size_t conn, const std::string& command, const nlohmann::json& content);

    void close(size_t conn) { tcp_.close(conn); }
    // Refuses new connections from now on.
    void refuseConnections() { tcp_.stopListening(); }

    // Called on the server's thread for every whole frame; may send and close.
    void onFrame(std::function<void(size_t conn, const GameFrame& frame)> handler);
    // Answers every handshake with the token (and "rs" true when it carries a non-empty "rt").
    void answerHandshakes(const std::string& token);

  private:
    struct Conn {
        std::string buffer;
        std::vector<GameFrame> frames;
    };
    void onBytes(size_t conn, const std::string& bytes);

    std::string key_;
    mutable std::mutex mutex_;
    std::vector<Conn> conns_;
    std::function<void(size_t, const GameFrame&)> handler_;
    // Last, so it goes first: its thread may be inside onBytes until it is joined.
    TcpServer tcp_;
};

}  // namespace support
