/*
 * Passes both rule lookups straight on to Global, so callers of RuleTexts need not include the
 * session state.
 */
#include "host/api/RuleTexts.h"

#include "host/session/Global.h"

namespace host {

std::string RuleTexts::ruleString(const std::string& rules, int32_t gameId) {
    return Global::getRuleString(rules, gameId);
}

std::string RuleTexts::ruleForNewUser(const std::string& rules, int32_t gameId) {
    return Global::getRuleForNewUser(rules, gameId);
}

}  // namespace host
