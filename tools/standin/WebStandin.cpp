/*
 * Answers the client's web requests over loopback HTTP: configuration texts, images, portal pages,
 * the sign-in routes and the signed commands posted to one API path. A command passes through its
 * signature check, an optional hold, queued replies and the token's expiry before a handler or a
 * reply file supplies its body, whose marks are then filled in. The server's threads and the
 * control methods share the queues, tokens and recorded requests under one mutex. The constructor
 * registers the routes and binds the port before it starts the thread, and stop() wakes held
 * requests before joining it.
 */
#include "WebStandin.h"

#include "AccountStandin.h"
#include "FileText.h"
#include "ServerThread.h"
#include "WebStandinPortal.h"
#include "runtime/core/Json.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace standin {

namespace {

// Gives 32 lower-case digits, the high half of each byte first, so a byte of 10 becomes "0a". The
// signature check compares texts, so the case matters.
std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The body of an application/x-www-form-urlencoded post, in order.
std::vector<std::pair<std::string, std::string>> formFields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::stringstream in(body);
    for (std::string piece; std::getline(in, piece, '&');) {
        if (piece.empty()) continue;
        // Split before decoding, so an encoded "&" or "=" stays inside its value: "x=1%3D2" gives
        // x the value "1=2". A piece without "=" is a name with an empty value.
        const size_t eq = piece.find('=');
        const std::string name = piece.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : piece.substr(eq + 1);
        fields.emplace_back(httplib::detail::decode_url(name, true),
                            httplib::detail::decode_url(value, true));
    }
    return fields;
}

// Commands the client signs without its token.
bool exempt(const std::string& apiName, size_t pieces) {
    // For a command named here only the empty token is tried. "register" counts only when it has a
    // field beyond apiName, version, did and sign; sent bare, it may be signed with a token like
    // other commands.
    if (apiName.rfind("config", 0) == 0) return true;
    const bool prefixed =
        apiName == "register" || apiName == "quickregister" || apiName == "guidegame";
    return prefixed && pieces > 0;
}

// The search goes on after the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty, or the search would find it without end.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size()) {
        text.replace(at, what.size(), with);
    }
}

// A page file holds the page's own head elements (its title, styles and scripts), a line
// "<body>", then its body; the frame holds what every page has, with "${PAGE_HEAD}" and
// "${PAGE_BODY}" where the page's parts go. "" when either file is missing or not of that form.
std::string framedPage(const std::string& frame, const std::string& page) {
    static const std::string headMark = "${PAGE_HEAD}", bodyMark = "${PAGE_BODY}";
    const size_t head = frame.find(headMark), body = frame.find(bodyMark);
    const std::string split = "<body>\n";
    const size_t at = page.starts_with(split) ? 0 : page.find("\n" + split);
    // The head mark must come before the body mark, since the text between the two is cut out by
    // their distance below.
    if (head == std::string::npos || body == std::string::npos || head > body ||
        at == std::string::npos)
        return {};
    // For a page whose head is one letter and a newline, at is 1: the head part is the first 2
    // characters, the body line takes the next 7, and the body begins at 9.
    const size_t bodyAt = at == 0 ? split.size() : at + 1 + split.size();
    // Spliced once: a page's own text is never read for the marks.
    return frame.substr(0, head) + page.substr(0, at == 0 ? 0 : at + 1) +
           frame.substr(head + headMark.size(), body - head - headMark.size()) + page.substr(bodyAt) +
           frame.substr(body + bodyMark.size());
}

// The message is put between the quotes unescaped, so it must hold no quote or backslash.
std::string statusReply(int status, const std::string& message) {
    return "{\"status\":" + std::to_string(status) + ",\"message\":\"" + message +
           "\",\"data\":[]}";
}

}  // namespace

// Tells a field sent empty from one not sent, which field() answers alike.
bool WebStandin::Request::has(const std::string& name) const {
    for (const auto& f : fields)
        if (f.first == name) return true;
    return false;
}

// When a name was sent more than once, the first value counts.
std::string WebStandin::Request::field(const std::string& name) const {
    for (const auto& f : fields)
        if (f.first == name) return f.second;
    return "";
}

// Handlers on the server's threads and the public methods meet here. The mutex guards the
// requests, queues, holds and tokens, and the calls that handlers make into account and portal;
// options and port are settled before the thread starts.
struct WebStandin::Impl {
    Options options;
    httplib::Server server;
    int port = 0;
    // Declared after the server so that it is destroyed first, while the server it has to stop
    // still exists.
    ServerThread running;
    std::unique_ptr<OAuthStandin> oauth;
    std::unique_ptr<AccountStandin> account;
    std::unique_ptr<WebStandinPortal> portal;

    mutable std::mutex mutex;
    std::vector<Request> requests;
    // A queued reply, for any command of its name or only one whose field has a value.
    struct Queued {
        std::string reply;
        std::string field;  // "" for any
        std::string value;
    };
    // By command name, oldest first; each entry answers one request.
    std::map<std::string, std::deque<Queued>> queued;
    std::map<std::string, int> held;      // commands left without an answer until the stop
    std::map<std::string, int> releases;  // or until their name's release
    std::condition_variable wake;
    bool stopping = false;
    // Every token given out stays in issued, while expireTokens() empties valid. That lets an
    // expired token's signature still be recognised and answered with status 1002 instead of a
    // 403.
    std::set<std::string> issued;
    std::set<std::string> valid;
    std::map<std::string, int64_t> owners;  // the account each login token was issued to
    uint64_t tokenSerial = 0;

    std::string base() const { return "http://" + options.host + ":" + std::to_string(port); }

    // Only the configuration texts: the data folder holds every account's passwords too.
    void serveFile(const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const bool forClients = name == "apiconfig.txt" || name == "glconfig.txt";
        const std::string text = forClients ? readFile(options.dataDir / name) : "";
        if (text.empty()) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        std::string body = text;
        replaceAll(body, "${BASE_URL}", base());
        res.set_content(body, "text/plain; charset=utf-8");
    }

    // Pictures of the image server: data/images/<path>, as they are.
    void serveImage(const httplib::Request& req, httplib::Response& res) {
        // The route's pattern admits no path segment that begins with a dot, so ".." does not
        // reach this point.
        const std::string path = req.matches[1];
        const std::string bytes = readFile(options.dataDir / "images" / path);
        if (bytes.empty()) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        const bool gif = path.ends_with(".gif");
        // The type goes by the file's ending alone, and any ending but these two is sent as JPEG.
        res.set_content(bytes, gif                      ? "image/gif"
                               : path.ends_with(".png") ? "image/png"
                                                        : "image/jpeg");
    }

    std::filesystem::path accountsFile() const { return options.dataDir / "accounts.json"; }

    std::string pageLink(const std::string& type) const;
    // The user id a reply that issues a token logs in (0: none): its record's, or that of the
    // token a renewal renews.
    int64_t loggedIn(const std::string& body, const Request& r) const;

    // A page of the portal for the client's web view: data/pages/<file> in the one frame the
    // pages share (data/page-frame.html).
    void servePage(const std::string& file, httplib::Response& res) {
        std::string page = framedPage(readFile(options.dataDir / "page-frame.html"),
                                      readFile(options.dataDir / "pages" / file));
        if (page.empty()) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        // Done after the framing, so the mark works in the frame and in the page alike.
        replaceAll(page, "${BASE_URL}", base());
        res.set_content(page, "text/html; charset=utf-8");
    }

    // The order of the steps decides which reply wins: a bad signature, then a hold, then a queued
    // reply, then an expired token, and only then the normal answer.
    void answer(const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.fields = formFields(req.body);
        r.apiName = r.field("apiName");
        r.deviceInfo = req.get_header_value("DeviceInfo");
        const std::string sign = r.field("sign");
        std::string input;
        size_t pieces = 0;
        for (const auto& [name, value] : r.fields) {
            if (name == "sign") continue;
            // The signed text is the decoded values in the order they were posted, without their
            // names. For apiName=login, version=1, user=an it is "login1an", with pieces at 1.
            input += value;
            if (name != "apiName" && name != "version" && name != "did") ++pieces;
        }
        // Held until the reply is complete, apart from the wait below, so commands are handled one
        // at a time from here on.
        std::unique_lock lock(mutex);
        // The client does not say which token it signed with, so each possible one is tried. The
        // empty token comes first and stands for a request signed without one.
        std::vector<std::string> candidates = {""};
        if (!exempt(r.apiName, pieces))
            candidates.insert(candidates.end(), issued.begin(), issued.end());
        for (const auto& token : candidates) {
            if (md5Hex(input + token + options.signSecret) == sign) {
                r.signValid = true;
                r.token = token;
                break;
            }
        }
        // Recorded before any refusal or hold, so requests() shows badly signed commands, and a
        // caller can see that a held one has arrived.
        requests.push_back(r);
        res.set_header("Content-Type", "application/json; charset=utf-8");
        if (!r.signValid) {
            res.status = 403;
            res.body = statusReply(403, "sign");
            return;
        }
        if (auto& h = held[r.apiName]; h > 0) {
            --h;
            // The count is read before waiting, so only a later release ends the wait: a request
            // that reads 2 goes on once it is 3. The wait gives up the mutex, which lets other
            // commands and releaseHeld() proceed.
            const int release = releases[r.apiName];
            wake.wait(lock, [&] { return stopping || releases[r.apiName] != release; });
            if (stopping) return;
        }
        auto& q = queued[r.apiName];
        // The oldest entry that fits is taken, not simply the first. With one entry for gid 2 and
        // then one for any request, a request with gid 1 takes the second and leaves the first
        // waiting.
        const auto match = std::find_if(q.begin(), q.end(), [&](const Queued& e) {
            return e.field.empty() || r.field(e.field) == e.value;
        });
        if (match != q.end()) {
            // A queued reply is sent as it was given, with no marks filled in, and it also answers
            // a request whose token has expired.
            res.body = match->reply;
            q.erase(match);
            return;
        }
        // Only a request signed with a token can expire; one signed with the empty token goes on.
        if (!r.token.empty() && !valid.count(r.token)) {
            res.body = statusReply(1002, "Phiên đăng nhập đã hết hạn.");
            return;
        }
        const auto owner = owners.find(r.token);
        // The first handler that knows the command answers it. The portal is given the account the
        // token was issued to, or 0 when none is recorded.
        std::string body =
            account->handles(r.apiName)    ? account->answer(r)
            : r.apiName == "getlinkbytype" ? pageLink(r.field("type"))
            : portal->handles(r.apiName)
                ? portal->answer(r, owner == owners.end() ? 0 : owner->second, base())
                : "";
        // An empty answer from a handler also falls back to the command's file in the replies
        // folder.
        if (body.empty()) body = readFile(options.dataDir / "replies" / (r.apiName + ".json"));
        if (body.empty() || r.apiName.find_first_of("/\\.") != std::string::npos) {
            res.body = statusReply(0, "Lệnh không được hỗ trợ.");
            return;
        }
        replaceAll(body, "${BASE_URL}", base());
        // A game without an address of its own, or a request without gid, gets the default game
        // server.
        const auto server = options.gameServers.find(r.field("gid"));
        replaceAll(body, "${GAME_SERVER}",
                   server != options.gameServers.end() ? server->second : options.gameServer);
        // A reply that carries the mark is what logs a client in; one token fills every place the
        // mark stands in it.
        if (body.find("${TOKEN}") != std::string::npos) {
            const std::string serial = std::to_string(++tokenSerial);
            // The serial keeps tokens apart and makes them the same on every run: the first is
            // "tk1" and the first 12 digits of the MD5 of "1", so "tk1c4ca4238a0b9".
            const std::string token = "tk" + serial + md5Hex(serial).substr(0, 12);
            issued.insert(token);
            valid.insert(token);
            replaceAll(body, "${TOKEN}", token);
            if (const int64_t uid = loggedIn(body, r)) owners[token] = uid;
        }
        res.body = body;
    }
};

// Looks for the uid in the first record of the reply's data. Each step falls back to null, so a
// reply of another shape ends at the renewal check instead of throwing. The caller must hold the
// mutex, as owners is read.
int64_t WebStandin::Impl::loggedIn(const std::string& body, const Request& r) const {
    const auto reply = runtime::tryParseJson(body).value_or(nlohmann::json());
    const auto& data = reply.is_object() ? reply.value("data", nlohmann::json()) : nlohmann::json();
    const auto& first = data.is_array() && !data.empty() ? data[0] : nlohmann::json();
    const auto uid = first.is_object() ? first.value("uid", nlohmann::json()) : nlohmann::json();
    if (uid.is_number_integer()) return uid.get<int64_t>();
    // A renewal names its account: the one the token it renews was issued to, or nobody.
    const auto renewed = owners.find(r.field("token"));
    // If the token was issued to 42, a request with uid "42" gives 42 and one with "7" gives 0.
    // Expiring tokens does not clear owners, so an expired token still names its account.
    if (renewed == owners.end() || std::to_string(renewed->second) != r.field("uid")) return 0;
    return renewed->second;
}

// A link type names one of the portal's pages: pages/<type in lower case>.html.
std::string WebStandin::Impl::pageLink(const std::string& type) const {
    std::string name;
    for (const char c : type) {
        // Only letters pass, so the type cannot put a separator or a dot into the path: "VipCard"
        // looks for vipcard.html, while "vip-card" is refused.
        if (!std::isalpha(static_cast<unsigned char>(c))) return statusReply(0, "Không có trang.");
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (name.empty() || !std::filesystem::exists(options.dataDir / "pages" / (name + ".html")))
        return statusReply(0, "Không có trang.");
    return nlohmann::json{
        {"status", 1},
        {"message", ""},
        {"data", {{{"type", type}, {"url", base() + "/pages/" + name + ".html"}}}}}
        .dump();
}

WebStandin::WebStandin(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    // The handlers keep this plain pointer. It stays good because the destructor stops the server
    // before the Impl is freed.
    auto* impl = impl_.get();
    impl->server.Get(R"(/images/((?:[A-Za-z0-9_-][A-Za-z0-9_.-]*/)*[A-Za-z0-9_-][A-Za-z0-9_.-]*))",
                     [impl](const httplib::Request& req, httplib::Response& res) {
                         impl->serveImage(req, res);
                     });
    // The live-chat and bank-wallet pages stand at addresses of their own, not under /pages;
    // before the configuration texts' route, which would take their names.
    impl->server.Get(R"(/(livechat|vi-ngan-hang))", [impl](const httplib::Request& req,
                                                           httplib::Response& res) {
        impl->servePage(req.matches[1] == "livechat" ? "livechat.html" : "vinganhang.html", res);
    });
    // Matches a single path segment only, so the longer addresses under /images, /pages and the
    // sign-in routes do not end up here.
    impl->server.Get(
        R"(/([A-Za-z0-9_-][A-Za-z0-9_.-]*))",
        [impl](const httplib::Request& req, httplib::Response& res) { impl->serveFile(req, res); });
    impl->oauth = std::make_unique<OAuthStandin>(impl->server, impl->options.oauth);
    // Made before the portal, which takes a reference to it.
    impl->account =
        std::make_unique<AccountStandin>(impl->accountsFile(), impl->options.sharedAccountsFile);
    impl->portal = std::make_unique<WebStandinPortal>(
        impl->options.dataDir / "portal.json", *impl->account, impl->options.sharedCoinsFile);
    impl->server.Get(R"(/pages/([A-Za-z0-9_-]+\.html))",
                     [impl](const httplib::Request& req, httplib::Response& res) {
                         impl->servePage(req.matches[1], res);
                     });
    impl->server.Post(
        impl->options.apiPath,
        [impl](const httplib::Request& req, httplib::Response& res) { impl->answer(req, res); });
    // Must come before the bind, because the socket is made there and its options callback is what
    // notes the listener.
    impl->running.prepare(impl->server);
    if (impl->options.port == 0) {
        // Port 0 lets the system choose; the port it chose is kept, since base() builds every
        // address from it.
        impl->port = impl->server.bind_to_any_port(impl->options.host);
    } else if (impl->server.bind_to_port(impl->options.host, impl->options.port)) {
        impl->port = impl->options.port;
    } else {
        impl->port = -1;
    }
    // Both ways of binding report failure through this one test. It throws before the thread
    // starts, so there is nothing to stop.
    if (impl->port <= 0)
        throw std::runtime_error("the web-service stand-in cannot listen on " + impl->options.host);
    impl->running.start(impl->server);
}

// Stopping cannot be left to the members: account and portal are declared after the server's
// thread and would be destroyed while it could still call them.
WebStandin::~WebStandin() {
    stop();
}

int WebStandin::port() const {
    return impl_->port;
}

std::string WebStandin::baseUrl() const {
    return impl_->base();
}

// Puts in one entry for each of the next requests, behind those already waiting; times of 0 queues
// nothing.
void WebStandin::queueStatus(const std::string& apiName, int status, int times) {
    std::lock_guard lock(impl_->mutex);
    for (int i = 0; i < times; ++i)
        impl_->queued[apiName].push_back({statusReply(status, "Yêu cầu bị từ chối."), "", ""});
}

// Adds to the holds still open, and each arriving request of that name with a valid signature uses
// up one.
void WebStandin::holdReplies(const std::string& apiName, int times) {
    std::lock_guard lock(impl_->mutex);
    impl_->held[apiName] += times;
}

void WebStandin::releaseHeld(const std::string& apiName) {
    {
        std::lock_guard lock(impl_->mutex);
        // One release frees all requests of this name that are waiting now. It is not saved up: a
        // request held later waits for the next one.
        ++impl_->releases[apiName];
    }
    impl_->wake.notify_all();
}

std::string WebStandin::captchaAnswer() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->account->captchaAnswer();
}

void WebStandin::queueReply(const std::string& apiName, const std::string& reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->queued[apiName].push_back({reply, "", ""});
}

// The reply waits in the queue until a request has this value in the field; an empty field name
// would fit any request.
void WebStandin::queueReplyFor(const std::string& apiName, const std::string& field,
                               const std::string& value, const std::string& reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->queued[apiName].push_back({reply, field, value});
}

OAuthStandin& WebStandin::oauth() {
    return *impl_->oauth;
}

// Sessions end but the tokens stay known, so the next command signed with one is told that its
// session has expired.
void WebStandin::expireTokens() {
    std::lock_guard lock(impl_->mutex);
    impl_->valid.clear();
}

// A copy, so the caller can go through it while new requests come in.
std::vector<WebStandin::Request> WebStandin::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

size_t WebStandin::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

void WebStandin::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set before the thread is stopped: a held request waits for this flag, and joining would
        // otherwise wait for that request. Setting it under the mutex keeps a request about to
        // wait from missing the wake-up. A second stop, such as the destructor's after an explicit
        // one, finds the thread joined already.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->running.stop();
}

}  // namespace standin
