/*
 * Finds and splits commands written into addresses, decides which pages and store addresses are
 * acceptable, and escapes text for use in a script. holdsCommand is the broad test for stopping a
 * navigation, and read then extracts the function and its arguments. fromWebHost compares origins,
 * both reduced to the same form by originOf. Nothing is kept between calls, except that the
 * portal's address is read from the settings each time.
 */
#include "shell/webpages/PageCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "runtime/core/Settings.h"

namespace shell {

namespace {

// Shorter than PREFIX by the colon, so holdsCommand can be true where read finds nothing:
// PageBridge then stops the navigation and runs no command.
constexpr const char* MARK = "triggercode";
constexpr const char* PREFIX = "triggercode:";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Scheme, host and port of an absolute address; nothing for anything else.
struct Origin {
    std::string scheme, host;
    int port = 0;
    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const std::string& url) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return std::nullopt;
    Origin o;
    o.scheme = lower(url.substr(0, sep));
    if (o.scheme != "http" && o.scheme != "https") return std::nullopt;
    const size_t start = sep + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    const size_t colon = authority.rfind(':');
    // A colon with "]" after it belongs to an IPv6 address: "[::1]" gets the default port, while
    // "[::1]:8080" is split at the last colon.
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos ||
            port.size() > 5)
            return std::nullopt;
        o.port = std::stoi(port);
        authority = authority.substr(0, colon);
    } else {
        o.port = o.scheme == "https" ? 443 : 80;
    }
    o.host = lower(authority);
    if (o.host.empty()) return std::nullopt;
    return o;
}

}  // namespace

bool PageCommand::holdsCommand(const std::string& text) {
    return text.find(MARK) != std::string::npos;
}

// "triggercode:loadGame,12" gives the function "loadGame" and the argument "12". With nothing
// after the colon, the result is a command with an empty name, not nullopt.
std::optional<PageCommand> PageCommand::read(const std::string& text) {
    const size_t at = text.find(PREFIX);
    if (at == std::string::npos) return std::nullopt;
    std::string rest = text.substr(at + std::string(PREFIX).size());
    PageCommand command;
    std::stringstream in(rest);
    std::string piece;
    bool first = true;
    while (std::getline(in, piece, ',')) {
        if (first)
            command.function = piece;
        else
            command.arguments.push_back(piece);
        first = false;
    }
    // getline reports no empty piece after a final comma, so it is added here: "f,a," has the
    // arguments "a" and "".
    if (!rest.empty() && rest.back() == ',') command.arguments.emplace_back();
    return command;
}

bool PageCommand::fromWebHost(const std::string& pageLocation) {
    const auto web = originOf(runtime::Settings::current().text("portal.webUrl"));
    const auto page = originOf(pageLocation);
    // Both addresses must parse, so a missing or malformed setting refuses every page instead of
    // matching another empty result.
    return web && page && *web == *page;
}

bool PageCommand::isStoreAddress(const std::string& url) {
    const std::string l = lower(url);
    for (const char* scheme : {"https://", "market://", "itms-apps://", "itms-appss://"})
        if (l.rfind(scheme, 0) == 0 && l.size() > std::string(scheme).size()) return true;
    return false;
}

std::string PageCommand::scriptString(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Read as unsigned so that the comparisons with 0x20 and 0xE2 hold for bytes above 127 as
        // well.
        const unsigned char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\'':
                out += "\\'";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '%':  // would be read as an escape of the "javascript:" address
                out += "\\x25";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else if (c == 0xE2 && i + 2 < text.size() && uint8_t(text[i + 1]) == 0x80 &&
                           (uint8_t(text[i + 2]) == 0xA8 || uint8_t(text[i + 2]) == 0xA9)) {
                    // U+2028 and U+2029 end a line in a script.
                    out += uint8_t(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                    // Skips the other two bytes of the three-byte sequence just replaced.
                    i += 2;
                } else {
                    out += char(c);
                }
        }
    }
    return out;
}

}  // namespace shell
