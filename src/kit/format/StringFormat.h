#pragma once

#include <string>
#include <string_view>

namespace kit {

// Chat escaping, link removal and small text helpers. Texts are UTF-8.
struct StringFormat {
    // The chat escape: "<" -> "&lt_", ">" -> "&gt_", ";" -> ":,", a double quote -> two single
    // quotes. ConvertTags2 is the same escape, used on received chat.
    static std::string ConvertTags(std::string_view text);
    static std::string ConvertTags2(std::string_view text);
    // The escape undone into text an HTML field shows as typed ("&lt_" -> "&lt;", ...);
    // DeConvertTags2 replaces only the first occurrence of each.
    static std::string DeConvertTags(std::string_view text);
    static std::string DeConvertTags2(std::string_view text);
    // "&lt;" -> "<" and "&gt;" -> ">".
    static std::string decodeHtml(std::string_view text);

    // Every link-like piece (shop.vn, http://www.game.vn/a:8080) becomes "xxx". Linear in the
    // length of the text, whatever the text.
    static std::string removeLinkInString(std::string_view text);

    // The UTF-8 bytes as unsigned decimals joined by ",": "abc" -> "97,98,99".
    static std::string encodeToByteString(std::string_view text);

    static std::string B2S(bool value) { return value ? "1" : "0"; }
    static bool S2B(std::string_view text) { return text == "1"; }
    // Local time, "HH:MM:SS".
    static std::string NowTime();

    static bool beginsWith(std::string_view text, std::string_view prefix) {
        return text.starts_with(prefix);
    }
    static bool endsWith(std::string_view text, std::string_view suffix) {
        return text.ends_with(suffix);
    }
    // The text split at every occurrence of part and joined with replacement; an empty part
    // puts the replacement between every two characters.
    static std::string replace(std::string_view text, std::string_view part,
                               std::string_view replacement);
    static std::string remove(std::string_view text, std::string_view part) {
        return replace(text, part, "");
    }
};

}  // namespace kit
