#pragma once

#include <cstdint>
#include <string>

namespace host {

// The host's texts of a board's rule codes for a game, so that a game's rules panel and table
// say what the host's own dialogs say.
struct RuleTexts {
    RuleTexts() = delete;
    // As invitations and confirmations show them ("với luật\n" ...; "" for no rules).
    static std::string ruleString(const std::string& rules, int32_t gameId);
    // As the newcomer's popup shows them.
    static std::string ruleForNewUser(const std::string& rules, int32_t gameId);
    // As a row of the lobby's board list shows them.
    static std::string ruleForListBoard(const std::string& rules, int32_t gameId);
};

}  // namespace host
