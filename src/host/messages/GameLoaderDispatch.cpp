// GameLoaderController: the feature messages of the server, each to the one handler made for
// its command.
#include "host/connection/GameLoaderController.h"
#include "host/messages/FriendHandlers.h"
#include "host/connection/IHandlerMessage.h"
#include "host/messages/ItemHandlers.h"
#include "host/messages/BoardSettingsHandlers.h"
#include "host/messages/ChatNoticeHandlers.h"
#include "host/messages/LobbyListHandlers.h"
#include "host/messages/MatchFlowHandlers.h"
#include "host/messages/SessionHandlers.h"
#include "host/messages/StarHandler.h"
#include "host/messages/GopGaHandler.h"
#include "host/session/RequestKeys.h"
#include "runtime/core/Log.h"

namespace host {

namespace {

// One plain function per handler type, so that the table can hold its address and a handler is
// created only when the factory is called. It needs H to have a default constructor.
template <class H>
std::unique_ptr<IHandlerMessage> make() {
    return std::make_unique<H>();
}

}  // namespace

// Pairs the commands in RequestKeys::handled with their factories; a null factory marks a command
// that is listed but has no handler here. A new handler needs its command in RequestKeys::handled
// as well as a row in the map, since a row for an unlisted command never reaches the result.
const FeatureDispatcher::Table& GameLoaderController::commandTable() {
    using R = RequestKeys;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The map inside is only a lookup aid and is gone when the lambda returns. If one
    // command had two rows, std::map would keep the first and drop the second without an error.
    // One handler type may serve several commands, as ItemBarHandler and JackpotHandler do.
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
            // friends, invitations, guilds and blacklists
            {R::RECEIVE_LIST_FRIEND_ID, &make<ReceiveListFriendIDHandler>},
            {R::SEND_MAKE_FRIEND, &make<MakeFriendHandler>},
            {R::CONFIRM_MAKE_FRIEND, &make<ConfirmMakeFriendHandler>},
            {R::INVITE_JOIN_BOARD, &make<InviteJoinBoardHandler>},
            {R::CONFIRM_INVITE_JOIN_BOARD, &make<ConfirmInviteJoinBoardHandler>},
            {R::INVITE_JOIN_ASSOCIATION, &make<InviteJoinBangHandler>},
            {R::USER_BLACKLIST, &make<UserBlackListHandler>},
            {R::BOARD_BLACKLIST, &make<BoardBlackListHandler>},
            {R::USER_ONLINE_STATUS, &make<NoticeUserOnlineHandler>},
            {R::FRIEND_INFO, &make<FriendInfoHandler>},
            {R::ASSOCIATION_USER, &make<AssociationUserHandler>},
            // items, assets, jackpot and star
            {R::ITEM_BAR, &make<ItemBarHandler>},
            {R::ITEM_BAR_CATEGORY_ID, &make<ItemBarHandler>},
            {R::GET_ITEM_BAR, &make<SpecificItemBarHandler>},
            {R::USER_USE_ASSET, &make<UserUseAssestHandler>},
            {R::RECEIVE_ITEM_BET, &make<ReceiveItemBetHandler>},
            {R::BUY_ASSET, &make<BuyAssetsHandler>},
            {R::JACK_POT, &make<JackpotHandler>},
            {R::JACKPOT_RATE, &make<JackpotHandler>},
            {R::JACKPOT_ACTIVE, &make<JackpotRequestApplyRule>},
            {R::STAR_HANDLER, &make<StarHandler>},
            {R::ASSETS_LIST, &make<AssetsListHandler>},
            {R::GET_PERSONAL_ASSET_LIST, &make<PersonalAssetsHandler>},
            {R::UPDATE_BETCOIN_TIMEOUT, &make<UpdateBetCoinAndTimeOutHandler>},
            {R::LOCK_BOARD, &make<LockBoardHandler>},
            {R::CHANGE_STATUS_BOARD, &make<StatusBoardHandler>},
            {R::CHANGE_BOARD_PASSWORD_STATUS, &make<PasswordBoardHandler>},
            {R::UPDATE_MAX_BET, &make<MaxBetHandler>},
            {R::UPDATE_MAX_PLAYER, &make<UpdateMaxPlayerHandler>},
            {R::CUSTOM_MAX_PLAYER, &make<UpdateCustomMaxPlayerHandler>},
            {R::UPDATE_ROOM_DATA, &make<UpdateRoomDataHandler>},
            {R::DEFAULTBOARD_MAX_TAY, &make<GetDefaultBoardMaxTay>},
            {R::OPEN_SETTINGS, &make<OpenSettingsHandler>},
            {R::GET_LOCK_BOARD, &make<GetLockBoardHandler>},
            {R::GOPGA_INFO, &make<GopGaHandler>},
            {R::SEND_CHAT, &make<ChatMessageHandler>},
            {R::ERRROR, &make<ErrorHandler>},
            {R::SYSTEM_NOTICE, &make<NoticeSystemHandler>},
            {R::NOTICE_CHAT, &make<NoticeChatHandler>},
            {R::RECEIVE_ANNOUNCEMENT, &make<ReceiveAnnouncement>},
            {R::PLAY_EMOTION, &make<PlayEmotionHandler>},
            {R::SEND_BUZZ, &make<BuzzMessageHandler>},
            {R::MAINTAIN_MES, &make<MaintainServerHandler>},
            {R::UPDATE_TOTAL_USER_IN_A_GROUP, &make<UpdateTotalUserInAGroupHandler>},
            {R::USER_LEVEL_TABLE, &make<GetUserLevelTableHandler>},
            {R::TOURNAMENT_INFO, &make<TournamentInfoHandler>},
            {R::RESET_TIME_LOBBY, &make<ResetTimeInLobbyHandler>},
            {R::TOURNAMENT_NUMTIMEOUT_USERLEAVE, &make<WarningUserLeaveOrTimeOut>},
            {R::TOURNAMENT_BLOCKED_FUNCTION, &make<TournamentBlockFunctionHandler>},
            {R::LOBBY_USER, &make<LobbyUsersHandler>},
            {R::GET_PERSONAL_INFO, &make<PersonalInfoHandler>},
            {R::GET_EXPANDCOIN_FOR_ASS, &make<UpdateCoinAndExpForAssociationHandler>},
            {R::AVATAR_COMMAND, &make<UploadAvatarHandler>},
            {R::ADMIN_ACTION, &make<AdminActionHandler>},
            {R::GET_TOP_CAO_THU, &make<GetListTopCaoThuHandler>},
            {R::GET_ALL_INFO_USER, &make<GetAllInfoUserHandler>},
            {R::CAPTURE_PHOTO, &make<CapturePhotoHandler>},
            {R::CHECK_CONNECTION_STRENGTH, &make<ResponseCheckConnectionStrengthHandler>},
        };
        FeatureDispatcher::Table out;
        // The rows of the result follow the order of RequestKeys::handled, not the sorted order of
        // the map.
        for (const auto& [name, command] : RequestKeys::handled) {
            const auto found = built.find(command);
            // A listed command is added even when no row was found, so the dispatcher still learns
            // its name. With END_MATCH in the list, for example, its row carries the factory of
            // EndMatchHandler.
            out.emplace_back(command, found == built.end() ? nullptr : found->second);
        }
        return out;
    }();
    return table;
}

// Prepares the dispatcher and has to run before messages are passed on, because this is where it
// receives the commands and their factories.
void GameLoaderController::initClasses() {
    // Set before build, so the reporter is in place before the dispatcher gets its table. The
    // lambda captures nothing and so puts no demand on the controller's lifetime. The command is
    // copied into a std::string so that it can be joined with the other texts.
    dispatcher_.onFailure = [](std::string_view command, const char* what) {
        // A message the handler could not take is dropped; the session goes on.
        runtime::log::error("feature message \"" + std::string(command) + "\" dropped: " + what);
    };
    dispatcher_.build(commandTable());
}

// The raw pointer is for use only: the factories hand out unique_ptr, so ownership does not pass
// to the caller here.
IHandlerMessage* GameLoaderController::getClass(std::string_view command) {
    return dispatcher_.handler(command);
}

// Where a server message enters the feature handlers: the command name selects the row of the
// table, and the content goes along unchanged, so checking its shape is left to the handler.
void GameLoaderController::onReceiveExtensionData(const sorv::RequestCommand& command) {
    dispatcher_.dispatch(command.command, command.content);
}

}  // namespace host
