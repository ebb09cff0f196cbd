#include "kit/format/Format.h"

#include <cmath>
#include <cstdio>

#include "runtime/text/TextUnits.h"

namespace kit {

std::string Format::Coin(std::string_view text) {
    const auto chars = runtime::utf16::characters(text);
    std::string out;
    out.reserve(text.size() + text.size() / 3);
    // Built from the right; each span is written reversed and the whole is turned at the end.
    for (size_t count = 0; count < chars.size(); ++count) {
        const std::string_view c = chars[chars.size() - 1 - count];
        if (count > 0 && count % 3 == 0 && c != "-") out += '.';
        out.append(c.rbegin(), c.rend());
    }
    return {out.rbegin(), out.rend()};
}

std::string Format::Coin(int64_t amount) {
    return Coin(std::to_string(amount));
}

namespace {

// digits: the magnitude without leading zeros.
std::string shortForm(bool negative, const std::string& digits) {
    size_t drop = 0;
    const char* suffix = "";
    if (digits.size() >= 10) {  // from 1,000,000,000
        drop = 7;
        suffix = "Ty";
    } else if (digits.size() >= 7) {  // from 1,000,000
        drop = 4;
        suffix = "T";
    } else {
        return Format::Coin((negative ? "-" : "") + digits);
    }
    const std::string kept = digits.substr(0, digits.size() - drop);
    return (negative ? "-" : "") + kept.substr(0, kept.size() - 2) + "." +
           kept.substr(kept.size() - 2) + suffix;
}

}  // namespace

std::string Format::MobileCoinFormat(int64_t amount) {
    const bool negative = amount < 0;
    // Through unsigned, so the most negative amount has a magnitude too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : amount;
    return shortForm(negative, std::to_string(magnitude));
}

std::string Format::MobileCoinFormat(double amount) {
    if (!std::isfinite(amount)) return "0";
    const double whole = std::trunc(amount);
    if (std::fabs(whole) < 9.2e18) return MobileCoinFormat(static_cast<int64_t>(whole));
    // Beyond 64 bits: the exact digits of the number.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
    return shortForm(whole < 0, digits);
}

std::string Format::removeDot(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '.') out += c;
    return out;
}

// Bytes of a UTF-8 sequence are all above 127, so a byte-wise test never cuts a character.
static bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string Format::ltrim(std::string_view text) {
    size_t from = 0;
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return std::string(text.substr(from));
}

std::string Format::rtrim(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string Format::trim(std::string_view text) {
    return ltrim(rtrim(text));
}

std::string Format::removeZeroFirst(std::string_view text) {
    if (text.empty()) return "0";
    const size_t first = text.find_first_not_of('0');
    return std::string(first == std::string_view::npos ? text : text.substr(first));
}

std::string Format::ConvertTags1(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (std::string_view("<>;\"#$,.'").find(c) != std::string_view::npos) c = '_';
    return out;
}

}  // namespace kit
