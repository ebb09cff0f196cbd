#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/shared/betting/Chips.h"
#include "games/shared/bettingview/ChipArt.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class Timeline;
}

namespace bettingview {

class GroupPhinh_mc;

// The chip animator of a betting table: chips of a bet in front of a seat (the local player's
// fly there from the raise panel), their sweep into the pot piles, returned chips flying from a
// pot to a player and the won pots flying to their winner. Loose chips are its children and
// keep their state in their names:
//   "PhinhUser"       the local player's chip on its way from the raise panel,
//   "PhinhLocal" + n  waiting in front of a seat for pot n,
//   "PhinhPublic"     flying into its pot,
//   "PhinhDelete"     fading out after landing.
// What it needs of the table comes through links the game sets.
class HUPhinh : public runtime::Sprite {
  public:
    static constexpr const char* USER = "PhinhUser";
    static constexpr const char* LOCAL = "PhinhLocal";
    static constexpr const char* PUBLIC = "PhinhPublic";
    static constexpr const char* DELETE = "PhinhDelete";
    static constexpr const char* RETURN_HOLDER = "groupPhinhTraVe_mc";

    struct Settings {
        int pots = 5;
        betting::Chips::Rule betRule = betting::Chips::liengBet();
        double seatChip = 32;  // chips in front of a seat, design units (times the app scale)
        double potChipWidth = 29, potChipHeight = 28;
        double ownFlight = 0.4;  // the local player's chips to the seat
        double sweepWait = 0.3, sweepFlight = 0.3, sweepTotal = 0.7;
        double fadeOut = 0.3;
        // Returned chips: at most this many of a kind (none: the amount's whole count).
        int returnCap = 15;
        double returnDelay = 0.8;
        double winDelay = 0.8, winFlight = 0.7, winSpacing = 1;
    };
    struct Links {
        std::function<GroupPhinh_mc*(int pot)> pile;
        std::function<double(int pot)> potTotal;
        std::function<int()> currentPot;
        std::function<std::string()> currency;
        // Where the local player's chips start, in this object's coordinates.
        std::function<runtime::Point()> ownChipsStart;
        // Where the win piles fly (the effect layer); this object's parent by default.
        std::function<runtime::DisplayObjectContainer*()> effectLayer;
        std::function<double()> appScale;
        // Random numbers in [0, 1) for the returned chips' spread and pace.
        std::function<double()> random;
    };

    HUPhinh();
    explicit HUPhinh(Settings settings);
    ~HUPhinh() override;

    Settings settings;
    Links links;
    double betCoin = 100000;

    // The chips of a bet at a seat's betting spot, tagged with the pot; for the local player
    // they start at the raise panel and fly to the spot. Nothing for an amount of 0 or less.
    void createAndMove(const PhinhPosition& position, double amount, int pot, bool own);
    // Every waiting chip flies into its pot; at the end each pile shows its pot's total. Each
    // sweep fades only its own chips. Nothing without waiting chips.
    void moveInBoard();
    // Chips for the amount leave the pot's pile and fly to the point, then go; each return
    // removes only its own chips.
    void createAndMoveThenRelease(const PhinhPosition& position, double amount, int pot);
    // The pots won (pot index from 0 -> amount) fly to (x, y), one second apart; a pot whose
    // amount is all gone is cleared as its last share leaves. landed runs once every pile has
    // landed (at once without pots).
    void moveWinPhinhFromGroupsToUser(double x, double y, const std::map<int, double>& wins,
                                      std::function<void()> landed);
    void removePhinh(const std::string& name);
    // Removes the waiting and fading chips; chips in flight finish by themselves.
    void release();

    // Loose chips of that name, oldest first.
    std::vector<std::shared_ptr<runtime::DisplayObject>> chips(const std::string& name) const;
    int waitingChips() const;

  private:
    GroupPhinh_mc* pile(int pot) const;
    double scale() const;
    void clearEmptyPots();

    std::shared_ptr<runtime::Sprite> returned_;
    std::vector<std::shared_ptr<runtime::Timeline>> sweeps_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bettingview
