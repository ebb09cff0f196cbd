/*
 * Makes, places and stacks the widgets of the table. buildTable runs first, because the effect
 * layer and the notice queue exist only after it; the other widgets are made when first asked for
 * and kept in a member. Places given on the design grid go through sx, sy and scale, which ask the
 * host, and without a host a 1280 by 720 surface at scale 1 is assumed. Adding a child again moves
 * it to the front, which is how several accessors raise their widget, so calling one of them also
 * changes the stacking order.
 */
#include "games/chan/view/DanhChanTable.h"

#include <cmath>

#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"

#include "games/chan/rules/RuleCodes.h"
#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/TableWidgets.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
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
games::SeatLayout seatLayout() {
    // Entry 0 is a filler, so the four anchors sit at 1 to 4, the way seats are counted here. Both
    // layouts get the same points.
    games::SeatLayout layout;
    const runtime::Point anchors[5] = {{0, 0}, {575, 524}, {978, 278}, {540, 62}, {84, 275}};
    for (int i = 0; i < 5; ++i)
        layout.modern[i] = layout.classic[i] = anchors[i];
    return layout;
}

}  // namespace

// SoundController is handed pending_, which is declared before sound_ in the class and therefore
// built before it and destroyed after it. Keep that order. The screen test asks for the host at
// each call and answers false without one.
DanhChanTable::DanhChanTable(const host::GameServices& services)
    : games::SeatTable(services, seatLayout()),
      sound_(std::make_unique<SoundController>(pending_)) {
    sound_->onGameScreen = [this] {
        auto* h = host();
        return h && h->isGame();
    };
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full types.
DanhChanTable::~DanhChanTable() = default;

// Without a host the design value passes through unchanged: 583 stays 583.
double DanhChanTable::sx(double x) const {
    auto* h = host();
    return h ? h->getScaleHorizontal(x) : x;
}

double DanhChanTable::sy(double y) const {
    auto* h = host();
    return h ? h->getScaleVertical(y) : y;
}

double DanhChanTable::scale() const {
    auto* h = host();
    const double s = h ? h->appScaleSize() : 1;
    // A zero or negative size from the host becomes 1, so a widget is not collapsed or mirrored.
    return s > 0 ? s : 1;
}

// Without a session the rule counts as off.
bool DanhChanTable::hasRuleBoU() const {
    auto* s = session();
    return s && RuleCodes::hasRuleBoU(s->getRoomRules());
}

// Sets up the pieces that must exist before play. Calling it twice would add a second effect
// layer, deal tool and notice queue beside the first.
void DanhChanTable::buildTable() {
    measure();
    effectLayer_ = std::make_shared<runtime::Sprite>();
    effectLayer_->setName("effectLayer");
    effectLayer_->setScaleX(scale());
    effectLayer_->setScaleY(scale());
    // Clips flying over the table must not take the presses meant for the widgets under them.
    effectLayer_->setMouseEnabled(false);
    effectLayer_->setMouseChildren(false);
    addChild(effectLayer_);
    makePositionButtons();
    for (int p = 1; p <= SEATS; ++p)
        if (auto button = positionButton(p)) {
            const auto at = layoutPoint(p);
            button->setX(std::trunc(at.x));
            button->setY(std::trunc(at.y));
        }
    chiaBaiTest_ = std::make_shared<ChiaBaiTest>();
    chiaBaiTest_->setX(5);
    chiaBaiTest_->setY(150);
    addChild(chiaBaiTest_);
    notices_ = std::make_shared<ShowThongBaoKhiVaoGa>(pending_);
    notices_->setY(sy(260));
    // The width depends on the notice being shown, so the centring is done again for each one: 400
    // wide on 1280 gives X 440. The queue is raised at the same time.
    notices_->onShown = [this] {
        auto* h = host();
        const double w = h ? h->surfaceWidth() : 1280;
        notices_->setX(std::trunc((w - notices_->width()) / 2));
        addChild(notices_);
    };
    addChild(notices_);
}

// Size and place are set once, when the buttons are made hidden. Later calls only raise them and
// leave the visibility as it is.
const std::shared_ptr<ActionButtonsController>& DanhChanTable::actionButtonsBaiXoe() {
    if (!actions_) {
        actions_ = std::make_shared<ActionButtonsController>();
        actions_->setVisible(false);
        actions_->setScaleX(scale());
        actions_->setScaleY(scale());
        auto* h = host();
        actions_->setX(0);
        actions_->setY((h ? h->surfaceHeight() : 720) - sx(92));
    }
    addChild(actions_);
    return actions_;
}

// Added to the table only when made, so unlike the action buttons it is not raised by later calls.
const std::shared_ptr<BocNoc>& DanhChanTable::BocNoc_mc() {
    if (!bocNoc_) {
        bocNoc_ = std::make_shared<BocNoc>();
        bocNoc_->setScaleX(scale());
        bocNoc_->setScaleY(scale());
        bocNoc_->setX(sx(583));
        bocNoc_->setY(sy(171));
        addChild(bocNoc_);
    }
    return bocNoc_;
}

BoxCardXemNoc& DanhChanTable::boxNocCard() {
    if (!viewer_) {
        viewer_ = std::make_unique<BoxCardXemNoc>(this);
        auto& box = *viewer_->Box;
        box.setVisible(false);
        box.setScaleX(scale());
        box.setScaleY(scale());
        auto* h = host();
        // Centred after scaling, so that the width and height read here are those seen on screen.
        // The box starts hidden, and showing it is left to the caller.
        const double w = h ? h->surfaceWidth() : 1280, ht = h ? h->surfaceHeight() : 720;
        box.setX(std::trunc((w - box.width()) / 2));
        box.setY(std::trunc((ht - box.height()) / 2));
    }
    addChild(viewer_->Box);
    return *viewer_;
}

const std::shared_ptr<runtime::MovieClip>& DanhChanTable::huChiaBai_mc() {
    if (!dealClip_) {
        dealClip_ = ChanArt::clip("HUChiaBai_mc");
        dealClip_->setName("HUChiaBai_mc");
        dealClip_->gotoAndStop(1);
        auto* h = host();
        const double w = h ? h->surfaceWidth() : 1280, ht = h ? h->surfaceHeight() : 720;
        // Centred as a box of 620 by 260 and not by a measured size: on 1280 by 720 it goes to
        // 330, 230.
        dealClip_->setX(std::trunc((w - 620) / 2));
        dealClip_->setY(std::trunc((ht - 260) / 2));
        addChild(dealClip_);
    }
    return dealClip_;
}

// Stops the tween of the dragged card before the clip goes; otherwise it would go on moving a card
// that has left the table. The pointer is cleared, so the next huChiaBai_mc() makes a fresh clip.
// Nothing happens when there is none.
void DanhChanTable::removeChildHUChiaBai() {
    if (!dealClip_) return;
    if (auto drag = dealClip_->getChildByName("dragCard")) runtime::Tween::killTweensOf(*drag);
    dealClip_->gotoAndStop(1);
    if (dealClip_->parent() == this) removeChild(dealClip_);
    dealClip_.reset();
}

// Makes the icon when there is none, so a caller that only wants to know whether it is there
// should ask hasChickenIcon().
const std::shared_ptr<IconNuoiGa>& DanhChanTable::getGaNuoi() {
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

void DanhChanTable::removeChickenIcon() {
    if (!gaNuoi_) return;
    if (gaNuoi_->parent() == this) removeChild(gaNuoi_);
    gaNuoi_.reset();
}

// Brings the icon into being if needed, also after removeChickenIcon().
void DanhChanTable::showThongTinBanNuoiGa(const std::string& text, double grownFrom) {
    getGaNuoi()->show(text, grownFrom);
}

void DanhChanTable::showEffectUCuocCoGa(const std::string& name,
                                        const std::optional<std::vector<std::string>>& cuoc,
                                        const std::string& notice) {
    if (!banner_) {
        banner_ = std::make_shared<HU_CuocCoGa>();
        banner_->setScaleX(scale());
        banner_->setScaleY(scale());
        banner_->setVisible(false);
        addChild(banner_);
    }
    // No list means only that the banner is prepared: a new one stays hidden and one already
    // showing is left alone. An empty list is different and does show the banner, with the name
    // and the notice.
    if (!cuoc) return;
    auto* h = host();
    const double w = h ? h->surfaceWidth() : 1280;
    // The texts go in before the width is read, or the banner would be centred by its previous
    // content.
    banner_->setTexts(name, *cuoc, notice);
    banner_->setX(std::trunc((w - banner_->width()) / 2));
    banner_->setY(sy(20));
    banner_->setVisible(true);
    // The rules button stays over the banner.
    addChild(banner_);
    if (ruleButton_) addChild(ruleButton_);
}

void DanhChanTable::clearEffectUCuocCoGa() {
    if (banner_ && banner_->visible()) banner_->setVisible(false);
}

// Takes x and y in the layer's own units, which its scale turns into screen units: at scale 0.5, x
// 200 lies 100 from the table's left edge. The layer is raised with each clip, so effects pass
// over the seats and widgets. Before buildTable the clip is ignored.
void DanhChanTable::AddEffectMovie(const std::shared_ptr<runtime::DisplayObject>& clip, double x,
                                   double y, bool visible) {
    if (!clip || !effectLayer_) return;
    clip->setX(x);
    clip->setY(y);
    clip->setVisible(visible);
    effectLayer_->addChild(clip);
    addChild(effectLayer_);
}

void DanhChanTable::RemoveMovieEffect(runtime::DisplayObject& clip) {
    // The parent test makes a second removal of the same clip, or one of a clip that sits
    // elsewhere, do nothing.
    if (effectLayer_ && clip.parent() == effectLayer_.get()) effectLayer_->removeChild(&clip);
}

// Empties the layer but keeps it, since AddEffectMovie never makes a new one.
void DanhChanTable::clearEffectLayer() {
    if (!effectLayer_) return;
    while (effectLayer_->numChildren() > 0)
        effectLayer_->removeChildAt(0);
}

// Finds rows placed directly on the table under the prefix and the position, such as "Userseat_3".
// Rows inside a seat panel carry the name SEAT_VIEW and are found by the next method. Either gives
// null when there is no such child.
std::shared_ptr<UserSeat_mc> DanhChanTable::getUserseatByPosition(int p) const {
    return getChildByName<UserSeat_mc>(USERSEAT_PREFIX + std::to_string(p));
}

std::shared_ptr<UserSeat_mc> DanhChanTable::getUserSeatFromCompoUserInfoPlay(
    const host::SeatPanel& panel) {
    return panel.getChildByName<UserSeat_mc>(SEAT_VIEW);
}

std::shared_ptr<runtime::DisplayObject> DanhChanTable::makeSeatView() {
    auto seat = std::make_shared<UserSeat_mc>();
    seat->init(*this);
    return seat;
}

std::shared_ptr<UserSeat_mc> DanhChanTable::addUserSeatForCompouserInfoPlay(
    host::SeatPanel& panel) {
    // The static cast relies on makeSeatView returning a UserSeat_mc, so an override must return
    // that type or one derived from it.
    auto seat = std::static_pointer_cast<UserSeat_mc>(makeSeatView());
    seat->setName(SEAT_VIEW);
    // Index 0 puts the rows beneath the panel's other children.
    panel.addChildAt(seat, 0);
    return seat;
}

// alignUI gets true for rows in a seat panel and false for those left behind on the table.
void DanhChanTable::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto seat = getUserSeatFromCompoUserInfoPlay(panel)) {
        seat->indexStartFromMe = index;
        seat->alignUI(true);
    }
}

// Goes through the positions by name and not by child index, so removing rows on the way skips
// none. Rows at an empty seat get their slot as counted from the start position, then the place of
// the seat's button; without a button they stay where they were.
void DanhChanTable::moveRowsLeftBehind() {
    const int start = startPosition();
    for (int p = 1; p <= SEATS; ++p) {
        auto rows = getUserseatByPosition(p);
        if (!rows) continue;
        if (panelAt(p)) {
            removeChild(rows);
            continue;
        }
        rows->indexStartFromMe = TableGeometry::slotOf(p, start);
        rows->alignUI(false);
        if (auto button = positionButton(p)) {
            rows->setX(button->x());
            rows->setY(button->y());
        }
    }
}

// Made hidden, at a fixed place that does not go through sx and sy. Every call raises it.
const std::shared_ptr<runtime::SimpleButton>& DanhChanTable::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = TableWidgets::ButtonDealCards();
        dealCards_->setName("dealCards_btn");
        dealCards_->setVisible(false);
        dealCards_->setX(500);
        dealCards_->setY(330);
        dealCards_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            // A click event that arrives while the button is hidden must not start a deal.
            if (dealCards_->visible()) onClickDealCards();
        });
    }
    addChild(dealCards_);
    return dealCards_;
}

const std::shared_ptr<runtime::TextField>& DanhChanTable::TextNotice() {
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
        // The box grows and shrinks about its middle with the text, so setting X once below keeps
        // later notices centred.
        textNotice_->setAutoSize(runtime::TextFieldAutoSize::Center);
        textNotice_->setSelectable(false);
        textNotice_->setMouseEnabled(false);
        textNotice_->setScaleX(scale());
        textNotice_->setScaleY(scale());
        auto* h = host();
        const double stageW = h ? h->surfaceWidth() : 1280;
        textNotice_->setX(std::trunc((stageW - textNotice_->width()) / 2));
        textNotice_->setY(sy(380));
    }
    // This runs on every call, so asking for the field again while a notice is showing hides it.
    textNotice_->setAlpha(0);
    addChild(textNotice_);
    return textNotice_;
}

void DanhChanTable::showGameBackgroud() {
    if (!background_) {
        background_ = TableWidgets::BackGroundBasic();
        auto* h = host();
        const double w = h ? h->surfaceWidth() : 1280, ht = h ? h->surfaceHeight() : 720;
        // A side that measures 0 has nothing to stretch, so it is left alone. The size is set only
        // when the background is made, and index 0 keeps it under what is already on the table.
        if (background_->width() > 0) background_->setWidth(w);
        if (background_->height() > 0) background_->setHeight(ht);
        addChildAt(background_, 0);
    }
    background_->setVisible(true);
}

// Makes the strip and its button together, so a strip always comes with a button, which the toggle
// relies on. Setting the text does not reveal the strip: it starts at opacity 0 and appears when
// the button is pressed.
void DanhChanTable::showThongTinVanDau(const std::string& text) {
    if (!strip_) {
        ruleButton_ = TableWidgets::ButtonLuat();
        ruleButton_->setName("btnLuat");
        ruleButton_->setScaleX(scale());
        ruleButton_->setScaleY(scale());
        ruleButton_->setX(sx(250));
        ruleButton_->setY(sy(7));
        ruleButton_->addEventListener(runtime::MouseEvent::CLICK,
                                      [this](runtime::Event&) { onToggleThongTinVanDau(); });
        strip_ = std::make_shared<ThongTinVanDau>();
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
    strip_->setText(text);
}

// Slides the strip between design heights 10 (hidden) and 60 (shown) in 0.2 seconds. Only an
// opacity of exactly 0 counts as hidden, so a press halfway through a slide, say at 0.4, sends the
// strip back to hidden whichever way it was going.
void DanhChanTable::onToggleThongTinVanDau() {
    if (!strip_) return;
    addChild(strip_);
    addChild(ruleButton_);
    const bool hidden = strip_->alpha() == 0;
    runtime::TweenOptions options;
    // The new slide replaces one still running; otherwise two tweens would set the same height and
    // opacity.
    options.overwrite = true;
    pending_.hold(runtime::Tween::to(*strip_, 0.2,
                                     {{"y", sy(hidden ? 60 : 10)}, {"alpha", hidden ? 1.0 : 0.0}},
                                     std::move(options)),
                  PendingSteps::Scope::Table);
}

}  // namespace danhchan
