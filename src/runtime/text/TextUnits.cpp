/*
 * Counts, cuts and converts UTF-8 text in 16-bit units, and lowers its case. The unit functions
 * that read UTF-8 step through next, so they agree on where a character ends and on what a
 * malformed byte counts as. Those that return string_view point into the caller's text, which must
 * outlive the result. Nothing is cached: each call walks the text from its start.
 */
#include "runtime/text/TextUnits.h"

#include <utf8proc.h>

namespace runtime::utf16 {

// The lead byte tells how many bytes follow and the least value that length may carry. For C3 A9,
// c starts as 3 and takes in 0x29, giving 0xE9. Each failure moves pos by one byte only, so a good
// character right behind a broken one is still found.
char32_t next(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t c;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // pos + extra is the index of the last byte needed, so it must lie inside the text before the
    // loop reads it.
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below the minimum 0x80), values past the Unicode
    // range, and surrogates, which UTF-8 may not carry.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return c;
}

void append(std::string& out, char32_t c) {
    // Done first, so the branches below meet only values that can be encoded. U+20AC, for
    // instance, takes the three-byte branch and gives E2 82 AC.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

size_t length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size();)
        n += units(next(text, pos));
    return n;
}

// pos moves on only once the character is known to fit. For "a", an emoji and "b", a count of 2
// stops at byte 1, because the emoji would bring the sum to 3; a count of 3 gives byte 5.
size_t byteOffset(std::string_view text, size_t count) {
    size_t n = 0, pos = 0;
    while (pos < text.size()) {
        size_t after = pos;
        n += units(next(text, after));
        if (n > count) break;
        pos = after;
    }
    return pos;
}

std::string_view prefix(std::string_view text, size_t count) {
    return text.substr(0, byteOffset(text, count));
}

std::string_view slice(std::string_view text, size_t begin, size_t end) {
    if (end <= begin) return text.substr(0, 0);
    // Skip to the first character that starts at or after begin.
    size_t n = 0, pos = 0;
    // When begin cuts a pair, n ends one above begin, and never more. Since end is greater than
    // begin, end - n below cannot wrap around.
    while (pos < text.size() && n < begin) {
        n += units(next(text, pos));
    }
    const size_t from = pos;
    return text.substr(from, byteOffset(text.substr(from), end - n));
}

// The pieces laid end to end give back the same bytes, malformed ones included.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        next(text, pos);
        out.push_back(text.substr(start, pos - start));
    }
    return out;
}

std::u16string toUnits(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = next(text, pos);
        if (c > 0xFFFF) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits give D83D and its low ten bits DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string fromUnits(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high surrogate joins only with a low one right after it; the extra step of i then
        // keeps the low half from being read again.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        append(out, c);  // a lone surrogate becomes U+FFFD there
    }
    return out;
}

}  // namespace runtime::utf16

namespace runtime {

// Does not depend on the locale, and the length stays the same; bytes of characters beyond ASCII
// fall outside the tested range.
std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Maps one code point to one code point, but the byte length can change: the Kelvin sign takes
// three bytes and its lower case "k" one. Offsets into the input therefore don't hold in the
// result.
std::string lowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        // utf8proc reports a malformed sequence with a negative count. Taking one byte by hand
        // keeps the loop moving.
        if (n <= 0) {
            const char c = text[static_cast<size_t>(at++)];
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            continue;
        }
        utf8proc_uint8_t encoded[4];
        const auto len = utf8proc_encode_char(utf8proc_tolower(cp), encoded);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(len));
        at += n;
    }
    return out;
}

}  // namespace runtime
