/*
 * Shows an amount of money as two stacks of chips with the figure written below. updateCoin splits
 * the amount into chips and adds them to those already lying there, while totalCoin, the running
 * count of large chips, decides which stack takes them. clearAllContent empties the pile and
 * resets that count for the next round of chips.
 */
#include "games/shared/bettingview/GroupPhinh_mc.h"

#include <cmath>

#include "games/shared/bettingview/phinhX_mc.h"
#include "kit/format/Format.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/text/TextField.h"

namespace bettingview {

namespace {
constexpr double TEXT_X = 0, TEXT_Y = 32.45, TEXT_W = 150, TEXT_H = 30;
}  // namespace

GroupPhinh_mc::GroupPhinh_mc(betting::Chips::Rule rule) : rule_(rule) {
    phinh5X_mc = std::make_shared<phinhX_mc>();
    phinh5X_mc->setX(44);
    addChild(phinh5X_mc);
    // Added after the other stack, so it is drawn in front of it.
    phinh100X_mc = std::make_shared<phinhX_mc>();
    phinh100X_mc->setX(16);
    addChild(phinh100X_mc);
    amount_ = std::make_shared<runtime::Bitmap>(nullptr, true);
    amount_->setX(TEXT_X);
    amount_->setY(TEXT_Y);
    addChild(amount_);
    // Never shown: the amount is drawn from it into the picture.
    field_ = std::make_shared<runtime::TextField>();
    field_->setSelectable(false);
    field_->setWidth(TEXT_W);
    field_->setHeight(TEXT_H);
    setMouseChildren(false);
}

GroupPhinh_mc::~GroupPhinh_mc() = default;

int GroupPhinh_mc::chipCount() const {
    return phinh5X_mc->numChildren() + phinh100X_mc->numChildren();
}

void GroupPhinh_mc::updateCoin(double amount, double bet, const std::string& prefix, bool fade) {
    // A repeated amount adds no chips. An amount of 0 is only remembered: chips, text and
    // visibility stay as they are.
    if (amount == previousCoin) return;
    if (amount == 0) {
        previousCoin = 0;
        return;
    }
    previousCoin = amount;
    const auto counts = betting::Chips::decompose(amount, bet, rule_, static_cast<int>(totalCoin));
    // Asked again for each kind, because totalCoin grows during the loop. Up to FIRST_STACK large
    // chips go to the first stack, up to PILE_LIMIT to the second, and beyond that none are drawn.
    auto stackFor = [this]() -> phinhX_mc* {
        if (totalCoin <= FIRST_STACK) return phinh5X_mc.get();
        if (totalCoin <= PILE_LIMIT) return phinh100X_mc.get();
        return nullptr;
    };
    // The three large kinds are counted against the pile's limit; the smaller ones are not.
    for (int kind = 0; kind < betting::Chips::KINDS; ++kind) {
        const int n = counts.count[kind];
        if (n == 0) continue;
        // Counted before the stack is chosen, so a batch that crosses a limit goes whole to the
        // next stack: with exactly FIRST_STACK chips counted, one more large chip lands on the
        // second.
        if (kind < 3) totalCoin += static_cast<unsigned>(n);
        if (auto* stack = stackFor()) stack->addGroupPhinh(n, kind, fade);
    }
    // The currency and the amount read apart ("Gold 5.000").
    const std::string lead = prefix.empty() || prefix.back() == ' ' ? prefix : prefix + " ";
    setText(name() == WINNER_NAME ? "" : lead + kit::Format::MobileCoinFormat(amount));
    setVisible(true);
}

void GroupPhinh_mc::setText(const std::string& text) {
    text_ = text;
    drawText();
}

// Takes effect at the next drawing of the text; the picture on show keeps its colour.
void GroupPhinh_mc::setTextColour(uint32_t colour) {
    colour_ = colour;
}

void GroupPhinh_mc::drawText() {
    // The old picture is released before it is replaced. An empty text stops after this and leaves
    // no picture.
    if (const auto& old = amount_->bitmapData()) old->dispose();
    amount_->setBitmapData(nullptr);
    if (text_.empty()) return;
    // A default format applies to text set after it, so it has to come before setText.
    field_->setDefaultTextFormat(runtime::TextFormat{.font = "Arial",
                                                     .size = 22,
                                                     .color = colour_,
                                                     .bold = true,
                                                     .align = runtime::TextFormatAlign::Center});
    field_->setText(text_);
    auto picture = std::make_shared<runtime::BitmapData>(static_cast<int>(TEXT_W),
                                                         static_cast<int>(TEXT_H), true, 0);
    runtime::drawInto(*picture, *field_, {}, true);
    amount_->setBitmapData(picture);
}

void GroupPhinh_mc::clearAllContent() {
    text_.clear();
    drawText();
    // No real amount equals -1, so the next updateCoin is not skipped even if it brings the same
    // amount as before.
    previousCoin = -1;
    totalCoin = 0;
    phinh5X_mc->removeAllPhinh();
    phinh100X_mc->removeAllPhinh();
}

}  // namespace bettingview
