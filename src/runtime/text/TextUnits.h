#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::utf16 {

// Texts are UTF-8 in the program, but lengths the system compares (nick limits, maximum input
// lengths, "first 12 characters") count 16-bit units, the way its original runtime did: a
// Vietnamese letter is one unit, a character beyond U+FFFF (an emoji) two. Nothing here ever
// cuts a character in two; a malformed byte counts as one character of one unit.

// The code point at pos, moving pos past it; U+FFFD for a malformed or cut sequence (one byte
// is skipped then). pos must be below text.size().
char32_t next(std::string_view text, size_t& pos);
// UTF-8 of one code point (U+FFFD for a surrogate or a value beyond U+10FFFF).
void append(std::string& out, char32_t c);

// 16-bit units of one code point: 2 beyond U+FFFF, else 1.
inline size_t units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

size_t length(std::string_view text);
// Byte offset of the end of the longest start that takes at most `count` units.
size_t byteOffset(std::string_view text, size_t count);
// The longest start of text that takes at most `count` units.
std::string_view prefix(std::string_view text, size_t count);
// The characters whose units all lie in [begin, end) (clamped to the text): a pair cut by
// begin or by end is left out.
std::string_view slice(std::string_view text, size_t begin, size_t end = std::string_view::npos);

// The text cut into its characters (code points), in order; a malformed byte stands alone.
std::vector<std::string_view> characters(std::string_view text);

// The 16-bit units themselves (a malformed byte as U+FFFD), for the algorithms that work on
// them, and back to UTF-8: a pair becomes its character, a lone surrogate U+FFFD.
std::u16string toUnits(std::string_view text);
std::string fromUnits(std::u16string_view units);

}  // namespace runtime::utf16

namespace runtime {

// ASCII letters in lower case, every other byte as it stands (tag and font names).
std::string asciiLower(std::string_view text);
// Every letter in lower case by Unicode; a byte that is not UTF-8 stays (ASCII letters lowered).
std::string lowerCase(std::string_view text);

}  // namespace runtime
