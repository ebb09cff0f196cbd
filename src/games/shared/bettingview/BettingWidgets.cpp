#include "games/shared/bettingview/BettingWidgets.h"

#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/TopUpOnHost.h"
#include "games/shared/table/OwnUser.h"
#include "host/api/SeatPanel.h"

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
        return sendMove && sendMove(static_cast<int>(move.button), move.amount);
    };
    links.acted = std::move(acted);
    links.picture = links_.picture;
    links.clickSound = [&sounds = services_.sounds] { sounds.playSoundClick(); };
    boxTo = std::make_shared<BoxTo>(std::move(rules), std::move(layout), std::move(links));
    return *boxTo;
}

bool BettingWidgets::matchRunning() const {
    return services_.session.hasSession() && services_.match.isPlaying();
}

std::optional<double> BettingWidgets::ownStack() const {
    const auto& session = services_.session;
    auto panel = session.hasSession() && links_.panelOf ? links_.panelOf(games::ownUserId(session))
                                                        : nullptr;
    if (!panel) return std::nullopt;
    return panel->Coin();
}

DonTayScreen& BettingWidgets::showDonTay() {
    if (!donTay_) {
        donTay_ = makeHostTopUp(
            services_, [this] { return ownStack(); },
            [this] { return links_.maxStack && links_.maxStack(); },
            [this](const nlohmann::json& data) {
                if (onTransferMoney) onTransferMoney(data);
            });
    }
    return *donTay_;
}

}  // namespace bettingview
