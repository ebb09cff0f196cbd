#include "games/xito/view/UserSeat_mc.h"

#include <cmath>
#include <cstdlib>

#include "games/shared/betting/Chips.h"
#include "games/shared/bettingview/ChipArt.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/xito/view/BoxCards.h"
#include "games/xito/view/ResourceName.h"
#include "kit/format/Format.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace xito {

namespace {

std::shared_ptr<runtime::TextField> textOf(const runtime::MovieClip& clip, const char* name) {
    return clip.getChildByName<runtime::TextField>(name);
}

// Places by seat index 1 to 5; w is the bet total's width. Our seat panel is wider than the
// art the places were made for: what stands right of the panel (the cards of seats 1, 4 and 5
// and what goes with them) moves over by the difference. The bottom seat's cards stand higher,
// their foot above the host's bottom bar, with the bets at the right of the panel's chips; the
// bets of the lower side seats stand higher too, clear of the own hand.
struct Place {
    double cardsX, cardsY;
    runtime::Point coin, anchor, win, border, label, jackpot;
};

constexpr double X = UserSeat_mc::PANEL_EXTRA;
// Where "Thắng" is drawn from its clip's place.
constexpr runtime::Point WIN_PICTURE{-130, -23};

Place placeOf(int index, double) {
    // coin: the bets; win: "Thắng", below the panel (the own: right of the hand); border: the
    // winner's frame round the cards; label: the hand type, under the cards (the own: above).
    // The top right seat's cards stand lower, clear of the host's star button.
    switch (index) {
        case 1:
            return {165 + X,    UserSeat_mc::BOTTOM_CARDS_Y,
                    {345, -38}, {250 + X, -80},
                    {740, 118}, {165 + X - 6, 6},
                    {610, 45},  {300 + X, 100}};
        case 2:
            return {-281,       0,         {-161, 175}, {-330, 75},
                    {130, 218}, {-287, 9}, {-189, 177}, {-160, 90}};
        case 3:
            return {-281,       30,         {-161, 210}, {-330, 75},
                    {130, 218}, {-287, 39}, {-189, 210}, {-150, 100}};
        case 4:
            return {157 + X,    0,        {267, 180}, {410, 75},
                    {130, 218}, {261, 9}, {267, 177}, {280 + X, 100}};
        default:
            return {157 + X,    0,        {267, 175}, {410, 75},
                    {130, 218}, {261, 9}, {267, 177}, {280 + X, 90}};
    }
}

void place(runtime::DisplayObject& object, runtime::Point at) {
    object.setX(at.x);
    object.setY(at.y);
}

}  // namespace

UserSeat_mc::UserSeat_mc() : BettingSeatView("XiToResultEffect", 1.2) {
    JackpotLook look;
    look.scale = 0.6;
    for (int index = 1; index <= 5; ++index)
        look.at[static_cast<size_t>(index)] = placeOf(index, 0).jackpot;
    setJackpotLook(look);
}

UserSeat_mc::~UserSeat_mc() = default;

void UserSeat_mc::init(Links links) {
    links_ = std::move(links);
    boxCards_mc = std::make_shared<kit::VTSprite>();
    boxCards_mc->setName("BoxCards_mc");
    place(*boxCards_mc, {115, 13});
    addChild(boxCards_mc);

    ownerCards_mc = std::make_shared<kit::VTSprite>();
    ownerCards_mc->setName("OwnerCards_mc");
    place(*ownerCards_mc, {90, 6});
    addChild(ownerCards_mc);

    coinBox_mc = bettingview::packagedClip("XiToCoin_mc");
    coinBox_mc->setName("coin_mc");
    coinBox_mc->setScaleX(2);
    coinBox_mc->setScaleY(2);
    coinBox_mc->setVisible(false);
    coinBox_mc->setMouseEnabled(false);
    coinBox_mc->setMouseChildren(false);
    coinTxt_ = textOf(*coinBox_mc, "Coin_txt");
    if (!coinTxt_) {
        coinTxt_ = std::make_shared<runtime::TextField>();
        coinTxt_->setName("Coin_txt");
        coinBox_mc->addChild(coinTxt_);
    }
    coinTxt_->setText("0");
    addChild(coinBox_mc);

    phinh_mc = bettingview::packagedClip("Vitri_mc");
    phinh_mc->setName("phinh_mc");
    phinh_mc->setWidth(25);
    phinh_mc->setHeight(25);
    phinh_mc->setVisible(false);
    phinh_mc->setMouseEnabled(false);
    addChild(phinh_mc);

    win_mc = std::make_shared<kit::VTSpriteSheetMovie>();
    win_mc->setName("win_mc");
    win_mc->init({{links_.picture ? links_.picture(ResourceName::HUTHANG) : nullptr, WIN_PICTURE}});
    win_mc->setVisible(false);
    win_mc->setMouseEnabled(false);
    addChild(win_mc);

    groupCoin_mc = bettingview::packagedClip("GroupCoin_mc");
    groupCoin_mc->setName("groupCoin_mc");
    // In the panel's top corner: above it lie the header bar or another seat.
    place(*groupCoin_mc, {8, 8});
    groupCoin_mc->setScaleX(1.7);
    groupCoin_mc->setScaleY(1.7);
    groupCoin_mc->setMouseEnabled(false);
    groupCoin_mc->setMouseChildren(false);
    addChild(groupCoin_mc);

    statusUserTxt = std::make_shared<runtime::TextField>();
    statusUserTxt->setWidth(200);
    statusUserTxt->setVisible(false);
    statusUserTxt->setSelectable(false);
    statusUserTxt->setMouseEnabled(false);
    addChild(statusUserTxt);

    mWinBoder = bettingview::packagedClip("winBoder");
    mWinBoder->setVisible(false);
    mWinBoder->setMouseEnabled(false);
    // Beneath the cards it rings.
    addChildAt(mWinBoder, 0);
    callRaiseCount = 0;
}

std::string UserSeat_mc::coinText() const {
    return coinTxt_ ? coinTxt_->text() : std::string();
}

void UserSeat_mc::reset() {
    if (!coinBox_mc) return;
    groupCoin_mc->gotoAndStop(1);
    coinBox_mc->setVisible(false);
    coinTxt_->setText("0");
    Result_effect()->setVisible(false);
    win_mc->setVisible(false);
    win_mc->gotoFrame(0);
    statusUserTxt->setText("");
    mWinBoder->setVisible(false);
    callRaiseCount = 0;
    SeatView::reset();
}

void UserSeat_mc::alignUI(int index, int boardType, bool animate) {
    if (!coinBox_mc) return;
    SeatView::alignUI(index);
    boardType_ = boardType;
    if (const auto& clip = jackpotClip(); clip && index >= 1 && index <= 5)
        place(*clip, placeOf(index, 0).jackpot);
    auto& result = Result_effect();
    if (auto left = result->getChildByName("huLeft")) left->setVisible(true);
    if (auto right = result->getChildByName("huRight")) right->setVisible(false);
    // Small enough to stand in the gap under the cards.
    result->setScaleX(1.2);
    result->setScaleY(1.2);
    statusUserTxt->setVisible(false);
    double cardsX = 0, cardsY = 0;
    if (index >= 1 && index <= 5) {
        const auto p = placeOf(index, coinBox_mc->width());
        place(*coinBox_mc, p.coin);
        place(*phinh_mc, p.anchor);
        place(*win_mc, p.win);
        place(*mWinBoder, p.border);
        place(*result, p.label);
        cardsX = p.cardsX;
        cardsY = p.cardsY;
    } else {
        place(*mWinBoder, {0, 0});
    }
    runtime::TextFormat format;
    format.font = "Arial";
    format.size = 16;
    format.bold = true;
    format.color = 0xFFFF00;
    statusUserTxt->setDefaultTextFormat(format);
    for (auto* box : {boxCards_mc.get(), ownerCards_mc.get()}) {
        const double y = (box == boxCards_mc.get() ? 15 : 5) + cardsY;
        runtime::Tween::killTweensOf(*box);
        box->setRotation(0);
        if (animate)
            runtime::Tween::to(*box, 0.5, {{"x", cardsX}, {"y", y}});
        else
            place(*box, {cardsX, y});
    }
    if (boxCards_) boxCards_->UpdateUI(boardType);
    if (auto* own = links_.cardOwner ? links_.cardOwner() : nullptr) own->UpdateUI(boardType);
}

void UserSeat_mc::initBoxCards(double space, int cardStyle, int) {
    if (!boxCards_mc) return;
    if (boxCards_) boxCards_->RemoveAll();
    boxCards_ = std::make_unique<BoxCards>(boxCards_mc, space, cardStyle,
                                           links_.cardPool ? links_.cardPool() : nullptr);
}

void UserSeat_mc::showResult(int frame) {
    if (boxCards_ && boxCards_->cards().size() < 5) return;
    // Only this seat's cards count: the own hand when it is held here.
    if (auto* own = links_.cardOwner ? links_.cardOwner() : nullptr;
        own && own->Box == ownerCards_mc && own->cards().size() < 5)
        return;
    auto& result = Result_effect();
    result->setVisible(true);
    for (const char* side : {"huLeft", "huRight"})
        if (auto clip = result->getChildByName<runtime::MovieClip>(side)) clip->gotoAndStop(frame);
}

void UserSeat_mc::UpdateBoxCoinAndVisible(double amount, bool show) {
    if (!coinBox_mc) return;
    if (!show) {
        coinBox_mc->setVisible(false);
        coinTxt_->setText("0");
        return;
    }
    coinBox_mc->setVisible(true);
    const std::string shown = kit::Format::removeDot(coinTxt_->text());
    const double total = amount + std::strtod(shown.c_str(), nullptr);
    coinTxt_->setText(kit::Format::Coin(runtime::wire::clampedInt64(total)));
}

void UserSeat_mc::ReplaceBoxCardWithBoxCardOwner(std::unique_ptr<BoxCardsOwner> own) {
    if (!own) return;
    own->Space = 32;
    boxCards_ = std::move(own);
}

void UserSeat_mc::SetStatusText(const std::string& text) {
    if (statusUserTxt) statusUserTxt->setText(text);
}

runtime::Point UserSeat_mc::winPilePoint() const {
    return {win_mc->x() + WIN_PICTURE.x + 6, win_mc->y() + WIN_PICTURE.y + 2};
}

void UserSeat_mc::showWinPile(double sum, double bet) {
    auto pile = std::make_shared<bettingview::GroupPhinh_mc>(betting::Chips::xiToPot());
    pile->setName("groupWinTemp");
    pile->updateCoin(sum, bet, "", false);
    pile->setText("");
    pile->setScaleX(1.3);
    pile->setScaleY(1.3);
    addChild(pile);
    // Its chips, wherever the pile draws them from its place, start at the point.
    const auto at = winPilePoint();
    const auto drawn = pile->getBounds(this);
    pile->setX(at.x - drawn.x);
    pile->setY(at.y - drawn.y);
}

}  // namespace xito
