#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/taixiu/rules/TaiXiuMessages.h"

namespace taixiu {

// The texts that carry a match's result: the dice ("or"), a recent result (an element of
// "l5rr") and the end-of-match text ("rmi"). Readers take any text and never read past it;
// writers give the server's side the same format.
struct ResultTexts {
    ResultTexts() = delete;

    // "4,4,6"; none unless exactly three whole faces from 1 to 6.
    static std::optional<DiceFaces> readFaces(std::string_view text);
    static std::string writeFaces(const DiceFaces& faces);

    // "cells|faces|match id"; none without its three parts or three faces. A cell id that is
    // no number is left out; an unreadable match id reads 0.
    static std::optional<RecentResult> readRecentResult(std::string_view text);
    static std::string writeRecentResult(const RecentResult& result);

    // "records#cells#faces#match id". The empty text is EMPTY; a text without exactly four
    // parts is MALFORMED, and nothing of it is read. Records are skipped when they have fewer
    // than three fields, a user id that reads 0 (unreadable ids read 0), or a result or bonus
    // that is no number; a bet pair without ":" or with a cell id or amount that is no number
    // is skipped.
    static MatchResult readMatchResult(std::string_view text);
    // Nicks lose the characters that would break the text's separators.
    static std::string writeMatchResult(const MatchResult& result);
};

}  // namespace taixiu
