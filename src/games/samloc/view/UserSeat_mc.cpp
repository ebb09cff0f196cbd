#include "games/samloc/view/UserSeat_mc.h"

#include <algorithm>

#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/shared/table/BoxCards.h"
#include "runtime/display/ClipLibrary.h"

namespace samloc {

namespace {

using Movie = kit::VTSpriteSheetMovie;
using C = SamLocConstants;
using Point = runtime::Point;
using E = SeatEffects;

constexpr const char* NUMBER_CLIP = "NumberSam_mc";
constexpr const char* REMAIN_CLIP = "NumCardRemain";

int index(int seatIndex) {
    return seatIndex >= 1 && seatIndex <= 4 ? seatIndex : 1;
}

// Places in the seat's own units, by seat index 1 to 4 (0 unused). The seat view lies at the
// panel's origin: the local seat's panel stands above the hand, the others at the edges.
constexpr Point ROW_AT[5] = {{}, {270, 40}, {-10, 20}, {-130, 30}, {358, 20}};
constexpr double ROW_TURN[5] = {0, 0, 90, 0, 90};
constexpr Point COUNT_AT[5] = {{}, {302, 84}, {-54, 80}, {-98, 74}, {324, 80}};
constexpr Point PLAY_AT[5] = {{}, {130, -62}, {-241, 40}, {0, 202}, {370, 34}};
// A watcher's bottom player has a panel of the others' size in the watcher's place: his row
// and its count lie under the panel, where no own hand is, and his plays land right of it.
constexpr Point WATCHED_ROW_AT = {10, 203};
constexpr Point WATCHED_COUNT_AT = {42, 247};
constexpr Point WATCHED_PLAY_AT = {275, 20};
// The opened hands at the end, each nearer its own panel than any other: the side seats' (10
// cards of 76 at a step of 30 are 346 wide) side by side beside their panels, clear of the top
// panel; the top seat's, smaller, left of its panel where its face-down row lay.
constexpr Point OPEN_AT[5] = {{}, {270, 40}, {-356, 25}, {-294, 76}, {270, 25}};
// Each result picture at its own seat, clear of the opened hands: the side seats' under their
// panels, the top seat's right of its panel under the star.
constexpr Point EFFECT_AT[5] = {{}, {400, 85}, {130, 232}, {370, 148}, {130, 232}};
// The local player's big pictures, right of the panel, under the side seats' opened hands.
constexpr Point OWN_EFFECT_AT = {423, 154};
// Outside the panel's picture, which covers the seat view; the top seat's under the star's
// counter.
constexpr Point MARK_AT[5] = {{}, {300, 160}, {-54, 172}, {317, 155}, {315, 172}};
constexpr Point OWN_MARK_AT = {310, 158};
constexpr Point REMAIN_AT[5] = {{}, {330, 130}, {-150, 150}, {-110, 130}, {290, 150}};
constexpr Point OWN_REMAIN_AT = {-280, 118};
constexpr Point JACKPOT_AT[5] = {{}, {270, 18}, {-230, 0}, {0, 195}, {270, 0}};
// The own hand's container: the hand along the bottom edge, 6 in from the left.
constexpr Point OWN_HAND_AT = {-284, 223};

// The movie shown inside a movie (its only child), when it is one.
Movie* innerOf(Movie& movie) {
    return movie.numChildren() > 0 ? dynamic_cast<Movie*>(movie.getChildAt(0).get()) : nullptr;
}

std::shared_ptr<runtime::MovieClip> clipOr(const char* name) {
    auto clip = runtime::ClipLibrary::createOrEmpty(name);
    clip->stop();
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return clip;
}

}  // namespace

// --- counters ---

std::vector<int> NumberStyleController::getNumberInSpit(int n) {
    if (n >= 100) return {n / 100, (n % 100) / 10, n % 10};
    if (n >= 10) return {n / 10, n % 10};
    return {n};
}

void NumberStyleController::showNumberOf(runtime::MovieClip* clip, int n, bool centre) {
    if (!clip) return;
    if (n == 0) {
        clip->setVisible(false);
        return;
    }
    clip->setVisible(true);
    auto tens = clip->getChildByName<runtime::MovieClip>("hangchuc");
    auto units = clip->getChildByName<runtime::MovieClip>("hangdonvi");
    if (!tens || !units) return;
    const auto digits = getNumberInSpit(std::max(0, n));
    // Where the layout put the digits, kept for the next counts.
    const double unitsX = 30, tensX = 0;
    if (digits.size() >= 2) {
        tens->setVisible(true);
        tens->gotoAndStop(digits[digits.size() - 2] + 1);
        units->gotoAndStop(digits.back() + 1);
        if (centre && digits.size() == 2) {
            tens->setX(-tens->width() - 1);
            units->setX(1);
        } else {
            tens->setX(tensX);
            units->setX(unitsX);
        }
        return;
    }
    tens->setVisible(false);
    units->gotoAndStop(digits.back() + 1);
    units->setX(centre ? -units->width() / 2 : unitsX);
}

// --- the seat ---

UserSeat_mc::UserSeat_mc(Pictures pictures) : pictures_(std::move(pictures)) {
    // The own win of a jackpot, by seat index (out of 1 to 4: as at the bottom).
    JackpotLook jackpot;
    jackpot.showMs = JACKPOT_SHOW_MS;
    for (int i = 0; i < 6; ++i)
        jackpot.at[static_cast<size_t>(i)] = JACKPOT_AT[index(i)];
    setJackpotLook(jackpot);
    boxCards_mc = std::make_shared<kit::VTSprite>();
    boxCards_mc->setName("BoxCards_mc");
    addChild(boxCards_mc);
    ownerCards_mc = std::make_shared<kit::VTSprite>();
    ownerCards_mc->setName("OwnerCards_mc");
    ownerCards_mc->setButtonMode(true);
    addChild(ownerCards_mc);
    cardDownPoint = PLAY_AT[1];
    reset();
}

void UserSeat_mc::initBoxCards(int, int boBaiID, int playerNo, bool isOwnSeat, SamLocTable& table) {
    if (boxCards_) boxCards_->RemoveAll();
    if (boxCardsOwner_) boxCardsOwner_->RemoveAll();
    boxCards_ =
        std::make_unique<games::BoxCards>(boxCards_mc, ROW_SPACE, boBaiID, &table.cardPool());
    boxCards_->WCARD = ROW_CARD_W;
    boxCards_->HCARD = ROW_CARD_H;
    boxCards_->maxShownBacks = 3;
    boxCardsOwner_.reset();
    if (isOwnSeat)
        boxCardsOwner_ = std::make_unique<SamLocHand>(
            ownerCards_mc, HAND_SPACE, playerNo, &table.cardPool(), boBaiID, table, OWN_HAND_AT.x);
    // Where a count never drops, none is shown.
    const int roomType = table.roomType();
    isAllowShowNumcardOnBox = roomType != 3 && roomType != 2;
    countsKnown = true;
}

runtime::MovieClip* UserSeat_mc::numCardOnBox() {
    if (!numCardOnBox_) {
        numCardOnBox_ = clipOr(NUMBER_CLIP);
        numCardOnBox_->setName("number_mc");
        numCardOnBox_->setVisible(false);
        addChild(numCardOnBox_);
    }
    return numCardOnBox_.get();
}

void UserSeat_mc::showNumCardOnBox(int count, int seatIndex, bool isOwnSeat) {
    if (!isAllowShowNumcardOnBox || !countsKnown) {
        if (numCardOnBox_) numCardOnBox_->setVisible(false);
        return;
    }
    auto* clip = numCardOnBox();
    NumberStyleController::showNumberOf(clip, count, true);
    addChild(numCardOnBox_);
    const int i = index(seatIndex);
    if (i != 1 || !isOwnSeat) {
        const Point at = watched(i) ? WATCHED_COUNT_AT : COUNT_AT[i];
        clip->setX(at.x);
        clip->setY(at.y);
    }
}

void UserSeat_mc::showNumRemainCard(int count, int seatIndex, bool isOwnSeat) {
    if (!numCardRemain_) {
        numCardRemain_ = clipOr(REMAIN_CLIP);
        numCardRemain_->setName("NumCardRemain");
        addChild(numCardRemain_);
    }
    if (numCardOnBox_) numCardOnBox_->setVisible(false);
    numCardRemain_->gotoAndStop(1);
    numCardRemain_->setVisible(true);
    NumberStyleController::showNumberOf(
        numCardRemain_->getChildByName<runtime::MovieClip>("numberMovie").get(), count, false);
    addChild(numCardRemain_);
    const double scale = isOwnSeat ? 1.6 : 1;
    numCardRemain_->setScaleX(scale);
    numCardRemain_->setScaleY(scale);
    const Point at = isOwnSeat ? OWN_REMAIN_AT : REMAIN_AT[index(seatIndex)];
    numCardRemain_->setX(at.x);
    numCardRemain_->setY(at.y);
}

std::shared_ptr<kit::VTSpriteSheetMovie>& UserSeat_mc::effect(const std::string& name) {
    auto& slot = name == E::HieuUngSam_mc      ? sam_
                 : name == E::Bao_mc           ? bao_
                 : name == E::Cong_mc          ? cong_
                 : name == E::HieuUng_Den      ? den_
                 : name == E::HieuUngThang_mc  ? thang_
                 : name == E::HieuUngResultSam ? resultSam_
                                               : autoWin_;
    if (!slot) slot = SeatEffects::make(name, pictures_);
    return slot;
}

void UserSeat_mc::showEffect(const std::shared_ptr<kit::VTSpriteSheetMovie>& e, Point at) {
    e->setVisible(true);
    e->setX(at.x);
    e->setY(at.y);
    addChild(e);
}

Point UserSeat_mc::effectPlace(int seatIndex, bool isOwnSeat, bool) const {
    return isOwnSeat ? OWN_EFFECT_AT : EFFECT_AT[index(seatIndex)];
}

void UserSeat_mc::playEffectSam_Bao_Cong(int kind, int seatIndex, bool isOwnSeat) {
    const int i = index(seatIndex);
    if (kind == C::SAM) {
        showEffect(effect(E::HieuUngSam_mc), isOwnSeat ? OWN_MARK_AT : MARK_AT[i]);
    } else if (kind == C::BAO) {
        if (isOwnSeat) return;
        showEffect(effect(E::Bao_mc), MARK_AT[i]);
    } else if (kind == C::CONG) {
        auto& e = effect(E::Cong_mc);
        e->gotoFrame(isOwnSeat ? 0 : 1);
        showEffect(e, effectPlace(seatIndex, isOwnSeat, false));
    }
}

void UserSeat_mc::playEffectDen(int seatIndex, bool isOwnSeat) {
    auto& e = effect(E::HieuUng_Den);
    e->gotoFrame(isOwnSeat ? 0 : 1);
    showEffect(e, effectPlace(seatIndex, isOwnSeat, false));
}

void UserSeat_mc::playEffectWin(int seatIndex, bool isOwnSeat) {
    auto& e = effect(E::HieuUngThang_mc);
    e->gotoFrame(isOwnSeat ? 0 : 1);
    showEffect(e, effectPlace(seatIndex, isOwnSeat, false));
    // The winner's seat lies above the others.
    if (auto* panel = parent())
        if (auto* table = panel->parent()) table->addChild(panel->sharedSelf());
}

void UserSeat_mc::playEffectResultSam(int kind, int seatIndex, bool isOwnSeat) {
    auto& e = effect(E::HieuUngResultSam);
    e->gotoFrame(kind - 1);
    if (auto* inner = innerOf(*e)) inner->gotoFrame(isOwnSeat ? 0 : 1);
    showEffect(e, effectPlace(seatIndex, isOwnSeat, false));
}

void UserSeat_mc::playEffectAutoWin(int kind, int seatIndex, bool isOwnSeat, int colour,
                                    int richOrPoor) {
    auto& e = effect(E::HieuUngAutoWin);
    e->gotoFrame(kind - 1);
    // A kind the effect has no picture for shows nothing new.
    if (kind < 1 || kind > 6) return;
    if (auto* family = innerOf(*e)) {
        if (kind == C::ALL_CARD_SAME_COLOR || kind == C::SAM_NGHEO_SAM_GIAU) {
            family->gotoFrame((kind == C::ALL_CARD_SAME_COLOR ? colour : richOrPoor) - 1);
            if (auto* size = innerOf(*family)) size->gotoFrame(isOwnSeat ? 0 : 1);
        } else {
            family->gotoFrame(isOwnSeat ? 0 : 1);
        }
    }
    // Centred on the lower edge of the seat's cards.
    const auto& box = isOwnSeat && index(seatIndex) == 1 ? ownerCards_mc : boxCards_mc;
    const auto b = box->getBounds(this);
    Point at = effectPlace(seatIndex, isOwnSeat, true);
    if (b.width > 0 && b.height > 0) at = {b.x + b.width / 2, b.y + b.height};
    showEffect(e, at);
}

void UserSeat_mc::alignUI(int seatIndex) {
    games::SeatView::alignUI(seatIndex);
    const int i = index(seatIndex);
    indexStartFromMe = i;
    boxCards_mc->setRotation(ROW_TURN[i]);
    const Point row = watched(i) ? WATCHED_ROW_AT : ROW_AT[i];
    boxCards_mc->setX(row.x);
    boxCards_mc->setY(row.y);
    if (i == 1) {
        ownerCards_mc->setY(OWN_HAND_AT.y);
        if (!boxCardsOwner_ || boxCardsOwner_->cards().empty()) ownerCards_mc->setX(OWN_HAND_AT.x);
    }
    cardDownPoint = watched(i) ? WATCHED_PLAY_AT : PLAY_AT[i];
    if (numCardOnBox_) {
        const Point count = watched(i) ? WATCHED_COUNT_AT : COUNT_AT[i];
        numCardOnBox_->setX(count.x);
        numCardOnBox_->setY(count.y);
    }
    if (numCardRemain_) {
        numCardRemain_->setX(REMAIN_AT[i].x);
        numCardRemain_->setY(REMAIN_AT[i].y);
    }
    for (auto* e : {&cong_, &den_, &thang_, &resultSam_, &autoWin_})
        if (*e) {
            (*e)->setX(EFFECT_AT[i].x);
            (*e)->setY(EFFECT_AT[i].y);
        }
    for (auto* e : {&sam_, &bao_})
        if (*e) {
            (*e)->setX(MARK_AT[i].x);
            (*e)->setY(MARK_AT[i].y);
        }
}

void UserSeat_mc::alignUIShowCard(int seatIndex) {
    const int i = index(seatIndex);
    if (i == 1) return;
    boxCards_mc->setRotation(0);
    // The right seat's hand ends at its panel however many cards it holds.
    const int n = boxCards_ ? static_cast<int>(boxCards_->cards().size()) : 0;
    const double shorter = i == 2 && n > 0 ? (SamLocTable::HAND_CARDS - n) * OPEN_SPACE : 0;
    boxCards_mc->setX(OPEN_AT[i].x + shorter);
    boxCards_mc->setY(OPEN_AT[i].y);
}

bool UserSeat_mc::watched(int index) const {
    return index == 1 && boxCards_ && !boxCardsOwner_;
}

void UserSeat_mc::openRow() {
    if (!boxCards_) return;
    const bool top = indexStartFromMe == 3;
    boxCards_->Space = top ? TOP_OPEN_SPACE : OPEN_SPACE;
    boxCards_->WCARD = top ? TOP_OPEN_CARD_W : OPEN_CARD_W;
    boxCards_->HCARD = top ? TOP_OPEN_CARD_H : OPEN_CARD_H;
    boxCards_->maxShownBacks = 0;
}

void UserSeat_mc::forget(std::shared_ptr<kit::VTSpriteSheetMovie>& e) {
    if (!e) return;
    if (e->parent() == this) removeChild(e);
    e.reset();
}

void UserSeat_mc::reset() {
    for (auto* e : {&cong_, &den_, &thang_, &resultSam_, &autoWin_})
        forget(*e);
    if (numCardRemain_) {
        if (numCardRemain_->parent() == this) removeChild(numCardRemain_);
        numCardRemain_.reset();
    }
    if (numCardOnBox_) {
        if (numCardOnBox_->parent() == this) removeChild(numCardOnBox_);
        numCardOnBox_.reset();
    }
    if (boxCards_) boxCards_->RemoveAll();
    if (boxCardsOwner_) boxCardsOwner_->RemoveAll();
    games::SeatView::reset();
}

void UserSeat_mc::removeEffectNotUseInShowResult() {
    for (auto* e : {&sam_, &bao_})
        if (*e && (*e)->parent() == this) removeChild(*e);
}

bool UserSeat_mc::effectShown(const std::string& name) const {
    auto child = getChildByName(name);
    return child && child->visible();
}

int UserSeat_mc::effectFrame(const std::string& name) const {
    auto e = getChildByName<kit::VTSpriteSheetMovie>(name);
    return e ? e->curFrame : -1;
}

void UserSeat_mc::dispose() {
    boxCardsOwner_.reset();
    boxCards_.reset();
    games::SeatView::dispose();
}

}  // namespace samloc
