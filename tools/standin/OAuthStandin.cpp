/*
 * Serves a small OAuth 2.0 sign-in from memory: the authorisation page issues a code bound to its
 * redirect address, the token exchange spends that code for an access token, and the profile
 * request is answered for a token so issued. The three handlers run on the web server's threads
 * and share one state block, whose mutex guards the codes, tokens, recorded queries and failures
 * asked for. The handlers hold that block themselves, so it lasts as long as the routes do.
 */
#include "OAuthStandin.h"

#include "ServerThread.h"

#include <map>
#include <mutex>
#include <random>
#include <set>
#include <utility>

namespace standin {

namespace {

// The generator is shared and has no lock of its own; authorize() and token() both call this with
// the mutex held. The result is the prefix and 24 characters drawn from 36.
std::string fresh(const std::string& prefix) {
    static std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out = prefix;
    for (int i = 0; i < 24; ++i)
        out += digits[random() % 36];
    return out;
}

// Works character by character, so the ampersand of an entity it has just written is not escaped
// again. The single quote matters here because the page's links stand in single-quoted attributes.
std::string htmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The error goes into the JSON as it stands, so it must be a plain word that needs no escaping, as
// the callers' fixed ones are.
void refuse(httplib::Response& res, int status, const std::string& error) {
    res.status = status;
    res.set_content("{\"error\":\"" + error + "\"}", "application/json");
}

}  // namespace

// Shared by the route handlers and the OAuthStandin object. The options are set before the routes
// are registered and only read afterwards; the other fields are touched with the mutex held.
struct OAuthStandin::Impl {
    Options options;
    mutable std::mutex mutex;
    std::vector<std::string> authorizations;
    std::map<std::string, std::string> codes;  // code -> redirect address it was issued for
    std::set<std::string> tokens;
    // For this and failProfile, 0 means no failure is waiting.
    int failToken = 0;
    int failProfile = 0;

    // A failure asked for answers the next request once.
    static bool failedOnce(int& status, httplib::Response& res) {
        if (!status) return false;
        // Reading and clearing are one step: after failNextToken(503) one exchange gets 503 with
        // no body, and the next is handled normally. The caller must hold the mutex.
        res.status = std::exchange(status, 0);
        return true;
    }

    // The code is issued when the page is shown, not when a link is followed, so refusing on the
    // page leaves an unused code in the map.
    void authorize(const httplib::Request& req, httplib::Response& res) {
        const std::string redirect = req.get_param_value("redirect_uri");
        const std::string state = req.get_param_value("state");
        std::string code;
        {
            std::lock_guard lock(mutex);
            const size_t q = req.target.find('?');
            // Recorded before the checks, so a refused request appears in authorizations() too. A
            // target without a query is recorded as an empty text.
            authorizations.push_back(q == std::string::npos ? "" : req.target.substr(q + 1));
            if (req.get_param_value("client_id") != options.clientId ||
                req.get_param_value("response_type") != "code" || redirect.empty())
                return refuse(res, 400, "invalid_request");
            code = fresh("4/");
            codes[code] = redirect;
        }
        // The values are percent-encoded for the address here and escaped for HTML below, since
        // they pass through both. The code needs the first because its prefix holds a slash.
        const std::string query = "?state=" + httplib::detail::encode_query_param(state);
        const std::string allow =
            redirect + query + "&code=" + httplib::detail::encode_query_param(code);
        const std::string deny = redirect + query + "&error=access_denied";
        res.set_content(
            "<!DOCTYPE html><html lang='vi'><head><meta charset='utf-8'><title>Đăng nhập"
            "</title><style>html,body{margin:0;font-family:'DejaVu Sans',sans-serif;"
            "background:#f1f3f5}header{background:#4263eb;color:#fff;padding:18px 24px;"
            "font:bold 28px 'DejaVu Sans',sans-serif}p{margin:18px 24px;font-size:20px}"
            "a{display:inline-block;margin:8px 24px;padding:12px 24px;border-radius:8px;"
            "font:bold 20px 'DejaVu Sans',sans-serif;text-decoration:none;color:#fff}"
            "#allow{background:#2f9e44}#deny{background:#868e96}</style></head><body>"
            "<header>Đăng nhập bằng tài khoản Google</header><p>Tài khoản: " +
                htmlEscaped(options.email) +
                "</p><p>Cho phép ứng dụng xem địa chỉ e-mail của bạn?</p>"
                "<a id='allow' href='" +
                htmlEscaped(allow) + "'>Cho phép</a><a id='deny' href='" + htmlEscaped(deny) +
                "'>Từ chối</a></body></html>",
            "text/html; charset=utf-8");
    }

    // A failure asked for is answered before anything is looked at, so it does not spend the code
    // and the client can try again with the same one.
    void token(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        if (failedOnce(failToken, res)) return;
        const std::string code = req.get_param_value("code");
        auto issued = codes.find(code);
        if (req.get_param_value("client_id") != options.clientId ||
            req.get_param_value("client_secret") != options.clientSecret)
            return refuse(res, 401, "invalid_client");
        // The test for an unknown code comes before the redirect address is read through the
        // iterator. The client's id and secret were checked above, so a wrong client gets 401 even
        // when its code is bad too.
        if (req.get_param_value("grant_type") != "authorization_code" || issued == codes.end() ||
            issued->second != req.get_param_value("redirect_uri"))
            return refuse(res, 400, "invalid_grant");
        // Only a successful exchange gets here, so a code is spent once and a refused attempt
        // leaves it usable.
        codes.erase(issued);
        const std::string access = fresh("ya29.");
        tokens.insert(access);
        res.set_content(
            "{\"access_token\":\"" + access + "\",\"token_type\":\"Bearer\",\"expires_in\":3600}",
            "application/json");
    }

    void profile(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        if (failedOnce(failProfile, res)) return;
        // The token stays in the set, so it can read the profile repeatedly.
        if (!tokens.count(req.get_param_value("access_token")))
            return refuse(res, 401, "invalid_token");
        res.set_content("{\"displayName\":\"Người chơi\",\"emails\":[{\"value\":\"" +
                            options.email + "\",\"type\":\"account\"}]}",
                        "application/json");
    }
};

OAuthStandin::OAuthStandin(httplib::Server& server, Options options)
    : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
    // The handlers capture this copy rather than the object itself, because the server is not
    // owned here and its routes may outlive the OAuthStandin.
    auto impl = impl_;
    server.Get("/o/oauth2/auth", [impl](const httplib::Request& req, httplib::Response& res) {
        impl->authorize(req, res);
    });
    server.Post("/o/oauth2/token", [impl](const httplib::Request& req, httplib::Response& res) {
        impl->token(req, res);
    });
    server.Get("/plus/v1/people/me", [impl](const httplib::Request& req, httplib::Response& res) {
        impl->profile(req, res);
    });
}

OAuthStandin::~OAuthStandin() = default;

// Returns a copy, so the caller can read it while requests go on adding to the list.
std::vector<std::string> OAuthStandin::authorizations() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->authorizations;
}

// A second call before the next exchange replaces the first status, and 0 takes the failure back.
void OAuthStandin::failNextToken(int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->failToken = status;
}

void OAuthStandin::failNextProfile(int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->failProfile = status;
}

}  // namespace standin
