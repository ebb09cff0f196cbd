/*
 * Rewrites UTF-8 text for chat and display, chiefly by escaping four characters and undoing that
 * in two stages. ConvertTags turns "a<b" into "a&lt_b", DeConvertTags makes that "a&lt;b", and
 * decodeHtml ends at "a<b". The pairs in chatEscape and unescape mirror each other and must change
 * together.
 */
#include "kit/format/StringFormat.h"

#include <re2/re2.h>

#include <cstdio>
#include <ctime>

#include "runtime/text/TextUnits.h"

namespace kit {

namespace {

// One pass over the input, so nothing written is escaped again, and none of the four characters is
// left in the result. They are ASCII, so working by bytes cannot split a UTF-8 character.
std::string chatEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt_";
                break;
            case '>':
                out += "&gt_";
                break;
            case ';':
                out += ":,";
                break;
            case '"':
                out += "''";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Replaces occurrences of from, left to right without overlap; only the first when once.
void replaceIn(std::string& text, std::string_view from, std::string_view to, bool once) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        if (once) return;
        // Steps past the inserted text so it is never searched; otherwise a replacement that
        // contains from would loop for ever.
        at += to.size();
    }
}

// once applies to each pair separately: "&lt_&lt_:,:," becomes "&lt;&lt_;:,".
std::string unescape(std::string_view text, bool once) {
    std::string out(text);
    replaceIn(out, "&lt_", "&lt;", once);
    replaceIn(out, "&gt_", "&gt;", once);
    replaceIn(out, ":,", ";", once);
    replaceIn(out, "''", "\"", once);
    return out;
}

const RE2& linkPattern() {
    // Scheme, "www.", a word ending at a word boundary, a dot and 2-4 lower-case letters, a
    // second such part of 2, path pieces, an extension, a port.
    static const RE2 pattern(
        R"((?:https?://)?(?:www\.)?[a-zA-Z0-9_%]*\b\.[a-z]{2,4}(?:\.[a-z]{2})?)"
        R"((?:/[a-zA-Z0-9_%]*)*(?:\.[a-z]*)?(?::[0-9]{1,5})?)");
    return pattern;
}

}  // namespace

std::string StringFormat::ConvertTags(std::string_view text) {
    return chatEscape(text);
}

std::string StringFormat::ConvertTags2(std::string_view text) {
    return chatEscape(text);
}

std::string StringFormat::DeConvertTags(std::string_view text) {
    return unescape(text, false);
}

std::string StringFormat::DeConvertTags2(std::string_view text) {
    return unescape(text, true);
}

std::string StringFormat::decodeHtml(std::string_view text) {
    std::string out(text);
    replaceIn(out, "&lt;", "<", false);
    replaceIn(out, "&gt;", ">", false);
    return out;
}

std::string StringFormat::removeLinkInString(std::string_view text) {
    std::string out(text);
    RE2::GlobalReplace(&out, linkPattern(), "xxx");
    return out;
}

std::string StringFormat::encodeToByteString(std::string_view text) {
    std::string out;
    // A byte takes at most three digits and a comma, so four per byte is enough.
    out.reserve(text.size() * 4);
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) out += ',';
        // Without the cast a byte above 127 would print as negative where char is signed.
        out += std::to_string(static_cast<unsigned char>(text[i]));
    }
    return out;
}

std::string StringFormat::NowTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a local struct, where plain localtime would share one static buffer between threads.
    localtime_r(&now, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string StringFormat::replace(std::string_view text, std::string_view part,
                                  std::string_view replacement) {
    std::string out;
    // An empty part cannot go to replaceIn: find would succeed at every step and the loop never
    // end. Here "abc" with "-" gives "a-b-c".
    if (part.empty()) {
        const auto chars = runtime::utf16::characters(text);
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i > 0) out += replacement;
            out += chars[i];
        }
        return out;
    }
    out = text;
    replaceIn(out, part, replacement, false);
    return out;
}

}  // namespace kit
