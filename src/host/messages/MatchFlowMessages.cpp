/*
 * Turns the raw "em" and "resg" contents into typed structs with the loose readers, so their two
 * handlers work on fields instead of keys.
 */
#include "host/messages/MatchFlowMessages.h"

#include "host/session/JSONKeys.h"
#include "runtime/net/WireValue.h"

namespace host {

using namespace runtime::wire;

EndMatchMessage EndMatchMessage::read(const nlohmann::json& content) {
    EndMatchMessage m;
    m.success = looseTruth(content, "suc");
    m.rows = arrayOrEmpty(member(content, "rd"));
    m.moreInfo = looseText(content, "rmi").value_or("");
    m.dealerId = looseNumber(content, "du");
    return m;
}

StartSettings StartSettings::read(const nlohmann::json& content) {
    StartSettings s;
    s.betCoin = looseNumber(content, JSONKeys::BET_COIN);
    s.betTime = looseInt32(content, JSONKeys::TIME_OUT);
    // Stays optional, unlike moreInfo, which falls back to "": the start handler compares no rules
    // when they are absent.
    s.rules = looseText(content, JSONKeys::RULES);
    s.isSolo = looseTruth(content, JSONKeys::IS_SOLO);
    s.isGopGa = looseTruth(content, JSONKeys::IS_GOPGA);
    return s;
}

}  // namespace host
