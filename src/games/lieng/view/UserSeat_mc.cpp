/*
 * Draws one seat of the table: its cards, bet box, fold and win marks, result badge, and the timed
 * opening of a hidden hand. Parts stand at places chosen by the seat's display index, which counts
 * from the local player, and alignUI applies most of them. The fold mark, the card backs and the
 * win mark are made on first use, so code that only resets them tests the member instead of
 * calling the accessor. The hand, boxCard, is null until ownHand or shownHand makes it. release
 * stops the opening timer and returns the parts to their starting look.
 */
#include "games/lieng/view/UserSeat_mc.h"

#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/view/ActionToolTip.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/lieng/view/NumberStyleController.h"
#include "games/shared/bettingview/ChipArt.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SeatPanel.h"
#include "kit/format/Format.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace lieng {

namespace {

// The places of one seat's card backs, fold mark, bet box and status marker, all in the seat
// widget's own coordinates.
struct Place {
    runtime::Point fake, fold, coin, marker;
    double markerRotation = 0;
};

// Added to the x of parts standing right of the panel; parts left of it, with negative x, go
// without it.
constexpr double X = UserSeat_mc::PANEL_EXTRA;
// The own hand right of the own panel, and the size of its three cards; another player's
// revealed hand.
constexpr double OWN_CARDS_X = 189 + X, OWN_CARDS_W = 223, OWN_CARDS_H = 173;
// The widths follow from the card sizes in ownHand and shownHand: two steps plus one card, 2 * 34
// + 106 = 174 here and 2 * 46 + 131 = 223 for the own hand. Change them together, since the win
// frame and the badge are measured from these.
constexpr double SHOWN_CARDS_W = 174, SHOWN_CARDS_H = 141;
// The top seat's cards, under its panel's strip and centred on it.
constexpr runtime::Point TOP_CARDS{44, 180};

// The action label's text for a move ("" for anything else).
const char* actionText(int command) {
    switch (command) {
        case LiengCommand::THEO:
            return "Theo";
        case LiengCommand::UP_BO:
            return "Bỏ bài";
        case LiengCommand::TO:
            return "Tố";
        case LiengCommand::KHONG_TO:
            return "Không tố";
        default:
            return "";
    }
}

Place placeOf(int index, bool ownSeat) {
    // Only the marker's y uses the strip offset, and the own seat goes without it. In another
    // player's seat the fold mark lies 10 right of and 10 below the card backs.
    const double strip = ownSeat ? 0 : UserSeat_mc::STRIP_TOP;
    switch (index) {
        case 2:
            // The bet box clear of the cards: left of them, or under them at the top right.
            return {{-113, 42}, {-103, 52}, {-320, 40}, {133, 25 + strip}, 180};
        case 3:
            return {{-113, 42}, {-103, 52}, {-202, 140}, {133, 25 + strip}, 180};
        case 4:
            // Under the folded panel's strip: right of it they would lie under the star. The
            // bet box stays right of the strip, above the right upper seat's.
            return {{TOP_CARDS.x + 31, TOP_CARDS.y},
                    {TOP_CARDS.x + 41, TOP_CARDS.y + 10},
                    {151 + X, 160},
                    {4.6, -59.15 + strip}};
        case 5:
        case 6:
            return {{152 + X, 42}, {162 + X, 52}, {230 + X, 103}, {4.6, -59.15 + strip}};
        // Index 1 lands here, and so does any index outside 2 to 6. The own seat's fold mark
        // stands further right than another player's would.
        default:
            return {{152 + X, 44},
                    ownSeat ? runtime::Point{209 + X, 44} : runtime::Point{162 + X, 54},
                    {216 + X, -31},
                    {4.6, -59.15 + strip}};
    }
}

}  // namespace

UserSeat_mc::UserSeat_mc(host::SeatPanel& panel, games::CardPool& pool,
                         LiengMovie::Pictures pictures)
    : BettingSeatView("ResultEffect", 1),
      compoUserInfoPlay(&panel),
      pool_(pool),
      pictures_(std::move(pictures)) {
    // The hand's cards are laid into this sprite, so moving it moves the whole hand. It takes no
    // mouse input. The coordinates given to parts here are starting values that alignUI replaces.
    ownerCards_mc = std::make_shared<runtime::Sprite>();
    ownerCards_mc->setName("OwnerCards_mc");
    ownerCards_mc->setX(169 + PANEL_EXTRA);
    ownerCards_mc->setY(8);
    ownerCards_mc->setMouseEnabled(false);
    ownerCards_mc->setMouseChildren(false);
    addChild(ownerCards_mc);

    coinBox = bettingview::packagedClip("Coin_mc");
    coinBox->setName("coinBox");
    coinBox->setX(100);
    coinBox->setVisible(false);
    coinBox->setMouseChildren(false);
    coinText = bettingview::textIn(*coinBox, "Coin_txt");
    coinText->setSelectable(false);
    coinText->setText("0");
    addChild(coinBox);

    vitriPhinhTo = bettingview::packagedClip("Vitri_mc");
    vitriPhinhTo->setName("vitriPhinhTo");
    vitriPhinhTo->setMouseEnabled(false);
    vitriPhinhTo->setVisible(false);
    addChild(vitriPhinhTo);

    groupCoinStatus = bettingview::packagedClip("GroupCoinStatus_mc");
    groupCoinStatus->setName("groupCoinStatus");
    groupCoinStatus->setX(100);
    groupCoinStatus->setMouseChildren(false);
    addChild(groupCoinStatus);

    // The listener refers to this seat, which is why the destructor stops the timer first.
    openTimer_.addEventListener(runtime::TimerEvent::TIMER,
                                [this](runtime::Event&) { onOpenTick(); });
}

UserSeat_mc::~UserSeat_mc() {
    openTimer_.stop();
    if (boxCard) boxCard->RemoveAll();
}

int UserSeat_mc::index() const {
    // Without a panel the seat counts as index 1, the bottom place.
    return compoUserInfoPlay ? compoUserInfoPlay->IndexStartFromMe : 1;
}

bool UserSeat_mc::ownSeat() const {
    return compoUserInfoPlay && compoUserInfoPlay->IsMe();
}

const std::shared_ptr<kit::VTSpriteSheetMovie>& UserSeat_mc::UpBo_mc() {
    if (!upBo_) {
        upBo_ = LiengMovie::UpBo_effect_mc(pictures_);
        upBo_->setName("upBo_mc");
        upBo_->setVisible(false);
        upBo_->setMouseEnabled(false);
        addChild(upBo_);
    }
    return upBo_;
}

const std::shared_ptr<FakeCard_mc>& UserSeat_mc::fakeCard() {
    if (!fakeCard_) {
        fakeCard_ = std::make_shared<FakeCard_mc>();
        fakeCard_->setName("fakeCard_mc");
        fakeCard_->setVisible(false);
        // The backs go to the bottom of the seat, so the real cards and the marks draw over them.
        addChildAt(fakeCard_, 0);
    }
    return fakeCard_;
}

const std::shared_ptr<kit::VTSpriteSheetMovie>& UserSeat_mc::effectWin() {
    if (!win_) {
        win_ = LiengMovie::winEff_mc(pictures_);
        win_->setName("effectWin");
        win_->setX(0);
        win_->setY(-30);
        win_->setVisible(false);
        win_->setMouseEnabled(false);
        // The win mark goes in just below the topmost child: with five children it is inserted at
        // index 4, and the child that was on top stays there.
        addChildAt(win_, std::max(0, numChildren() - 1));
    }
    return win_;
}

// The top left corner of a seat's cards. Index 1 here is the place for another player at the
// bottom; alignUI puts the own hand at OWN_CARDS_X instead. An unknown index gives the origin.
runtime::Point UserSeat_mc::getPositionBoxCardByIndex(int index) {
    // The side seats' cards stand a little higher than the art's places, clear of the own hand
    // and the own panel below them.
    switch (index) {
        case 1:
            return {153 + PANEL_EXTRA, 18};
        case 4:
            return TOP_CARDS;
        case 5:
        case 6:
            return {151 + PANEL_EXTRA, -5};
        // Clear of the panel's strip (with the winner's frame), the lower one of the own hand.
        case 2:
            return {-182, -8};
        case 3:
            return {-182, 0};
        default:
            return {0, 0};
    }
}

// An index outside 1 to 6 leaves the picture where it is. The last two arguments play no part.
void UserSeat_mc::setPositionEffectWin(runtime::DisplayObject& picture, int index, int, int) {
    switch (index) {
        case 1:
            picture.setX(164 + PANEL_EXTRA), picture.setY(-67);
            break;
        case 2:
            picture.setX(-210), picture.setY(-77);
            break;
        case 3:
            // Under the hand's badge: above the cards lies the header bar.
            picture.setX(-166), picture.setY(188);
            break;
        case 4:
            picture.setX(TOP_CARDS.x + 178), picture.setY(TOP_CARDS.y + 5);
            break;
        case 5:
        case 6:
            picture.setX(120 + PANEL_EXTRA), picture.setY(-67);
            break;
        default:
            break;
    }
}

void UserSeat_mc::alignUI(int index, bool ownSeat) {
    SeatView::alignUI(index);
    // Both accessors are called for their side effect too: they make the backs and the fold mark,
    // so upBo_ can be used directly further down.
    auto& fake = *fakeCard();
    UpBo_mc();
    fake.setRotation(0);
    groupCoinStatus->setX(0);
    groupCoinStatus->setY(0);
    groupCoinStatus->setRotation(0);
    // The card sprite of a seat above index 1 moves only once the seat has a hand, so aligning
    // before shownHand leaves it where it was. Index 1 is placed further down, with or without a
    // hand.
    if (index > 1 && boxCard) {
        const auto at = getPositionBoxCardByIndex(index);
        ownerCards_mc->setX(at.x);
        ownerCards_mc->setY(at.y);
    }
    const Place p = placeOf(index, ownSeat);
    fake.setX(p.fake.x);
    fake.setY(p.fake.y);
    upBo_->setX(p.fold.x);
    upBo_->setY(p.fold.y);
    if (index == 1) {
        ownerCards_mc->setX(OWN_CARDS_X);
        ownerCards_mc->setY(0);
    }
    coinBox->setX(p.coin.x);
    coinBox->setY(p.coin.y);
    groupCoinStatus->setX(p.marker.x);
    groupCoinStatus->setY(p.marker.y);
    groupCoinStatus->setRotation(p.markerRotation);
    // The chip target hangs on the bet box, 43 right of it and 40 above, so it has to be set after
    // the box.
    vitriPhinhTo->setX(coinBox->x() + 43);
    vitriPhinhTo->setY(coinBox->y() - 40);
}

void UserSeat_mc::placeCoinBox(int index) {
    // The own-seat flag changes only the marker and the fold mark, not the bet box, so false is
    // right for every seat here.
    const Place p = placeOf(index, false);
    coinBox->setX(p.coin.x);
    coinBox->setY(p.coin.y);
    vitriPhinhTo->setX(coinBox->x() + 43);
    vitriPhinhTo->setY(coinBox->y() - 40);
}

void UserSeat_mc::UpdateBoxCoinAndVisible(double coin, bool show) {
    // Hiding the box also forgets its sum, so the next bet counts from zero.
    if (!show) {
        coinBox->setVisible(false);
        coinText->setText("0");
        boxSum_ = 0;
        return;
    }
    // coin is an increment, not a total: showing 500 and then 300 leaves the box at 800.
    boxSum_ += coin;
    coinBox->setVisible(true);
    coinText->setText(kit::Format::MobileCoinFormat(boxSum_));
}

void UserSeat_mc::upBo(bool full) {
    auto& mark = *UpBo_mc();
    // The full form dims the hand's cards and needs some to be there, else it does nothing. The
    // other form sets a smaller mark without touching the cards. A mark already showing is not
    // raised again.
    if (full) {
        if (!boxCard || boxCard->count() == 0) return;
        boxCard->transparentAll();
        if (!mark.visible()) {
            mark.setVisible(true);
            putOnTop(mark);
        }
        return;
    }
    if (mark.visible()) return;
    mark.setScaleX(0.5);
    mark.setScaleY(0.6);
    mark.setVisible(true);
    putOnTop(mark);
}

void UserSeat_mc::showResult(int frame, int points) {
    auto& badge = *Result_effect();
    // A folded hand gets no badge, and the return comes before resultShown, so the table is not
    // told.
    if (frame == LiengConstants::RESULT_UPBO) {
        badge.setVisible(false);
        return;
    }
    badge.gotoAndStop(frame);
    badge.setVisible(true);
    putOnTop(badge);
    if (frame == LiengConstants::RESULT_NUT) {
        // The badge is already on its frame here, and the effect clip is looked up afterwards
        // because a frame change can swap a clip's children. The same order holds for effect and
        // its number clip.
        if (auto effect = badge.getChildByName<runtime::MovieClip>("effect")) {
            effect->gotoAndStop(ownSeat() ? 1 : 2);
            auto number = effect->getChildByName<runtime::DisplayObjectContainer>("number_mc");
            // A missing number clip passes null, which showNumberOf ignores. Points of 10 or more
            // show their last two digits.
            NumberStyleController::showNumberOf(
                number
                    ? number->getChildByName<runtime::DisplayObjectContainer>("numberMovie").get()
                    : nullptr,
                points);
        }
    }
    setPositionEffectResult(index());
    // Called last, when the badge is visible and placed; the table uses it to lift the show-hand
    // button.
    if (resultShown) resultShown();
}

void UserSeat_mc::setPositionEffectResult(int index) {
    auto& badge = *Result_effect();
    // Beside the seat's cards, never on their faces: the own over the panel's right end, left
    // of the hand (below it is the stage's foot, right of it the raise buttons), the right
    // lower seat's left of its cards (below them lies the own hand), every other under its
    // cards.
    runtime::Point at;
    // Both tests are needed, because another player can stand at index 1 when the local user has
    // no seat of his own there.
    if (index == 1 && ownSeat()) {
        at = {OWN_CARDS_X - 138, -48};
    } else {
        // The badge is measured from the cards' corner. Index 2 has cards at (-182, -8) and a
        // badge at (-322, 42); index 3 gets (-170, 144); index 4 gets (34, 324), which is 3 below
        // its 141 high cards.
        const auto cards = getPositionBoxCardByIndex(index);
        if (index == 2)
            at = {cards.x - 140, cards.y + 50};
        else if (index == 4)
            at = {cards.x - 10, cards.y + SHOWN_CARDS_H + 3};
        else
            at = {cards.x + (index == 3 ? 12 : 22), cards.y + SHOWN_CARDS_H + 3};
    }
    badge.setX(at.x);
    badge.setY(at.y);
}

void UserSeat_mc::showEffectWin() {
    auto& mark = *effectWin();
    mark.gotoFrame(0);
    mark.setVisible(true);
    // The frame shape is made once and kept; later wins and release only redraw or clear it.
    if (!winFrame_) {
        winFrame_ = std::make_shared<runtime::Shape>();
        winFrame_->setName("winFrame");
        addChild(winFrame_);
    }
    // Round the winner's cards, a little clear of them: the badges stand outside it.
    const int i = index();
    if (ownSeat()) {
        winFrameBox_ = {OWN_CARDS_X - 2, -2, OWN_CARDS_W + 4, OWN_CARDS_H + 4};
    } else {
        const auto cards = getPositionBoxCardByIndex(i);
        // The frame stands 2 outside the cards on each side: at index 4 it starts at (42, 178) and
        // measures 178 by 145.
        winFrameBox_ = {cards.x - 2, cards.y - 2, SHOWN_CARDS_W + 4, SHOWN_CARDS_H + 4};
    }
    auto& g = winFrame_->graphics();
    // Without the clear, a frame from an earlier call would stay drawn next to the new one.
    g.clear();
    g.lineStyle(5, 0x7AE704);
    g.drawRoundRect(winFrameBox_.x, winFrameBox_.y, winFrameBox_.width, winFrameBox_.height, 15,
                    15);
}

void UserSeat_mc::effectOpenCard() {
    // The opening is written for a full hand of three; with fewer cards nothing moves and the hand
    // is not marked as opened.
    if (!boxCard || boxCard->count() < 3) return;
    // The first two cards are stacked on the third one's place, x 68 at a step of 34, and the
    // ticks spread them from there. Cards are not hidden here, so a caller that wants them to
    // appear one by one hides them first.
    const double space = boxCard->Space;
    for (size_t i = 0; i < 2; ++i)
        if (auto card = boxCard->getCardMC(boxCard->Cards[i])) card->setX(2 * space);
    isOpenCardsAlready = true;
    // The reset brings the count back to zero, since onOpenTick chooses its step by that count.
    openTimer_.reset();
    openTimer_.start();
}

void UserSeat_mc::onOpenTick() {
    // The hand may be emptied while the timer runs, so it is checked again on every tick.
    if (!boxCard || boxCard->count() < 3) return;
    const int tick = openTimer_.currentCount();
    const double space = boxCard->Space;
    auto card = [&](size_t i) { return boxCard->getCardMC(boxCard->Cards[i]); };
    // The backs narrow to 0.5 and 0.25 of their width on ticks 1 and 2. On tick 3 they are hidden
    // and their scale goes back to 1 for the next hand.
    if (tick <= 3 && fakeCard_) {
        fakeCard_->setScaleX(fakeCard_->scaleX() / 2);
        if (tick == 3) {
            fakeCard_->setScaleX(1);
            fakeCard_->setVisible(false);
        }
    }
    // The first card appears at tick 4, the second at 7, and at 9 the second moves to its own
    // place. The third shows at 10, and at 12 the first moves to x 0. The tests use "at least", so
    // later ticks repeat a step without changing its result.
    if (tick >= 4)
        if (auto c = card(0)) c->setVisible(true);
    if (tick >= 7)
        if (auto c = card(1)) {
            c->setVisible(true);
            if (tick >= 9) c->setX(space);
        }
    if (tick >= 10)
        if (auto c = card(2)) c->setVisible(true);
    if (tick >= 12)
        if (auto c = card(0)) c->setX(0);
}

void UserSeat_mc::stopTimer() {
    openTimer_.stop();
}

void UserSeat_mc::hideFakeCard() {
    // Tests the member, so backs that were never needed are not made just to be hidden.
    if (fakeCard_) fakeCard_->setVisible(false);
}

void UserSeat_mc::setActionStatus(int command) {
    if (!compoUserInfoPlay) return;
    // The label lives on the host's panel and is found by name; without it the call does nothing.
    auto tip = compoUserInfoPlay->getChildByName<ActionToolTip>("actionToolTip");
    if (!tip) return;
    tip->setActionText(actionText(command));
}

void UserSeat_mc::resetActionStatus() {
    // This relies on no move having the value -1: actionText then falls through to its empty text.
    setActionStatus(-1);
}

void UserSeat_mc::release() {
    if (auto* p = parent()) p->setChildIndex(this, 0);
    // The timer stops before the hand is emptied below, so no later tick works on the next hand.
    stopTimer();
    // The trio itself is shown while its three cards are hidden, so each back can then be turned
    // on by itself. The scale is reset because an opening cut short may have left the trio
    // narrowed.
    if (fakeCard_) {
        fakeCard_->setVisible(true);
        fakeCard_->setScaleX(1);
        for (auto& c : {fakeCard_->card1, fakeCard_->card2, fakeCard_->card3})
            c->setVisible(false);
    }
    if (boxCard) boxCard->RemoveAll();
    // Asked first because Result_effect() would be called only to hide a badge that does not
    // exist.
    if (hasResultEffect()) {
        Result_effect()->gotoAndStop(1);
        Result_effect()->setVisible(false);
    }
    if (win_) {
        win_->gotoFrame(0);
        win_->setVisible(false);
    }
    if (upBo_) upBo_->setVisible(false);
    groupCoinStatus->gotoAndStop(1);
    callRaiseCount = 0;
    // Hiding the box also sets its running sum to zero.
    UpdateBoxCoinAndVisible(0, false);
    isOpenCardsAlready = false;
    resetActionStatus();
    if (winFrame_) winFrame_->graphics().clear();
    winFrameBox_ = {};
}

BoxCards& UserSeat_mc::ownHand() {
    // An existing hand is emptied and reused, so the caller gets a hand without cards either way,
    // and references to it stay valid.
    if (boxCard) {
        boxCard->RemoveAll();
        return *boxCard;
    }
    boxCard = std::make_unique<BoxCards>(*ownerCards_mc, 46, pool_);
    boxCard->HCARD = 173;
    boxCard->WCARD = 131;
    return *boxCard;
}

BoxCards& UserSeat_mc::shownHand() {
    if (!boxCard) boxCard = std::make_unique<BoxCards>(*ownerCards_mc, 34, pool_);
    // Unlike ownHand this keeps the cards. The sizes are set on each call because the hand may
    // have been made by ownHand with the larger ones.
    boxCard->WCARD = 106;
    boxCard->HCARD = 141;
    boxCard->Space = 34;
    return *boxCard;
}

}  // namespace lieng
