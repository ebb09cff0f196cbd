#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "games/shared/betting/RaisePanel.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/table/CardPool.h"
#include "host/api/GameServices.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class BitmapData;
class DisplayObject;
}
namespace host {
class SeatPanel;
}

namespace bettingview {

class DonTayScreen;
class GroupPhinh_mc;

// The betting widgets a betting table holds, made and wired alike for every such table: the
// raise and call panel, the chip animator, the card pool and the top-up dialog (made on the
// host on first use). The table says where they stand and what they read of it; what the
// player does on them goes up through sendMove and onTransferMoney, which the match sets.
class BettingWidgets {
  public:
    // What the widgets read of their table.
    struct Links {
        // A picture of the game's atlas; null when missing.
        std::function<std::shared_ptr<runtime::BitmapData>(const std::string&)> picture;
        // The pile of pot n.
        std::function<GroupPhinh_mc*(int pot)> pile;
        // The seat panel of a user; null for one without a seat.
        std::function<std::shared_ptr<host::SeatPanel>(double userId)> panelOf;
        // Whether a top-up may take all the gold (false when not given).
        std::function<bool()> maxStack;
    };

    BettingWidgets(const host::GameServices& services, games::CardPool::FrameworkId frameworkId,
                   Links links);
    ~BettingWidgets();
    BettingWidgets(const BettingWidgets&) = delete;
    BettingWidgets& operator=(const BettingWidgets&) = delete;

    // Null before they are made.
    std::shared_ptr<BoxTo> boxTo;
    std::shared_ptr<HUPhinh> huPhinh;
    std::unique_ptr<games::CardPool> cardPool;

    // A press of the raise and call panel; false when the move did not go out.
    std::function<bool(int button, double amount)> sendMove;
    // The top-up dialog's confirm ({"Money", "FromUserID", "ToUserID"}).
    std::function<void(const nlohmann::json&)> onTransferMoney;

    // The chip animator over the table's pot piles, in the session's currency; the local
    // player's chips start at ownChipsStart (in the animator's coordinates).
    HUPhinh& makeChipAnimator(HUPhinh::Settings settings, std::function<double()> appScale,
                              std::function<runtime::Point()> ownChipsStart);
    // The raise and call panel on the table's pictures, clicking with the host's sound; acted
    // runs once the local player's move went out.
    BoxTo& makeRaisePanel(betting::RaisePanel::Rules rules, BoxTo::Layout layout,
                          std::function<void()> acted);

    // The chips of a bet at a seat's betting spot, given in space's coordinates (as
    // HUPhinh::createAndMove has them).
    void betChips(const runtime::DisplayObject& space, PhinhPosition at, double amount, int pot,
                  bool own);

    // A stage point in the coordinates of the chip animator's parent, where chips flying to a
    // seat are aimed (the stage's own where the animator stands on none).
    runtime::Point inChipLayer(runtime::Point global) const;

    // The host has a session and its match runs.
    bool matchRunning() const;
    // The local user's table stack: his seat panel's; none without one.
    std::optional<double> ownStack() const;

    // The top-up dialog, made on first use on the host.
    DonTayScreen& showDonTay();
    bool hasDonTay() const { return donTay_ != nullptr; }
    // Null before its first use.
    DonTayScreen* donTay() const { return donTay_.get(); }

    // The top-up flow. The ask goes to the host as an event from the table, with the ask's id
    // and any fields of extra.
    void askTopUp(runtime::DisplayObject& table, int eventId, nlohmann::json extra = {});
    // The host's answer to an ask of that id (others are not ours): for a player the dialog
    // opens when his stack may take more, else the host's notice says why; for a viewer,
    // viewerAnswered.
    void openTopUp(const nlohmann::json& answer, int eventId,
                   const std::function<void()>& viewerAnswered);
    // The dialog's confirm ({"Money", "ToUserID"}) goes out through send (amount, user); a
    // player of the running match is told the gold reaches his stack after it.
    void confirmTopUp(const nlohmann::json& data, bool inMatch,
                      const std::function<void(double amount, double userId)>& send);

  private:
    host::GameServices services_;
    Links links_;
    std::shared_ptr<DonTayScreen> donTay_;
};

}  // namespace bettingview
