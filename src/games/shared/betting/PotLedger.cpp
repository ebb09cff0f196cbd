/*
 * Keeps the running total of each pot: bets add to the current pot, while a list of records
 * overwrites totals and may move the current pot forward. Indices are shifted by one, since pots
 * count from 1 and the vector from 0.
 */
#include "games/shared/betting/PotLedger.h"

#include <algorithm>

namespace betting {

// At least one pot exists even for a count of 0 or less, so the current pot always has a slot.
PotLedger::PotLedger(int pots) : totals_(std::max(pots, 1), 0.0) {}

void PotLedger::reset() {
    std::fill(totals_.begin(), totals_.end(), 0.0);
    current_ = 1;
}

void PotLedger::plusCoinForCurrentGroupCoin(double amount) {
    totals_[current_ - 1] += amount;
}

void PotLedger::setCoinForCurrentGroupCoin(double amount) {
    totals_[current_ - 1] = amount;
}

double PotLedger::getCoinOfGroupCoin(int pot) const {
    return pot >= 1 && pot <= pots() ? totals_[pot - 1] : 0;
}

double PotLedger::total() const {
    double sum = 0;
    for (double t : totals_)
        sum += t;
    return sum;
}

PotLedger::ListResult PotLedger::applyPotList(const std::vector<Record>& records) {
    ListResult result;
    for (const Record& r : records) {
        const int pot = r.gci + 1;
        if (pot < 1 || pot > pots()) {
            result.ignored.push_back(r.gci);
            continue;
        }
        totals_[pot - 1] = r.c;
        current_ = std::max(current_, pot);
        if (records.size() > 1)
            for (int pn : r.lpn)
                result.marks.push_back({pn, pot});
    }
    return result;
}

}  // namespace betting
