#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class Loop;
}

namespace standin {

// A loopback game server with real state, on the loop's own I/O and clock (so tests on the
// manual clock drive it and its timers without sleeping).
//
// It speaks the frame format of the socket client ([u32 length][i8 controller][i8 request]
// [Base64 of RC4 of the JSON text]): the handshake with session tokens and resumes, the
// login, room groups with their lobby rooms, boards with seats, owners, passwords and locks,
// room and user variables, the start agreement and the match itself, with computer players
// for empty seats. Accounts are those of the web-service stand-in (its accounts file, read
// again at a login it does not take, for accounts registered since); the game login carries
// the account's user id and the server password of its login reply.
class GameStandin {
  public:
    struct Account {
        int64_t userId = 0;
        std::string nick;
        std::string password;  // the "pass" the web service hands to the client
        std::string email;
        std::string avatar;  // file name under the portal's avatar folder
        double coin = 0;
    };

    // A board present from the start, owned and partly filled by computer players.
    struct SeedBoard {
        std::string group;  // room group name
        double betCoin = 1000;
        int timeOut = 20;  // seconds per turn (a Mậu binh board has the game's own times)
        int computerPlayers = 1;
        std::string password;  // non-empty: locked with this password
    };

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: a free port
        std::string payloadKey;  // "" takes the setting "socket.payloadKey"
        std::filesystem::path accountsFile;  // in the format of accounts.json; may be empty
        // Where the accounts' coins go as they change, for the web stand-in ("": nowhere).
        std::filesystem::path sharedCoinsFile;
        std::vector<Account> accounts;       // besides those of the file
        std::vector<SeedBoard> boards = defaultBoards();
        int gameId = 40;  // the game whose matches are played here
        double resumeGraceMs = 120000;  // a dropped session waits this long for its resume
        double computerDelayMs = 1200;  // a computer player's thinking time
        double startAgreementMs = 15000;  // an unanswered start question counts as "no"
        double autoStartMs = 4000;  // a computer owner starts this long after a person sits
        int betCondition = 1;  // times the board's bet a person needs to sit ("bt" of a user)
        // Of the deals; none: one drawn for the run (and logged), so runs deal differently.
        std::optional<uint32_t> seed;
        // What one client may make the server hold or relay: a text (chat, board status,
        // rules, an invitation's fields) is cut to maxTextBytes where it enters, a game command
        // longer than maxGameCommandBytes is dropped; both well below the socket client's frame
        // limit. A connection with more than maxUnreadBytes written and not read is dropped.
        size_t maxTextBytes = 1000;
        size_t maxGameCommandBytes = 16384;
        size_t maxUnreadBytes = 4u << 20;
        // A failed accept (no file descriptor left) is tried again after this pause; a
        // connection that has not logged in within loginTimeoutMs, or has sent nothing for
        // idleTimeoutMs, is closed.
        double acceptRetryMs = 500;
        double loginTimeoutMs = 30000;
        double idleTimeoutMs = 600000;
        // One line for each thing a person running it may want to follow (never a password).
        std::function<void(const std::string&)> log;
        // Decks for the next matches, in order (52 card ids each; the first 13 go to player 1,
        // the next 13 to player 2, ...); afterwards the decks are shuffled from the seed.
        std::vector<std::vector<int>> decks;
        static std::vector<SeedBoard> defaultBoards();
    };

    // Listens at once. Throws std::runtime_error when the port cannot be bound.
    explicit GameStandin(Options options);
    GameStandin(const GameStandin&) = delete;
    GameStandin& operator=(const GameStandin&) = delete;
    ~GameStandin();

    int port() const;
    // "host:port", the key a client connects with.
    std::string socketKey() const;

    // --- what tests make it do ---
    // Closes the server's end of the user's connection (the session stays for its resume).
    void dropConnection(int64_t userId);
    // Closes the user's connection after the server has sent `messages` more frames to it.
    void dropAfter(int64_t userId, int messages);
    // Resumes are refused ("rs" false) while set.
    void refuseResumes(bool refuse);
    // Extension messages to one user: "los", "stn", "err", "iv" or any other.
    void sendLoginOtherSession(int64_t userId);
    void sendSystemNotice(int64_t userId, const nlohmann::json& content);
    void sendError(int64_t userId, int errorCode, const std::string& message);
    void sendInvitation(int64_t userId, const nlohmann::json& content);
    void sendExtension(int64_t userId, const std::string& command, const nlohmann::json& content);
    // The user wins the jackpot: the coin is paid, the win joins the history and everybody in
    // the user's room hears of it ("jpi" with "nt" 3).
    void winJackpot(int64_t userId, double coin, const std::string& kind = "Tứ quý");

    // --- what tests look at ---
    struct Seat {
        int64_t userId = 0;
        int seat = -1;  // 1.., -1 a viewer
        bool computer = false;
    };
    struct BoardState {
        int64_t roomId = 0;
        std::string name;
        std::string group;
        int64_t ownerId = 0;
        std::vector<Seat> users;
        bool locked = false;
        bool hasPassword = false;
        double betCoin = 0;
        int timeOut = 0;
        std::string rules;
        bool playing = false;
        int matchesPlayed = 0;
    };
    std::vector<BoardState> boards() const;
    std::optional<BoardState> board(int64_t roomId) const;
    std::optional<int64_t> lobbyRoomId(const std::string& group) const;
    std::vector<std::string> groups() const;
    // The room the user is in (a lobby room or a board), 0 for none.
    int64_t roomOf(int64_t userId) const;
    bool online(int64_t userId) const;
    double coin(int64_t userId) const;
    // Extension commands the server received from the user, oldest first.
    std::vector<std::string> commandsFrom(int64_t userId) const;
    // The match state of a board as the server holds it (JSON, for checks after a resume):
    // {"playing", "turn", "hands": {"<player no>": [ids]}, "table": [ids], ...}; null when no
    // match engine runs there.
    nlohmann::json matchState(int64_t roomId) const;
    // Frames the server has sent to the user's connections so far.
    size_t framesSentTo(int64_t userId) const;
    // Connections accepted so far.
    size_t connectionCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
