#pragma once

#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

// A stand-in of the outside OAuth 2.0 sign-in service the client's Google login uses, on the
// web stand-in's server:
//   GET  /o/oauth2/auth     the authorisation page: "Cho phép" leads to the redirect address
//                           with the state and a fresh code, "Từ chối" with error=access_denied;
//   POST /o/oauth2/token    a code issued here (once), with the client's id, secret and the
//                           same redirect address, for an access token;
//   GET  /plus/v1/people/me the profile of an access token issued here, with its e-mail.
// Anything else is refused as the real service refuses it (400 or 401 with an error object).
class OAuthStandin {
  public:
    struct Options {
        std::string clientId;
        std::string clientSecret;
        std::string email = "nguoichoi@gmail.test";
    };

    OAuthStandin(httplib::Server& server, Options options);
    ~OAuthStandin();

    // The query texts of the authorisation requests, as they came (still percent-encoded).
    std::vector<std::string> authorizations() const;
    // The next token exchange, or profile request, fails with this HTTP status.
    void failNextToken(int status);
    void failNextProfile(int status);

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace standin
