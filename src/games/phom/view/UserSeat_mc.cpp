/*
 * Lays out one seat of the table in the coordinates of the panel that holds it: hand, discards,
 * melds, points, star, rank badges and result clips. Clearing the seat comes first, then building
 * its card rows, then alignment by seat index, where 1 is the bottom seat. Containers and marks
 * are made on first use, so asking for one may also add it to the view. Result clips are built
 * once, record their kind as their current frame, and are placed again from that frame on later
 * alignments until a reset drops them. A view whose parent is not a seat panel has only its
 * discards placed, by a separate method.
 */
#include "games/phom/view/UserSeat_mc.h"

#include <cmath>
#include <memory>
#include <utility>

#include "games/phom/rules/U9LaBoardModel.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/NumberStyleController.h"
#include "games/phom/view/U9LaMovies.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace u {

namespace {
// A row of the seat, its cards w x h in the player's card face.
template <class Row, class... Args>
std::unique_ptr<Row> seatRow(double w, double h, int cardStyle, Args&&... args) {
    // Card size and face are set once the constructor has run, so a row's constructor cannot
    // depend on them. initBoxCards() calls createBound() on the finished row, when both are in
    // place.
    auto row = std::make_unique<Row>(std::forward<Args>(args)...);
    row->WCARD = w;
    row->HCARD = h;
    row->CardType = cardStyle;
    return row;
}

constexpr double HAND_CARD_H = 111;  // another player's face-down card height
constexpr double OSPACE = U9LaConstants::OSpace;
constexpr double STAR_W = 32.65, STAR_H = 30;
// Width used to centre the points mark over a hand: it starts (row width - 48) / 2 from the row's
// left edge, so over a single card 84 wide it starts at 18.
constexpr double DIEM_W = 48;

// Turns any index outside 1 to 4 into 1, so that the result can be used directly on the five-entry
// position tables: 3 stays 3, while 0 and 5 both give 1.
int index4(int i) {
    return i >= 1 && i <= 4 ? i : 1;
}

// Brings a child to the front. The child is already counted in its parent, so the last index is
// numChildren() - 1; a null child, or one held by another parent, is left alone.
void raise(runtime::DisplayObjectContainer& parent, runtime::DisplayObject* child) {
    if (child && child->parent() == &parent) parent.setChildIndex(child, parent.numChildren() - 1);
}
}  // namespace

UserSeat_mc::UserSeat_mc(std::shared_ptr<const SeatParts> parts) : parts_(std::move(parts)) {
    // The jackpot clip at half size, by seat index (an index out of range as seat 1).
    JackpotLook look;
    look.scale = 0.5;
    look.at = {{{250, 105}, {250, 105}, {-100, 110}, {180, 90}, {180, 20}, {250, 105}}};
    setJackpotLook(look);
}

UserSeat_mc::~UserSeat_mc() = default;

// Null when the view has no parent or its parent is something other than a seat panel, so callers
// have to test the result.
host::SeatPanel* UserSeat_mc::panel() const {
    return dynamic_cast<host::SeatPanel*>(parent());
}

// Without a panel, the width falls back to 260 and the height below to 191, so arithmetic based on
// them still gives usable numbers.
double UserSeat_mc::panelW() const {
    auto* p = panel();
    return p ? p->backgroundWidth() : 260;
}

double UserSeat_mc::panelH() const {
    auto* p = panel();
    return p ? p->backgroundHeight() : 191;
}

// A positive player number selects the layout for a local user who plays; number 0, or no parts at
// all, selects the viewer's layout.
bool UserSeat_mc::localPlays() const {
    return parts_ && parts_->playerNo() > 0;
}

// Upward shift of the bottom seat's discards on tall screens, as a y offset of zero or less. A
// 1024 x 768 area has ratio 0.75, its height at width 1280 is 960, and (960 - 720) / 5 gives -48.
// Ratios up to 0.6 give 0. The negated test also stops a zero or NaN width before the division.
double UserSeat_mc::lift(double fullWidth, double fullHeight) {
    if (!(fullWidth > 0) || fullHeight / fullWidth <= 0.6) return 0;
    return -(fullHeight * 1280 / fullWidth - 720) / 5;
}

// Fills the caller's slot on the first call and returns that same slot afterwards. A new container
// goes on top of the children present at that moment, which is why initBoxCards() sets the
// stacking order explicitly.
const std::shared_ptr<kit::VTSprite>& UserSeat_mc::container(std::shared_ptr<kit::VTSprite>& slot,
                                                             const char* name, bool hand) {
    if (!slot) {
        slot = std::make_shared<kit::VTSprite>();
        slot->setName(name);
        if (hand) {
            slot->setButtonMode(true);
            slot->setUseHandCursor(true);
        }
        addChild(slot);
    }
    return slot;
}

const std::shared_ptr<kit::VTSprite>& UserSeat_mc::ownerCards_mc() {
    return container(ownBox_, "OwnerCards_mc", true);
}
const std::shared_ptr<kit::VTSprite>& UserSeat_mc::boxCards_mc() {
    return container(handBox_, "BoxCards_mc", true);
}
const std::shared_ptr<kit::VTSprite>& UserSeat_mc::boxCardsDown_mc() {
    return container(downBox_, "BoxCardsDown_mc", false);
}
const std::shared_ptr<kit::VTSprite>& UserSeat_mc::boxCardsPhom_mc() {
    return container(meldBox_, "BoxCardsPhom_mc", false);
}

// Creates the count clip when first asked for. reset() tests the field instead of calling this, so
// it does not build a clip only to hide it.
const std::shared_ptr<runtime::MovieClip>& UserSeat_mc::NumberMovie() {
    if (!numberMovie_) {
        numberMovie_ = U9LaMovies::mark("NumberMC2", "NumberMovie");
        addChild(numberMovie_);
    }
    return numberMovie_;
}

const std::shared_ptr<runtime::MovieClip>& UserSeat_mc::star_mc() {
    if (!star_) {
        star_ = U9LaMovies::mark("Star_mc", "Star_mc");
        // The fixed size is applied only to a clip that has a width; one that measures zero keeps
        // its own size.
        if (star_->width() > 0) {
            star_->setWidth(STAR_W);
            star_->setHeight(STAR_H);
        }
        addChild(star_);
    }
    return star_;
}

const std::shared_ptr<runtime::MovieClip>& UserSeat_mc::diem_mc() {
    if (!diem_) {
        diem_ = U9LaMovies::mark("Diem_mc", "Diem_mc");
        addChild(diem_);
    }
    return diem_;
}

// A new seat and a cleared one start from the same state.
void UserSeat_mc::init() {
    reset();
}

// The cards are removed while the row still exists, then the row is released. A null boxCardOwner_
// is what the layout code reads as "no own hand here".
void UserSeat_mc::dropOwnHand() {
    if (boxCardOwner_) boxCardOwner_->RemoveAll();
    boxCardOwner_.reset();
}

// Returns the view to its state before a match. Rank badges are only hidden and stay as children
// for reuse, the discard row is emptied but kept, and the result clips are dropped entirely.
void UserSeat_mc::reset() {
    hideAllAffectWinnerOrder();
    // The casts give the three clip types one pointer type for the list. Each clip is detached
    // before its pointer is cleared below, since the pointer is needed to remove it.
    for (runtime::DisplayObject* clip :
         {static_cast<runtime::DisplayObject*>(hieuUngThangThua_mc.get()),
          static_cast<runtime::DisplayObject*>(hieuUngUthong_mc.get()),
          static_cast<runtime::DisplayObject*>(hieuUngDongHoa_mc.get())})
        if (clip && clip->parent() == this) removeChild(clip);
    // The play... methods build a clip only while its pointer is null, so clearing these is what
    // allows the next match to show a new result.
    hieuUngThangThua_mc.reset();
    hieuUngUthong_mc.reset();
    hieuUngDongHoa_mc.reset();
    diem_mc()->setVisible(false);
    star_mc()->setVisible(false);
    // Sends the view behind the panel's other children again, undoing raiseInPanel().
    if (auto* p = panel()) p->setChildIndex(this, 0);
    // Index used by showStar() and showWinnerOrder() when the view has no panel to ask.
    indexStartFromMe = 2;
    if (boxCardsDown_) boxCardsDown_->RemoveAll();
    dropOwnHand();
    if (numberMovie_) numberMovie_->setVisible(false);
    games::SeatView::reset();
}

// Builds the seat's rows for a match. Afterwards exactly one of boxCards_ and boxCardOwner_ is
// set, and alignUI(), showDiem() and the others choose their case by testing which. playerNo
// matters only for the own hand; the unnamed parameters are ignored.
void UserSeat_mc::initBoxCards(double discardSpace, double handSpace, int cardStyle, bool isOwner,
                               bool, int, int playerNo) {
    if (isOwner) {
        boxCards_.reset();
        boxCardOwner_ = seatRow<BoxCardsOwner>(137, 181, cardStyle, ownerCards_mc(),
                                               U9LaConstants::MSpace, playerNo, parts_);
        boxCardsPhom_ = seatRow<BoxCardsPhom>(100, 133, cardStyle, boxCardsPhom_mc(), 35, parts_);
        boxCardsPhom_->IsShowAll = true;
    } else {
        boxCardOwner_.reset();
        boxCards_ = seatRow<BoxCards>(84, 111, cardStyle, boxCards_mc(), handSpace, parts_);
        boxCardsPhom_ = seatRow<BoxCardsPhom>(84, 111, cardStyle, boxCardsPhom_mc(), 30, parts_);
        boxCardsPhom_->IsShowAll = false;
    }
    boxCardsDown_ = seatRow<BoxCards>(100, 133, cardStyle, boxCardsDown_mc(), discardSpace, parts_);
    boxCardsDown_->createBound();
    boxCardsDown_mc()->setVisible(true);
    // Back to front: discards, melds, hand. Setting indexes 0, 1 and 2 in this order keeps each
    // earlier placement intact, and the rows built above have already created the three
    // containers.
    setChildIndex(boxCardsDown_mc().get(), 0);
    setChildIndex(boxCardsPhom_mc().get(), 1);
    setChildIndex((isOwner ? ownerCards_mc() : boxCards_mc()).get(), 2);
    alignUI();
}

// Aligns by the panel's current index, so it can be called again after the seats have been turned.
void UserSeat_mc::alignUI() {
    if (auto* p = panel()) alignUI(p->IndexStartFromMe);
}

// Places the seat's parts in dependent order: the hand first, then the count relative to the hand,
// then the points from the hand's position and width, and last the stacking and the result clips.
// Moving a later step ahead of the hand would use the hand's previous position.
void UserSeat_mc::alignUI(int seatIndex) {
    games::SeatView::alignUI(seatIndex);
    auto* p = panel();
    if (!p) return;
    const TableScale scale = parts_ ? parts_->scale : TableScale();
    const int i = index4(seatIndex);
    const bool player = localPlays();
    const double W = panelW(), H = panelH();
    placeWinnerMarks(i);
    // The chốt tag stands against its seat's panel, so it reads as that seat's.
    posChot = {43.75, -24.05};
    // The star's place depends on the discards, which may move below, so it stays hidden until
    // showStar() computes it again.
    star_mc()->setVisible(false);

    auto& h = boxCards_mc();
    auto& count = NumberMovie();
    auto& down = boxCardsDown_mc();
    auto& melds = boxCardsPhom_mc();
    const bool handRow = boxCards_ != nullptr;
    const double up = lift(scale.fullWidth(), scale.fullHeight());
    // Positions are relative to the panel. For a viewer's bottom seat with panel width 260, the
    // hand goes to (230, 67) and its count to (300, 92). When the local user plays, seat 1 leaves
    // the x and y of this container unchanged, because the own hand has a container of its own.
    switch (i) {
        case 1:
            if (!player)
                h->setRotation(0), h->setX(W - 30), h->setY(67);
            else
                h->setRotation(0);
            count->setX(h->x() + 70);
            count->setY(h->y() + (player ? 20 : 25));
            down->setX(player ? 399 : 163);
            down->setY(-135 + up);
            melds->setRotation(0);
            // The own melds stand just above the own panel, clear of its name and coin.
            melds->setX(player ? 157 : 441);
            melds->setY(player ? -24 : 0);
            posChot = player ? runtime::Point{66, -22} : runtime::Point{-170, -22};
            break;
        case 2:
            h->setRotation(-90);
            // A little left of the panel's middle, clear of the star under the header bar.
            if (handRow) h->setX((W - HAND_CARD_H) / 2 - 8);
            h->setY(30);
            count->setX(h->x() + 50);
            count->setY(h->y() - 100);
            down->setX(-341);
            down->setY(55);
            melds->setRotation(-90);
            melds->setX(-113);
            melds->setY(265);
            posChot = {95, 197};
            break;
        case 3:
            h->setRotation(0);
            h->setX(W - 30);
            h->setY(8);
            count->setX(h->x() + 70);
            count->setY(h->y() + 35);
            // Discards right of the panel, clear of it and of the pile; melds below the header.
            down->setX(232);
            down->setY(128);
            melds->setRotation(0);
            melds->setX(383);
            melds->setY(42);
            posChot = {4, 197};
            break;
        default:
            h->setRotation(90);
            // With the row turned by 90 degrees the cards' height runs left from the origin, so
            // the origin lies one card height further right than for seat 2. At panel width 260
            // this is 111 + 74.5 = 185.5, and the cards cover 74.5 to 185.5.
            if (handRow) h->setX(HAND_CARD_H + (W - HAND_CARD_H) / 2);
            h->setY(H - OSPACE);
            count->setX(h->x() - 55);
            count->setY(h->y() + 45);
            down->setX(290);
            down->setY(55);
            // Above the panel, clear of its name.
            melds->setRotation(90);
            melds->setX(250);
            melds->setY(-148);
            posChot = {191, 196};
            break;
    }
    if (i == 1 && boxCardOwner_) {
        auto& own = ownerCards_mc();
        own->setX(W + 10);
        if (auto* stage = this->stage(); stage && parts_) {
            // A zero or negative scale counts as 1, which keeps the division below defined.
            const double panelScale = p->scaleY() > 0 ? p->scaleY() : 1;
            // Puts the own hand's lower edge at the bottom of the stage, converted into the
            // panel's units. With stage height 720, panel y 500 and a scaled card height of 181,
            // the remaining 39 becomes y 39 at panel scale 1 and y 78 at scale 0.5.
            own->setY((stage->stageHeight() - p->y() - scale.y(181)) / panelScale);
        }
    }
    if (boxCardsDown_ && boxCardsDown_->TotalCard > 0) boxCardsDown_->arrangeCardsInBoxCardDown();

    // The points.
    auto& diem = diem_mc();
    // Overlapping cards advance by Space and only the last shows its full width: 9 cards of width
    // 84 at spacing 20 take 8 * 20 + 84 = 244.
    const double w = handRow ? (boxCards_->TotalCard - 1) * boxCards_->Space + boxCards_->WCARD : 0;
    const bool hasMelds = boxCardsPhom_ && !boxCardsPhom_->listPhoms.empty();
    const double hw = h->width(), dh = diem->height();
    switch (i) {
        case 1:
            // Cases are tried in order: viewer's layout, the local player's own seat, then another
            // hand while the local user plays. A true "player" already implies that parts_ is set,
            // so the second test may read it directly.
            if (!player && handRow && boxCardsPhom_) {
                diem->setX(h->x() + (w - DIEM_W) / 2);
                diem->setY(83);
            } else if (player && boxCardOwner_ && p->NoPlayer() == parts_->playerNo()) {
                // Centres the mark over the own hand: one card 137 wide puts it (137 - 48) / 2 =
                // 44.5 from the hand's left edge.
                const double ow =
                    (boxCardOwner_->TotalCard - 1) * boxCardOwner_->Space + boxCardOwner_->WCARD;
                diem->setX(ownerCards_mc()->x() + (ow - DIEM_W) / 2);
                diem->setY(ownerCards_mc()->y() - dh - 4);
            } else if (player && handRow) {
                diem->setX(h->x() + (w - DIEM_W) / 2);
                diem->setY(46);
            }
            break;
        case 2:
            if (handRow && boxCardsPhom_ && boxCards_->TotalCard > 0) {
                diem->setX(h->x() + 50);
                diem->setY(h->y() - hw / 2 - dh + 6);
            }
            break;
        case 3:
            if (handRow && boxCardsPhom_) placeTopDiem();
            break;
        default:
            if (handRow && boxCardsPhom_ && boxCards_->TotalCard > 0) {
                diem->setX(h->x() - 60);
                diem->setY(h->y() + hw / 2);
            }
            break;
    }
    // The child raised last ends up in front. The count is lifted first; with melds on the table,
    // seat 2 then lifts its discards and seat 4 its melds above it.
    raise(*this, count.get());
    if (i == 2 && handRow && hasMelds) raise(*this, down.get());
    if (i == 4 && handRow && hasMelds) raise(*this, melds.get());
    SetAllEffectPosition(i);
    if (hasMelds)
        for (auto& view : boxCardsPhom_->listPhomMC)
            view->changeGaDirection(i);
    // Has to follow the switch above, because at the end of a game it replaces the hand position
    // set there.
    if (board() && board()->isEndGame) alignBoxCardForHaPhom();
}

// Places the discards of a view that no longer sits in a panel. The coordinates repeat those in
// alignUI(), with seat 1 as for a playing local user, so a change in one place needs the same
// change in the other or the discards jump when the player leaves.
void UserSeat_mc::alignUIForCardOut(int seatIndex) {
    const TableScale scale = parts_ ? parts_->scale : TableScale();
    auto& down = boxCardsDown_mc();
    switch (index4(seatIndex)) {
        case 1:
            down->setX(399);
            down->setY(-135 + lift(scale.fullWidth(), scale.fullHeight()));
            break;
        case 2:
            down->setX(-341);
            down->setY(55);
            break;
        case 3:
            down->setX(232);
            down->setY(128);
            break;
        default:
            down->setX(290);
            down->setY(55);
            break;
    }
    if (boxCardsDown_ && boxCardsDown_->TotalCard > 0) boxCardsDown_->arrangeCardsInBoxCardDown();
}

// Moves the hand for the end of the game and hides its card count. In seats 2 and 4, a hand with
// no melds beside it takes the area outside the panel where melds would lie, unless the seat is
// that of the board's playerU; otherwise the hand stays at the panel.
void UserSeat_mc::alignBoxCardForHaPhom() {
    auto* p = panel();
    if (!p) return;
    NumberMovie()->setVisible(false);
    auto& h = boxCards_mc();
    const double W = panelW(), H = panelH();
    // Counts what is actually in the meld container, so it also holds when no meld row has been
    // built.
    const bool noMelds = boxCardsPhom_mc()->numChildren() == 0;
    const bool uSeat = board() && board()->playerU == p->NoPlayer();
    const bool handRow = boxCards_ != nullptr;
    switch (index4(p->IndexStartFromMe)) {
        case 1:
            // When the local user plays, seat 1 is left as it is; only a viewer sees this hand
            // moved.
            if (!localPlays() && handRow && h->numChildren() > 0) h->setX(150);
            break;
        case 2:
            if (noMelds && !uSeat) {
                // Below the top seat's melds.
                h->setX(-120);
                h->setY(290);
            } else {
                if (handRow) h->setX((W - HAND_CARD_H) / 2);
                h->setY(-2);
            }
            break;
        case 3:
            h->setX(150);
            h->setY(12);
            break;
        default:
            if (noMelds && !uSeat) {
                h->setX(260);
                h->setY(-50);
            } else {
                if (handRow) h->setX(HAND_CARD_H + (W - HAND_CARD_H) / 2);
                h->setY(H + 2);
            }
            break;
    }
}

// Turns only the melds and another player's hand to suit the seat; the own hand and the discards
// are not touched.
void UserSeat_mc::changeCardDirection() {
    auto* p = panel();
    if (!p) return;
    if (boxCardsPhom_) boxCardsPhom_->changeCardDirection(p->IndexStartFromMe);
    if (boxCards_) boxCards_->changeCardDirection(p->IndexStartFromMe);
}

void UserSeat_mc::raiseInPanel() {
    if (auto* p = panel()) p->setChildIndex(this, p->numChildren() - 1);
}

// Mouse input is switched off so that the clip does not take presses meant for the cards under it.
// Seats above 1 also bring the whole view to the front of the panel, or the panel's other children
// could cover the clip.
void UserSeat_mc::addEffect(const std::shared_ptr<runtime::Sprite>& clip, int seatIndex) {
    clip->setMouseEnabled(false);
    addChild(clip);
    if (seatIndex > 1) raiseInPanel();
}

namespace {
struct Place {
    double x, y;
};
// By kind row, then isMe and seat indexes 1 to 4.
Place pick(const Place (&row)[5], bool isMe, int i) {
    // Entry 0 is the local player's own place and 1 to 4 are the seats. The tables in
    // SetAllEffectPosition() and placeWinnerMarks() have the same shape, but their entry 0 is a
    // filler that is not read.
    return isMe ? row[0] : row[index4(i)];
}
}  // namespace

// Builds the clip on the first call only; while it exists, a further call changes neither kind nor
// place. The kind doubles as the frame number, which SetAllEffectPosition() reads back later. For
// example, U for another player in seat 2 starts at (-61, 150).
void UserSeat_mc::playWinOrLoseEffect(int kind, int seatIndex, bool isMe) {
    if (kind != U && kind != U_TRON && kind != U_KHAN && kind != DEN && kind != MOM) return;
    if (!hieuUngThangThua_mc) {
        hieuUngThangThua_mc = std::make_shared<HieuUngThangThua_mc>(movies());
        hieuUngThangThua_mc->setName("HieuUngThangThua_mc");
        hieuUngThangThua_mc->gotoFrame(kind);
        Place at{0, 0};
        static constexpr Place PU[5] = {{361, 52}, {261, 52}, {-61, 150}, {342, 203}, {190, 150}};
        static constexpr Place PT[5] = {{361, 55}, {361, 55}, {-200, 151}, {242, 203}, {190, 150}};
        static constexpr Place PM[5] = {{441, 60}, {180, 108}, {-71, -80}, {180, 51}, {77, -80}};
        if (kind == U) at = pick(PU, isMe, seatIndex);
        if (kind == U_TRON || kind == U_KHAN) at = pick(PT, isMe, seatIndex);
        if (kind == DEN) {
            // The own seat's hand: the mark under its middle.
            double ox = 0;
            // Left edge that centres a mark 48 wide under the own hand. With Box at x 270 and one
            // card of 137, ox is 270 + 44.5 = 314.5, and the shift by 75 below gives x 239.5.
            // Without an own hand ox stays 0.
            if (const auto* own = boxCardOwner_.get())
                ox = own->Box->x() + ((own->TotalCard - 1) * own->Space + own->WCARD - DIEM_W) / 2;
            static constexpr Place PD[5] = {
                {0, 120}, {150, 120}, {-86.35, 193.15}, {200, 190.6}, {80, 207.45}};
            at = pick(PD, isMe, seatIndex);
            if (isMe) at.x = ox - 75;
        }
        if (kind == MOM) {
            at = pick(PM, isMe, seatIndex);
            if (isMe) {
                hieuUngThangThua_mc->setScaleX(1.4);
                hieuUngThangThua_mc->setScaleY(1.4);
            }
        }
        hieuUngThangThua_mc->setX(at.x);
        hieuUngThangThua_mc->setY(at.y);
        addEffect(hieuUngThangThua_mc, seatIndex);
    }
    // Stands outside the block above, so the sound is asked for on each such call, even when the
    // clip already exists.
    if (isMe && (kind == U || kind == U_TRON || kind == U_KHAN) && parts_)
        parts_->sound(U9LaConstants::SOUND_U_TRON_THONG_KHAN);
}

// Works like playWinOrLoseEffect() with a clip of its own, so both can be present at once. Only
// U_THONG has a sound here; U_THONG_KEP is silent.
void UserSeat_mc::playUThongEffect(int kind, int seatIndex, bool isMe) {
    if (kind != U_THONG && kind != U_THONG_KEP) return;
    if (!hieuUngUthong_mc) {
        hieuUngUthong_mc = std::make_shared<HieuUngUThong_mc>(movies());
        hieuUngUthong_mc->setName("HieuUngUThong_mc");
        hieuUngUthong_mc->gotoFrame(kind);
        static constexpr Place PT[5] = {{361, 52}, {361, 52}, {-200, 151}, {242, 203}, {190, 150}};
        static constexpr Place PK[5] = {{400, -50}, {400, -50}, {-160, 45}, {290, 95}, {229, 39}};
        const auto at = pick(kind == U_THONG ? PT : PK, isMe, seatIndex);
        hieuUngUthong_mc->setX(at.x);
        hieuUngUthong_mc->setY(at.y);
        addEffect(hieuUngUthong_mc, seatIndex);
    }
    if (isMe && kind == U_THONG && parts_) parts_->sound(U9LaConstants::SOUND_U_TRON_THONG_KHAN);
}

void UserSeat_mc::playDongHoaOrDongHoaTrangEffect(int kind, int seatIndex, bool isMe, bool) {
    if (kind != DONG_HOA && kind != DONG_HOA_TRANG) return;
    if (hieuUngDongHoa_mc) return;
    hieuUngDongHoa_mc = std::make_shared<HieuUngDongHoa_mc>(movies());
    hieuUngDongHoa_mc->setName("HieuUngDongHoa_mc");
    const int i = index4(seatIndex);
    // Seats 2 to 4 use the frame two after seat 1's. SetAllEffectPosition() depends on the same
    // step when it pairs frames 5 with 7 and 6 with 8, so the two must change together.
    hieuUngDongHoa_mc->gotoFrame(i == 1 ? kind : kind + 2);
    static constexpr Place PH[5] = {{360, 100}, {360, 100}, {70, -20}, {220, 40}, {80, -18}};
    static constexpr Place PW[5] = {{390, 100}, {390, 100}, {15, -26}, {356, 60}, {90, -23}};
    const auto at = pick(kind == DONG_HOA ? PH : PW, isMe, seatIndex);
    hieuUngDongHoa_mc->setX(at.x);
    hieuUngDongHoa_mc->setY(at.y);
    addEffect(hieuUngDongHoa_mc, seatIndex);
}

// Moves existing result clips when the seat's index changes. There is no isMe here: the own seat
// uses entry 1 like any other bottom seat.
void UserSeat_mc::SetAllEffectPosition(int seatIndex) {
    const int i = index4(seatIndex);
    if (hieuUngThangThua_mc) {
        static constexpr Place PU[5] = {{0, 0}, {361, 52}, {-61, 150}, {242, 203}, {190, 150}};
        static constexpr Place PT[5] = {{0, 0}, {360, 52}, {-200, 151}, {242, 203}, {190, 150}};
        static constexpr Place PD[5] = {
            {0, 0}, {150, 80}, {-86.35, 193.15}, {-2, 161.6}, {-63.3, 207.45}};
        static constexpr Place PM[5] = {{0, 0}, {152, 217}, {-320, 330}, {262, 360}, {152, 289}};
        // The current frame is the only record of which kind was played. A frame that matches no
        // kind leaves row null and the clip where it is.
        const int f = hieuUngThangThua_mc->curFrame;
        const Place* row = f == U                         ? PU
                           : (f == U_TRON || f == U_KHAN) ? PT
                           : f == DEN                     ? PD
                           : f == MOM                     ? PM
                                                          : nullptr;
        if (row) {
            hieuUngThangThua_mc->setX(row[i].x);
            hieuUngThangThua_mc->setY(row[i].y);
        }
    }
    if (hieuUngUthong_mc) {
        static constexpr Place PT[5] = {{0, 0}, {361, 52}, {-200, 151}, {242, 203}, {190, 150}};
        static constexpr Place PK[5] = {{0, 0}, {488, -31}, {-160, 45}, {290, 95}, {229, 39}};
        const int f = hieuUngUthong_mc->curFrame;
        const Place* row = f == U_THONG ? PT : f == U_THONG_KEP ? PK : nullptr;
        if (row) {
            hieuUngUthong_mc->setX(row[i].x);
            hieuUngUthong_mc->setY(row[i].y);
        }
    }
    if (hieuUngDongHoa_mc) {
        const int f = hieuUngDongHoa_mc->curFrame;
        // Either frame of a pair is accepted because the seat may have moved since the clip was
        // made: frame 5 re-aligned for seat 3 becomes frame 7 at (152, 50).
        if (f == 5 || f == 7) {
            static constexpr Place P[5] = {{0, 0}, {360, 100}, {31, -20}, {152, 50}, {40, -18}};
            hieuUngDongHoa_mc->gotoFrame(i == 1 ? 5 : 7);
            hieuUngDongHoa_mc->setX(P[i].x);
            hieuUngDongHoa_mc->setY(P[i].y);
        } else if (f == 6 || f == 8) {
            static constexpr Place P[5] = {{0, 0}, {322, 28}, {-4, -26}, {206, 47}, {85, -23}};
            hieuUngDongHoa_mc->gotoFrame(i == 1 ? 6 : 8);
            hieuUngDongHoa_mc->setX(P[i].x);
            hieuUngDongHoa_mc->setY(P[i].y);
        }
    }
    // Runs for seat 1 as well, unlike the raise in addEffect(), and counts clips that are merely
    // hidden.
    if (hieuUngThangThua_mc || hieuUngUthong_mc || hieuUngDongHoa_mc) raiseInPanel();
}

// Finds the badges by child name, so the "affectWinner_" prefix must match the one
// showWinnerOrder() gives them. Places without a badge yet are skipped.
void UserSeat_mc::placeWinnerMarks(int seatIndex) {
    // Beside the seat's melds and discards, not on them nor under the panel.
    static constexpr Place P[5] = {{0, 0}, {116, -18}, {-160, 17}, {-42, 37}, {330, -1}};
    const auto at = P[index4(seatIndex)];
    for (int place = 1; place <= 4; ++place)
        if (auto mark = getChildByName("affectWinner_" + std::to_string(place))) {
            mark->setX(at.x);
            mark->setY(at.y);
        }
}

// Creates the badge for a place once and reuses it by name. Showing one place does not hide
// another; hideAllAffectWinnerOrder() does that.
void UserSeat_mc::showWinnerOrder(int place, bool) {
    // Places 1 to 4 have a badge; any other shows none.
    if (place < 1 || place > 4) return;
    const std::string name = "affectWinner_" + std::to_string(place);
    auto mark = getChildByName(name);
    if (!mark) {
        mark = std::make_shared<WinnerBadge>(movies(), place);
        mark->setName(name);
        addChild(mark);
    }
    mark->setVisible(true);
    raise(*this, mark.get());
    auto* p = panel();
    placeWinnerMarks(p ? p->IndexStartFromMe : indexStartFromMe);
}

void UserSeat_mc::hideAllAffectWinnerOrder() {
    for (int place = 1; place <= 4; ++place)
        if (auto mark = getChildByName("affectWinner_" + std::to_string(place)))
            mark->setVisible(false);
}

// The top seat's points: left of its panel under its rank badge, where no panel covers them.
void UserSeat_mc::placeTopDiem() {
    diem_mc()->setX(-66);
    diem_mc()->setY(117);
}

// Writes the points and places their mark beside the hand. Zero points do not make the mark
// visible, nor do they hide one already showing. Frame 1 is used over the own hand, frame 2
// elsewhere.
void UserSeat_mc::showDiem(int seatIndex, int points) {
    auto& diem = diem_mc();
    if (points != 0) diem->setVisible(true);
    raise(*this, diem.get());
    diem->gotoAndStop(2);
    auto& h = boxCards_mc();
    const bool handRow = boxCards_ != nullptr;
    const double w = handRow ? (boxCards_->TotalCard - 1) * boxCards_->Space + boxCards_->WCARD : 0;
    const double hw = h->width(), dh = diem->height();
    switch (index4(seatIndex)) {
        case 1:
            if (!localPlays()) {
                // In the viewer's layout with no hand row there is nothing to centre on, so the
                // mark is hidden even for non-zero points.
                if (!handRow) {
                    diem->setVisible(false);
                } else {
                    diem->setX(h->x() + (w - DIEM_W) / 2);
                    diem->setY(h->y() + 20);
                }
            } else if (boxCardOwner_) {
                const double ow =
                    (boxCardOwner_->TotalCard - 1) * boxCardOwner_->Space + boxCardOwner_->WCARD;
                // Above the own hand, not on it.
                diem->setX(ownerCards_mc()->x() + (ow - DIEM_W) / 2);
                diem->setY(ownerCards_mc()->y() - dh - 4);
                diem->gotoAndStop(1);
            }
            break;
        case 2:
            diem->setX(h->x() + 50);
            diem->setY(h->y() - hw / 2 - dh + 6);
            break;
        case 3:
            placeTopDiem();
            break;
        default:
            if (handRow) {
                diem->setX(h->x() - 60);
                diem->setY(h->y() + hw / 2);
            }
            break;
    }
    // Looked up after the last frame change, so the number goes into the clip of the frame now
    // shown; if that has no "numberMovie", nothing is written.
    if (auto number = diem->getChildByName<runtime::DisplayObjectContainer>("numberMovie"))
        NumberStyleController::showNumberOf(*number, points);
}

// Places the star from the discards' current position, so the discards must be aligned first. In
// seat 3, with discards at (232, 128) and a star of 32.65 x 30, it lands at (211.675, 199).
void UserSeat_mc::showStar() {
    auto& star = star_mc();
    raise(*this, star.get());
    auto* p = panel();
    // A seat view left by a leaver shows the star by its own index.
    const int i = index4(p ? p->IndexStartFromMe : indexStartFromMe);
    auto& d = boxCardsDown_mc();
    // Width of the discard area, needed for seat 2, where the star stands at its right end; 202
    // serves when no discard row exists.
    const double bw = boxCardsDown_ ? boxCardsDown_->boundW : 202;
    const double sw = star->width(), sh = star->height();
    if (i == 1 || i == 3) {
        star->setX(d->x() - sw / 2 - 4);
        star->setY(d->y() + 56 + sh / 2);
    } else if (i == 2) {
        star->setX(d->x() + bw);
        star->setY(d->y() - sh / 2);
    } else {
        star->setX(d->x() - sw / 2);
        star->setY(d->y() - sh / 2);
    }
    star->setVisible(true);
}

}  // namespace u

namespace u {

// Only hides the clips. Their pointers stay set, so SetAllEffectPosition() still moves them and
// the play... methods build no new ones until reset().
void UserSeat_mc::hideResultEffects() {
    if (hieuUngThangThua_mc) hieuUngThangThua_mc->setVisible(false);
    if (hieuUngUthong_mc) hieuUngUthong_mc->setVisible(false);
    if (hieuUngDongHoa_mc) hieuUngDongHoa_mc->setVisible(false);
}

}  // namespace u
