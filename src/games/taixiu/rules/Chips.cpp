/*
 * Turns the stake on an even-money cell into a pile of chips with faces and places. addEvenMoney
 * compares the total with what the chips already there stand for and adds chips until the
 * difference is covered. Values and columns both change in steps of twenty chips.
 */
#include "games/taixiu/rules/Chips.h"

#include <cmath>

namespace taixiu {

namespace {

// Cell ids as numbered in BetCells; a renumbering there must be repeated here.
constexpr int XIU = 48, TAI = 49, LE = 51, CHAN = 52;

struct Step {
    double value;
    int faceA;
    int faceB;
};

Step stepOf(int n) {
    if (n <= 20) return {1e6, 1, 2};
    if (n <= 40) return {2e6, 2, 5};
    if (n <= 60) return {5e6, 5, 10};
    if (n <= 80) return {1e7, 5, 10};
    return {1e8, 100, 100};
}

}  // namespace

int Chips::faceOf(double amount) {
    if (amount >= 1e9) return 100;
    if (amount >= 1e8) return 10;
    if (amount >= 1e7) return 5;
    if (amount >= 1e6) return 2;
    return 1;
}

bool Chips::isEvenMoney(int cuocId) {
    return cuocId == XIU || cuocId == TAI || cuocId == LE || cuocId == CHAN;
}

// Each bracket starts from the sum of the full ones before it: 25 chips stand for 2e7 plus 5 times
// 2e6, or 3e7. The factors must match the values in stepOf.
double Chips::amountShown(int n) {
    if (n <= 20) return n * 1e6;
    if (n <= 40) return 2e7 + (n - 20) * 2e6;
    if (n <= 60) return 6e7 + (n - 40) * 5e6;
    if (n <= 80) return 1.6e8 + (n - 60) * 1e7;
    if (n <= 100) return 3.6e8 + (n - 80) * 1e8;
    return 0;
}

// Columns hold twenty chips, with at most five columns. Chip 21 on cell 49 opens column 2: x is 68
// - 25 = 43 and y is -63 + 3 * 19 = -6. The y offset falls to 0 as a column fills.
Chips::Chip Chips::evenMoneyPlace(int cuocId, int n) {
    const int k = n == 0 ? 1 : n;
    const int c = std::min(5, (k + 19) / 20);
    const bool growsLeft = cuocId == TAI || cuocId == CHAN;
    Chip chip;
    // Base points: (-2, -68) for "Tài" and "Chẵn", (-2, -55) for "Xỉu" and "Lẻ".
    chip.x = growsLeft ? -2 + 70 - 25.0 * (c - 1) : -2 - 25 + 25.0 * (c - 1);
    chip.y = (growsLeft ? -68 : -55) + 5 + 3.0 * (20 * c - k);
    return chip;
}

Chips::EvenMoneyAdd Chips::addEvenMoney(int cuocId, int chips, double total,
                                        const TaiXiuRules::RandomFraction& random) {
    EvenMoneyAdd out;
    // The self-comparison is false only for NaN, which would never bring the rest down to 0.
    if (!isEvenMoney(cuocId) || chips > 100 || !(total == total)) return out;
    double rest = total - amountShown(chips);
    if (rest <= 0) return out;
    for (int n = chips; n <= 100; ++n) {
        const Step step = stepOf(n);
        Chip chip = evenMoneyPlace(cuocId, n);
        // A random number is drawn only where the step has two different faces, so the other chips
        // do not advance the sequence.
        chip.face = n == 0 ? 1 : (step.faceA == step.faceB || random() < 0.5 ? step.faceA : step.faceB);
        out.chips.push_back(chip);
        rest -= step.value;
        // The last chip may overshoot: a total of 2.5e6 on an empty cell gives three chips of 1e6.
        // If the loop ends at 100 with a rest left, settle is not set.
        if (rest <= 0) {
            out.settle = true;
            out.anchorY = cuocId == LE ? 30 : cuocId == CHAN ? 45 : cuocId == XIU ? 148 : 165;
            break;
        }
    }
    return out;
}

}  // namespace taixiu
