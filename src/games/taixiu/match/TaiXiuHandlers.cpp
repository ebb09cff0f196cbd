/*
 * Fills the match's handler list with one maker per command. The templates in the header do the
 * reading and applying; only the betting-closed message adds a step, keeping its text for the log.
 */
#include "games/taixiu/match/TaiXiuHandlers.h"

#include "games/taixiu/protocol/TaiXiuCommand.h"

namespace taixiu {

void WaitingBetTimeOutHandler::parsePackage(const nlohmann::json& content) {
    ReadAndApply::parsePackage(content);
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw on them.
    text_ = content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WaitingBetTimeOutHandler::accept() {
    match_.trace("WAITING_BET_TIME_OUT: " + text_);
    ReadAndApply::accept();
}

namespace {

template <class Handler>
void add(GUIProcess& match, int32_t command) {
    // The maker keeps a reference, so the match must outlive its handlers.
    match.listHandler.setMaker(command, [&match] { return std::make_unique<Handler>(match); });
}

}  // namespace

void addHandlers(GUIProcess& match) {
    using C = TaiXiuCommand;
    add<StartGameHandler>(match, C::START_GAME);
    add<WaitingBetTimeOutHandler>(match, C::WAITING_BET_TIME_OUT);
    add<ListCuocHandler>(match, C::GET_LIST_CUOC);
    add<DatCuocHandler>(match, C::DAT_CUOC);
    add<CancelGameHandler>(match, C::CANCEL_GAME);
    add<ListRecentResultHandler>(match, C::LIST_5_RECENT_RESULT);
    add<ListUserInRoomHandler>(match, C::LIST_USER_IN_ROOM);
    add<BuyItemHandler>(match, C::BUY_ITEM);
}

}  // namespace taixiu
