// GameLoaderController: the feature messages of the server, each to the one handler made for
// its command.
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

const FeatureDispatcher::Table& GameLoaderController::commandTable() {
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
        FeatureDispatcher::Table out;
        for (const auto& [name, command] : RequestKeys::handled) {
            const auto found = built.find(command);
            out.emplace_back(command, found == built.end() ? nullptr : found->second);
        }
        return out;
    }();
    return table;
}

void GameLoaderController::initClasses() {
    dispatcher_.onFailure = [](std::string_view command, const char* what) {
        // A message the handler could not take is dropped; the session goes on.
        runtime::log::error("feature message \"" + std::string(command) + "\" dropped: " + what);
    };
    dispatcher_.build(commandTable());
}

IHandlerMessage* GameLoaderController::getClass(std::string_view command) {
    return dispatcher_.handler(command);
}

void GameLoaderController::onReceiveExtensionData(const sorv::RequestCommand& command) {
    dispatcher_.dispatch(command.command, command.content);
}

}  // namespace host
