/*
 * Splits a number into decimal digits and shows the last two on a clip's tens and units children,
 * hiding the tens child for a single digit.
 */
#include "games/lieng/view/NumberStyleController.h"

#include "runtime/display/MovieClip.h"

namespace lieng {

namespace {
void digit(runtime::DisplayObjectContainer& clip, const char* name, int d, bool shown) {
    auto child = clip.getChildByName(name);
    // A clip may lack either digit child; that digit is then skipped.
    if (!child) return;
    child->setVisible(shown);
    if (auto mc = std::dynamic_pointer_cast<runtime::MovieClip>(child); mc && shown)
        mc->gotoAndStop(d + 1);
}
}  // namespace

std::vector<int> NumberStyleController::getNumberInSpit(int n) {
    if (n < 0) n = 0;
    // The first entry keeps all the hundreds and can exceed 9: 105 gives {1, 0, 5} and 1234 gives
    // {12, 3, 4}. Negative numbers were turned into 0 above.
    if (n >= 100) return {n / 100, (n % 100) / 10, n % 10};
    if (n >= 10) return {n / 10, n % 10};
    return {n};
}

void NumberStyleController::showNumberOf(runtime::DisplayObjectContainer* clip, int n) {
    if (!clip) return;
    clip->setVisible(true);
    const auto digits = getNumberInSpit(n);
    if (digits.size() == 1) {
        digit(*clip, "hangchuc", 0, false);
        digit(*clip, "hangdonvi", digits[0], true);
        return;
    }
    // The last two entries are the tens and units, so 105 starts at entry 1 and shows 0 and 5,
    // with the zero visible.
    const size_t at = digits.size() - 2;
    digit(*clip, "hangchuc", digits[at], true);
    digit(*clip, "hangdonvi", digits[at + 1], true);
}

void NumberStyleController::hideAllNumberOf(runtime::DisplayObjectContainer* clip) {
    if (!clip) return;
    if (auto c = clip->getChildByName("hangchuc")) c->setVisible(false);
    if (auto c = clip->getChildByName("hangdonvi")) c->setVisible(false);
}

}  // namespace lieng
