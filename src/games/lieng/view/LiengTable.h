#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "games/lieng/view/LiengMovie.h"
#include "games/shared/bettingview/BettingWidgets.h"
#include "games/shared/table/SeatRing.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class BitmapData;
class MovieClip;
class Sprite;
}  // namespace runtime
namespace host {
class SeatPanel;
}

namespace lieng {

class BoxCards;
class DisplayController;
class SoundController;
class UserSeat_mc;

// The Liêng table as the match sees it: five layers at fixed child indices (background, seat
// widgets, seat panels, effects, popups), the table widgets, the sounds, the raise and call
// panel, the chip animator, the card pool and the top-up dialog, and the lookups of seat panels
// and seat widgets by name. The seat panels are the host's, named "compoUserInfoPlay_" and the
// seat; their widgets "UserSeat_mc_" and the seat. What the player does on it goes up through
// the callbacks the module wires.
class LiengTable : public kit::VTSprite, public games::SeatRing {
  public:
    static constexpr int SEATS = 6;
    static constexpr const char* PANEL = "compoUserInfoPlay_";
    static constexpr const char* SEAT = "UserSeat_mc_";
    static constexpr const char* POSITION = "position_";
    // Vertical scale of a seat panel relative to the horizontal one.
    static constexpr double compoUserYScale = 175.0 / 191.0;
    // Design places of display indexes 1 to 6 (the bottom one is the local player's).
    static constexpr std::array<double, SEATS> listPositionXUserInBoard = {440, 1012, 1012,
                                                                           474, 8,    8};
    static constexpr std::array<double, SEATS> listPositionYUserInBoard = {540, 398, 125,
                                                                           27,  125, 398};

    explicit LiengTable(const host::GameServices& services);
    ~LiengTable() override;

    // --- the host's screen and session ---
    double getScaleHorizontal(double x) const;
    double getScaleVertical(double y) const;
    double appScaleSize() const;
    // A picture of the Liêng atlas for the current game id; null when missing.
    std::shared_ptr<runtime::BitmapData> getTexture(const std::string& name) const;
    // Pictures of the Liêng atlas and of the shared board atlas.
    LiengMovie::Pictures pictures() const;
    // The screen point of a display index's design place.
    runtime::Point placeOf(int index) const;
    int maxPlayer() const;
    // The local user's id: the socket client's own user, else the session's; NaN without one.
    double myId() const;
    // The host has its session state (before it, its facts read as empty).
    bool hasSession() const { return services().session.hasSession(); }

    // Layers, widgets, empty-seat buttons and the raise and call panel; once.
    void initialiseTable();

    // --- what the table reports up (wired by the match) ---
    // The local player acted on his turn.
    std::function<void()> onActed;

    // --- layers and parts (null before initialisation) ---
    const std::shared_ptr<runtime::Sprite>& layerBG() const { return layers_[0]; }
    const std::shared_ptr<runtime::Sprite>& layerUserSeat() const { return layers_[1]; }
    const std::shared_ptr<runtime::Sprite>& layerCompoUserInfoPlay() const { return layers_[2]; }
    const std::shared_ptr<runtime::Sprite>& layerHU() const { return layers_[3]; }
    const std::shared_ptr<runtime::Sprite>& layerPopup() const { return layers_[4]; }
    bool initialised() const { return layers_[0] != nullptr; }

    std::unique_ptr<DisplayController> displayController;
    std::unique_ptr<SoundController> soundController;
    // The raise and call panel, the chip animator, the card pool and the top-up dialog.
    bettingview::BettingWidgets bets;

    // --- seats ---
    std::shared_ptr<host::SeatPanel> panelAt(int position) const;
    std::shared_ptr<UserSeat_mc> seatAt(int position) const;
    std::shared_ptr<runtime::MovieClip> positionButton(int position) const;
    // A new seat panel at the position's button, its seat view on the seat layer under it;
    // null when the host makes none.
    std::shared_ptr<host::SeatPanel> makePanel(int position);
    int positionState(int position) const;
    void setPositionState(int position, int state);
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByUserId(double userId) const;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPosition(int position) const;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    std::shared_ptr<UserSeat_mc> getUserSeatByPosition(int position) const;
    std::shared_ptr<UserSeat_mc> getUserSeatByPlayerNo(int playerNo) const;
    BoxCards* getBoxCardsByPlayerNo(int playerNo) const;
    void hideAllClock();
    void enableTimer(int playerNo, int seconds = 0);

    bettingview::GroupPhinh_mc& getGroupPhinh_mc(int n);
    void playSound(int id);

  private:
    std::array<std::shared_ptr<runtime::Sprite>, 5> layers_{};
    std::array<std::shared_ptr<runtime::MovieClip>, SEATS + 1> positionButtons_{};
    std::array<int, SEATS + 1> positionStates_{};
};

}  // namespace lieng
