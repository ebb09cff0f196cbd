#pragma once

namespace kit {

struct Utilities {
    // low + a uniform random share of (high - low), to the nearest whole number, halves upwards.
    static double RandomBetween(double low, double high);
};

}  // namespace kit
