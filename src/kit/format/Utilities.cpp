/*
 * Draws random numbers from one engine, seeded on the first call and shared by later ones.
 */
#include "kit/format/Utilities.h"

#include <cmath>
#include <random>

namespace kit {

double Utilities::RandomBetween(double low, double high) {
    static std::mt19937_64 engine{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // From 1 to 3, a unit of 0.8 gives 1 + floor(2.1) = 3.
    return low + std::floor(unit(engine) * (high - low) + 0.5);
}

}  // namespace kit
