/*
 * Builds the raise and call panel once in the constructor, then switches it between two modes and
 * fades it in and out. The amounts live in the shared model, so each entry point asks the model
 * first and then writes captions and button states from it. A click on a chip ends in pressChip,
 * which raises the amount; a click on one of the four buttons ends in press, which sends the move.
 * showTo or showTheo sets the mode, moveIn and moveOut the visibility, and neither pair calls the
 * other.
 */
#include "games/shared/bettingview/BoxTo.h"

#include <cmath>

#include "games/shared/bettingview/ChipArt.h"
#include "games/shared/bettingview/LabelButton.h"
#include "kit/format/Format.h"
#include "kit/widgets/SSButton.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace bettingview {

using Button = betting::RaisePanel::Button;

// Each chip gives its display name, art clip, rate and place inside the chip group. The group
// stands at x 1050 by default, so a chip at -30 appears at 1020 in the panel.
BoxTo::Layout BoxTo::lieng() {
    Layout l;
    l.chips = {{"Mc1x", "MC1X", 0.1, {-30, 230}},    {"Mc5x", "MC5X", 0.5, {115, 230}},
               {"Mc10x", "MC10X", 1, {-30, 110}},    {"Mc50x", "MC50X", 5, {115, 110}},
               {"Mc100x", "MC100X", 10, {-30, -10}}, {"McMax", ChipArt::MAX, 9999999, {115, -10}}};
    return l;
}

// The parameters are moved into the members, so the body reads layout and links, never l and k.
// The panel ends up hidden and deaf to the pointer until moveIn lets it in.
BoxTo::BoxTo(betting::RaisePanel::Rules rules, Layout l, Links k)
    : model(rules), layout(std::move(l)), links(std::move(k)) {
    setName("BoxTo");
    auto bg = ChipArt::clip(layout.backgroundArt.c_str());
    // The cast holds because ChipArt::clip builds what it returns as a MovieClip.
    BackGround_mc = std::static_pointer_cast<runtime::MovieClip>(bg);
    BackGround_mc->setName("BackGround_mc");
    // ChipArt::clip made the children deaf; without this the arrow inside the background would get
    // no clicks.
    BackGround_mc->setMouseChildren(true);
    BackGround_mc->setX(layout.background.x);
    BackGround_mc->setY(layout.background.y);
    addChild(BackGround_mc);
    // Null when the art has no such child; the panel then works without sliding.
    arrowBtn = BackGround_mc->getChildByName<runtime::MovieClip>("arrowBtn");
    if (arrowBtn) {
        // Frame 1 means the chip column is in place; toggleArrow reads its state from this frame.
        arrowBtn->gotoAndStop(1);
        arrowBtn->setButtonMode(true);
        arrowBtn->addEventListener(runtime::MouseEvent::CLICK,
                                   [this](runtime::Event&) { toggleArrow(); });
    }

    GroupButtonTo = std::make_shared<runtime::Sprite>();
    GroupButtonTo->setName("GroupButtonTo");
    addChild(GroupButtonTo);
    To_bt = std::make_shared<LabelButton>(LabelButton::Look{.colour = 0xC62828}, true);
    To_bt->setName("tobtn");
    Theo_bt = std::make_shared<LabelButton>(LabelButton::Look{.colour = 0x2E7D32}, true);
    Theo_bt->setName("theobtn");
    To_bt->setX(layout.raise.x);
    To_bt->setY(layout.raise.y);
    Theo_bt->setX(layout.call.x);
    Theo_bt->setY(layout.call.y);
    KhongTo_bt = pictureButton(layout.checkPicture, "Không tố");
    KhongTo_bt->setX(layout.check.x);
    KhongTo_bt->setY(layout.check.y);
    UpBo_bt = pictureButton(layout.foldPicture, "Úp bỏ");
    UpBo_bt->setX(layout.fold.x);
    UpBo_bt->setY(layout.fold.y);
    for (auto b : {std::static_pointer_cast<runtime::SimpleButton>(To_bt),
                   std::static_pointer_cast<runtime::SimpleButton>(Theo_bt), KhongTo_bt, UpBo_bt})
        GroupButtonTo->addChild(b);
    To_bt->addEventListener(runtime::MouseEvent::CLICK,
                            [this](runtime::Event&) { press(Button::Raise); });
    Theo_bt->addEventListener(runtime::MouseEvent::CLICK,
                              [this](runtime::Event&) { press(Button::Call); });
    KhongTo_bt->addEventListener(runtime::MouseEvent::CLICK,
                                 [this](runtime::Event&) { press(Button::Check); });
    UpBo_bt->addEventListener(runtime::MouseEvent::CLICK,
                              [this](runtime::Event&) { press(Button::Fold); });

    GroupPhinh = std::make_shared<runtime::Sprite>();
    GroupPhinh->setName("GroupPhinh");
    GroupPhinh->setX(layout.chipGroup.x);
    GroupPhinh->setY(layout.chipGroup.y);
    addChild(GroupPhinh);
    for (const auto& c : layout.chips) {
        auto chip = ChipArt::clip(c.art.c_str());
        chip->setName(c.name);
        chip->setScaleX(layout.chipScale);
        chip->setScaleY(layout.chipScale);
        chip->setX(c.at.x);
        chip->setY(c.at.y);
        if (auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(chip))
            clip->setButtonMode(true);
        // The listeners hold copies, and pressChip looks the name up in the layout again at each
        // click.
        const std::string name = c.name;
        chip->addEventListener(runtime::MouseEvent::CLICK,
                               [this, name](runtime::Event&) { pressChip(name); });
        if (layout.chipTooltip) {
            chip->addEventListener(runtime::MouseEvent::ROLL_OVER,
                                   [this, c](runtime::Event&) { pointAtChip(c, true); });
            chip->addEventListener(runtime::MouseEvent::ROLL_OUT,
                                   [this, c](runtime::Event&) { pointAtChip(c, false); });
        }
        GroupPhinh->addChild(chip);
        // Keyed by display name, so the names in a layout must differ: of two equal ones only the
        // later chip would be found here, while pressChip takes the first.
        chips[c.name] = chip;
    }
    // Added after the chips, so it is drawn over them. It is deaf to the pointer; otherwise, lying
    // over a chip, it could take the pointer from it and set off that chip's roll-out.
    if (layout.chipTooltip) {
        tooltip_mc = std::make_shared<runtime::Sprite>();
        tooltip_mc->setName("tooltip_mc");
        auto txt = std::make_shared<runtime::TextField>();
        txt->setName("txt");
        runtime::TextFormat f;
        f.size = 16;
        f.bold = true;
        f.color = 0xFFEB3B;
        txt->setDefaultTextFormat(f);
        txt->setAutoSize(runtime::TextFieldAutoSize::Left);
        txt->setSelectable(false);
        txt->setMouseEnabled(false);
        tooltip_mc->addChild(txt);
        tooltip_mc->setMouseEnabled(false);
        tooltip_mc->setMouseChildren(false);
        tooltip_mc->setX(0);
        tooltip_mc->setY(-14);
        tooltip_mc->setVisible(false);
        GroupPhinh->addChild(tooltip_mc);
    }
    To_bt->setCaption("Tố 0");
    Theo_bt->setCaption("Theo");
    showButtons(true);
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

BoxTo::~BoxTo() {
    *alive_ = false;
    // A running fade works on this object, so it has to stop before the object is gone.
    runtime::Tween::killTweensOf(*this);
}

// Uses the table's picture for both button states, or a drawn button with the text when there is
// no picture or no picture link. Callers treat both results alike.
std::shared_ptr<runtime::SimpleButton> BoxTo::pictureButton(const std::string& name,
                                                            const std::string& text) {
    auto picture = links.picture ? links.picture(name) : nullptr;
    if (picture)
        return std::make_shared<kit::SSButton>(picture, runtime::Point{0, 0}, picture,
                                               runtime::Point{0, 0});
    auto drawn = std::make_shared<LabelButton>(LabelButton::Look{.width = 180, .colour = 0x455A64});
    drawn->setCaption(text);
    return drawn;
}

// Raise and check, or call and fold: one pair is shown and enabled while the other is hidden and
// disabled.
void BoxTo::showButtons(bool raiseMode) {
    To_bt->setVisible(raiseMode);
    To_bt->setEnabled(raiseMode);
    KhongTo_bt->setVisible(raiseMode);
    KhongTo_bt->setEnabled(raiseMode);
    Theo_bt->setVisible(!raiseMode);
    Theo_bt->setEnabled(!raiseMode);
    UpBo_bt->setVisible(!raiseMode);
    UpBo_bt->setEnabled(!raiseMode);
}

void BoxTo::showTo() {
    model.showTo();
    showButtons(true);
    To_bt->setCaption("Tố 0");
    Theo_bt->setCaption("Theo");
    GroupPhinh->setMouseChildren(true);
    GroupPhinh->setAlpha(1);
}

// The model goes first, since the caption reads the playedCoin it has just set. The chip column
// stays in view at half strength but takes no clicks, so no raise can be built in call mode;
// showTo undoes both.
void BoxTo::showTheo(double toCall, double stack) {
    model.showTheo(toCall, stack);
    showButtons(false);
    Theo_bt->setCaption("Theo " + kit::Format::Coin(runtime::wire::clampedInt64(model.playedCoin)));
    To_bt->setCaption("Tố");
    GroupPhinh->setMouseChildren(false);
    GroupPhinh->setAlpha(0.5);
}

void BoxTo::fadeTo(double alpha, bool hideAtEnd) {
    // Without this, a moveIn during the fade of a moveOut would be followed by the old fade's end,
    // which would hide the panel just shown.
    runtime::Tween::killTweensOf(*this);
    // The member is the strong owner of this flag, so the weak pointer expires with the panel and
    // the callback returns before it touches this.
    std::weak_ptr<bool> alive = alive_;
    runtime::TweenOptions o;
    if (hideAtEnd)
        o.onComplete = [this, alive] {
            if (alive.expired()) return;
            setVisible(false);
            setAlpha(0);
        };
    runtime::Tween::to(*this, layout.fadeSeconds, {{"alpha", alpha}}, o);
}

void BoxTo::moveIn(double stack) {
    // When the model refuses, nothing on screen changes. Without a matchRunning link the match
    // counts as running.
    if (!model.moveIn(stack, links.matchRunning ? links.matchRunning() : true)) return;
    setVisible(true);
    // Brought in front of its siblings, as others may have been added above it since the last
    // time.
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
    fadeTo(1, false);
    setMouseEnabled(true);
    setMouseChildren(true);
}

void BoxTo::moveOut() {
    model.moveOut();
    fadeTo(0, true);
    // Clicks stop at once, while the fade still runs for fadeSeconds; a second press on the fading
    // panel reaches no button.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void BoxTo::pointAtChip(const Chip& chip, bool over) {
    if (!tooltip_mc) return;
    auto txt = tooltip_mc->getChildByName<runtime::TextField>("txt");
    if (!over) {
        tooltip_mc->setVisible(false);
        if (txt) txt->setText("");
        return;
    }
    // The Max chip is told by its art and names the model's kenCoin. Other amounts are rounded
    // down to whole thousands: a bet of 5000 at rate 0.5 is 2500 and shows 2000, and at rate 0.1
    // it is 500 and shows 0.
    const double amount = chip.art == ChipArt::MAX
                              ? model.kenCoin
                              : std::floor(model.betCoin * chip.rate / 1000) * 1000;
    if (txt) txt->setText(kit::Format::Coin(runtime::wire::clampedInt64(amount)));
    // Chip and tooltip share the chip group as parent, so the position carries over without
    // conversion.
    if (auto button = chips[chip.name]) {
        tooltip_mc->setX(button->x() - 23);
        tooltip_mc->setY(button->y());
    }
    tooltip_mc->setVisible(true);
}

// An unknown name does nothing. A press the model refuses makes no sound and leaves the caption
// alone.
void BoxTo::pressChip(const std::string& name) {
    for (const auto& c : layout.chips) {
        if (c.name != name) continue;
        if (!model.pressChip(c.rate)) return;
        if (links.clickSound) links.clickSound();
        To_bt->setCaption("Tố " + kit::Format::Coin(runtime::wire::clampedInt64(model.playedCoin)));
        return;
    }
}

void BoxTo::press(Button button) {
    const auto move = model.press(button);
    // A refused press, a missing send link and a send that fails all end here, before the model is
    // told, the panel leaves or acted runs.
    if (!move || !links.send || !links.send(*move)) return;
    // Call and fold leave the panel standing here; hiding it after those is up to a separate
    // moveOut.
    const bool leaves = button == Button::Check || button == Button::Raise;
    model.sent(*move);
    if (leaves) moveOut();
    if (links.acted) links.acted();
}

// Slides the background and chip column together; the four buttons stay. Targets are counted from
// the layout, not from the current place, so quick clicks cannot add up: with the defaults the
// background goes from 945.75 to 1095.75 and back, the column from 1050 to 1200 and back.
void BoxTo::toggleArrow() {
    if (!arrowBtn) return;
    const bool out = arrowBtn->currentFrame() == 1;
    arrowBtn->gotoAndStop(out ? 2 : 1);
    const double shift = out ? layout.arrowSlide : 0;
    runtime::Tween::to(*BackGround_mc, layout.arrowSeconds, {{"x", layout.background.x + shift}});
    runtime::Tween::to(*GroupPhinh, layout.arrowSeconds, {{"x", layout.chipGroup.x + shift}});
}

}  // namespace bettingview
