#pragma once

#include <vector>

#include "games/taixiu/rules/TaiXiuRules.h"

namespace taixiu {

// The chips of the betting board: which face a stake flies as, and how the piles grow.
struct Chips {
    Chips() = delete;

    static constexpr double SCALE_COIN = 0.35;
    static constexpr double MAX_CHIP_SIZE = 30.5;
    // An ordinary cell shows one chip per bet, at most this many, each 3 units above the last.
    static constexpr int MAX_ORDINARY = 15;
    static constexpr double PILE_STEP = 3;
    // An even-money pile holds chips numbered 0 to 100.
    static constexpr int MAX_EVEN_MONEY = 101;

    // 1, 2, 5, 10 or 100 by the stake's size.
    static int faceOf(double amount);

    // "Xỉu", "Tài", "Lẻ" and "Chẵn" show their cell's total in steps instead of a chip a bet.
    static bool isEvenMoney(int cuocId);

    // The amount n chips of an even-money pile stand for.
    static double amountShown(int chips);

    struct Chip {
        int face = 1;
        double x = 0;
        double y = 0;
    };
    struct EvenMoneyAdd {
        std::vector<Chip> chips;
        // The anchor's vertical place in its group once the pile covers the total.
        bool settle = false;
        double anchorY = 0;
    };
    // The chips to add to an even-money pile of `chips` chips for the cell's new total; faces
    // drawn with the random fraction where a step offers two.
    static EvenMoneyAdd addEvenMoney(int cuocId, int chips, double total,
                                     const TaiXiuRules::RandomFraction& random);
    // Where chip number n of an even-money pile sits in its anchor.
    static Chip evenMoneyPlace(int cuocId, int n);
};

}  // namespace taixiu
