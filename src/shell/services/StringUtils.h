#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The shell's text helpers: numbered placeholders and the byte-string form in which user text
// travels to the web service and the nick is stored.
class StringUtils {
  public:
    // Replaces "{0}", "{1}", ... in turn; each pass works on the result of the one before, so a
    // value holding a later placeholder is filled too. Placeholders without a value stay.
    static std::string formatString(std::string_view tmpl, const std::vector<std::string>& values);

    // UTF-8 bytes in decimal joined by "," ("abc" -> "97,98,99"); "" for "".
    static std::string encodeToByteString(std::string_view text);
    // The inverse; each piece keeps its low eight bits, bad UTF-8 becomes U+FFFD.
    static std::string decodeByteToString(std::string_view byteString);
    // Every byte in decimal followed by "," (picture uploads).
    static std::string getByteStringFromByteArray(std::string_view bytes);
    // Some 16-bit unit above 191 (accented letters).
    static bool checkUnicode(std::string_view text);

    // escape() and unescape() of ECMAScript (ECMA-262 annex B), over 16-bit units.
    static std::string escape(std::string_view text);
    static std::string unescape(std::string_view text);
};

}  // namespace shell
