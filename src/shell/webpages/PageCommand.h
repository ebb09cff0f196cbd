#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

// A web page's request to the client: it navigates to an address holding "triggercode:" and a
// function name with its arguments, all joined by ",".
struct PageCommand {
    std::string function;
    std::vector<std::string> arguments;

    // Whether the text holds "triggercode" anywhere (such a navigation never loads).
    static bool holdsCommand(const std::string& text);
    // The command from the first "triggercode:" on; nothing when there is none.
    static std::optional<PageCommand> read(const std::string& text);

    // Whether a page at this address may give commands: it comes from the portal's own web
    // host (the scheme, host and port of the setting portal.webUrl).
    static bool fromWebHost(const std::string& pageLocation);
    // Whether a page may have this (percent-decoded) address opened as a store page: https,
    // or a store's own scheme.
    static bool isStoreAddress(const std::string& url);
    // The text as the inside of a single-quoted script string: nothing in it ends the string
    // or changes it, and a "javascript:" address's percent-decoding leaves it as it is.
    static std::string scriptString(const std::string& text);
};

}  // namespace shell
