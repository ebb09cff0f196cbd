/*
 * Draws cards as a row of library clips that ignore the mouse; each show call replaces the
 * previous row, and an empty list leaves it blank.
 */
#include "host/jackpot/CardValue.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

CardValue::CardValue() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

CardValue::~CardValue() = default;

void CardValue::show(const std::vector<CardChip>& chips) {
    removeChildren();
    double x = 0;
    for (const auto& chip : chips) {
        auto mc = runtime::ClipLibrary::create("CardValue_mc");
        mc->getChildByName<runtime::TextField>("txt")->setText(chip.value);
        mc->getChildByName<runtime::MovieClip>("type_mc")->gotoAndStop(chip.type);
        mc->setX(x);
        addChild(mc);
        // Measured after text and frame are set, so spacing follows the finished chip.
        x += mc->width() + GAP;
    }
}

}  // namespace host
