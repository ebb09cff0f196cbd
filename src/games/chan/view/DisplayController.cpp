/*
 * Builds and places the table's widgets and keeps the seats' rows in step with the panels.
 * buildTable() comes first, since it makes the effect layer and the notices; other widgets are
 * made by their getters and then kept in members. Positions are given on a design grid and turned
 * into screen values by sx, sy and scale. Depth follows the child list, so adding a child again
 * brings it to the front, and several getters do this on each call. Seat events from the shared
 * base and button presses leave through hooks, which may be unset.
 */
#include "games/chan/view/DisplayController.h"

#include <cmath>

#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/TableWidgets.h"
#include "games/chan/view/UserSeat_mc.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

namespace danhchan {

namespace {

// The seat anchors of the design (bottom 575, 560; right 1155, 278; top 587, 8; left 5, 275)
// moved in so that our seat panel (260 x 196 on the design) with its rows and fan of backs stays
// on the stage, and the top seat clears the host's bar at the top right.
// The pile in the centre's left, between the left seat and the own fan, under the top seat's
// lane; the notice line above the fan, right of the pile (its middle at NOTICE_MID).
constexpr double PILE_X = 356, PILE_Y = 272, NOTICE_Y = 298, NOTICE_MID = 710;

// Index 0 is a filler, as positions count from 1. Both card styles get the same anchors.
games::SeatLayout seatLayout() {
    games::SeatLayout layout;
    const runtime::Point anchors[5] = {{0, 0}, {575, 524}, {978, 278}, {540, 62}, {84, 275}};
    for (int i = 0; i < 5; ++i)
        layout.modern[i] = layout.classic[i] = anchors[i];
    return layout;
}

}  // namespace

// The sound controller can take pending_ here because members are built in the order of their
// declaration, and pending_ stands before sound_.
DisplayController::DisplayController(const host::GameServices& services)
    : games::SeatTable(services, seatLayout()),
      art_(std::make_shared<ChanArt>(services.screen)),
      sound_(std::make_unique<SoundController>(pending_)) {
    setName("displayController");
    const host::IScreen& screen = services.screen;
    // The screen is captured by reference, so it must outlive the sound controller.
    sound_->onGameScreen = [&screen] { return screen.isGame(); };
}

// Waiting steps are cancelled while every member still exists. Members go in reverse order, so the
// widgets would otherwise be destroyed before pending_ and its steps.
DisplayController::~DisplayController() {
    pending_.cancelAll();
}

double DisplayController::sx(double x) const {
    return services().screen.getScaleHorizontal(x);
}

double DisplayController::sy(double y) const {
    return services().screen.getScaleVertical(y);
}

// A zero or negative size from the screen becomes 1, so no widget is scaled away to nothing or
// mirrored.
double DisplayController::scale() const {
    const double s = services().screen.appScaleSize();
    return s > 0 ? s : 1;
}

// --- the hooks of the shared seats ---

int DisplayController::playerNoOf(double userId, bool availableOnly) const {
    // With no hook wired the answer is 0; the other hooks below simply do nothing when unset.
    return hooks.playerNoOf ? hooks.playerNoOf(userId, availableOnly) : 0;
}

void DisplayController::localIsViewer() {
    if (hooks.localIsViewer) hooks.localIsViewer();
}

void DisplayController::seatsRelaid() {
    if (hooks.seatsRelaid) hooks.seatsRelaid();
}

void DisplayController::panelLeaving(host::SeatPanel& panel) {
    if (hooks.panelLeaving) hooks.panelLeaving(panel);
}

void DisplayController::userLeft(double userId) {
    if (hooks.userLeft) hooks.userLeft(userId);
}

// built() tests the effect layer made here. A second run would add a second layer, deal tool and
// notice widget beside the first ones.
void DisplayController::buildTable() {
    measure();
    effectLayer_ = std::make_shared<runtime::Sprite>();
    effectLayer_->setName("effectLayer");
    effectLayer_->setScaleX(scale());
    effectLayer_->setScaleY(scale());
    // The layer lies over the table when cards fly, so it and its children take no mouse input and
    // clicks reach what is below.
    effectLayer_->setMouseEnabled(false);
    effectLayer_->setMouseChildren(false);
    addChild(effectLayer_);
    makePositionButtons();
    for (int p = 1; p <= SEATS; ++p)
        if (auto button = positionButton(p)) {
            const auto at = layoutPoint(p);
            // Cut to whole units: a layout point of 575.8 puts the button at 575.
            button->setX(std::trunc(at.x));
            button->setY(std::trunc(at.y));
        }
    chiaBaiTest_ = std::make_shared<ChiaBaiTest>();
    chiaBaiTest_->setX(5);
    chiaBaiTest_->setY(150);
    addChild(chiaBaiTest_);
    notices_ = std::make_shared<ShowThongBaoKhiVaoGa>(*art_, pending_);
    notices_->setY(sy(260));
    // The width is read each time a notice is shown, so the centring fits the current one. The
    // callback reaches the widget through this and not through a shared pointer, which would make
    // the widget keep itself alive.
    notices_->onShown = [this] {
        const double w = services().screen.surfaceWidth();
        notices_->setX(std::trunc((w - notices_->width()) / 2));
        addChild(notices_);
    };
    addChild(notices_);
}

const std::shared_ptr<ActionButtonsController>& DisplayController::actionButtonsBaiXoe() {
    if (!actions_) {
        actions_ = std::make_shared<ActionButtonsController>(*art_);
        actions_->setVisible(false);
        actions_->setScaleX(scale());
        actions_->setScaleY(scale());
        actions_->setX(0);
        actions_->setY(services().screen.surfaceHeight() - sx(92));
    }
    // Raised on each access but not shown: visibility stays as the caller last set it, hidden at
    // first.
    addChild(actions_);
    return actions_;
}

const std::shared_ptr<BocNoc>& DisplayController::BocNoc_mc() {
    if (!bocNoc_) {
        bocNoc_ = std::make_shared<BocNoc>(*art_);
        bocNoc_->setScaleX(scale());
        bocNoc_->setScaleY(scale());
        bocNoc_->setX(sx(PILE_X));
        bocNoc_->setY(sy(PILE_Y));
        // Added once only, so later calls leave the pile at its depth, unlike the action buttons.
        addChild(bocNoc_);
    }
    return bocNoc_;
}

void DisplayController::placePile(bool centred) {
    auto& pile = BocNoc_mc();
    if (centred) {
        pile->setX(std::trunc((services().screen.surfaceWidth() - 99.65) / 2));
        pile->setY(std::trunc((services().screen.surfaceHeight() - pile->height()) / 2));
    } else {
        pile->setX(sx(PILE_X));
        pile->setY(sy(PILE_Y));
    }
}

BoxCardXemNoc& DisplayController::boxNocCard() {
    if (!viewer_) {
        viewer_ = std::make_unique<BoxCardXemNoc>(this);
        auto& box = *viewer_->Box;
        box.setVisible(false);
        box.setScaleX(scale());
        box.setScaleY(scale());
        const double w = services().screen.surfaceWidth(), ht = services().screen.surfaceHeight();
        // Centred once, from the size the box has when made. Later calls only raise it, so a
        // change in its content does not move it.
        box.setX(std::trunc((w - box.width()) / 2));
        box.setY(std::trunc((ht - box.height()) / 2));
    }
    addChild(viewer_->Box);
    return *viewer_;
}

// The clip waits on its first frame until a caller plays it. Its place comes from fixed sizes: on
// a surface 1000 x 600, x is 190 and y is 170 plus sy(32).
const std::shared_ptr<runtime::MovieClip>& DisplayController::huChiaBai_mc() {
    if (!dealClip_) {
        dealClip_ = ChanArt::clip("HUChiaBai_mc");
        dealClip_->setName("HUChiaBai_mc");
        dealClip_->gotoAndStop(1);
        const double w = services().screen.surfaceWidth(), ht = services().screen.surfaceHeight();
        dealClip_->setX(std::trunc((w - 620) / 2));
        // A little under the middle: the card lifted off a stack stays clear of the top seat.
        dealClip_->setY(std::trunc((ht - 260) / 2 + sy(32)));
        addChild(dealClip_);
    }
    return dealClip_;
}

void DisplayController::removeChildHUChiaBai() {
    if (!dealClip_) return;
    // A tween still running on the drag card is stopped first, so it does not go on moving a part
    // of a dropped clip.
    if (auto drag = dealClip_->getChildByName("dragCard")) runtime::Tween::killTweensOf(*drag);
    dealClip_->gotoAndStop(1);
    if (dealClip_->parent() == this) removeChild(dealClip_);
    // With the pointer cleared, the next huChiaBai_mc() makes a fresh clip, and huChiaBaiIfAny()
    // gives null until then.
    dealClip_.reset();
}

// Asking for the icon creates it and puts it on the table; use hasChickenIcon() to test for it
// without that effect.
const std::shared_ptr<IconNuoiGa>& DisplayController::getGaNuoi() {
    if (!gaNuoi_) {
        gaNuoi_ = std::make_shared<IconNuoiGa>();
        gaNuoi_->setScaleX(scale());
        gaNuoi_->setScaleY(scale());
        gaNuoi_->setX(sx(385));
        gaNuoi_->setY(sy(10));
        addChild(gaNuoi_);
    }
    return gaNuoi_;
}

void DisplayController::removeChickenIcon() {
    if (!gaNuoi_) return;
    if (gaNuoi_->parent() == this) removeChild(gaNuoi_);
    gaNuoi_.reset();
}

// Needs buildTable() to have run, as notices_ is made there.
void DisplayController::raiseNotices() {
    addChild(std::static_pointer_cast<runtime::DisplayObject>(notices_));
}

void DisplayController::showThongTinBanNuoiGa(const std::string& text, double grownFrom) {
    getGaNuoi()->show(text, grownFrom);
}

void DisplayController::showEffectUCuocCoGa(const std::string& name,
                                        const std::optional<std::vector<std::string>>& cuoc,
                                        const std::string& notice) {
    if (!banner_) {
        banner_ = std::make_shared<HU_CuocCoGa>(*art_);
        banner_->setScaleX(scale());
        banner_->setScaleY(scale());
        banner_->setVisible(false);
        addChild(banner_);
    }
    // Without a list the call only prepares the hidden banner. An empty list still counts as a
    // list and shows it.
    if (!cuoc) return;
    const double w = services().screen.surfaceWidth();
    banner_->setTexts(name, *cuoc, notice);
    // The width is read after the texts are set, so the centring is worked out for the new
    // content.
    banner_->setX(std::trunc((w - banner_->width()) / 2));
    banner_->setY(sy(20));
    banner_->setVisible(true);
    // The rules button stays over the banner.
    addChild(banner_);
    if (ruleButton_) addChild(ruleButton_);
}

// The banner is only hidden and kept for the next win, which sets its texts again.
void DisplayController::clearEffectUCuocCoGa() {
    if (banner_ && banner_->visible()) banner_->setVisible(false);
}

// The coordinates are in the layer's own units, and the layer is scaled: at scale 1.5 an x of 100
// lies at 150 on the table. A null clip, or a call before buildTable(), is ignored. Each added
// clip also raises the whole layer.
void DisplayController::AddEffectMovie(const std::shared_ptr<runtime::DisplayObject>& clip, double x,
                                   double y, bool visible) {
    if (!clip || !effectLayer_) return;
    clip->setX(x);
    clip->setY(y);
    clip->setVisible(visible);
    effectLayer_->addChild(clip);
    addChild(effectLayer_);
}

void DisplayController::RemoveMovieEffect(runtime::DisplayObject& clip) {
    // The parent check makes a second removal, or a clip that hangs elsewhere, do nothing.
    if (effectLayer_ && clip.parent() == effectLayer_.get()) effectLayer_->removeChild(&clip);
}

void DisplayController::clearEffectLayer() {
    if (!effectLayer_) return;
    while (effectLayer_->numChildren() > 0)
        effectLayer_->removeChildAt(0);
}

// Finds only rows lying directly on the table, such as "Userseat_3" for position 3. Rows inside a
// panel carry another name and are found by getUserSeatFromCompoUserInfoPlay.
std::shared_ptr<UserSeat_mc> DisplayController::getUserseatByPosition(int p) const {
    return getChildByName<UserSeat_mc>(USERSEAT_PREFIX + std::to_string(p));
}

std::shared_ptr<UserSeat_mc> DisplayController::getUserSeatFromCompoUserInfoPlay(
    const host::SeatPanel& panel) {
    return panel.getChildByName<UserSeat_mc>(SEAT_VIEW);
}

std::shared_ptr<runtime::DisplayObject> DisplayController::makeSeatView() {
    auto seat = std::make_shared<UserSeat_mc>();
    seat->init(*this);
    return seat;
}

std::shared_ptr<UserSeat_mc> DisplayController::addUserSeatForCompouserInfoPlay(
    host::SeatPanel& panel) {
    // The unchecked cast holds because makeSeatView() here makes a UserSeat_mc; an override
    // returning another type would break it.
    auto seat = std::static_pointer_cast<UserSeat_mc>(makeSeatView());
    seat->setName(SEAT_VIEW);
    // Index 0 puts the rows beneath the panel's other children.
    panel.addChildAt(seat, 0);
    return seat;
}

void DisplayController::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto seat = getUserSeatFromCompoUserInfoPlay(panel)) {
        // The index is set before alignUI, so the rows are laid out with the new one. The argument
        // is true for rows inside a panel and false for rows lying on the table.
        seat->indexStartFromMe = index;
        seat->alignUI(true);
    }
}

void DisplayController::moveRowsLeftBehind() {
    const int start = startPosition();
    for (int p = 1; p <= SEATS; ++p) {
        auto rows = getUserseatByPosition(p);
        if (!rows) continue;
        // A panel at this position means the seat is taken again, so the rows of the earlier
        // player go.
        if (panelAt(p)) {
            removeChild(rows);
            continue;
        }
        rows->indexStartFromMe = TableGeometry::slotOf(p, start);
        rows->alignUI(false);
        // Without a button the rows stay where they are.
        if (auto button = positionButton(p)) {
            rows->setX(button->x());
            rows->setY(button->y());
        }
    }
}

// Call this while the panel still holds its position, player number and index, because all of them
// are copied from it. A panel without rows leaves nothing behind.
void DisplayController::keepRowsOnTable(host::SeatPanel& panel) {
    auto rows = getUserSeatFromCompoUserInfoPlay(panel);
    if (!rows) return;
    // The new name is what lets getUserseatByPosition and moveRowsLeftBehind find the rows once
    // they are outside the panel.
    rows->setName(USERSEAT_PREFIX + std::to_string(panel.PositionSeat));
    rows->setX(panel.x());
    rows->setY(panel.y());
    // The rows keep the size they had inside the panel.
    rows->setScaleX(panel.scaleX());
    rows->setScaleY(panel.scaleY());
    rows->indexStartFromMe = panel.IndexStartFromMe;
    rows->playerNo = panel.NoPlayer();
    // The local shared pointer keeps the rows alive between leaving the panel and joining the
    // table.
    panel.removeChild(rows);
    addChild(rows);
}

void DisplayController::relayForStyle(int myPosition, BoxCardsOwner* hand) {
    if (textNotice_) textNotice_->setY(sy(NOTICE_Y));
    int p = myPosition > 0 ? myPosition : 1;
    // k runs through the places on the screen and p through the positions, wrapping from 4 to 1.
    // With myPosition 3, places 1 to 4 get positions 3, 4, 1, 2. A myPosition of 0 or less starts
    // from position 1.
    for (int k = 0; k < SEATS; ++k, p = p % SEATS + 1) {
        const auto at = layoutPoint(k + 1);
        if (auto panel = panelAt(p)) {
            panel->setX(at.x);
            panel->setY(at.y);
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel)) seat->alignUI(true);
        } else if (auto button = positionButton(p)) {
            button->setX(at.x);
            button->setY(at.y);
        }
        if (hand) hand->Defragment();
    }
}

// The caller owns the returned hand; the seat gets only its Box as a child.
std::unique_ptr<BoxCardsOwner> DisplayController::makeOwnHand(int playerNo, HandHooks hooks,
                                                              int boBaiID, UserSeat_mc& seat) {
    auto hand = std::make_unique<BoxCardsOwner>(playerNo, std::move(hooks), this, boBaiID);
    seat.addChild(hand->Box);
    return hand;
}

const std::shared_ptr<runtime::SimpleButton>& DisplayController::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = TableWidgets::ButtonDealCards(*art_);
        dealCards_->setName("dealCards_btn");
        dealCards_->setVisible(false);
        dealCards_->setX(500);
        dealCards_->setY(330);
        dealCards_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            // A click counts only while the button is visible and a hook is wired.
            if (dealCards_->visible() && hooks.dealPressed) hooks.dealPressed();
        });
    }
    addChild(dealCards_);
    return dealCards_;
}

const std::shared_ptr<runtime::TextField>& DisplayController::TextNotice() {
    if (!textNotice_) {
        textNotice_ = std::make_shared<runtime::TextField>();
        textNotice_->setName("TextNotice");
        textNotice_->setDefaultTextFormat(
            runtime::TextFormat{.font = "Arial",
                                .size = 25,
                                .color = 0xC6FF00,
                                .align = runtime::TextFormatAlign::Center,
                                .leftMargin = 5,
                                .rightMargin = 5});
        textNotice_->setBackground(true);
        textNotice_->setBackgroundColor(0x7A0A0A);
        textNotice_->setBorder(true);
        textNotice_->setBorderColor(0xFFEB3B);
        textNotice_->setWidth(450);
        textNotice_->setHeight(38);
        textNotice_->setAutoSize(runtime::TextFieldAutoSize::Center);
        textNotice_->setSelectable(false);
        textNotice_->setMouseEnabled(false);
        textNotice_->setScaleX(scale());
        textNotice_->setScaleY(scale());
        // Placed after the size and scale are set, so that the middle of the line falls on
        // NOTICE_MID.
        textNotice_->setX(std::trunc(sx(NOTICE_MID) - textNotice_->width() / 2));
        textNotice_->setY(sy(NOTICE_Y));
    }
    // Reading the notice through this getter also hides it, so code that only needs its position
    // must use textNotice_ directly.
    textNotice_->setAlpha(0);
    addChild(textNotice_);
    return textNotice_;
}

void DisplayController::showDealButton() {
    auto& button = dealCards_btn();
    button->setScaleX(scale());
    button->setScaleY(scale());
    button->setVisible(true);
    // The scale is set before the width and height are read for centring. This replaces the first
    // position given in dealCards_btn().
    button->setX(std::trunc((services().screen.surfaceWidth() - button->width()) / 2));
    button->setY(std::trunc((services().screen.surfaceHeight() - button->height()) / 2));
    addChild(button);
    if (handOnTable_) handOnTable_->Box->setVisible(false);
}

void DisplayController::showNoticeText(const std::string& text) {
    // The getter is called once and its result kept, since another call after setAlpha would hide
    // the text again.
    auto& notice = TextNotice();
    notice->setText(text);
    notice->setAlpha(text.empty() ? 0 : 1);
}

games::TurnPrompt& DisplayController::turnPrompt() {
    constexpr double W = 450, H = 40, GAP = 6;
    if (!turnPrompt_) {
        turnPrompt_ = std::make_shared<games::TurnPrompt>(W, H);
        turnPrompt_->setScaleX(scale());
        turnPrompt_->setScaleY(scale());
    }
    // Read from the member, because TextNotice() would hide a notice that is showing. Before the
    // notice exists, its design height is used.
    const double lineY = textNotice_ ? textNotice_->y() : sy(NOTICE_Y);
    turnPrompt_->setX(std::trunc(sx(NOTICE_MID) - W * scale() / 2));
    // The prompt's height and the gap grow with the scale: with the line at 298 and scale 1, y is
    // 298 - 46 = 252; at scale 2, 92 are taken off.
    turnPrompt_->setY(lineY - (H + GAP) * scale());
    addChild(turnPrompt_);
    return *turnPrompt_;
}

void DisplayController::clearTurnPrompt() {
    if (turnPrompt_) turnPrompt_->clear();
}

// The picture is made once for the surface size of that moment, and goes in at index 0 so that it
// lies behind everything already on the table.
void DisplayController::showGameBackgroud() {
    if (!background_) {
        background_ = TableWidgets::BackGroundBasic(
            *art_, static_cast<int>(std::lround(services().screen.surfaceWidth())),
            static_cast<int>(std::lround(services().screen.surfaceHeight())));
        addChildAt(background_, 0);
    }
    background_->setVisible(true);
}

void DisplayController::showThongTinVanDau(const std::string& text) {
    // The strip and the rules button are made together, so this one test stands for both.
    if (!strip_) {
        ruleButton_ = TableWidgets::ButtonLuat(*art_);
        ruleButton_->setName("btnLuat");
        ruleButton_->setScaleX(scale());
        ruleButton_->setScaleY(scale());
        ruleButton_->setX(sx(250));
        ruleButton_->setY(sy(7));
        ruleButton_->addEventListener(runtime::MouseEvent::CLICK,
                                      [this](runtime::Event&) { onToggleThongTinVanDau(); });
        strip_ = std::make_shared<ThongTinVanDau>(*art_);
        strip_->setScaleX(scale());
        strip_->setScaleY(scale());
        strip_->setX(sx(100));
        strip_->setY(sy(10));
        strip_->setAlpha(0);
        strip_->setMouseEnabled(false);
        strip_->setMouseChildren(false);
        addChild(strip_);
        addChild(ruleButton_);
    }
    // The text changes even while the strip is faded out; showing it is left to the rules button.
    strip_->setText(text);
}

void DisplayController::onToggleThongTinVanDau() {
    if (!strip_) return;
    // The strip is raised first and the button after it, so the button stays on top and can be
    // pressed again.
    addChild(strip_);
    addChild(ruleButton_);
    // Only an opacity of exactly 0 counts as hidden. A press in mid-fade, say at 0.4, therefore
    // sends the strip back to y 10 and opacity 0, whichever way it was going.
    const bool hidden = strip_->alpha() == 0;
    runtime::TweenOptions options;
    // The new tween replaces one still running on the strip, so two quick presses do not pull it
    // both ways.
    options.overwrite = true;
    // Held in pending_, so the destructor's cancelAll also covers this tween.
    pending_.hold(runtime::Tween::to(*strip_, 0.2,
                                     {{"y", sy(hidden ? 60 : 10)}, {"alpha", hidden ? 1.0 : 0.0}},
                                     std::move(options)),
                  PendingSteps::Scope::Table);
}

}  // namespace danhchan
