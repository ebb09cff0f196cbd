/*
 * Builds the top-up dialog once, gathers an amount from chip presses and raises it as an event on
 * confirm. Gold, stack and bet are not stored: topUp reads them through the links at each use, so
 * a press or a confirm works with the limit of that moment. The chosen amount is kept in amount_,
 * and the caption is rewritten from it after changes.
 */
#include "games/shared/bettingview/DonTayScreen.h"

#include "games/shared/bettingview/ChipArt.h"
#include "games/shared/bettingview/LabelButton.h"
#include "games/shared/table/BoardAtlas.h"
#include "kit/events/TransferMoneyEvent.h"
#include "kit/format/Format.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace bettingview {

namespace {
// The display names looked for under a click; pressChip has a branch for each of them.
constexpr const char* CHIPS[] = {"ph1", "ph5", "ph10", "phMax"};

// Lets a link be left out: gold and bet then count as 0, the screen as 1280 by 720 and the scale
// as 1.
double call(const std::function<double()>& f, double otherwise = 0) {
    return f ? f() : otherwise;
}
}  // namespace

DonTayScreen::DonTayScreen(Links l) : links(std::move(l)) {
    setName("DonTayScreen");
    setVisible(false);
    build();
}

DonTayScreen::~DonTayScreen() = default;

// Children are added from back to front: backdrop, dialog, close button. The flag keeps a second
// call from adding them all again.
void DonTayScreen::build() {
    if (built_) return;
    built_ = true;
    const double w = call(links.screenWidth, 1280), h = call(links.screenHeight, 720);
    const double scale = call(links.appScale, 1);
    auto picture = links.background ? links.background() : nullptr;
    if (picture) {
        auto bitmap = std::make_shared<runtime::Bitmap>(picture, true);
        backdrop = bitmap;
    } else {
        auto shape = std::make_shared<runtime::Shape>();
        shape->graphics().beginFill(0x1B2A49, 1);
        // The size here does not matter, because the width and height set below stretch shape and
        // picture alike.
        shape->graphics().drawRect(0, 0, 100, 100);
        shape->graphics().endFill();
        backdrop = shape;
    }
    backdrop->setName(games::BoardAtlas::TOP_UP_BACKDROP);
    // Dimmed, not hidden: the player still sees the table and his clock running.
    backdrop->setAlpha(BACKDROP_ALPHA);
    // One unit over the left and top edges, with one added to the size: at a width of 1280 it
    // spans -1 to 1280.
    backdrop->setX(-1);
    backdrop->setY(-1);
    backdrop->setWidth(w + 1);
    backdrop->setHeight(h + 1);
    addChild(backdrop);

    dialog = runtime::ClipLibrary::createOrEmpty("DonTay_Mc");
    dialog->setName("DonTay_Mc");
    dialog->setY(links.scaleHorizontal ? links.scaleHorizontal(80) : 80);
    dialog->setScaleX(scale);
    dialog->setScaleY(scale);
    addChild(dialog);
    txtCurrentCoin = textIn(*dialog, "txtCurrentCoin");
    txtCurrentCoin->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 60, .color = 0xEB2C0C, .bold = true});
    btDonOK = std::make_shared<LabelButton>(
        LabelButton::Look{.width = 420, .height = 80, .colour = 0xE65100, .textSize = 34});
    btDonOK->setName("btDonOK");
    // The clip's own child of that name only marks the place. It is removed so that it does not
    // show or take clicks beside the new button; without it the button stays at the dialog's
    // origin.
    if (auto place = dialog->getChildByName("btDonOK")) {
        btDonOK->setX(place->x());
        btDonOK->setY(place->y());
        dialog->removeChild(place);
    }
    dialog->addChild(btDonOK);
    // On the click, not the press: hidden at the press, the dialog would let the release fall
    // on what lies under the button (the own seat panel).
    // It plays its own click sound: the dialog's chip handler does not hear it.
    btDonOK->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event& e) {
        e.stopPropagation();
        confirm();
    });
    // A click anywhere on the dialog is a chip press by what it landed on.
    dialog->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event& e) {
        if (links.clickSound) links.clickSound();
        // The click may land on a part inside a chip, so the search climbs from there through the
        // parents until a chip name matches or the dialog is reached.
        for (auto* t = dynamic_cast<runtime::DisplayObject*>(e.target()); t && t != dialog.get();
             t = t->parent()) {
            for (const char* chip : CHIPS)
                if (t->name() == chip) {
                    pressChip(chip);
                    return;
                }
        }
    });

    // A child of the screen, not of the dialog, so its click does not pass through the dialog's
    // chip handler.
    closeButton = runtime::ClipLibrary::createOrEmpty("CloseN_btn");
    closeButton->setName("CloseN_btn");
    closeButton->setX(links.scaleHorizontal ? links.scaleHorizontal(1170) : 1170);
    closeButton->setY(links.scaleHorizontal ? links.scaleHorizontal(10) : 10);
    closeButton->setScaleX(scale);
    closeButton->setScaleY(scale);
    addChild(closeButton);
    closeButton->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { close(); });
}

betting::TopUp DonTayScreen::topUp() const {
    betting::TopUp t;
    t.gold = call(links.gold);
    // No seat panel stays apart from a stack of 0: the value is then empty.
    t.stack = links.stack ? links.stack() : std::nullopt;
    t.bet = call(links.bet);
    t.maxStack = links.maxStack && links.maxStack();
    return t;
}

void DonTayScreen::writeCaption() {
    btDonOK->setCaption("Đôn tẩy " + kit::Format::Coin(static_cast<int64_t>(amount_.amount())));
}

void DonTayScreen::writeGold() {
    const auto t = topUp();
    // The account gold includes the stack: gold 500000 with a stack of 120000 shows 380000.
    // Without a seat panel all the gold is shown.
    const double outside = t.gold - t.stack.value_or(0);
    txtCurrentCoin->setHtmlText("<font color=\"#eb2c0c\" size=\"60\">" +
                                kit::Format::Coin(static_cast<int64_t>(outside)) +
                                "<b> Gold</b></font>");
}

// Both texts are written afresh, as gold may have changed while hidden and an amount chosen
// earlier may still be there.
void DonTayScreen::show() {
    setVisible(true);
    writeCaption();
    writeGold();
}

void DonTayScreen::hide() {
    setVisible(false);
}

// The chips offer one, five or ten bets; at a bet of 1000, ph5 offers 5000. The amount object
// decides against the cap whether it takes them, and the caption is rewritten only if it did.
void DonTayScreen::pressChip(const std::string& name) {
    const auto t = topUp();
    const double cap = t.cap();
    const double bet = t.bet;
    bool changed = false;
    if (name == "ph1")
        changed = amount_.add(bet, cap);
    else if (name == "ph5")
        changed = amount_.add(5 * bet, cap);
    else if (name == "ph10")
        changed = amount_.add(10 * bet, cap);
    else if (name == "phMax") {
        amount_.max(cap);
        // max reports no result, so the caption is rewritten in any case.
        changed = true;
    }
    if (changed) writeCaption();
}

void DonTayScreen::confirm() {
    if (links.clickSound) links.clickSound();
    // The cap is worked out again, since gold or stack may have moved since the chips were
    // pressed. With no amount to send, the dialog stays open.
    const auto sent = amount_.confirm(topUp().cap());
    if (!sent) return;
    IsTransferAlready = true;
    hide();
    // The confirm has emptied the amount, so the caption must follow. Flag, hiding and caption
    // come before the event, so its listeners find the dialog already finished.
    writeCaption();
    // The user ids are taken from the public fields as they stand now. This class does not fill
    // them, so its owner must do so before a confirm.
    kit::TransferMoneyEvent event(kit::TransferMoneyEvent::TRANSFER_MONEY_TO_ANOTHER_USER,
                                  {{"Money", runtime::wire::numberText(*sent)},
                                   {"FromUserID", runtime::wire::fromNumber(TransferFromUserID)},
                                   {"ToUserID", runtime::wire::fromNumber(TransferToUserID)}},
                                  true);
    dispatchEvent(event);
}

void DonTayScreen::close() {
    if (links.clickSound) links.clickSound();
    // The caption keeps the old amount while hidden; show writes it again.
    amount_.clear();
    hide();
}

}  // namespace bettingview
