#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "games/shared/table/SeatRing.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"
#include "sorv/entities/User.h"

namespace runtime {
class SimpleButton;
}
namespace host {
class SeatPanel;
}

namespace games {

class GameModuleBase;

// Who sits in a seat panel, from the user's record: nick, level, sex, kind, id, guild, seat and
// board ownership. Avatar, coin, player number and whether it is the local user are the table's.
void showProfile(host::SeatPanel& panel, const sorv::UserPtr& user);

// Where a table puts its seats: points of the 1280 x 720 design grid by seat index (1 the
// local seat at the bottom, then around the table; four seats 2 right, 3 top, 4 left) in the
// modern and in the classic layout. Index 0 is not used; five seats at most.
struct SeatLayout {
    std::array<runtime::Point, 6> modern{};
    std::array<runtime::Point, 6> classic{};
    // The design x and y of the local player's own panel at the bottom; NaN: the layout point's.
    double ownPanelX = std::numeric_limits<double>::quiet_NaN();
    double ownPanelY = std::numeric_limits<double>::quiet_NaN();
    // The size of the own panel's full body against its strip, where the table has less room
    // above the strip than the full body needs.
    double ownFullScale = 1;
};

// The seats of a card table, the part every seated game shares: the display container of the
// table holds an empty-seat button per seat and, for each seated player, the host's seat panel
// (named "compoUserInfoPlay_" and the seat) with the game's seat view ("UserSeat_mc") at its
// back. The seats turn so that the local user's seat is at the bottom (a viewer sees the table
// as from seat 1); an empty seat's button lets a viewer sit and a player invite; a locked board
// shows LOCK to everybody but its owner; a solo board faces two players bottom and top.
// The game says what its seat view is, which player number a user has in its match, and what
// more a re-layout, a leave or an arrangement does.
class SeatTable : public kit::VTSprite, public SeatRing {
  public:
    // The seats of a table unless the game says more.
    static constexpr int MAX_SEATS = DEFAULT_SEATS;
    // The most seats any table has.
    static constexpr int SEAT_LIMIT = 5;
    static constexpr const char* PANEL_PREFIX = "compoUserInfoPlay_";
    static constexpr const char* SEAT_VIEW = "UserSeat_mc";

    // maxSeats: the table's own limit, at most SEAT_LIMIT.
    SeatTable(const host::GameServices& services, SeatLayout layout, int maxSeats = MAX_SEATS);
    ~SeatTable() override;

    bool ModernBoard = true;
    double appScale = 1;
    double appScalePositionX = 1;
    double appScalePositionY = 1;
    // Seat points by seat index 1 to the table's limit, in screen units (modern and classic).
    std::array<runtime::Point, SEAT_LIMIT + 1> slotModern{};
    std::array<runtime::Point, SEAT_LIMIT + 1> slotClassic{};
    // The own panel's x and y at the bottom in screen units; NaN: the layout point's.
    double userOwnerPositionX = std::numeric_limits<double>::quiet_NaN();
    double userOwnerPositionY = std::numeric_limits<double>::quiet_NaN();

    // The board's seats that the table shows: the host's count, at most the table's limit.
    virtual int seatCount() const;
    std::shared_ptr<host::SeatPanel> panelAt(int position) const;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByUserId(double userId) const;
    std::shared_ptr<runtime::SimpleButton> positionButton(int position) const;
    int positionState(int position) const;
    // The point of a seat index in the layout in force.
    runtime::Point layoutPoint(int index) const;

    // Moved there in 0.5 s, or at once; a move under way stops.
    static void placeAt(runtime::DisplayObject& object, runtime::Point at, bool animate);
    // The panel's chat balloon, pop-ups, owner mark, item bar and shop icons on the sides its
    // seat index (IndexStartFromMe, 1 when out of range) gives them.
    static void alignComponentsInCompoUserInfoPlay(host::SeatPanel& panel);

  protected:
    // The main object's base keeps the seats by these for the host.
    friend class GameModuleBase;

    // --- what the game's side of the contract calls ---
    // Every seat laid out again from the room's players (moved there in 0.5 s with effect).
    void relaySeats(const std::vector<sorv::UserPtr>& players, bool hasEffect);
    // Another user sat down: a panel where the seat's button stands.
    void seatUser(double userId);
    // A user stood up or left: the seat's button back at the panel's place.
    void unseatUser(double userId, int position);
    // The buttons' states and, on a solo board, the two facing places.
    void refreshSeatButtons(bool isLocked);
    void changeOwner(double previousOwnerId, double newOwnerId);
    // The panel shows the user's current coin and level.
    void refreshPanel(double userId);

    // --- set-up ---
    // The scales and the layout points for the host's screen.
    void measure();
    // One hidden button per seat, each reporting a press.
    void makePositionButtons();

    void setPositionState(int position, int state);
    // What an empty seat's button shows in a state: a drawn plate with its word unless the game
    // draws its own.
    virtual std::shared_ptr<runtime::DisplayObject> positionFace(int state) const;
    // A seat panel from the host with the game's seat view, named for its seat, placed on the
    // seat's button (hidden); null without a host.
    std::shared_ptr<host::SeatPanel> makePanel(int position);
    void fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user, bool availableOnly);
    // Stand-up and blacklist icons by who owns the board: the owner may stand anybody up.
    virtual void setOwnerHooks(host::SeatPanel& panel);
    // Whether a filled panel opens up in full: every one but the local user's unless the game
    // says otherwise.
    virtual bool expandsPanel(const host::SeatPanel& panel) const;
    // Whether a panel laid out for its seat comes on top of the table's other pieces.
    virtual bool raisesLaidOutPanel() const { return true; }
    // Icons, orientation by seat index, on top, and the seat view aligned.
    void ArrangePositionElements(host::SeatPanel& panel, int index);
    // The panel's sides for its seat index; those of alignComponentsInCompoUserInfoPlay unless
    // the game's seats face otherwise.
    virtual void alignPanel(host::SeatPanel& panel) { alignComponentsInCompoUserInfoPlay(panel); }
    // A solo board: the seated panels at their two facing places and, while fewer than two sit,
    // the one button of the other place in the buttons' state.
    virtual void placeSoloSeats(int state);
    // Where the own panel stands at seat index 1.
    runtime::Point ownPanelPoint(runtime::Point at) const;
    // The seat the table turns from: the local user's, or 1.
    int startPosition() const;

    // --- the game's parts ---
    virtual std::shared_ptr<runtime::DisplayObject> makeSeatView() = 0;
    // The user's player number in the match; 0 when not in it (availableOnly: nor still in it).
    virtual int playerNoOf(double userId, bool availableOnly) const = 0;
    // The coin a seat panel shows for its user: the user's coin unless the game keeps stacks.
    virtual double panelCoin(const host::SeatPanel& panel, const sorv::UserPtr& user) const;
    // Where a re-layout puts seat index k; the layout in force unless the game says otherwise.
    virtual runtime::Point seatPoint(int index) const { return layoutPoint(index); }
    // The seat view follows its panel's new seat index.
    virtual void alignSeatView(host::SeatPanel&, int) {}
    // The local user is no player (any more).
    virtual void localIsViewer() {}
    // The last step of a re-layout.
    virtual void seatsRelaid() {}
    // A panel is about to go, its user having stood up or left.
    virtual void panelLeaving(host::SeatPanel&) {}
    // After a user stood up or left, panel or not.
    virtual void userLeft(double) {}

  private:
    bool hasOwnPanelX() const { return userOwnerPositionX == userOwnerPositionX; }

    SeatLayout layout_;
    std::array<std::shared_ptr<runtime::SimpleButton>, SEAT_LIMIT + 1> positionButtons_{};
    std::array<int, SEAT_LIMIT + 1> positionStates_{};
};

}  // namespace games
