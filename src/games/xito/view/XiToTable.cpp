/*
 * Draws the poker table and keeps it in order: it makes its widgets on first use, places the seats
 * in rotated order round the local player, hands out the cards' holders and drives the pots, the
 * raise panel and the start countdown. Design places are for a 1280 x 720 surface and are
 * multiplied by the device ratios, so initialiseTable must set those before it makes a widget.
 * Many getters do more than return: they also add, place or raise what they return, so calling one
 * can change the drawing order. Match facts and actions reach the host through links, most of
 * which are tested before use. A player who leaves has his seat view kept on the table under a
 * leaver's name, and the layout methods move it along with the seats.
 */
#include "games/xito/view/XiToTable.h"

#include <cmath>

#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/ChipArt.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/bettingview/TopUpOnHost.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/DrawnButton.h"
#include "games/shared/table/OwnUser.h"
#include "games/xito/protocol/XiToConstants.h"
#include "games/xito/rules/XiToRule.h"
#include "games/xito/view/BoxCards.h"
#include "games/xito/view/CompoChiaBai.h"
#include "games/xito/view/ResourceName.h"
#include "games/xito/view/SoundControler.h"
#include "games/xito/view/UserSeat_mc.h"
#include "host/api/CardsManager.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "kit/widgets/SSButton.h"
#include "runtime/core/Timer.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/Room.h"

namespace xito {

namespace {

using runtime::Point;

// Seats by rotated index: the local player at the bottom, then right, top right, top left, left.
// The right-hand seats stand in by our wider seat panel so that it stays on the screen, and
// the lower side seats a little higher so that their cards clear the own hand.
games::SeatLayout seatLayout() {
    games::SeatLayout l;
    // Entry 0 is a filler: seat indexes count from 1, so the bottom seat is entry 1 at {368, 517}.
    l.modern = {{{0, 0}, {368, 517}, {1015, 330}, {1015, 75}, {83, 75}, {5, 330}}};
    l.classic = l.modern;
    l.ownPanelY = XiToTable::OWN_PANEL_Y;
    // The own panel, a strip at its foot, at the left of the bottom edge, clear of the host's
    // bottom bar; the own cards right of it.
    l.ownPanelX = 200;
    return l;
}

int frameworkId(int id) {
    // An id the rule cannot map is drawn as a card back, so an unknown card shows face down
    // instead of failing.
    return XiToRule::getSSCardId(id).value_or(host::CardsManager::BACK);
}

constexpr Point DEAL_BTN = {510, 300};
// The felt below the host's header bar, its rim round the seats.
constexpr Point BOARD = {630, 345};
// The deck in the middle of the felt, below the pots of the first row (the original place puts
// it under the header bar with our art).
constexpr Point DECK_LAYER = {-238, 172};
constexpr Point XEMTAY = {220, 550};
// Above the own panel's strip, left of the own cards.
constexpr Point LATTAY = {200, 570};
constexpr Point KETQUA = {380, 5};
// Above the deck; tall enough for the digit of our font.
constexpr Point COUNT_TEXT = {640, 228};
// Beside the result button: the host's star button stands where the icon's place was.
constexpr Point ICON_THEO = {540, 8};
// Under the left seat's balloon, left of the own panel's strip (the button's middle).
constexpr Point CHUYEN_TIEN = {96, 634};
// The pots, and the winner's pot in stage pixels.
// The first two in the band between the top seats' bets, the others down the middle, clear of
// the side seats' cards.
constexpr Point POTS[4] = {{520, 280}, {675, 280}, {560, 414}, {380, 280}};
// In the same order as POTS: pot n takes entry n - 1 of both arrays.
constexpr uint32_t POT_COLOURS[4] = {0x02FF00, 0xFFC467, 0xF1E002, 0x01E2D5};
constexpr Point WINNER_POT = {443, 311.2};
// The raise and call panel at the right of the table; its fold button on the table where the
// check button shows in raise mode (the host's bottom bar lies under the original place).
constexpr Point PANEL = {790, 637};
// The panel is built at this height, 33 units below PANEL.y, and panelIn sets it to its real one.
constexpr double PANEL_HIDDEN_Y = 670;
constexpr Point FOLD = {790, 582};

bettingview::BoxTo::Layout panelLayout() {
    bettingview::BoxTo::Layout l;
    // In the panel's own units, from its place. Our seat panels and rows fill the right edge
    // where the chip column stood: the chips lie in a row under the buttons, right of the own
    // hand, with no plate behind them; check at the left, raise and call at the right.
    l.backgroundArt = "";
    l.background = {0, 0};
    l.chipGroup = {25, 25};
    l.chipScale = 1.5;
    l.chips = {{"v2_btn1x", "MC1X", 0.1, {0, 0}},
               {"v2_btn5x", "MC5X", 0.5, {70, 0}},
               {"v2_btn10x", "MC10X", 1, {140, 0}},
               {"v2_btn50x", "MC50X", 5, {210, 0}},
               {"v2_btnMax", bettingview::ChipArt::MAX, 999999, {280, 0}}};
    l.chipTooltip = true;
    l.check = {0, -55};
    // makeBettingWidgets takes the fold button out of the panel and puts it at FOLD. At ratio 1
    // that is this same spot in table units: x 790 + 0, y 637 - 55 = 582. Move PANEL or this place
    // and FOLD has to follow.
    l.fold = {0, -55};
    l.raise = {200, -55};
    l.call = {200, -55};
    return l;
}

}  // namespace

// The callbacks given to bets capture the table and look things up when called, not now, so pots,
// panels and session may come later than this constructor.
XiToTable::XiToTable(const host::GameServices& services)
    : games::SeatTable(services, seatLayout(), SEATS),
      bets(services, &frameworkId,
           {.picture = [this](const std::string& name) { return getTexture(name); },
            .pile = [this](int pot) { return &getGroupPhinh_mc(pot); },
            .panelOf = [this](double userId) { return getCompoUserInfoPlayByUserId(userId); },
            .maxStack =
                [this] {
                    // The board is a max-stack one when the room's rules text holds this mark;
                    // without a session the answer is false and the settings are not read. The
                    // this-> is needed because the constructor's parameter hides the method of the
                    // same name.
                    return hasSession() && this->services().settings.getRoomRules().find(
                                               XiToConstants::RULE_MAX_TAY) != std::string::npos;
                }}) {
    // Gives numbers from 0 up to but not including 1. initialiseTable passes it on to the sound
    // controller and the chip animator, so a replacement has to be set before that call to reach
    // both.
    random = [this] { return std::uniform_real_distribution<double>(0, 1)(gen_); };
}

XiToTable::~XiToTable() {
    *alive_ = false;
    StopSoundCountDown();
    // The timer exists only once a countdown was started. Its listener captures the table, so it
    // must not tick after the table is gone.
    if (countTimer_) countTimer_->stop();
}

std::shared_ptr<runtime::BitmapData> XiToTable::getTexture(const std::string& name) const {
    const auto& session = services().session;
    // The session's game id picks the atlas; with no session, or an id of 0 or less, the game's
    // own GAME_ID stands in.
    const int id = session.hasSession() && session.gameID() > 0 ? session.gameID() : GAME_ID;
    return services().screen.getBitmapDataTextureOfAtlas(name, id, ResourceName::ATLAS_XITO);
}

double XiToTable::myId() const {
    return games::ownUserId(services().session);
}

// The order matters: the ratios come first because each place and scale is multiplied by them, the
// deal layer is on the table before the deal clip is asked for, and the board type is set once the
// widgets it rearranges exist.
void XiToTable::initialiseTable() {
    measure();
    const auto& screen = services().screen;
    // A surface of 1920 x 1080 gives 1.5 for both ratios; one of another shape gives two different
    // ratios.
    deviceRatioX = screen.surfaceWidth() / 1280;
    deviceRatioY = screen.surfaceHeight() / 720;
    // Written as a negated test so that NaN is caught as well as zero and negatives. A ratio of 0
    // would shrink the widgets to nothing and pile them in the corner.
    if (!(deviceRatioX > 0)) deviceRatioX = 1;
    if (!(deviceRatioY > 0)) deviceRatioY = 1;
    newSoundControler();
    dealLayer_ = std::make_shared<runtime::Sprite>();
    dealLayer_->setName("compoChiaBaiContainer");
    // The layer's stretch also applies to what is inside it: at ratio 1 the deck's x of -238 lands
    // at -238 * 1.2 = -285.6 on the table.
    dealLayer_->setScaleX(1.2 * deviceRatioX);
    dealLayer_->setScaleY(deviceRatioX);
    dealLayer_->setMouseEnabled(false);
    addChild(dealLayer_);
    makePositionButtons();
    makeBettingWidgets();
    for (int p = 1; p <= seatCount(); ++p)
        if (auto b = positionButton(p)) {
            // Button p first stands at index p; the arranging further down turns the seats so that
            // startPosition comes to the bottom.
            const auto at = seatPoint(p);
            b->setX(at.x);
            b->setY(at.y);
        }
    setBoardType(XiToConstants::BOARDTYPE_HIENDAI);
    ArrangePositionFollowClassic();
    BoBaiID = XiToConstants::CARD_MODERN;
    // setBoardType has already made the deal clip with the earlier BoBaiID, so the new one has to
    // be handed over here.
    compoChiaBai()->setBoBaiId(BoBaiID);
    compoChiaBai()->setVisible(true);
    chuyenTienBtn()->setVisible(localIsPlayer());
}

void XiToTable::setBoardType(int type) {
    // Stored first, because a deal clip made by the next line and the seat views aligned by the
    // one after both read it.
    boardType_ = type;
    compoChiaBai()->setBoardType(type);
    ArrangePositionFollowClassic();
}

// --- widgets ---

void XiToTable::moveTo(runtime::DisplayObject& object, Point design) const {
    // Places stretch with each axis by its own ratio. On 1920 x 1200 the ratios are 1.5 and about
    // 1.667, so {510, 300} becomes {765, 500}.
    object.setX(design.x * deviceRatioX);
    object.setY(design.y * deviceRatioY);
}

void XiToTable::place(runtime::DisplayObject& object, Point design, double scale) const {
    moveTo(object, design);
    // Both scales use the horizontal ratio, so art keeps its proportions on a surface of another
    // shape; only the place follows the vertical ratio.
    object.setScaleX(scale * deviceRatioX);
    object.setScaleY(scale * deviceRatioX);
}

std::shared_ptr<runtime::SimpleButton> XiToTable::button(const char* name, const std::string& label,
                                                         uint32_t color, double width,
                                                         double height) {
    auto b = games::drawnButton(label, color, width, height);
    b->setName(name);
    // Each button starts hidden; whoever needs it shows it.
    b->setVisible(false);
    return b;
}

const std::shared_ptr<runtime::SimpleButton>& XiToTable::dealCards_btn() {
    if (!dealCards_) dealCards_ = button("dealCards_btn", "Chia bài", 0xE65100, 200, 90);
    // Placing and adding run on each call, not only on the first, so the button returns to its
    // place whenever it is asked for.
    place(*dealCards_, DEAL_BTN);
    addChild(dealCards_);
    return dealCards_;
}

const std::shared_ptr<kit::VTSpriteSheetMovie>& XiToTable::Board_mc() {
    if (!board_) {
        board_ = std::make_shared<kit::VTSpriteSheetMovie>();
        board_->setName("Board_mc");
        // The offset draws the pictures up and to the left of the clip's origin, so BOARD names a
        // point inside the felt rather than its corner.
        const Point at{-519, -271.5};
        board_->init({{getTexture(ResourceName::BACK_GROUND_1), at},
                      {getTexture(ResourceName::BACK_GROUND_2), at},
                      {getTexture(ResourceName::BACK_GROUND_2), at}});
        board_->setMouseEnabled(false);
        place(*board_, BOARD);
        // Index 0 keeps the felt behind everything already on the table, however late it is first
        // asked for.
        addChildAt(board_, 0);
    }
    return board_;
}

const std::shared_ptr<runtime::MovieClip>& XiToTable::Sound_mc() {
    return sounds_.clip();
}

// Not a plain getter: while the deal layer is on the table, each call lifts it to the top. Code
// that raises another widget must do so after its last call to this.
const std::shared_ptr<CompoChiaBai>& XiToTable::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = std::make_shared<CompoChiaBai>();
        compoChiaBai_->setName("compoChiaBai");
        compoChiaBai_->setVisible(false);
        compoChiaBai_->setBoardType(boardType_);
        compoChiaBai_->setBoBaiId(BoBaiID);
        compoChiaBai_->Speed = 0.25;
        compoChiaBai_->setScaleX(1.45);
        compoChiaBai_->setX(DECK_LAYER.x);
        compoChiaBai_->setY(DECK_LAYER.y);
        if (!dealLayer_) dealLayer_ = std::make_shared<runtime::Sprite>();
        dealLayer_->addChild(compoChiaBai_);
    }
    if (dealLayer_ && dealLayer_->parent() == this) {
        // This adds the deal button to the table before the layer is lifted, so the dealt cards
        // fly over the button and not beneath it.
        dealCards_btn();
        setChildIndex(dealLayer_.get(), numChildren() - 1);
    }
    return compoChiaBai_;
}

const std::shared_ptr<runtime::SimpleButton>& XiToTable::xemTay_btn() {
    if (!xemTay_) {
        xemTay_ = button("xemTay_btn", "Xem bài", 0x1565C0, 150, 64);
        // A first place only: ArrangePositionFollowClassic moves the button to XEMTAY once it
        // exists, and leaves its scale of 1.3 alone.
        place(*xemTay_, {390, 440}, 1.3);
    }
    return xemTay_;
}

const std::shared_ptr<runtime::SimpleButton>& XiToTable::latTay_btn() {
    if (!latTay_) {
        latTay_ = button("latTay_btn", "Lật tẩy", 0x6A1B9A, 120, 56);
        latTay_->setScaleX(1.25 * deviceRatioX);
        latTay_->setScaleY(deviceRatioX);
        // Only x is set here; ArrangePositionFollowClassic gives the button its full place,
        // LATTAY, each time the seats are arranged.
        latTay_->setX(200 * deviceRatioX);
        latTay_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            // A click counts only while the button shows, so one that arrives after it was hidden
            // does nothing.
            if (latTay_->visible() && links.latTayClicked) links.latTayClicked();
        });
        addChild(latTay_);
    }
    return latTay_;
}

const std::shared_ptr<runtime::Sprite>& XiToTable::icon_First_Raise() {
    if (!firstRaise_) {
        firstRaise_ = games::drawnPlate("Tố", 0xC62828, 40, 30, 18);
        firstRaise_->setName("icon_First_Raise");
        firstRaise_->setScaleX(1.5 * deviceRatioX);
        firstRaise_->setScaleY(1.5 * deviceRatioX);
        firstRaise_->setMouseEnabled(false);
        const auto& screen = services().screen;
        // Centred by its scaled size, so the scale must be set before the width and height are
        // read. The middle is also where the marker's first glide starts.
        firstRaise_->setX((screen.surfaceWidth() - firstRaise_->width()) / 2);
        firstRaise_->setY((screen.surfaceHeight() - firstRaise_->height()) / 2);
        addChild(firstRaise_);
        firstRaise_->setVisible(false);
    }
    return firstRaise_;
}

// Shows the marker at x and y, which are final table units: no device ratio is applied to them
// here.
void XiToTable::placeFirstRaiseMarker(double x, double y, bool animate) {
    auto& icon = *icon_First_Raise();
    icon.setVisible(true);
    // An earlier glide still running would go on writing x and y and pull the marker away from its
    // new place.
    runtime::Tween::killTweensOf(icon);
    if (animate) {
        runtime::Tween::to(icon, 0.5, {{"x", x}, {"y", y}});
    } else {
        icon.setX(x);
        icon.setY(y);
    }
}

const std::shared_ptr<runtime::SimpleButton>& XiToTable::ketQua_btn() {
    if (!ketQua_) {
        ketQua_ = button("ketQua_btn", "Kết quả", 0x2E7D32, 150, 56);
        place(*ketQua_, KETQUA);
        ketQua_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            if (onShowResult) onShowResult();
        });
        addChild(ketQua_);
    }
    return ketQua_;
}

const std::shared_ptr<runtime::TextField>& XiToTable::TimerCountStartMatchText() {
    if (!countText_) {
        countText_ = std::make_shared<runtime::TextField>();
        countText_->setName("TimerCountStartMatchText");
        countText_->setWidth(100);
        countText_->setHeight(120);
        runtime::TextFormat f;
        f.size = 90;
        f.bold = true;
        f.color = 0xFF0000;
        f.align = runtime::TextFormatAlign::Center;
        // The default format applies to text set afterwards, so it has to be in place before the
        // countdown writes its first digit.
        countText_->setDefaultTextFormat(f);
        countText_->setSelectable(false);
        countText_->setMouseEnabled(false);
        moveTo(*countText_, COUNT_TEXT);
        countText_->setVisible(false);
        addChild(countText_);
    }
    return countText_;
}

const std::shared_ptr<runtime::SimpleButton>& XiToTable::iconTheo2La() {
    if (!iconTheo2La_) {
        iconTheo2La_ = button("iconTheo2La", "Theo 2 lá", 0x00695C, 150, 30);
        iconTheo2La_->setScaleX(deviceRatioX);
        iconTheo2La_->setScaleY(deviceRatioX);
        // It is built as a button but serves as a mark only, so it takes no clicks.
        iconTheo2La_->setMouseEnabled(false);
        addChild(iconTheo2La_);
    }
    return iconTheo2La_;
}

const std::shared_ptr<runtime::SimpleButton>& XiToTable::chuyenTienBtn() {
    if (!chuyenTien_) {
        auto up = getTexture(ResourceName::BTN_CUOC);
        auto down = getTexture(ResourceName::BTN_CUOC_OVER);
        // With the atlas art the offset of -56 puts the button's middle on CHUYEN_TIEN. If only
        // the pressed picture is missing, the normal one serves for both; if the normal one is
        // missing, a drawn button takes its place.
        if (up)
            chuyenTien_ = std::make_shared<kit::SSButton>(up, Point{-56, -56}, down ? down : up,
                                                          Point{-56, -56});
        else
            chuyenTien_ = games::drawnButton("Đôn tẩy", 0x00838F, 120, 50);
        chuyenTien_->setName("NutChuyenTien");
        chuyenTien_->setVisible(false);
        place(*chuyenTien_, CHUYEN_TIEN);
        chuyenTien_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            services().sounds.playSoundClick();
            if (links.openTopUpFlow) links.openTopUpFlow();
        });
    }
    addChild(chuyenTien_);
    return chuyenTien_;
}

// --- betting ---

void XiToTable::makeBettingWidgets() {
    bettingview::HUPhinh::Settings settings;
    settings.pots = 4;
    settings.betRule = betting::Chips::xiToBet();
    auto& huPhinh = bets.makeChipAnimator(
        settings, [this] { return deviceRatioX; },
        [this] {
            // The raise panel is made further down, after the animator, so it is looked up at the
            // time of the call; until it exists the answer is {0, 0}.
            const auto& boxTo = bets.boxTo;
            if (!boxTo || !boxTo->GroupPhinh) return Point{};
            // The pile lies inside the panel and the animator has its own units, so the point goes
            // through global units from one to the other.
            return bets.huPhinh->globalToLocal(boxTo->GroupPhinh->localToGlobal({0, 0}));
        });
    huPhinh.setName("huPhinh");
    // Without a link the pot counts as empty, and the current pot is the first.
    huPhinh.links.potTotal = [this](int pot) { return links.potTotal ? links.potTotal(pot) : 0; };
    huPhinh.links.currentPot = [this] { return links.currentPot ? links.currentPot() : 1; };
    huPhinh.links.random = random;
    addChild(bets.huPhinh);

    auto& boxTo = bets.makeRaisePanel(betting::RaisePanel::xiTo(), panelLayout(),
                                      [this] { StopSoundCountDown(); });
    place(boxTo, {PANEL.x, PANEL_HIDDEN_Y});
    addChild(bets.boxTo);
    // The fold button stands on the table itself.
    auto& fold = boxTo.UpBo_bt;
    // As a child of the table the button no longer follows the panel, so it needs the table's
    // place and scale, and panelIn and panelOut must see to it separately.
    place(*fold, FOLD);
    fold->setVisible(false);
    addChild(fold);
    resetPots();
}

// Must come after makeBettingWidgets, since the panel is used without a test; panelOut, by
// contrast, may be called at any time.
void XiToTable::panelIn(double stack) {
    auto& boxTo = *bets.boxTo;
    boxTo.setY(PANEL.y * deviceRatioY);
    boxTo.moveIn(stack);
    // Once the panel is in, its fold button is lifted over whatever was added to the table since;
    // moveIn runs first, so the test sees the button as it left it.
    if (boxTo.UpBo_bt->visible()) setChildIndex(boxTo.UpBo_bt.get(), numChildren() - 1);
}

void XiToTable::panelOut() {
    if (!bets.boxTo) return;
    bets.boxTo->UpBo_bt->setVisible(false);
    bets.boxTo->moveOut();
}

bettingview::GroupPhinh_mc& XiToTable::getGroupPhinh_mc(int n) {
    // Pots 1 to 3 take slots 0 to 2; every other number, such as 4, 0 or 7, falls to slot 3, so
    // the index never leaves the array.
    const size_t i = static_cast<size_t>(n >= 1 && n <= 3 ? n - 1 : 3);
    if (!pots_[i]) {
        pots_[i] = std::make_shared<bettingview::GroupPhinh_mc>(betting::Chips::xiToPot());
        pots_[i]->setName("groupPhinh" + std::to_string(i + 1) + "_mc");
        pots_[i]->setMouseEnabled(false);
        pots_[i]->setMouseChildren(false);
        pots_[i]->setTextColour(POT_COLOURS[i]);
        moveTo(*pots_[i], POTS[i]);
    }
    // The fourth pot gets its x back on each call, while its y and the places of the other three
    // are left as they are until resetPots.
    if (i == 3) pots_[i]->setX(POTS[3].x * deviceRatioX);
    addChild(pots_[i]);
    return *pots_[i];
}

const std::shared_ptr<bettingview::GroupPhinh_mc>& XiToTable::groupPhinhWinner_mc() {
    if (!winnerPot_) {
        winnerPot_ = std::make_shared<bettingview::GroupPhinh_mc>(betting::Chips::xiToPot());
        winnerPot_->setName(bettingview::GroupPhinh_mc::WINNER_NAME);
        winnerPot_->setMouseEnabled(false);
        addChild(winnerPot_);
    }
    return winnerPot_;
}

void XiToTable::resetPots() {
    // Pots are made here if they do not exist yet. Colour and place are set again as well as the
    // content, so nothing a round did to them carries over.
    for (int n = 1; n <= 4; ++n) {
        auto& pot = getGroupPhinh_mc(n);
        pot.clearAllContent();
        pot.setTextColour(POT_COLOURS[n - 1]);
        moveTo(pot, POTS[n - 1]);
    }
    auto& winner = *groupPhinhWinner_mc();
    winner.updateCoin(0, 0, "");
    // WINNER_POT is already in stage pixels, so it is set directly and not through moveTo, which
    // would multiply it by the ratios.
    winner.setX(WINNER_POT.x);
    winner.setY(WINNER_POT.y);
    winner.setVisible(false);
}

// --- sounds ---

void XiToTable::newSoundControler() {
    // True only for a session whose player has gender code 1; without a session it is false. The
    // controller made before is replaced.
    const bool male = hasSession() && services().session.MyInfo().gender() == 1;
    soundControler = std::make_unique<SoundControler>(
        male, random, [this] { services().sounds.playSoundClick(); });
}

void XiToTable::PLaySound(int id) {
    sounds_.playFrameOf(id);
}

void XiToTable::PlaySoundCountDown() {
    sounds_.playSoundCountDown();
}

void XiToTable::StopSoundCountDown() {
    sounds_.stopSoundCountDown();
}

// --- the start-match countdown ---

void XiToTable::StartTimerCountStartMatch(int seconds) {
    counterTimerStart = seconds;
    auto& text = TimerCountStartMatchText();
    if (seconds <= 5) {
        text->setText(std::to_string(seconds));
        text->setVisible(true);
    }
    if (!countTimer_) {
        countTimer_ = std::make_unique<runtime::Timer>(1000);
        countTimer_->addEventListener(runtime::TimerEvent::TIMER,
                                      [this](runtime::Event&) { onCountTick(); });
    } else {
        // The timer and its listener are made once. Resetting lets a new count begin with a full
        // second, and adding no second listener keeps each tick from counting twice.
        countTimer_->reset();
    }
    countTimer_->start();
}

void XiToTable::onCountTick() {
    --counterTimerStart;
    if (counterTimerStart >= 0 && counterTimerStart <= 5) {
        TimerCountStartMatchText()->setText(std::to_string(counterTimerStart));
        TimerCountStartMatchText()->setVisible(true);
    } else if (counterTimerStart < 0) {
        StopTimerCountStartMatch();
    }
}

void XiToTable::StopTimerCountStartMatch() {
    // Tests the members instead of calling the getter, so stopping a count that never began does
    // not build the text.
    if (countTimer_) countTimer_->stop();
    if (countText_) countText_->setVisible(false);
}

// --- seats ---

std::shared_ptr<runtime::DisplayObject> XiToTable::makeSeatView() {
    auto view = std::make_shared<UserSeat_mc>();
    UserSeat_mc::Links links;
    // The own hand and the card pool are asked for at each use, because the hand is set and taken
    // away during the table's life.
    links.cardOwner = [this] { return cardOwner(); };
    links.cardPool = [this] { return bets.cardPool.get(); };
    links.picture = [this](const std::string& name) { return getTexture(name); };
    view->init(std::move(links));
    return view;
}

std::shared_ptr<UserSeat_mc> XiToTable::seatViewOf(const host::SeatPanel& panel) const {
    return panel.getChildByName<UserSeat_mc>(UserSeat_mc::NAME);
}

std::shared_ptr<UserSeat_mc> XiToTable::leaverAt(int position) const {
    // Finds the view that panelLeaving renamed for this position, or null when nobody has left it.
    return getChildByName<UserSeat_mc>(LEAVER + std::to_string(position));
}

std::shared_ptr<host::SeatPanel> XiToTable::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    // 0 marks a panel whose player is not in the match, so without this test a search for 0 would
    // return the first such panel.
    if (playerNo <= 0) return nullptr;
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p); panel && panel->NoPlayer() == playerNo) return panel;
    return nullptr;
}

int XiToTable::indexOf(int position) const {
    const int seats = seatCount();
    // Turns a table position into an index counted from the bottom seat. With 5 seats and start 4,
    // position 4 gives 1 and position 2 gives (2 - 4 + 5) % 5 + 1 = 4. Adding seats keeps the
    // remainder from going negative.
    return (position - startPosition() + seats) % seats + 1;
}

void XiToTable::hideAllClock() {
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p)) panel->StopClock();
}

int XiToTable::playerNoOf(double userId, bool availableOnly) const {
    return matchPlayerNo(userId, availableOnly);
}

double XiToTable::panelCoin(const host::SeatPanel& panel, const sorv::UserPtr& user) const {
    // The table stack: the panel's own, or the match's for a player in it.
    if (auto coin = matchCoin(user->getId())) return *coin;
    return panel.Coin();
}

void XiToTable::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto view = seatViewOf(panel)) view->alignUI(index, boardType_, false);
}

void XiToTable::alignPanel(host::SeatPanel& panel) {
    using P = host::SeatPanel;
    const int i = panel.IndexStartFromMe;
    // Items and the owner's icon go on the panel's outer side, while pop-ups open the other way,
    // towards the table. IndexStartFromMe must be up to date before this runs.
    const bool right = i == 2 || i == 3;
    const int side = right ? P::RIGHT : P::LEFT;
    panel.IconShopAssetsPosition = side;
    panel.setItemBarPosition(side);
    panel.TooltipChatPosition = i == 1 ? P::TOP_LEFT : right ? P::BOTTOM_LEFT : P::BOTTOM_RIGHT;
    panel.PopUpDirection = right ? P::LEFT : P::RIGHT;
    panel.BoardOwnerIconPosition = side;
}

// Lays out a table with few players by role rather than by rotation, then offers one empty seat if
// fewer than two panels were placed.
void XiToTable::placeSoloSeats(int state) {
    const bool seated = hasSession() && services().session.MyInfo().position() > 0;
    const int seats = seatCount();
    int counted = 0, notedPosition = 0, notedSlot = 1;
    for (int p = 1; p <= seats; ++p) {
        auto panel = panelAt(p);
        if (!panel || !positionButton(p)) continue;
        ++counted;
        int index;
        // A seated local player takes the bottom; a viewer sees the owner there instead. For a
        // seated player the owner goes to index 3, and everyone else goes to index 4.
        if ((seated && panel->IsMe()) || (!seated && panel->IsOwner()))
            index = 1;
        else if (seated && panel->IsOwner())
            index = 3;
        else
            index = 4;
        panel->IndexStartFromMe = index;
        auto at = seatPoint(index);
        if (index == 1 && panel->IsMe()) at = ownPanelPoint(at);
        placeAt(*panel, at, false);
        notedPosition = p;
        notedSlot = index;
        ArrangePositionElements(*panel, index);
    }
    if (counted < 2) {
        // The seat offered lies three past the last panel, wrapping round: with 5 seats and a
        // panel at 4, 7 becomes 2. With no panel at all it is position 3.
        int q = notedPosition + 3;
        if (q > seats) q -= seats;
        if (q >= 1 && !panelAt(q))
            if (auto button = positionButton(q)) {
                button->setVisible(true);
                // The button goes opposite the panel: to index 4 when that panel is at the bottom,
                // otherwise to the bottom.
                placeAt(*button, seatPoint(notedSlot == 1 ? 4 : 1), false);
                setPositionState(q, state);
            }
    }
}

void XiToTable::ArrangePositionFollowClassic() {
    const int seats = seatCount();
    const int start = startPosition();
    for (int k = 1; k <= seats; ++k) {
        // The reverse of indexOf: with 5 seats and start 4, k = 4 gives (4 - 1 + 4 - 1) % 5 + 1 =
        // 2.
        const int p = (start - 1 + k - 1) % seats + 1;
        if (auto panel = panelAt(p)) {
            auto at = seatPoint(k);
            // Only x comes from the own panel's point; y stays that of the seat.
            if (k == 1 && panel->IsMe()) at.x = ownPanelPoint(at).x;
            placeAt(*panel, at, false);
            panel->ShowClock();
            if (auto view = seatViewOf(*panel))
                view->alignUI(panel->IndexStartFromMe, boardType_, false);
        } else if (auto b = positionButton(p)) {
            placeAt(*b, seatPoint(k), false);
        }
        // Tested apart from the panel and the button, because a leaver's cards can still lie at a
        // seat that is free or already taken by someone else.
        if (auto leaver = leaverAt(p)) {
            placeAt(*leaver, seatPoint(k), false);
            leaver->alignUI(k, boardType_, false);
        }
    }
    // The member is tested so that arranging the seats does not create this button.
    if (xemTay_) {
        moveTo(*xemTay_, XEMTAY);
    }
    moveTo(*latTay_btn(), LATTAY);
    // The marker lies by a seat, so its owner is asked to put it again now that the seats have
    // moved.
    if (links.firstRaiseMarkerAgain) links.firstRaiseMarkerAgain();
    setIndexMyCompoUserInfoPlayerHigher();
}

void XiToTable::setIndexMyCompoUserInfoPlayerHigher() {
    int highest = -1;
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p)) highest = std::max(highest, getChildIndex(panel.get()));
    if (highest < 0) return;
    const auto bottom = seatPoint(1);
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p); panel && panel->x() == bottom.x && panel->y() == bottom.y)
            setChildIndex(panel.get(), highest);
}

void XiToTable::setMyCompoUserInfoPlayerHighest() {
    // For a viewer the local number is 0, no panel is found and the order stays as it is.
    if (auto panel = getCompoUserInfoPlayByPlayerNo(localPlayerNo()))
        setChildIndex(panel.get(), numChildren() - 1);
}

void XiToTable::showIconTheo2La() {
    auto& icon = iconTheo2La();
    moveTo(*icon, ICON_THEO);
    auto room = hasSession() ? services().board.joinedRoom() : nullptr;
    std::string rules;
    if (room)
        if (const auto* v = room->getVariable("rules")) rules = runtime::wire::textFromAny(*v);
    // The mark may stand anywhere in the rules text: "13" shows the icon and "3" does not. With no
    // joined room the text is empty and the icon is hidden.
    icon->setVisible(rules.find('1') != std::string::npos);
    setChildIndex(icon.get(), numChildren() - 1);
}

// A position is visited twice, panel first, when a new player sits where a leaver's view still
// lies; step must allow for that.
void XiToTable::forEachSeatView(const std::function<void(int, UserSeat_mc&)>& step) const {
    for (int p = 1; p <= SEATS; ++p) {
        if (auto panel = panelAt(p))
            if (auto view = seatViewOf(*panel)) step(p, *view);
        if (auto leaver = leaverAt(p)) step(p, *leaver);
    }
}

void XiToTable::initBoxCards(bool viewer) {
    // A viewer gets 0. Panels numbered 0 are skipped below, so for him no seat is taken as his own
    // and each one gets a plain row.
    setLocalPlayerNo(viewer ? 0 : matchPlayerNo(myId(), false));
    const int own = localPlayerNo();
    for (int p = 1; p <= seatCount(); ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto view = seatViewOf(*panel);
        if (!view) continue;
        if (panel->NoPlayer() == own) {
            BoxCardsOwner::Links links;
            std::weak_ptr<bool> alive = alive_;
            links.showLatTay = [this] {
                latTay_btn()->setVisible(true);
                setChildIndex(latTay_btn().get(), numChildren() - 1);
            };
            links.detachLatTay = [] {};
            links.showXemTay = [this] { xemTay_btn()->setVisible(true); };
            links.hideXemTay = [this] { xemTay_btn()->setVisible(false); };
            // The own hand is drawn in the seat view's holder but owned through setCardOwner; if
            // that link is not wired, the hand is destroyed at the end of this branch.
            auto hand = std::make_unique<BoxCardsOwner>(
                view->ownerCards_mc, 32 + 15, own, bets.cardPool.get(), BoBaiID, std::move(links));
            hand->CardType = BoBaiID;
            if (this->links.setCardOwner) this->links.setCardOwner(std::move(hand));
        } else {
            view->initBoxCards(32 + 7, BoBaiID, panel->NoPlayer());
        }
    }
}

void XiToTable::seatsRelaid() {
    const int seats = seatCount();
    for (int p = 1; p <= seats; ++p)
        if (auto leaver = leaverAt(p)) {
            const int k = indexOf(p);
            placeAt(*leaver, seatPoint(k), false);
            leaver->alignUI(k, boardType_, false);
        }
    if (auto* donTay = bets.donTay()) donTay->IsTransferAlready = false;
    // First the bottom seat is lifted among the panels, then the local player's panel over
    // everything; in the other order the second step could lower it again.
    setIndexMyCompoUserInfoPlayerHigher();
    setMyCompoUserInfoPlayerHighest();
    chuyenTienBtn()->setVisible(localIsPlayer());
}

// Keeps a leaving player's cards in sight: his seat view is taken from the panel and put on the
// table itself, where leaverAt finds it.
void XiToTable::panelLeaving(host::SeatPanel& panel) {
    auto view = seatViewOf(panel);
    if (!view) return;
    const bool running = matchRunning();
    const bool mine = hasSession() && runtime::wire::sameId(panel.UserId, myId());
    if (mine && cardOwner()) {
        // The fold is shown only during a match, and it must come before takeCardOwner hands the
        // hand to the seat view.
        if (running) cardOwner()->UpBo();
        // The own hand stays at the seat as its row.
        view->ReplaceBoxCardWithBoxCardOwner(links.takeCardOwner ? links.takeCardOwner() : nullptr);
    } else if (auto* row = view->getBoxCards(); row && running) {
        row->UpBo();
    }
    // The new name carries the position, so seatViewOf no longer matches this view and the layout
    // methods find it as a leaver.
    view->setName(LEAVER + std::to_string(panel.PositionSeat));
    // Inside the panel the view lay in the panel's units; on the table it needs the panel's place
    // and, below, the device scale to stay where it was.
    view->setX(panel.x());
    view->setY(panel.y());
    view->coinBox_mc->setVisible(false);
    view->alignUI(panel.IndexStartFromMe, boardType_, false);
    view->setScaleX(deviceRatioX);
    view->setScaleY(deviceRatioX);
    addChild(view);
    // The test for more than 0 matters for viewers: their number is 0, and so is that of a panel
    // outside the match, which would otherwise count as their own leaving.
    if (panel.NoPlayer() == localPlayerNo() && localPlayerNo() > 0) {
        if (links.localPlayerLeft) links.localPlayerLeft();
        xemTay_btn()->setVisible(false);
        latTay_btn()->setVisible(false);
    }
}

void XiToTable::userLeft(double) {}

}  // namespace xito
