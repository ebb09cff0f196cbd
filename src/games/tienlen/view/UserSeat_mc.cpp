/*
 * Shows one player's seat: the row of cards, the hand, and the marks for place, result, passing
 * and jackpot. init makes the sprites and must come first; initBoxCards then puts a card row on
 * one of them, and alignUI places row and hand for the seat index. Marks are made on first use in
 * the seat's own coordinates, which inSeat derives from points of the table. playEffectUserFinish
 * turns a finish into a badge and a banner, and clearEffects takes the marks back before the next
 * match.
 */
#include "games/tienlen/view/UserSeat_mc.h"

#include "games/shared/table/DrawnButton.h"
#include "games/tienlen/view/BoxCards.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/ResourceName.h"
#include "games/tienlen/view/TableLayout.h"
#include "host/api/SeatPanel.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

namespace tlmn {

namespace {
std::shared_ptr<runtime::TextField> label(const std::string& text, double size, uint32_t color) {
    // The text box is 8 sizes wide and 1.5 high, so size 60 gives 480 by 90. The offsets of the
    // centred labels below are worked out from this.
    return games::drawnLabel(text, size, size * 8, size * 1.5, color);
}

int seatSlot(int seatIndex) {
    // An index outside 1 to 4 falls back to 1, so 0 or 5 still reads a valid entry of the layout
    // tables.
    return seatIndex >= 1 && seatIndex <= 4 ? seatIndex : 1;
}

// Whether the seat is the local player's (its panel says so).
bool ownSeat(const runtime::DisplayObject& seat) {
    // A seat that is not yet in a panel has no such parent and counts as another player's.
    const auto* panel = dynamic_cast<const host::SeatPanel*>(seat.parent());
    return panel && panel->IsMe();
}

// A point of the table in the seat's own coordinates: the seat view lies at its panel's origin,
// and the panel at its seat's place.
runtime::Point inSeat(runtime::Point at, int seatIndex, bool own) {
    runtime::Point panel = layout::SEAT[seatSlot(seatIndex)];
    // The local player's panel stands at its own x, so the offset has to be taken from there. For
    // a panel at (200, 300), the table point (500, 400) becomes (300, 100).
    if (seatIndex == 1 && own) panel.x = layout::OWN_PANEL_X;
    return {at.x - panel.x, at.y - panel.y};
}
}  // namespace

UserSeat_mc::UserSeat_mc(TablePictures pictures) : pictures_(pictures) {
    // The win's clip by seat index: left of the right seat, above the own seat, below the top.
    JackpotLook look;
    look.scale = 0.65;
    look.at = {{{20, 0}, {20, -140}, {-220, 0}, {20, 150}, {20, 0}, {20, 0}}};
    look.showMs = JACKPOT_SHOW_MS;
    setJackpotLook(look);
}

UserSeat_mc::~UserSeat_mc() = default;

int UserSeat_mc::effectOfFinishKind(int kind) {
    // Several kinds share a banner: 2 and 7 both give SANH_RONG. A kind that is not listed, such
    // as 0 or 10, gives 0, which playEffectUserFinish takes as no banner.
    switch (kind) {
        case 11:
            return THANG_3DOITHONG_3BICH;
        case 12:
            return THANG_4DOITHONG_3BICH;
        case 2:
        case 7:
            return SANH_RONG;
        case 1:
        case 5:
            return TU_QUY_2;
        case 6:
            return TU_QUY_3;
        case 4:
        case 9:
            return NAM_DOI_THONG;
        case 3:
        case 8:
            return SAU_DOI;
        case 14:
            return THANG_TRANG_3_BICH;
        case 13:
            return THANG_TRANG_13_LA;
        case -4:
        case -5:
            return DEN;
        default:
            return 0;
    }
}

void UserSeat_mc::init() {
    boxCards_mc = std::make_shared<kit::VTSprite>();
    boxCards_mc->setName("BoxCards_mc");
    addChild(boxCards_mc);
    handFrame_ = std::make_shared<kit::VTSprite>();
    handFrame_->setName("HandFrame_mc");
    // The scale sits on the frame and not on the hand, so the hand's own positions stay in
    // unscaled units.
    handFrame_->setScaleX(layout::HAND_SCALE);
    handFrame_->setScaleY(layout::HAND_SCALE);
    addChild(handFrame_);
    ownerCards_mc = std::make_shared<kit::VTSprite>();
    ownerCards_mc->setName("OwnerCards_mc");
    ownerCards_mc->setButtonMode(true);
    handFrame_->addChild(ownerCards_mc);
    cardDownPoint = {100, -60};
    reset();
}

void UserSeat_mc::reset() {
    clearEffects(false);
    removeEffectWinJackpot();
}

void UserSeat_mc::clearEffects(bool keepBadges) {
    if (!keepBadges)
        for (auto& b : badges_)
            if (b && b->parent() == this) removeChild(b);
    if (hieuUngThangThua_mc) {
        if (hieuUngThangThua_mc->parent() == this) removeChild(hieuUngThangThua_mc);
        // The banner must be dropped, not just hidden: playWinOrLoseEffect picks the frame while
        // it makes the banner, so a kept one would show the last match's result.
        hieuUngThangThua_mc.reset();
    }
    bannerCode_ = 0;
    if (effectHuongSoai) {
        if (effectHuongSoai->parent() == this) removeChild(effectHuongSoai);
        effectHuongSoai.reset();
    }
    isFinish = false;
    // Hiding the mark also puts the player back in the round for checkInRound.
    if (effectNotInRound_) effectNotInRound_->setVisible(false);
}

void UserSeat_mc::initBoxCards(double step, int boBaiID, int, CardPool* pool) {
    // The old row clears its cards before a new one is built on the same sprite.
    if (row_) row_->RemoveAll();
    row_ = std::make_unique<BoxCards>(boxCards_mc, step, boBaiID, pool);
}

void UserSeat_mc::placeRow(int seatIndex) {
    // Names the base class on purpose: a plain alignUI call would reach the method below, which
    // calls placeRow again without end.
    games::SeatView::alignUI(seatIndex);
    if (!boxCards_mc) return;
    const int index = seatSlot(seatIndex);
    // The rows of seats 2 and 4 are turned a quarter, the others lie flat.
    boxCards_mc->setRotation(index == 2 || index == 4 ? 90 : 0);
    boxCards_mc->setX(layout::ROW[index].x);
    boxCards_mc->setY(layout::ROW[index].y);
}

void UserSeat_mc::alignUI(int seatIndex, bool, bool, int) {
    alignUI(seatIndex);
}

void UserSeat_mc::alignUI(int seatIndex) {
    placeRow(seatIndex);
    if (ownerCards_mc && seatIndex == 1) {
        // The hand's frame is as wide as the design grid at the hand's scale: the hand centres
        // itself in it, from its home place on.
        const double s = layout::HAND_SCALE;
        // The hand's centre lies at HOME_X + 640 inside the frame, or s times that on the table.
        // Taking this from HAND_CENTRE_X gives the frame's left edge; the card height, scaled
        // alike, is taken from HAND_BOTTOM to give its top.
        const auto at = inSeat({layout::HAND_CENTRE_X - s * (BoxCardsOwner::HOME_X + 640),
                                layout::HAND_BOTTOM - s * layout::HAND_CARD_HEIGHT},
                               1, true);
        handFrame_->setX(at.x);
        handFrame_->setY(at.y);
        ownerCards_mc->setX(BoxCardsOwner::HOME_X);
        ownerCards_mc->setY(0);
    }
    cardDownPoint = {100, -60};
}

void UserSeat_mc::arangeNumCardWhenChangeIndex(int seatIndex) {
    // Moves the card row but leaves the hand's frame where alignUI last put it.
    placeRow(seatIndex);
}

void UserSeat_mc::playEffectUserFinish(int place, int kind, int seatIndex, bool isMe,
                                       bool showPlace, bool vibrate) {
    // The place codes follow one another, so place 3 is TOI_NHAT + 2. Badge and banner are
    // separate, and one finish can show both.
    if (showPlace && place >= 1 && place <= 4) playWinOrLoseEffect(TOI_NHAT + place - 1, seatIndex);
    if (const int code = effectOfFinishKind(kind))
        playWinOrLoseEffect(code, seatIndex, isMe, vibrate);
    isFinish = true;
}

std::shared_ptr<kit::VTSpriteSheetMovie> UserSeat_mc::badge(int place) {
    // Place must be 1 to 4, as it indexes the array unchecked; playWinOrLoseEffect ensures this
    // through its range of codes.
    auto& b = badges_[place - 1];
    if (!b) {
        static constexpr const char* NAMES[4] = {ResourceName::WIN1, ResourceName::WIN2,
                                                 ResourceName::WIN3, ResourceName::WIN4};
        b = std::make_shared<kit::VTSpriteSheetMovie>();
        b->setName("Finish" + std::to_string(place) + "_mc");
        b->init({{pictures_(NAMES[place - 1]), {-74, -74}}});
        if (b->numFrames() == 0) {
            // Without the atlas the badge is its number in a gold disc.
            b->graphics().beginFill(0xFFB300);
            b->graphics().drawCircle(0, 0, 60);
            b->graphics().endFill();
            auto text = label(std::to_string(place), 60, 0x5D2E00);
            // Half of the label's 480 by 90 box, which centres the number on the disc's middle at
            // (0, 0).
            text->setX(-240);
            text->setY(-45);
            b->addChild(text);
        }
    }
    return b;
}

bool UserSeat_mc::badgeShown(int place) const {
    if (place < 1 || place > 4) return false;
    const auto& b = badges_[place - 1];
    return b && b->parent() == this && b->visible();
}

void UserSeat_mc::playWinOrLoseEffect(int code, int seatIndex, bool isMe, bool vibrate) {
    const int index = seatSlot(seatIndex);
    const bool own = ownSeat(*this);
    if (code >= TOI_NHAT && code <= TOI_BON) {
        const int place = code - TOI_NHAT + 1;
        auto b = badge(place);
        const double k = own ? 1 : layout::BADGE_SCALE;
        // Back to full scale before the size is set, so a badge shown again does not start from
        // its earlier size. First place is larger than the rest, and seats other than the local
        // player's shrink by BADGE_SCALE.
        b->setScaleX(1);
        b->setScaleY(1);
        b->setWidth((place == 1 ? 128.4 : 107.05) * k);
        b->setHeight((place == 1 ? 128.1 : 106.7) * k);
        const auto at =
            inSeat(index == 1 && !own ? layout::VIEWED_BADGE : layout::BADGE[index], index, own);
        b->setX(at.x);
        b->setY(at.y);
        b->gotoFrame(0);
        b->setVisible(true);
        // Puts a badge back that clearEffects took off, and brings one still shown to the front.
        addChild(b);
        return;
    }
    // Banner codes start at 1 and frames at 0, so code 1 shows frame 0. Other codes show nothing.
    if (code < 1 || code > 13) return;
    // The first code after clearEffects decides the banner. Further calls before the next clearing
    // show that same banner again, whatever their code.
    if (!hieuUngThangThua_mc) {
        hieuUngThangThua_mc = std::make_shared<kit::VTSpriteSheetMovie>();
        hieuUngThangThua_mc->setName("HieuUngThangThua_mc");
        std::vector<kit::VTSpriteSheetMovie::Frame> frames;
        for (const char* name : ResourceName::BANNERS)
            frames.push_back({pictures_(name), {0, 0}});
        hieuUngThangThua_mc->init(frames);
        hieuUngThangThua_mc->gotoFrame(code - 1);
        if (hieuUngThangThua_mc->numFrames() == 0) {
            auto text = label(ResourceName::BANNERS[code - 1], 26, 0xFFEB3B);
            text->setBackground(true);
            text->setBackgroundColor(0x4A148C);
            hieuUngThangThua_mc->addChild(text);
        }
        // Every seat's banner at one size, so the banners of a match's end fit the table.
        hieuUngThangThua_mc->setScaleX(layout::BANNER_SCALE);
        hieuUngThangThua_mc->setScaleY(layout::BANNER_SCALE);
        const auto at = inSeat(index == 1 && !own ? layout::VIEWED_BANNER : layout::BANNER[index],
                               index, own);
        hieuUngThangThua_mc->setX(at.x);
        hieuUngThangThua_mc->setY(at.y);
        addChild(hieuUngThangThua_mc);
        bannerCode_ = code;
        // Inside the branch that makes the banner, so showing it again does not vibrate a second
        // time. The count goes up even when no vibrateDevice is set.
        if (code == DEN && isMe && vibrate) {
            ++vibrations_;
            if (vibrateDevice) vibrateDevice(1000);
        }
    }
    hieuUngThangThua_mc->setVisible(true);
    addChild(hieuUngThangThua_mc);
}

const std::shared_ptr<runtime::Sprite>& UserSeat_mc::effectNotInRound() {
    if (!effectNotInRound_) {
        effectNotInRound_ = std::make_shared<runtime::Sprite>();
        effectNotInRound_->setName("EffectInRound");
        effectNotInRound_->graphics().beginFill(0x000000, 0.55);
        effectNotInRound_->graphics().drawRoundRect(0, 0, 140, 40, 16, 16);
        effectNotInRound_->graphics().endFill();
        auto text = label("Bỏ lượt", 22, 0xFFFFFF);
        // The label is 22 * 8 = 176 wide on a plate of 140, so (140 - 176) / 2 = -18 centres it.
        text->setX(-18);
        text->setY(5);
        effectNotInRound_->addChild(text);
        effectNotInRound_->setVisible(false);
        effectNotInRound_->setMouseEnabled(false);
        effectNotInRound_->setMouseChildren(false);
        addChild(effectNotInRound_);
    }
    return effectNotInRound_;
}

void UserSeat_mc::showEffectNotInRound(int) {
    auto& mark = effectNotInRound();
    mark->setX(0);
    mark->setY(60);
    addChild(mark);
    mark->setVisible(true);
}

bool UserSeat_mc::checkInRound() const {
    // The mark itself holds the state: a player is out of the round exactly while it is visible,
    // and one that was never made means in.
    return !effectNotInRound_ || !effectNotInRound_->visible();
}

void UserSeat_mc::showTextHuongSoai(int seatIndex, bool isMe) {
    // Size and place are fixed when the text is made; later calls just show it, until clearEffects
    // drops it.
    if (!effectHuongSoai) {
        effectHuongSoai = std::make_shared<runtime::Sprite>();
        effectHuongSoai->setName("effectTextHuongSoai");
        auto text = label("Hưởng sái", isMe ? 26 : 22, 0xFFEB3B);
        text->setAutoSize(runtime::TextFieldAutoSize::Left);
        effectHuongSoai->addChild(text);
        const auto at = inSeat(layout::INHERITED_LEAD[seatSlot(seatIndex)], seatIndex, isMe);
        effectHuongSoai->setX(at.x);
        effectHuongSoai->setY(at.y);
        effectHuongSoai->setMouseEnabled(false);
        effectHuongSoai->setMouseChildren(false);
        addChild(effectHuongSoai);
    }
    effectHuongSoai->setVisible(true);
}

const std::shared_ptr<runtime::Sprite>& UserSeat_mc::numCardRemain() {
    if (!numCardRemain_) {
        // An empty sprite that is not added to the seat here.
        numCardRemain_ = std::make_shared<runtime::Sprite>();
        numCardRemain_->setName("NumCardRemain");
    }
    return numCardRemain_;
}

void UserSeat_mc::jackpotStarted(runtime::MovieClip& clip) {
    // A running jackpot replaces the banner and the other marks, but the place badges stay.
    clearEffects(true);
    // The scripts are stored in the clip, so they hold it weakly; a strong pointer would keep it
    // alive through its own scripts.
    std::weak_ptr<runtime::MovieClip> weak = jackpotClip();
    auto copyText = [weak] {
        auto clip = weak.lock();
        if (!clip) return;
        auto txt = clip->getChildByName<runtime::TextField>("txt");
        auto box = clip->getChildByName<runtime::DisplayObjectContainer>("coinText_mc");
        auto shown = box ? box->getChildByName<runtime::TextField>("txt") : nullptr;
        // Copies the amount into the visible text; if either field is missing at that frame,
        // nothing changes.
        if (txt && shown) shown->setText(txt->text());
    };
    for (int f : {3, 9, 20})
        clip.addFrameScript(f, copyText);
    clip.addFrameScript(18, [weak] {
        auto clip = weak.lock();
        if (!clip) return;
        auto direct = clip->getChildByName<runtime::TextField>("direct_txt");
        auto coin = clip->getChildByName("coinFly_mc");
        if (!direct || !coin) return;
        // Text that is not a number reads as 0, which sends the coin left. From x 100 the coin
        // flies to 400 for seats 2 and 3, and to -200 for the others.
        const int seat = std::atoi(direct->text().c_str());
        const double dx = (seat == 2 || seat == 3) ? 300 : -300;
        runtime::Tween::to(*coin, 0.85, {{"x", coin->x() + dx}, {"scaleX", 0}, {"scaleY", 0}});
    });
}

void UserSeat_mc::dispose() {
    // The row goes before the base class disposes of the view, as it was built on one of the
    // seat's sprites.
    row_.reset();
    games::SeatView::dispose();
}

}  // namespace tlmn
