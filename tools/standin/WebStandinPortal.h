#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WebStandin.h"

namespace standin {

class AccountStandin;

// The portal's own side of the web service, for the stand-in: the players and guilds a player
// meets on the menu's screens (portal.json of the data folder), and what each account changes
// there while the stand-in runs: friends, friend requests, messages and their read state, the
// profile, and its gold (card top-ups, transfers).
//
// The account a command acts for is the one whose login token signed it; a command that names
// another account as its own, or comes without a login, is refused. Not thread-safe: the
// stand-in calls it under its lock.
//
//   userinfo, chuyengold_getmaxgold   a player's card; the balance and the limit of a transfer
//   transfergold                      gold from the account to another player
//   useCard, naptien                  a scratch card: 100.000 gold each, a card once
//   getListFriend, searchFriend, sendaddfriend, getlistaddfriendmessage,
//   answeraddfriendmessage, getuserfromfacebook
//                                     friends; a player who is no account takes a request at once
//   messages, message, notreadmess, sendofflinemessagetouser, sendmessageinvitejoinassociation
//                                     the inbox: a message read once opened
//   listevent, listnews, getEventDetail  the notice board's articles, pages of the portal
//   association                       a guild's card, by assid (or id)
//   updateprofile                     the account's own profile
//   updateInstallationId, addAdword   taken and forgotten (a desktop has neither)
class WebStandinPortal {
  public:
    // sharedCoinsFile: where the game-server stand-in keeps the accounts' coins ("": none).
    WebStandinPortal(const std::filesystem::path& portalFile, const AccountStandin& accounts,
                     std::filesystem::path sharedCoinsFile);

    bool handles(const std::string& apiName) const;
    // caller: the user id the signing token was issued to, 0 for none.
    std::string answer(const WebStandin::Request& request, int64_t caller,
                       const std::string& baseUrl);

    static constexpr double CARD_GOLD = 100000;
    static constexpr double MAX_TRANSFER = 1000000;

  private:
    struct Message {
        int64_t id = 0;
        std::string sender, avatar, title, body, cdate;
        bool read = false;
    };
    struct FriendRequest {
        int64_t from = 0;
        std::string text;
    };
    struct State {
        std::vector<int64_t> friends;
        std::vector<FriendRequest> requests;
        std::vector<Message> messages;
        nlohmann::json profile = nlohmann::json::object();  // fields the account changed
    };

    // The player's record as the directory or the account has it (no gold), or none.
    std::optional<nlohmann::json> player(int64_t uid) const;
    // Every player, accounts first.
    std::vector<nlohmann::json> everyone() const;
    std::optional<int64_t> resolve(const std::string& who) const;
    double coin(int64_t uid) const;
    void credit(int64_t uid, double delta);
    bool isAccount(int64_t uid) const;
    State& state(int64_t uid);
    nlohmann::json friendRow(int64_t uid) const;
    std::string profileReply(int64_t uid) const;
    std::string balanceReply(int64_t caller, const WebStandin::Request& r) const;
    std::string transfer(int64_t caller, const WebStandin::Request& r);
    std::string useCard(int64_t caller, const WebStandin::Request& r);
    std::string search(int64_t caller, const WebStandin::Request& r) const;
    std::string addFriend(int64_t caller, int64_t to, const std::string& text);
    std::string answerRequest(int64_t caller, int64_t from, bool accept);
    void befriend(int64_t a, int64_t b);
    std::string sendMessage(int64_t from, int64_t to, const std::string& title,
                            const std::string& body);
    std::string articles(const nlohmann::json& list, const std::string& baseUrl) const;
    std::string guild(const std::string& id) const;
    void updateProfile(int64_t caller, const WebStandin::Request& r);
    nlohmann::json articleRow(const nlohmann::json& a, const std::string& baseUrl) const;

    const AccountStandin& accounts_;
    std::filesystem::path sharedCoinsFile_;
    std::map<int64_t, nlohmann::json> players_;
    std::map<int64_t, nlohmann::json> guilds_;
    nlohmann::json events_ = nlohmann::json::array(), news_ = nlohmann::json::array();
    std::map<int64_t, State> states_;
    std::map<int64_t, double> coins_;  // gold that moved here, where no shared file keeps it
    std::set<std::string> usedCards_;
    int64_t messageSerial_ = 0;
};

}  // namespace standin
