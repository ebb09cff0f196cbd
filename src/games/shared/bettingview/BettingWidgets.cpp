/*
 * Wires the chip animator, the raise panel and the top-up dialog to the host's services and to the
 * links the table gives. The make functions build a part and return a reference to it, while this
 * object keeps a shared pointer. A top-up runs in stages: askTopUp dispatches the request,
 * openTopUp checks the answer and opens the dialog, and confirmTopUp reads the entered amount and
 * passes it to the sender.
 */
#include "games/shared/bettingview/BettingWidgets.h"

#include "games/shared/betting/TopUp.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/TopUpOnHost.h"
#include "games/shared/table/OwnUser.h"
#include "host/api/SeatPanel.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/format/Format.h"
#include "runtime/net/WireValue.h"

namespace bettingview {

BettingWidgets::BettingWidgets(const host::GameServices& services,
                               games::CardPool::FrameworkId frameworkId, Links links)
    : cardPool(std::make_unique<games::CardPool>(frameworkId)),
      services_(services),
      links_(std::move(links)) {}

BettingWidgets::~BettingWidgets() = default;

HUPhinh& BettingWidgets::makeChipAnimator(HUPhinh::Settings settings,
                                          std::function<double()> appScale,
                                          std::function<runtime::Point()> ownChipsStart) {
    huPhinh = std::make_shared<HUPhinh>(std::move(settings));
    huPhinh->links.pile = links_.pile;
    // Asked at each call rather than copied, so the session has to outlive the animator.
    huPhinh->links.currency = [&session = services_.session] { return session.currency(); };
    huPhinh->links.appScale = std::move(appScale);
    huPhinh->links.ownChipsStart = std::move(ownChipsStart);
    return *huPhinh;
}

BoxTo& BettingWidgets::makeRaisePanel(betting::RaisePanel::Rules rules, BoxTo::Layout layout,
                                      std::function<void()> acted) {
    BoxTo::Links links;
    links.matchRunning = [this] { return matchRunning(); };
    links.send = [this](const betting::RaisePanel::Move& move) {
        // The button goes out as its enum position, Check 0, Raise 1, Call 2, Fold 3, so
        // reordering the enum changes what sendMove gets. Without a sendMove the result is false,
        // meaning the move was not taken.
        return sendMove && sendMove(static_cast<int>(move.button), move.amount);
    };
    links.acted = std::move(acted);
    links.picture = links_.picture;
    links.clickSound = [&sounds = services_.sounds] { sounds.playSoundClick(); };
    boxTo = std::make_shared<BoxTo>(std::move(rules), std::move(layout), std::move(links));
    return *boxTo;
}

void BettingWidgets::betChips(const runtime::DisplayObject& space, PhinhPosition at, double amount,
                              int pot, bool own) {
    // The position arrives in the coordinates of space and goes through global ones into the
    // animator's own. makeChipAnimator must have run before.
    const auto local = huPhinh->globalToLocal(space.localToGlobal({at.x, at.y}));
    at.x = local.x;
    at.y = local.y;
    huPhinh->createAndMove(at, amount, pot, own);
}

runtime::Point BettingWidgets::inChipLayer(runtime::Point global) const {
    // Before the animator exists or has a parent, the point comes back unconverted.
    const auto* layer = huPhinh ? huPhinh->parent() : nullptr;
    return layer ? layer->globalToLocal(global) : global;
}

bool BettingWidgets::matchRunning() const {
    return services_.session.hasSession() && services_.match.isPlaying();
}

std::optional<double> BettingWidgets::ownStack() const {
    const auto& session = services_.session;
    // The session is checked first, so the own user id is read only when there is one.
    auto panel = session.hasSession() && links_.panelOf ? links_.panelOf(games::ownUserId(session))
                                                        : nullptr;
    if (!panel) return std::nullopt;
    return panel->Coin();
}

DonTayScreen& BettingWidgets::showDonTay() {
    if (!donTay_) {
        // Built once and kept; the callbacks read stack, rule and listener anew at each call, so
        // later changes still reach the dialog.
        donTay_ = makeHostTopUp(
            services_, [this] { return ownStack(); },
            [this] { return links_.maxStack && links_.maxStack(); },
            [this](const nlohmann::json& data) {
                if (onTransferMoney) onTransferMoney(data);
            });
    }
    return *donTay_;
}

void BettingWidgets::askTopUp(runtime::DisplayObject& table, int eventId, nlohmann::json extra) {
    nlohmann::json ask = extra.is_object() ? std::move(extra) : nlohmann::json::object();
    // Written after extra is taken over, so these two replace any such keys in it.
    ask["UserId"] = runtime::wire::fromNumber(games::ownUserId(services_.session));
    ask["eventId"] = eventId;
    kit::IconUserFullEvent event(kit::IconUserFullEvent::CAST_MONEY, std::move(ask), true);
    table.dispatchEvent(event);
}

void BettingWidgets::openTopUp(const nlohmann::json& answer, int eventId,
                               const std::function<void()>& viewerAnswered) {
    namespace wire = runtime::wire;
    // An answer without an eventId is let through; only one naming another event is dropped.
    if (answer.is_object() && answer.contains("eventId") &&
        wire::int32Wrapped(answer, "eventId") != eventId)
        return;
    const auto& session = services_.session;
    if (!session.hasSession()) return;
    if (!session.MyInfo().isPlayer()) {
        if (viewerAnswered) viewerAnswered();
        return;
    }
    betting::TopUp topUp;
    topUp.gold = session.MyInfo().coin();
    topUp.stack = ownStack();
    topUp.bet = services_.settings.getRoomBetCoin();
    topUp.maxStack = links_.maxStack && links_.maxStack();
    if (!topUpMayOpen(services_.dialogs, topUp)) return;
    auto& dialog = showDonTay();
    dialog.TransferFromUserID = games::ownUserId(session);
    // Sender and receiver are the same user: gold moves from the account to that user's own stack.
    dialog.TransferToUserID = dialog.TransferFromUserID;
    services_.dialogs.addDialog(
        std::static_pointer_cast<runtime::DisplayObject>(dialog.shared_from_this()));
    dialog.show();
}

void BettingWidgets::confirmTopUp(const nlohmann::json& data, bool inMatch,
                                  const std::function<void(double amount, double userId)>& send) {
    namespace wire = runtime::wire;
    if (!services_.session.hasSession()) return;
    const double amount = wire::numberFromAny(data, "Money");
    // This only tells the player about the delay; the amount goes to send either way.
    if (services_.match.isPlaying() && inMatch)
        services_.dialogs.showNotify(kit::Format::Coin(static_cast<int64_t>(amount)) +
                                     "G sẽ được chuyển vào tẩy sau khi kết thúc ván");
    if (send) send(amount, wire::numberFromAny(data, "ToUserID"));
}

}  // namespace bettingview
