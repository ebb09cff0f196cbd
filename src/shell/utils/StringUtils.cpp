/*
 * Fills text templates and converts text between UTF-8, UTF-16, comma-separated byte lists and
 * percent escapes. Strings come in and go out as UTF-8; the functions that look at characters
 * first go through toUtf16, so they work on 16-bit units, and the decoders return through
 * fromUtf16. That pair also repairs malformed input by putting U+FFFD in its place. The functions
 * keep no state, so they can be called in any order.
 */
#include "shell/utils/StringUtils.h"

#include <utf8proc.h>

#include <charconv>
#include <cstdio>

namespace shell {

namespace {

// Four bytes are enough for the longest UTF-8 form. cp must be a valid code point, which fromUtf16
// ensures by replacing lone surrogates first.
void appendCodePoint(std::string& out, int32_t cp) {
    uint8_t buf[4];
    const auto n = utf8proc_encode_char(cp, buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads n hex digits at pos, or -1.
int readHex(std::u16string_view s, size_t pos, size_t n) {
    if (pos + n > s.size()) return -1;
    int v = 0;
    for (size_t k = 0; k < n; ++k) {
        const char16_t c = s[pos + k];
        // The range test comes before the narrowing cast; otherwise U+0141 would be cut to 0x41
        // and pass as the digit A.
        const int d = c < 128 ? hexValue(static_cast<char>(c)) : -1;
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

}  // namespace

// Replaces one index after another, so "{0}/{1}" with "a" and "b" becomes "a/b". A placeholder
// without a value stays as it is, and a value that contains its own placeholder is not expanded
// again, because the search goes on in the old text while the result grows in next.
std::string StringUtils::formatString(std::string_view tmpl,
                                      const std::vector<std::string>& values) {
    std::string text(tmpl);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        std::string next;
        size_t from = 0;
        for (size_t at; (at = text.find(placeholder, from)) != std::string::npos;) {
            next.append(text, from, at - from);
            next += values[i];
            from = at + placeholder.size();
        }
        next.append(text, from);
        text = std::move(next);
    }
    return text;
}

std::string StringUtils::encodeToByteString(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i) out += ',';
        // The cast keeps bytes above 127 positive where char is signed: "é" gives "195,169", not
        // negative numbers.
        out += std::to_string(static_cast<unsigned char>(text[i]));
    }
    return out;
}

std::string StringUtils::decodeByteToString(std::string_view byteString) {
    if (byteString.empty()) return {};
    std::string bytes;
    size_t from = 0;
    while (true) {
        const size_t comma = byteString.find(',', from);
        const auto piece = byteString.substr(
            from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        long long value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);  // not a number: 0
        // Keeps the low eight bits, so 321 becomes 65, the letter A, and -1 becomes 255.
        bytes += static_cast<char>(static_cast<unsigned long long>(value) & 0xFF);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // The list may not hold valid UTF-8; the round trip replaces bad bytes with U+FFFD.
    return fromUtf16(toUtf16(bytes));
}

// Unlike encodeToByteString, this puts a comma after the last number too: the bytes 1 and 2 give
// "1,2,".
std::string StringUtils::getByteStringFromByteArray(std::string_view bytes) {
    std::string out;
    for (const char b : bytes) {
        out += std::to_string(static_cast<unsigned char>(b));
        out += ',';
    }
    return out;
}

bool StringUtils::checkUnicode(std::string_view text) {
    for (const char16_t unit : toUtf16(text)) {
        if (unit > 191) return true;
    }
    return false;
}

std::string StringUtils::escape(std::string_view text) {
    static const std::string_view kept = "@*_+-./";
    std::string out;
    char buf[8];
    // Works on UTF-16 units: a space becomes "%20", "ữ" becomes "%u1EEF", and a character above
    // U+FFFF becomes two "%u" groups, one for each surrogate.
    for (const char16_t unit : toUtf16(text)) {
        const bool plain =
            (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
            (unit >= u'0' && unit <= u'9') ||
            (unit < 128 && kept.find(static_cast<char>(unit)) != std::string_view::npos);
        if (plain) {
            out += static_cast<char>(unit);
        } else if (unit < 256) {
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned>(unit));
            out += buf;
        } else {
            std::snprintf(buf, sizeof buf, "%%u%04X", static_cast<unsigned>(unit));
            out += buf;
        }
    }
    return out;
}

std::string StringUtils::unescape(std::string_view text) {
    const std::u16string units = toUtf16(text);
    std::u16string out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'%') {
            int v;
            // The four-digit form is tried first, then the two-digit one. i moves past all but one
            // unit of the escape and the loop adds the last step; a "%" that starts neither form
            // is copied unchanged.
            if (i + 1 < units.size() && units[i + 1] == u'u' &&
                (v = readHex(units, i + 2, 4)) >= 0) {
                out += static_cast<char16_t>(v);
                i += 5;
                continue;
            }
            if ((v = readHex(units, i + 1, 2)) >= 0) {
                out += static_cast<char16_t>(v);
                i += 2;
                continue;
            }
        }
        out += units[i];
    }
    return fromUtf16(out);
}

std::u16string StringUtils::toUtf16(std::string_view text) {
    std::u16string out;
    // UTF-16 needs no more units than UTF-8 has bytes, so this one reservation suffices.
    out.reserve(text.size());
    auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t cp;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) {  // a bad byte stands for itself as one replacement character
            cp = 0xFFFD;
            n = 1;
        }
        if (cp >= 0x10000) {
            // Splits a code point into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
            // give 0xD83D and lower ten bits 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        p += n;
        left -= n;
    }
    return out;
}

std::string StringUtils::fromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        int32_t cp = units[i];
        // A high surrogate is joined only with a low one right after it, and the extra step of i
        // skips that second unit: 0xD83D and 0xDE00 give U+1F600 again.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        appendCodePoint(out, cp);
    }
    return out;
}

}  // namespace shell
