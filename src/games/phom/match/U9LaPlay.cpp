/*
 * Connects the commands of a match to their handlers and runs the match's life on the table. A
 * command is looked up in the route table, its handler is made with references to the match's
 * parts, and a route marked for it gets a wrapper that stops messages carrying an error. The
 * reconnect side channel uses the same routes but a handler of its own for each call. Start,
 * clear, leave and end calls change the table and the board state together, so callers should use
 * them rather than touch one side alone.
 */
#include "games/phom/match/U9LaPlay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "games/phom/match/ButtonActionHandler.h"
#include "games/phom/match/EndOfMatch.h"
#include "games/phom/match/MeldHandlers.h"
#include "games/phom/match/ReconnectHandler.h"
#include "games/phom/match/RoundHandlers.h"
#include "games/phom/match/TurnHandlers.h"
#include "games/phom/protocol/U9LaCommand.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/protocol/U9LaWire.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/U9LaTable.h"
#include "games/shared/table/TurnPrompt.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace {

using C = U9LaCommand;
using Json = nlohmann::json;

// Gives every handler class the same plain function signature, so that the route table can hold it
// as a pointer.
template <class Handler>
std::unique_ptr<InterfaceProtocol> make(const MatchParts& parts) {
    return std::make_unique<Handler>(parts);
}

// A command's handler behind its route's drop rule: a message naming an error ("em") is read,
// then dropped, and what the handler has to undo of its refused move is undone.
class DroppedOnError final : public InterfaceProtocol {
  public:
    explicit DroppedOnError(std::unique_ptr<InterfaceProtocol> inner) : inner_(std::move(inner)) {}

    // Even a refused message reaches the inner parser, so the handler holds its fields when it is
    // told to undo the move. The mark is set anew for each message, so a handler that is used
    // again does not stay refused.
    void parsePackage(const Json& content) override {
        refused_ = U9LaWire::hasError(content);
        inner_->parsePackage(content);
    }
    // A refused message never asks the inner handler whether it is valid. Handlers that implement
    // RefusedMove get their chance to undo, and the false result keeps the message from being
    // accepted.
    bool checkValid() override {
        if (!refused_) return inner_->checkValid();
        if (auto* move = dynamic_cast<RefusedMove*>(inner_.get())) move->refused();
        return false;
    }
    void accept() override { inner_->accept(); }
    InterfaceProtocol* inner() const { return inner_.get(); }

  private:
    std::unique_ptr<InterfaceProtocol> inner_;
    bool refused_ = false;
};

// The handler a route's class makes, behind the drop rule when the route has one.
std::unique_ptr<InterfaceProtocol> routed(const U9LaPlay::Route& route,
                                          std::unique_ptr<InterfaceProtocol> handler) {
    // A null handler is passed on as null instead of being wrapped, so callers can still see that
    // nothing was made.
    if (!handler || !route.dropWithError) return handler;
    return std::make_unique<DroppedOnError>(std::move(handler));
}

}  // namespace

// The third value is the drop rule: with true, a message with an error undoes or ignores the move,
// and with false the handler sees it like any other. The table is static, so pointers into it from
// routeOf stay good for the whole run.
const std::array<U9LaPlay::Route, 16> U9LaPlay::ROUTES = {{
    {C::RAND_CARD, "DealingHandler", false, &make<DealingHandler>},
    {C::DOWN_CARD, "DownCardHandler", true, &make<DownCardHandler>},
    {C::AN_PHOM, "AnPhomHandler", true, &make<AnPhomHandler>},
    {C::HA_PHOM, "HaPhomHandler", true, &make<HaPhomHandler>},
    {C::DOI_PHOM, "DoiPhomHandler", true, &make<DoiPhomHandler>},
    {C::GET_CARD, "GetCardHandler", true, &make<GetCardHandler>},
    {C::GUI_NOI, "GuiNoiHandler", true, &make<GuiNoiHandler>},
    {C::REMAIN_CARD, "RemainCardHandler", false, &make<RemainCardHandler>},
    {C::UPDATE_TIEN_AN_GA_K, "TinhTienAnGaHandler", false, &make<TinhTienAnGaHandler>},
    {C::USER_HAVE_U, "UserHaveUHandler", true, &make<UserHaveUHandler>},
    {C::USER_RECONNECT, "ReconnectHandler", true, &make<ReconnectHandler>},
    {C::USER_LEAVE, "UserLeaveHandler", false, &make<UserLeaveHandler>},
    {C::USER_U, "UserUHandler", false, &make<UserUHandler>},
    {C::RETURN_CARD, "ReturnCardsHandler", false, &make<ReturnCardsHandler>},
    {C::LIST_CARD_DOWN_PHOM, "ListCardDownPhomHandler", false, &make<ListCardDownPhomHandler>},
    {C::SKIP_SEND_CARD, "SkipCardSendHandler", false, &make<SkipCardSendHandler>},
}};

const U9LaPlay::Route* U9LaPlay::routeOf(int32_t command) {
    const auto it = std::find_if(ROUTES.begin(), ROUTES.end(),
                                 [&](const Route& r) { return r.command == command; });
    return it == ROUTES.end() ? nullptr : &*it;
}

// The base gets only a lambda over this, since the members it will use are not built yet at that
// point. The requests must exist before the actions, because parts() hands out references to them.
U9LaPlay::U9LaPlay(U9LaTable& table, const host::GameServices& services)
    : MatchSkeleton([this](int32_t command) { return handlerFor(command); }),
      table_(table),
      services_(services),
      requests_(services.outbox),
      actions_(std::make_unique<ButtonActionHandler>(parts())) {
    // The board keeps the address of this object's own services member, not of the constructor's
    // argument, so it stays valid as long as the match does.
    mainBoard.attach(table_, services_, requests_);
    actions_->attach();
    listeners_ += table_.addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT, [this](kit::TimeOverEvent& e) {
            timeRanOut(runtime::wire::looseInt32(e.data(), "playerNo"));
        });
}

U9LaPlay::~U9LaPlay() {
    // The handlers listen on the table and its controls report to the actions: both let go of
    // the table before the rest of the match goes.
    listHandler.clear();
    auto& controls = table_.displayController();
    controls.actions = {};
    // Asks for the change box only if one was already made, so that tearing down does not create
    // it.
    if (auto* change = controls.madeChangePhomBox()) change->onChangePhom = {};
}

// The parts are mostly references into this match, so whoever keeps them must be gone before it
// is.
MatchParts U9LaPlay::parts() {
    return {table_, mainBoard, table_.effectHandler(), requests_, timers, services_, *this};
}

std::unique_ptr<InterfaceProtocol> U9LaPlay::handlerFor(int32_t command) {
    const Route* route = routeOf(command);
    return route ? routed(*route, route->make(parts())) : nullptr;
}

// A replacement maker is still put behind the route's drop rule, so for a marked command it need
// not check for errors itself.
void U9LaPlay::setMaker(int32_t command, Maker maker) {
    const Route* route = routeOf(command);
    if (!route)
        throw std::invalid_argument("no handler route for command " + std::to_string(command));
    listHandler.setMaker(command,
                         [route, maker = std::move(maker)] { return routed(*route, maker()); });
}

// Looks through the drop wrapper, so that a caller can cast the result to the handler's real
// class.
InterfaceProtocol* U9LaPlay::cached(int32_t command) const {
    InterfaceProtocol* handler = listHandler.cached(command);
    if (auto* behind = dynamic_cast<DroppedOnError*>(handler)) return behind->inner();
    return handler;
}

// Parses before applying, as for an ordinary message. The route of this command drops errors, so a
// snapshot carrying one is not applied.
bool U9LaPlay::reconnect(const Json& snapshot) {
    std::unique_ptr<InterfaceProtocol> handler = listHandler.make(C::USER_RECONNECT);
    if (!handler) return false;
    handler->parsePackage(snapshot);
    return Handlers::apply(*handler);
}

void U9LaPlay::processGameDataForViewer(const Json& content) {
    rebuildForViewer(parts(), content);
}

std::string U9LaPlay::updateInterfaceWhenEndMatchAndGetResultString(const Json& rd,
                                                                    const std::string& rmi) {
    EndOfMatch end(table_, mainBoard, services_);
    return end.updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
}

std::optional<int32_t> U9LaPlay::commandOf(const Json& content) const {
    return games::readCommandOrDigits(content, U9LaJSONKeys::COMMAND);
}

void U9LaPlay::unhandled(std::optional<int32_t> cmd, const Json& content) {
    // Invalid UTF-8 in a message is replaced while dumping; the default mode would throw and the
    // trace would be lost.
    const auto text = [](const Json& v) {
        return v.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    // Without a command to read, the trace names what "cmd" held (nothing when absent).
    const Json& raw = runtime::wire::member(content, U9LaJSONKeys::COMMAND);
    // Text that is no number keeps its JSON quotes, so a "cmd" of "abc" is traced as Error---"abc"
    // followed by the content.
    const std::string id = cmd ? std::to_string(*cmd) : raw.is_null() ? "" : text(raw);
    services_.outbox.trace("Error---" + id + " content:" + text(content));
}

// --- the life of a match ---

void U9LaPlay::resetForStartMatch() {
    services_.match.setIsPlaying(true);
    services_.match.setStandUpAfterPlaying(false);
    services_.match.clearUsersWillBeStandUp();
    services_.dialogs.enableCompoSettings(true);
    // Hides the deal button only if it exists, without creating one.
    if (auto* deal = table_.displayController().madeDealButton()) deal->setVisible(false);
}

void U9LaPlay::clearUIForNewMatch() {
    table_.clearUIForNewMatch();
    mainBoard.resetBoard();
}

void U9LaPlay::clearTable() {
    table_.clearTable();
    mainBoard.resetBoard();
    // These two marks are cleared here but not in clearUIForNewMatch, which otherwise resets the
    // same board state.
    mainBoard.isReceiveViewerData = false;
    mainBoard.isReceiveReconnectData = false;
}

void U9LaPlay::callTimerForStartNextMatch() {
    // This next action is also what timeRanOut checks, so the end of the waiting clock is not
    // taken for a missed turn.
    mainBoard.nextAction = U9LaConstants::CHIA_BAI;
    table_.callTimerForStartNextMatch();
}

void U9LaPlay::userLeft(double userId, int32_t position) {
    mainBoard.userExit(userId);
    table_.unseatUser(userId, position);
}

// Acts only when the clock belongs to the local player and it is that player's turn. With own
// number 2, a clock for 3 changes nothing, and a watcher's 0 is stopped by the first test.
void U9LaPlay::timeRanOut(int32_t playerNo) {
    const auto& b = mainBoard;
    // The next deal's clock, a viewer's or another player's clock: nothing to put down or say.
    if (playerNo <= 0 || playerNo != table_.MPlayerNo || b.currentPlayer != playerNo ||
        b.isEndGame || b.nextAction == U9LaConstants::CHIA_BAI)
        return;
    if (auto* own = table_.CardOwner()) own->putDownSelected();
    table_.displayController().turnPrompt().tell(games::TurnPrompt::TIME_RAN_OUT);
}

}  // namespace u
