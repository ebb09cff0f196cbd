#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kit {

// Gold amounts and text clean-up, the same in every module. Texts are UTF-8; where characters
// are counted, a character is one code point and none is ever split.
struct Format {
    // "." before every group of three characters counted from the right, never right after a
    // leading "-": 4567890 -> 4.567.890.
    static std::string Coin(std::string_view text);
    static std::string Coin(int64_t amount);

    // The short form of narrow places: 4567890 -> 4.56T, 1234567890 -> 1.23Ty; the digits
    // dropped are cut, never rounded. NaN (and an infinity) gives "0"; a fraction is cut.
    static std::string MobileCoinFormat(int64_t amount);
    static std::string MobileCoinFormat(double amount);
    // Any other whole-number type (int, long long, ...) as a 64-bit amount.
    template <std::integral T>
    requires(!std::is_same_v<T, int64_t>) static std::string MobileCoinFormat(T amount) {
        return MobileCoinFormat(static_cast<int64_t>(amount));
    }

    static std::string removeDot(std::string_view text);

    // Characters with codes up to 32 (blanks, tabs, line breaks, controls) at either end.
    static std::string trim(std::string_view text);
    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);

    // "0" for "", else the text from its first character that is not "0" (all zeros: as is).
    static std::string removeZeroFirst(std::string_view text);

    // < > ; " # $ , . ' each become "_".
    static std::string ConvertTags1(std::string_view text);
};

}  // namespace kit
