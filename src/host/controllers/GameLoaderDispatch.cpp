// GameLoaderController: the feature messages of the server, each to the one handler made for
// its command.
#include <exception>

#include "host/controllers/GameLoaderController.h"
#include "host/controllers/features/IHandlerMessage.h"
#include "host/controllers/features/MatchFlowHandlers.h"
#include "host/controllers/features/SessionHandlers.h"
#include "host/keys/RequestKeys.h"
#include "runtime/core/Log.h"

namespace host {

namespace {

template <class H>
std::unique_ptr<IHandlerMessage> make() {
    return std::make_unique<H>();
}

}  // namespace

const std::vector<std::pair<std::string_view, GameLoaderController::HandlerFactory>>&
GameLoaderController::commandTable() {
    using R = RequestKeys;
    static const auto table = [] {
        // The handlers this host has; the other commands of the table drop their messages.
        const std::map<std::string_view, HandlerFactory> built = {
            {R::END_MATCH, &make<EndMatchHandler>},
            {R::RESPONSE_START_GAME, &make<ResponseStartGameHandler>},
            {R::PLAY_MOVE, &make<PlayMoveHandler>},
            {R::GAME_DATA, &make<GetGameDataHandler>},
            {R::RECONNECT, &make<ReconnectHandler>},
            {R::DEALER_USER, &make<DealerUserHandler>},
            {R::UPDATE_MATCHID, &make<UpdateMatchIdHandler>},
            {R::UPDATE_COIN_USER, &make<UpdateCoinUserHandler>},
            {R::AUTO_JOIN, &make<UnAutoJoinHandler>},
            {R::MOVE_NEW_SERVER, &make<MoveServerHandler>},
            {R::MENU_LIST_ROOM, &make<LoadMenuListRoomHandler>},
            {R::LOGIN_OTHER_SESSION, &make<UserLoginOtherSession>},
        };
        std::vector<std::pair<std::string_view, HandlerFactory>> out;
        for (const auto& [name, command] : RequestKeys::handled) {
            const auto found = built.find(command);
            out.emplace_back(command, found == built.end() ? nullptr : found->second);
        }
        return out;
    }();
    return table;
}

void GameLoaderController::initClasses() {
    listClasses_ = std::make_unique<std::map<std::string, HandlerFactory, std::less<>>>();
    for (const auto& [command, factory] : commandTable())
        if (factory) listClasses_->emplace(command, factory);
    listInstancedClasses_.clear();
}

IHandlerMessage* GameLoaderController::getClass(std::string_view command) {
    if (!listClasses_) return nullptr;
    if (auto made = listInstancedClasses_.find(command); made != listInstancedClasses_.end())
        return made->second.get();
    const auto entry = listClasses_->find(command);
    if (entry == listClasses_->end()) return nullptr;
    auto handler = entry->second();
    auto* raw = handler.get();
    listInstancedClasses_.emplace(std::string(command), std::move(handler));
    return raw;
}

void GameLoaderController::onReceiveExtensionData(const sorv::RequestCommand& command) {
    if (!listClasses_ || command.command == RequestKeys::CALL_WS) return;
    auto* handler = getClass(command.command);
    if (!handler) return;
    try {
        handler->handleMessage(command.content);
    } catch (const std::exception& e) {
        // A message the handler could not take is dropped; the session goes on.
        runtime::log::error("feature message \"" + command.command + "\" dropped: " + e.what());
    }
}

}  // namespace host
