#pragma once

#include <string>
#include <vector>

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// One player's record of the end-of-match extra information ("rmi").
struct MoreInfo {
    double userId;  // NaN when the record has no id
    Cards listCards;
    int numChi = 0;
    std::string binhStatus;
    bool isAlreadyBinh = false;

    // The records of an "rmi" text: its first character skipped, records split on "@" and
    // fields on "_". A short record reads its missing fields as empty; empty records are
    // skipped.
    static std::vector<MoreInfo> parse(const std::string& text);
};

}  // namespace binh
