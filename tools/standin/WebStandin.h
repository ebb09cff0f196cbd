#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OAuthStandin.h"

namespace standin {

// A loopback stand-in of the web service and the configuration host, on cpp-httplib.
//
// GET /<name> serves the configuration texts of the data folder ("apiconfig.txt",
// "glconfig.txt") and nothing else of it, and GET /images/<path> a picture of its images
// folder (the image server).
// POST <apiPath> answers a web-service command: the form's MD5 "sign" is checked with the
// client's rules (field values in order, then the token unless the command is exempt, then
// the signing secret); a wrong one is answered 403. The reply is replies/<apiName>.json of the
// data folder, or {"status":0,...} when there is none. In served texts "${BASE_URL}" becomes
// this server's address and, in replies, "${TOKEN}" a fresh login token.
// A request signed with a token that was issued but is no longer valid gets status 1002.
// "${GAME_SERVER}" in a reply becomes the game server's address (Options::gameServer).
//
// The account commands (login_v3, captcha, registration, nick, password) are AccountStandin's:
// the login checks the nick and password (both sent as byte strings) and the protection code
// against accounts.json of the data folder (a list of {nick, password, code (optional: the
// account is protected), newCode (optional), data (the reply's record)}) and the accounts
// registered or changed since the start.
// The page link (getlinkbytype) of a type answers with that type and the address of
// pages/<type in lower case>.html, or status 0 when there is no such page.
// The portal's players, guilds, friends, messages, articles and gold are WebStandinPortal's
// (portal.json of the data folder), for the account whose login token signed the command.
// GET /pages/<name>.html serves pages/<name>.html of the data folder, the portal's web pages
// for the client's web view, in the frame they share (page-frame.html of the data folder:
// what every page's head holds, and its body's end), with "${BASE_URL}" replaced as above. The sign-in service of
// the Google login answers beside them (OAuthStandin.h).
class WebStandin {
  public:
    struct Options {
        std::filesystem::path dataDir;
        std::string signSecret;
        std::string host = "127.0.0.1";
        int port = 0;  // 0: a free port
        std::string apiPath = "/mobile/api";
        std::string gameServer = "127.0.0.1:18090";  // "host:port" the room reply names
        // By game id: the server of that game's boards, when it is not gameServer.
        std::map<std::string, std::string> gameServers;
        // Where the accounts as they stand are written for the game-server stand-in ("":
        // nowhere).
        std::filesystem::path sharedAccountsFile;
        // Where the game-server stand-in keeps the accounts' coins ("": the coins of the
        // accounts' records).
        std::filesystem::path sharedCoinsFile;
        OAuthStandin::Options oauth;  // the client id and secret it accepts
    };

    // A command as the stand-in saw it.
    struct Request {
        std::string apiName;
        std::vector<std::pair<std::string, std::string>> fields;  // in body order, "sign" last
        std::string deviceInfo;                                   // the "DeviceInfo" header
        bool signValid = false;
        std::string token;  // the token the signature used, "" for none

        bool has(const std::string& name) const;
        std::string field(const std::string& name) const;  // "" when absent
    };

    // Throws std::runtime_error when the port cannot be bound.
    explicit WebStandin(Options options);
    WebStandin(const WebStandin&) = delete;
    WebStandin& operator=(const WebStandin&) = delete;
    ~WebStandin();

    int port() const;
    std::string baseUrl() const;  // "http://127.0.0.1:<port>"

    // The next `times` commands of apiName are answered with this status (and no data).
    void queueStatus(const std::string& apiName, int status, int times = 1);
    // The next command of apiName is answered with this reply text.
    void queueReply(const std::string& apiName, const std::string& reply);
    // The next command of apiName whose form field has this value is answered with this reply
    // (for replies that must reach their own request when several are in flight).
    void queueReplyFor(const std::string& apiName, const std::string& field,
                       const std::string& value, const std::string& reply);
    // The next `times` commands of apiName get no answer at all (the server goes silent)...
    void holdReplies(const std::string& apiName, int times = 1);
    // ...until this: the commands of apiName held so far are answered now (a late reply).
    void releaseHeld(const std::string& apiName);
    // The code the last captcha shows (the account commands: AccountStandin.h).
    std::string captchaAnswer() const;
    OAuthStandin& oauth();
    // Every token issued so far stops being valid.
    void expireTokens();
    std::vector<Request> requests() const;
    size_t requestCount() const;

    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
