/*
 * Builds the table's layers, seat buttons and betting widgets once, then makes seat panels on
 * demand and finds them again. initialiseTable has to run first: it fills the layers and
 * controllers the other methods read, and some of those dereference them without a check. Each
 * seat is a panel and a widget on separate layers, tied together by the same number at the end of
 * their names. Lookups by user, position or player number walk the panels and then go over to the
 * widget with that number. Design coordinates pass through the screen's scaling before they reach
 * a widget.
 */
#include "games/lieng/view/LiengTable.h"

#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/rules/LiengRules.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/ResourceName.h"
#include "games/lieng/view/SoundController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/OwnUser.h"
#include "host/api/CardsManager.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/User.h"

namespace lieng {

namespace {
// The framework's picture of a Liêng card id; the back for anything else.
int frameworkId(int id) {
    return LiengRules::getSSCardId(id).value_or(host::CardsManager::BACK);
}
}  // namespace

// The callbacks capture this and look things up when they are called, so the widgets can be built
// before the table is initialised. The pile callback dereferences displayController, so it must
// not run before initialiseTable has made it.
LiengTable::LiengTable(const host::GameServices& services)
    : SeatRing(services, SEATS),
      bets(services, &frameworkId,
           {.picture = [this](const std::string& name) { return getTexture(name); },
            .pile = [this](int pot) { return &displayController->getGroupPhinh(pot); },
            .panelOf = [this](double userId) { return getCompoUserInfoPlayByUserId(userId); },
            .maxStack = nullptr}) {}

LiengTable::~LiengTable() = default;

double LiengTable::getScaleHorizontal(double x) const {
    return services().screen.getScaleHorizontal(x);
}

double LiengTable::getScaleVertical(double y) const {
    return services().screen.getScaleVertical(y);
}

double LiengTable::appScaleSize() const {
    const double s = services().screen.appScaleSize();
    // A screen that reports zero or a negative scale counts as 1, so widgets never get a zero or
    // mirrored size from it.
    return s > 0 ? s : 1;
}

std::shared_ptr<runtime::BitmapData> LiengTable::getTexture(const std::string& name) const {
    return services().screen.getBitmapDataTextureOfAtlas(name, services().session.gameID(),
                                                         ResourceName::ATLAS_LIENG);
}

// The returned function holds this table by pointer, so it must not be called after the table is
// gone. Shared board pictures are asked for under game id 0, the others under the session's game
// id.
LiengMovie::Pictures LiengTable::pictures() const {
    return [this](const std::string& name, bool shared) {
        return shared ? services().screen.getBitmapDataTextureOfAtlas(
                            name, 0, ResourceName::ATLAS_BOARD_SHARED)
                      : getTexture(name);
    };
}

runtime::Point LiengTable::placeOf(int index) const {
    // Index 1 to 6 maps to array entry 0 to 5, and any other index takes the place of index 1.
    // Index 4, for example, reads entry 3, the design point (474, 27).
    const size_t i = static_cast<size_t>(index >= 1 && index <= SEATS ? index - 1 : 0);
    return {getScaleHorizontal(listPositionXUserInBoard[i]),
            getScaleVertical(listPositionYUserInBoard[i])};
}

int LiengTable::maxPlayer() const {
    // A count below 1 or above maxSeats() becomes maxSeats(), so loops over the positions stay
    // inside the seat arrays.
    const int n = hasSession() ? services().board.maxPlayer() : maxSeats();
    // The seat tables hold six seats.
    return n >= 1 && n <= maxSeats() ? n : maxSeats();
}

double LiengTable::myId() const {
    return games::ownUserId(services().session);
}

void LiengTable::initialiseTable() {
    // Layer 0 is the mark of a finished setup, so a second call adds no second set of layers and
    // listeners.
    if (initialised()) return;
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = std::make_shared<runtime::Sprite>();
        // The child index fixes the stacking: a later layer draws over the earlier ones, with the
        // popups on top.
        addChildAt(layers_[i], static_cast<int>(i));
    }
    layers_[LiengConstants::LAYER_INDEX_BG]->setName("layerBG");
    layers_[LiengConstants::LAYER_USERSEAT]->setName("layerUserSeat");
    layers_[LiengConstants::LAYER_INDEX_COMPOUSERINFOPLAY]->setName("layerCompoUserInfoPlay");
    layers_[LiengConstants::LAYER_INDEX_HU]->setName("layerHU");
    layers_[LiengConstants::LAYER_INDEX_POPUP]->setName("layerPopup");

    // The controller places its widgets on the layers, so these have to exist first. Asking for
    // board_mc makes the background now, since widgets are made on first use.
    displayController = std::make_unique<DisplayController>(*this);
    displayController->board_mc()->setVisible(true);
    soundController = std::make_unique<SoundController>(services().screen);

    bets.makeChipAnimator(
        {}, [this] { return appScaleSize(); },
        [this] {
            // The raise panel's chip column: its x plus half its height (as the table has it).
            const auto& boxTo = bets.boxTo;
            // The raise panel is made further down in this method, so the animator may ask before
            // it is there; it then gets the origin.
            if (!boxTo || !boxTo->BackGround_mc) return runtime::Point{};
            const auto& bg = *boxTo->BackGround_mc;
            const runtime::Point at{getScaleHorizontal(bg.x() + bg.height() / 2),
                                    getScaleVertical(bg.y())};
            // The point goes from the table's space to the stage and from there into the
            // animator's own space, where the chips move.
            return bets.huPhinh->globalToLocal(localToGlobal(at));
        });
    layerHU()->addChild(bets.huPhinh);

    // Positions count from 1 and index the button array directly, leaving entry 0 null. Positions
    // above the board's count get no button, and positionButton gives null for them.
    for (int i = 1; i <= maxPlayer(); ++i) {
        auto button = runtime::ClipLibrary::createOrEmpty("Position_btn");
        button->setName(POSITION + std::to_string(i));
        button->setButtonMode(true);
        button->setMouseChildren(false);
        button->setScaleX(appScaleSize());
        button->setScaleY(appScaleSize());
        const auto at = placeOf(i);
        button->setX(at.x);
        button->setY(at.y);
        button->setVisible(true);
        // The button is stored before its state is set, because setPositionState looks it up and
        // does nothing when it finds none.
        positionButtons_[static_cast<size_t>(i)] = button;
        setPositionState(i, host::PositionState::SIT);
        // The state is read at the click, not at setup, so a press reports what the seat is by
        // then.
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [this, i](runtime::Event&) { pressSeat(i, positionState(i)); });
        layerBG()->addChild(button);
    }

    // The chip column in two rows between the right-hand seats: where the original layout
    // stands it, our wider seat panels lie under it.
    auto layout = bettingview::BoxTo::lieng();
    layout.background = {990, 303};
    layout.chipGroup = {1040, 315};
    layout.chipScale = 1.75;
    // Raise and call at the foot, below the right lower seat's balloon.
    layout.raise = {968, 642};
    layout.call = {965, 642};
    // The chips fill column by column, upper place first: chip 0 at (0, 0), chip 1 below it at (0,
    // 64), chip 2 at (70, 0). The loop stops at the shorter of the two lists, so a chip past the
    // sixth keeps the place the layout gave it.
    const runtime::Point rows[] = {{0, 0}, {0, 64}, {70, 0}, {70, 64}, {140, 0}, {140, 64}};
    for (size_t i = 0; i < layout.chips.size() && i < 6; ++i)
        layout.chips[i].at = rows[i];
    // onActed is tested at each action, so the match may wire it after this setup.
    auto& boxTo = bets.makeRaisePanel(betting::RaisePanel::lieng(), std::move(layout), [this] {
        if (onActed) onActed();
    });
    boxTo.setScaleX(appScaleSize());
    boxTo.setScaleY(getScaleVertical(1));
    layerPopup()->addChild(bets.boxTo);
}

// --- seats ---

std::shared_ptr<host::SeatPanel> LiengTable::panelAt(int position) const {
    // No layer yet means no panel, so the lookups built on this one give null before
    // initialisation instead of failing.
    if (!layerCompoUserInfoPlay()) return nullptr;
    return layerCompoUserInfoPlay()->getChildByName<host::SeatPanel>(PANEL +
                                                                     std::to_string(position));
}

std::shared_ptr<UserSeat_mc> LiengTable::seatAt(int position) const {
    if (!layerUserSeat()) return nullptr;
    return layerUserSeat()->getChildByName<UserSeat_mc>(SEAT + std::to_string(position));
}

std::shared_ptr<host::SeatPanel> LiengTable::makePanel(int position) {
    auto panel = services().seats.createSeatPanel();
    // The host may decline to make a panel; nothing has been added to the layers at this point, so
    // there is nothing to undo.
    if (!panel) return nullptr;
    panel->setName(PANEL + std::to_string(position));
    panel->setScaleX(appScaleSize());
    panel->setScaleY(compoUserYScale * appScaleSize());
    // Without a button at the position the panel keeps its own default place, and the widget below
    // copies whatever place the panel ended with.
    if (auto button = positionButton(position)) {
        panel->setX(button->x());
        panel->setY(button->y());
    }
    panel->PositionSeat = position;
    auto seat = std::make_shared<UserSeat_mc>(*panel, *bets.cardPool, pictures());
    seat->setName(SEAT + std::to_string(position));
    seat->setScaleX(appScaleSize());
    seat->setScaleY(appScaleSize());
    seat->setX(panel->x());
    seat->setY(panel->y());
    // When a result badge shows, the show-hand button becomes the last child of its parent and so
    // draws over its siblings. A button without a parent is left alone.
    seat->resultShown = [this] {
        auto& button = *displayController->btnShowHand();
        if (button.parent())
            button.parent()->setChildIndex(&button, button.parent()->numChildren() - 1);
    };
    // Index 0 puts the new seat widget beneath the ones already there, while the panel goes on top
    // of the earlier panels.
    layerUserSeat()->addChildAt(seat, 0);
    layerCompoUserInfoPlay()->addChild(panel);
    return panel;
}

std::shared_ptr<runtime::MovieClip> LiengTable::positionButton(int position) const {
    return position >= 1 && position <= SEATS ? positionButtons_[static_cast<size_t>(position)]
                                              : nullptr;
}

int LiengTable::positionState(int position) const {
    return position >= 1 && position <= SEATS ? positionStates_[static_cast<size_t>(position)] : 0;
}

// The state doubles as the button's frame number. A position without a button ignores the call,
// and its stored state stays as it was.
void LiengTable::setPositionState(int position, int state) {
    auto button = positionButton(position);
    if (!button) return;
    positionStates_[static_cast<size_t>(position)] = state;
    button->gotoAndStop(state);
}

std::shared_ptr<host::SeatPanel> LiengTable::getCompoUserInfoPlayByUserId(double userId) const {
    for (int p = 1; p <= maxPlayer(); ++p)
        if (auto panel = panelAt(p); panel && runtime::wire::sameId(panel->UserId, userId))
            return panel;
    return nullptr;
}

// The number in the panel's name only drives the walk; the match is on PositionSeat, so a panel is
// still found when that field differs from its name.
std::shared_ptr<host::SeatPanel> LiengTable::getCompoUserInfoPlayByPosition(int position) const {
    for (int p = 1; p <= maxPlayer(); ++p)
        if (auto panel = panelAt(p); panel && panel->PositionSeat == position) return panel;
    return nullptr;
}

std::shared_ptr<host::SeatPanel> LiengTable::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    for (int p = 1; p <= maxPlayer(); ++p)
        if (auto panel = panelAt(p); panel && panel->NoPlayer() == playerNo) return panel;
    return nullptr;
}

std::shared_ptr<UserSeat_mc> LiengTable::getUserSeatByPosition(int position) const {
    // The result is seatAt(p), not seatAt(position): the widget shares the number in its panel's
    // name, whatever PositionSeat says.
    for (int p = 1; p <= maxPlayer(); ++p)
        if (auto panel = panelAt(p); panel && panel->PositionSeat == position) return seatAt(p);
    return nullptr;
}

std::shared_ptr<UserSeat_mc> LiengTable::getUserSeatByPlayerNo(int playerNo) const {
    for (int p = 1; p <= maxPlayer(); ++p)
        if (auto panel = panelAt(p); panel && panel->NoPlayer() == playerNo) return seatAt(p);
    return nullptr;
}

// Null both when no seat has the player number and when the seat has not been given a hand yet.
BoxCards* LiengTable::getBoxCardsByPlayerNo(int playerNo) const {
    auto seat = getUserSeatByPlayerNo(playerNo);
    return seat ? seat->boxCard.get() : nullptr;
}

void LiengTable::hideAllClock() {
    // The walk is over player numbers, so it reaches panels whose number lies from 1 to
    // maxPlayer().
    for (int pn = 1; pn <= maxPlayer(); ++pn)
        if (auto panel = getCompoUserInfoPlayByPlayerNo(pn)) panel->StopClock();
}

void LiengTable::enableTimer(int playerNo, int seconds) {
    // All clocks stop before the new one starts, so the turn shows on one seat. They stay stopped
    // when the player number matches no panel.
    hideAllClock();
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return;
    // A duration of zero or less takes the board's bet time, or 20 seconds while there is no
    // session.
    panel->StartClock(seconds > 0 ? seconds : (hasSession() ? services().settings.betTime() : 20));
}

bettingview::GroupPhinh_mc& LiengTable::getGroupPhinh_mc(int n) {
    return displayController->getGroupPhinh(n);
}

void LiengTable::playSound(int id) {
    if (soundController) soundController->playSound(id);
}

}  // namespace lieng
