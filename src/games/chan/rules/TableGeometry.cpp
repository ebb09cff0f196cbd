/*
 * Computes angles, offsets and steps for laying out cards and seats, from counts and sizes alone
 * and without any stored state. The row and fan methods share one idea: use a natural spacing
 * while the cards fit, and squeeze the step once they would pass a fixed limit.
 */
#include "games/chan/rules/TableGeometry.h"

#include <algorithm>
#include <cmath>

namespace danhchan {

namespace {
constexpr double FAN_LIMIT = 126.6;
constexpr double FAN_STEP = 15.2;
}  // namespace

std::vector<double> TableGeometry::handFan(int n) {
    if (n <= 0) return {};
    double first = std::max(-(n / 2.0) * FAN_STEP, -FAN_LIMIT);
    const double last = -first;
    double step = n > 1 ? (last - first) / (n - 1) : FAN_STEP + 1;
    // Up to 17 cards keep the full step of 15.2; from 18 on they share the range -126.6 to 126.6.
    // For 10 cards, 253.2 - 136.8 is cut to 116, half of it is 58, and the fan starts at -68.6.
    if (step > FAN_STEP) {
        step = FAN_STEP;
        // Cut to a whole number, then halved with the remainder dropped; the tiny margin keeps
        // 10.0 from reading as 9.999... after the products of 15.2.
        const int h = static_cast<int>(std::trunc(2 * FAN_LIMIT - FAN_STEP * (n - 1) + 1e-9));
        first = -FAN_LIMIT + (h >> 1);
    }
    std::vector<double> angles;
    angles.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) angles.push_back(first + i * step);
    return angles;
}

// The two halves mirror each other in x, and an angle of exactly 0 belongs to the left one. At 59
// either way the strict test fails, so the next band applies.
std::pair<double, double> TableGeometry::raiseOffset(double r) {
    if (r <= 0) {
        if (r >= -22) return {-5, -15};
        if (r > -59) return {-13, -15};
        if (r >= -89.5) return {-15, -5};
        if (r > -112) return {-15, 3};
        return {-20, 10};
    }
    if (r <= 22) return {5, -15};
    if (r < 59) return {13, -15};
    if (r <= 89.5) return {15, -5};
    if (r < 112) return {15, 3};
    return {20, 10};
}

double TableGeometry::rowStep(int seatIndex, bool eatenRow, double wcard, int count) {
    double budget = eatenRow ? 192 : 265;
    double direction = 1;
    switch (seatIndex) {
        case 1:
            budget = eatenRow ? 240 : 323;
            direction = eatenRow ? -1 : 1;
            break;
        case 2:
            direction = -1;
            break;
        case 3:
            direction = eatenRow ? 1 : -1;
            break;
        default:
            break;
    }
    // A count of 0 or less returns before the division. In seat 1's uneaten row, ten cards of
    // width 40 need 400 but have 323, so the step becomes 32.3.
    if (count <= 0 || wcard * count <= budget) return direction * wcard;
    return direction * budget / count;
}

std::vector<double> TableGeometry::backFan(int n) {
    std::vector<double> angles;
    // Three cards give -9.25, 0.25 and 9.75; a count of 0 or less gives an empty list.
    for (int k = 0; k < n; ++k) angles.push_back(9.5 * (k - n / 2.0) + 5);
    return angles;
}

std::pair<double, double> TableGeometry::viewerRow(int n) {
    constexpr double STEP = 51, USABLE = 878;
    if (n <= 0) return {0, STEP};
    const double needed = STEP * n;
    // 17 cards need 867 and start at 5 with the full step; 18 would need 918, so they start at 35
    // with a step of about 48.8.
    if (needed <= USABLE) return {std::floor((USABLE - needed) / 2), STEP};
    return {35, USABLE / n};
}

std::vector<double> TableGeometry::winnerFan(int n) {
    constexpr double STEP = 11;
    std::vector<double> angles;
    // The loops add the step before storing, so the start lies one step ahead of the first card:
    // four cards start from -29 and get -18, -7, 4 and 15.
    double angle = -(n / 2.0 * STEP + 7);
    for (int i = 0; i < n / 2.0; ++i) angles.push_back(angle += STEP);
    for (int j = 0; j < n / 2.0; ++j) angles.push_back(angle += STEP);
    return angles;
}

std::pair<double, double> TableGeometry::spread(int n, double width, double wcard) {
    // Each card counts one unit of gap. In a width of 200, five cards of 30 need 155 and start at
    // 22 with step 31; eight need 248, so they start at 0 with step 25.
    const double natural = (wcard + 1) * n;
    if (natural <= width) return {std::trunc((width - natural) / 2), wcard + 1};
    return {0, n > 0 ? width / n : wcard + 1};
}

int TableGeometry::slotOf(int position, int myPosition) {
    constexpr int SEATS = 4;
    const int m = myPosition >= 1 && myPosition <= SEATS ? myPosition : 1;
    // Adding SEATS lifts the negative remainder C++ gives: position 1 seen from 3 is -2, then 2,
    // so slot 3. The viewer's own position gives slot 1.
    return ((position - m) % SEATS + SEATS) % SEATS + 1;
}

}  // namespace danhchan
