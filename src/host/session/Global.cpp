/*
 * Holds the session state the host's screens share and answers questions about the player, the
 * room and the game. Users and rooms are not cached here: they are fetched from the socket client
 * at each call, so an answer can change between two calls and the lookups give null when there is
 * no socket or joined room. Effects on the screens go through views_, which may be null, and
 * effects on the shared notice dialog go through the loader.
 */
#include "host/session/Global.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/api/GlobalConstants.h"
#include "host/api/VariableKeys.h"
#include "host/api/IMatchState.h"
#include "host/session/GameLoader.h"
#include "host/session/GlobalComponents.h"
#include "host/session/SessionViews.h"
#include "host/util/Dragging.h"
#include "host/util/ShellLink.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextUnits.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/managers/RoomManager.h"

namespace host {

namespace {

GameLoader* loader() {
    return GameLoader::getInstance();
}

}  // namespace

// A second instance throws before instance_ is touched, so the first stays registered; the
// destructor frees the slot for a later one.
Global::Global() {
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;
}

Global::~Global() {
    if (instance_ == this) instance_ = nullptr;
}

// Every call with true announces a deal, even if the flag was already set. The views are hidden
// first, so listeners of MATCH_STARTS run after that. With false, or before the loader has its
// components, only the flag changes.
void Global::setIsPlaying(bool value) {
    isPlaying_ = value;
    if (!value) return;
    auto* l = loader();
    if (!l || !l->globalComponents) return;
    if (views_) views_->hideForNewDeal();
    runtime::Event starts(IMatchState::MATCH_STARTS);
    l->dispatchEvent(starts);
}

// --- views over the socket client ---

sorv::UserPtr Global::Me() const {
    return sorv::SF::socket ? sorv::SF::socket->getME() : nullptr;
}

UserInfo Global::MyInfo() const {
    return userInfo(Me());
}

UserInfo Global::userInfo(sorv::UserPtr user) const {
    return UserInfo::fromUser(std::move(user), views_ ? views_->game() : nullptr);
}

sorv::RoomPtr Global::joinedRoom() const {
    const auto me = Me();
    return me ? me->getJoinedRoom() : nullptr;
}

sorv::UserPtr Global::getUser(double id) const {
    const auto room = joinedRoom();
    return room ? room->getUserById(id) : nullptr;
}

sorv::RoomPtr Global::getRoom(double id) const {
    if (!sorv::SF::socket || !sorv::SF::socket->getRoomManager()) return nullptr;
    return sorv::SF::socket->getRoomManager()->getRoomById(id);
}

double Global::getMatchId() const {
    return RoomInfo(joinedRoom()).matchId();
}

int32_t Global::getNumPlayer(const sorv::RoomPtr& room) const {
    return room ? static_cast<int32_t>(room->getPlayerList().size()) : 0;
}

int32_t Global::totalPlayerIsPlaying() const {
    const auto room = joinedRoom();
    if (!room) return 0;
    int32_t count = 0;
    for (const auto& user : room->getPlayerList())
        if (userInfo(user).isPlaying()) ++count;
    return count;
}

// Counts the players the screens show, whereas getNumPlayer counts the room's own list.
int32_t Global::totalPlayer() const {
    return views_ ? views_->playersOnScreen() : 0;
}

// --- room types ---

int32_t Global::roomType() const {
    return RoomInfo(joinedRoom()).roomType();
}
bool Global::isTourRoom() const {
    return roomType() == GlobalConstants::RoomType_Tournament;
}
bool Global::isVIP() const {
    return roomType() == GlobalConstants::RoomType_VIP;
}
bool Global::isA() const {
    return roomType() == GlobalConstants::RoomType_A;
}
bool Global::isB() const {
    return roomType() == GlobalConstants::RoomType_B;
}
bool Global::isRoomDefault() const {
    return RoomInfo(joinedRoom()).isDefault();
}

// --- games ---

bool Global::enableReconnect() const {
    // This list and the one in isGame4 are separate and differ: 45 appears only here, while 43, 44
    // and 202 to 205 appear only there. Adding a game means deciding on both.
    switch (gameID) {
        case 41:
        case 40:
        case 251:
        case 201:
        case 200:
        case 42:
        case 34:
        case 250:
        case 45:
            return true;
        default:
            return false;
    }
}

bool Global::isGame4(int32_t gameId) {
    switch (gameId) {
        case 34:
        case 40:
        case 251:
        case 41:
        case 42:
        case 43:
        case 44:
        case 200:
        case 201:
        case 250:
        case 203:
        case 204:
        case 202:
        case 205:
            return true;
        default:
            return false;
    }
}

bool Global::isAdmin() const {
    return MyInfo().isAdmin();
}

bool Global::isVongGiauMat() const {
    return isTourRoom() && tourId >= GlobalConstants::TOUR_ID_VONG_LOAI &&
           tourId <= GlobalConstants::TOUR_ID_CHUNG_KET_3;
}

std::string Global::defaultAvatar() const {
    // Tournament ids count from 1 and the array from 0, so id 1 takes entry 0 and id 7 entry 6.
    // Other ids, including the 0 set by resetForJoinNewGroup, get the common picture.
    if (tourId >= 1 && tourId <= 7) return MASK_PICTURES[tourId - 1];
    return MASK_PICTURE_OTHER;
}

int32_t Global::getIconIdBy(int32_t categoryUser) {
    return UserInfo::getIconIdBy(categoryUser);
}

double Global::GetNextExp(int32_t level) const {
    // A missing table gives 0, the same answer as a level with no successor in the table.
    return levelListInfo ? levelListInfo->GetNextExp(level) : 0;
}

// --- shared services ---

bool Global::isMaintaining() {
    if (!isCanPlay) {
        if (auto* l = loader()) l->globalComponents->compoNotify()->Show(maintainDialog());
    }
    // True means that play is allowed, false that the game is under maintenance.
    return isCanPlay;
}

// The coin goes to the shell only if the user record contains it, so a record without that
// variable does not overwrite the shell's figure. The views are refreshed in both cases.
void Global::refreshMyInfo() {
    if (!loader()) return;
    // The shell's record of the player, and its menu, follow the server's word on the gold.
    if (const auto me = Me(); me && me->containsValue(VariableKeys::COIN))
        ShellLink::setCoin(MyInfo().coin());
    if (views_) views_->showMyInfo();
}

// Seats are addressed by component name, built from the user's position: position 2 becomes
// "compoUserInfoPlay_2". Nothing happens in the lobby or for a user who is not in the joined room.
void Global::updateAvatar(double userId, const std::string& avatarPath) {
    auto* l = loader();
    if (!l || l->isLobby()) return;
    const auto user = getUser(userId);
    if (!user) return;
    if (views_)
        views_->setSeatAvatar("compoUserInfoPlay_" + std::to_string(UserInfo(user).position()),
                              userId, avatarPath);
}

void Global::playEmotionByUserId(double userId, const std::string& emotion) {
    // Names come from other players too: only the configured emotions play.
    const auto configured = listEmotionPath();
    if (std::find(configured.begin(), configured.end(), emotion) == configured.end()) return;
    const auto user = getUser(userId);
    if (!user || !views_) return;
    // Converts seconds to milliseconds: 3 becomes 3000.
    const int ms = timeDisplayEmotion() * 1000;
    views_->showSeatEmotion("compoUserInfoPlay_" + std::to_string(UserInfo(user).position()),
                            "emotions/anim/", ms, emotion);
    // This comes in addition to the seat's own emotion above, with a different path for the larger
    // picture.
    if (isGameTaiXiu())
        views_->showSeatEmotion("compoUserInfoPlay_Owner", largeEmotionPath(), ms, emotion);
}

bool Global::hasJackpot() const {
    return isGameXiTo() && isVIP() &&
           RoomInfo(joinedRoom()).rules().find(GlobalConstants::LUAT_JACK_POT) != std::string::npos;
}

std::shared_ptr<runtime::Shape> Global::createMask(int width, int height, uint32_t colour,
                                                   double alpha) {
    auto shape = std::make_shared<runtime::Shape>();
    shape->graphics().beginFill(colour, alpha);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

void Global::onDrag(runtime::Event& event) {
    // currentTarget is the object the listener was added to, not the child under the pointer, so
    // pressing on a child drags the whole object.
    if (auto* target = dynamic_cast<runtime::DisplayObject*>(event.currentTarget()))
        Dragging::startDrag(target->sharedSelf());
}

void Global::onDrop(runtime::Event&) {
    Dragging::stopDrag();
}

// --- play-time counter ---

void Global::startTimerToUpdateTimePlay() {
    // The timer and its listener are made once and reused; adding the listener on every start
    // would count each second several times. Stopping leaves countTimePlay_ alone, so a restart
    // goes on from the old count.
    if (!timerTimePlay_) {
        timerTimePlay_ = std::make_shared<runtime::Timer>(1000);
        timerTimePlay_->addEventListener(runtime::TimerEvent::TIMER,
                                         [this](runtime::Event&) { onTimePlayTick(); });
    }
    if (!timerTimePlay_->running()) timerTimePlay_->start();
}

void Global::stopTimerToUpdateTimePlay() {
    if (timerTimePlay_) timerTimePlay_->stop();
}

// Only seconds in which the player is in play are counted. With secondsToUpdate at 60, the 60th
// such tick sends the report and starts again from 0.
void Global::onTimePlayTick() {
    if (!MyInfo().isPlaying()) return;
    ++countTimePlay_;
    // Without a period there is nothing to report (the server would get a report a second).
    if (secondsToUpdate <= 0 || countTimePlay_ < secondsToUpdate) return;
    if (views_) views_->sendPlayTime(timeToUpdateTimePlay());
    countTimePlay_ = 0;
}

// --- resets ---

void Global::resetBoardInfo() {
    // Passing false makes this a plain flag change, so a reset does not dispatch MATCH_STARTS.
    setIsPlaying(false);
    betCoin = 0;
    // Depends on gameID, which therefore has to be set before the board is reset.
    betTime = gameID == GlobalConstants::BinhGameId ? 30 : 10;
    // Without a settings dialog there is no rules panel, hence no default rule.
    rules = views_ ? views_->defaultRule() : "";
    boardStatus.clear();
    matchId = 0;
    isLocked = false;
    isStandUpAfterPlaying = false;
    listUserWillBeStandUp = {};
    dealerId = 0;
}

// Without a loader or views the whole reset is skipped, and tourId keeps its value too.
void Global::resetForJoinNewGroup() {
    if (!loader() || !views_) return;
    views_->hideBoardDialogs();
    tourId = 0;
    views_->showLobbyLoading();
}

void Global::clearListUserInvite() {
    listUserInviteMeMakeFriend.clear();
    listUserInviteMeJoinBang.clear();
}

// --- notices and the tournament guard ---

void Global::Notice(const std::string& mess, bool) {
    if (views_) views_->systemNotice(mess);
}

// Looks for each refused word anywhere in the message, even inside a longer word: "Visit ABC.COM"
// is lowered and then caught by ".com". Only the message is lowered, so entries added to the list
// must be in lower case.
bool Global::hasInvalidText(std::string_view msg) {
    // Accented and unaccented forms and 0 for o stand side by side: nothing is folded.
    static constexpr std::string_view kRefused[] = {
        ".com",    ".vn",          ".net",      ".org",    "http:/",  "liberty", "hosonhangiai",
        "xe may",  "xe máy",       "hoso",      "thu tuc", "thủ tục", "thu tục", "thủ tuc",
        "website", "đăng nhập",    "giải nhất", "piag00",  "h0s0",    "h0so",    "hos0",
        "hồsơ",    "hồsơnhậngiải", "nhậngiải",  "nhanqua"};
    const std::string lower = runtime::lowerCase(msg);
    for (const auto& word : kRefused)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Combines the test with the notice, so a caller can use the result to leave an action that
// tournament rooms do not allow. It still returns true when there is no loader to show the
// message.
bool Global::isTourRoomAndShowMessage() {
    if (!isTourRoom()) return false;
    if (auto* l = loader())
        l->globalComponents->compoNotify()->Show(GlobalConstants::MESSAGE_DISABLE_FOR_GIAI_DAU);
    return true;
}

}  // namespace host
