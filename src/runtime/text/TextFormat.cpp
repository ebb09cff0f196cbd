/*
 * Layers partly set text formats over one another and turns a small HTML subset into runs of
 * formatted text, and plain text into escaped markup. parseHtmlText walks the markup once from
 * left to right: it hands the inside of each tag to parseTag and each "&" to parseEntity, and adds
 * what they yield to the run list. A stack of open tags carries the format in force, each entry
 * holding the full result of merging its tag over the one below, so closing a tag needs only a cut
 * of the stack. The parsing helpers keep no state and report bad input by their return value,
 * which the caller answers by keeping the text or the old format.
 */
#include "runtime/text/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "runtime/text/TextUnits.h"

namespace runtime {

// Only fields set in over win, so merging can replace a value but never unset one: {size 12, bold}
// merged with {size 20} gives {size 20, bold}. A field added to TextFormat needs a line here, or
// it is lost in every merge, and a default in complete().
TextFormat TextFormat::merged(const TextFormat& over) const {
    TextFormat f = *this;
    if (over.font) f.font = over.font;
    if (over.size) f.size = over.size;
    if (over.color) f.color = over.color;
    if (over.bold) f.bold = over.bold;
    if (over.align) f.align = over.align;
    if (over.leading) f.leading = over.leading;
    if (over.leftMargin) f.leftMargin = over.leftMargin;
    if (over.rightMargin) f.rightMargin = over.rightMargin;
    return f;
}

TextFormat TextFormat::complete() const {
    // The values stand in the order the fields are declared in TextFormat, so reordering the
    // struct means reordering this list.
    TextFormat defaults{"Arial", 12.0, 0x000000u, false, TextFormatAlign::Left, 0.0, 0.0, 0.0};
    return defaults.merged(*this);
}

namespace {

// The whole string must be hex digits: "12G" fails although its start parses. Eight digits at most
// keep the value within 32 bits. On failure out may already hold the part that was read, so use it
// only after true.
bool parseHex(std::string_view s, uint32_t& out) {
    if (s.empty() || s.size() > 8) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && end == s.data() + s.size();
}

// "#RRGGBB", "#RGB" or "0xRRGGBB".
std::optional<uint32_t> parseColor(std::string_view v) {
    uint32_t c = 0;
    // Each digit of the short form is doubled: "#F80" reads as 0xF80, whose parts become 0xFF0000,
    // 0x8800 and 0x00, together 0xFF8800.
    if (v.size() == 4 && v[0] == '#' && parseHex(v.substr(1), c))
        return ((c & 0xF00) << 12 | (c & 0xF00) << 8) | ((c & 0xF0) << 8 | (c & 0xF0) << 4) |
               ((c & 0xF) << 4 | (c & 0xF));
    if (v.size() == 7 && v[0] == '#' && parseHex(v.substr(1), c)) return c;
    if (v.size() == 8 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X') && parseHex(v.substr(2), c))
        return c;
    // With no value the caller leaves the colour in force as it is.
    return std::nullopt;
}

// Absolute, or relative to current with a sign.
std::optional<double> parseSize(std::string_view v, double current) {
    bool relative = !v.empty() && (v[0] == '+' || v[0] == '-');
    // from_chars takes a minus sign but refuses a plus, so only the plus is cut off; "-3" is read
    // as the number -3 and added below.
    std::string_view digits = relative && v[0] == '+' ? v.substr(1) : v;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Trailing characters make the whole value invalid, so "12px" changes nothing.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    double size = relative ? current + n : n;
    // With current 12, "+4" gives 16, while "-20" gives -8 and is raised to 1.
    return std::clamp(size, 1.0, 500.0);
}

struct Tag {
    bool closing = false;
    std::string name;                                             // lower case
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case
};

// The inside of "<...>".
Tag parseTag(std::string_view s) {
    // Reads the name, then attributes until the text runs out. Every turn of the main loop moves i
    // forward, whatever the input, which is what makes malformed tags end.
    Tag tag;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
    };
    // Stopping at "/" lets "br/" yield the name "br"; stopping at "=" parts an attribute's name
    // from its value.
    auto word = [&] {
        size_t from = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '=' &&
               s[i] != '/')
            ++i;
        return asciiLower(s.substr(from, i - from));
    };
    skipSpace();
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    tag.name = word();
    while (i < s.size()) {
        skipSpace();
        if (i < s.size() && s[i] == '/') {
            ++i;
            continue;
        }
        std::string name = word();
        // No name could be read here, as with a stray "=". Stepping over one character keeps the
        // loop from standing still.
        if (name.empty()) {
            ++i;
            continue;
        }
        skipSpace();
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            skipSpace();
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const char quote = s[i++];
                size_t close = s.find(quote, i);
                // A quote that is never closed takes the rest of the tag as its value; the min
                // below then keeps i from passing the end.
                if (close == std::string_view::npos) close = s.size();
                value = std::string(s.substr(i, close - i));
                i = std::min(close + 1, s.size());
            } else {
                size_t from = i;
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
                    ++i;
                value = std::string(s.substr(from, i - from));
            }
        }
        // An attribute without "=" is kept with an empty value.
        tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    return tag;
}

// The entity at s[0] == '&': its text and length, or false when it is not one we know.
bool parseEntity(std::string_view s, std::string& out, size_t& length) {
    // length counts from the "&" through the ";": for "&#x41;" the semicolon is at 5, length
    // becomes 6 and out "A". The limit on semi keeps an "&" in ordinary prose from pairing with a
    // semicolon far behind it.
    size_t semi = s.find(';');
    if (semi == std::string_view::npos || semi > 10) return false;
    // Lowering the name also turns "&#X41;" into the "x" form tested below.
    std::string name = asciiLower(s.substr(1, semi - 1));
    length = semi + 1;
    if (name == "amp")
        out = "&";
    else if (name == "lt")
        out = "<";
    else if (name == "gt")
        out = ">";
    else if (name == "quot")
        out = "\"";
    else if (name == "apos")
        out = "'";
    else if (name == "nbsp")
        out = "\xC2\xA0";
    else if (name.size() > 1 && name[0] == '#') {
        uint32_t code = 0;
        std::string_view digits = std::string_view(name).substr(1);
        int base = 10;
        if (!digits.empty() && digits[0] == 'x') {
            digits.remove_prefix(1);
            base = 16;
        }
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return false;
        out.clear();
        // Zero is replaced here; surrogates and values beyond U+10FFFF are replaced inside append.
        utf16::append(out, code == 0 ? 0xFFFD : char32_t(code));
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<TextRun> parseHtmlText(std::string_view html, const TextFormat& base) {
    std::vector<TextRun> runs;
    // Open tags with the format each one set up.
    std::vector<std::pair<std::string, TextFormat>> open;
    // The reference points into open or at base, so it must not be used after open has changed.
    // The pushes below first build a new format from it.
    auto current = [&]() -> const TextFormat& { return open.empty() ? base : open.back().second; };
    // Joins text to the last run when the formats are equal, so "a&amp;b" comes out as one run
    // although it is added in three steps.
    auto add = [&](std::string_view text) {
        if (text.empty()) return;
        if (!runs.empty() && runs.back().format == current())
            runs.back().text += text;
        else
            runs.push_back({std::string(text), current()});
    };
    size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            // The first ">" ends the tag, even one inside a quoted attribute value.
            size_t close = html.find('>', i + 1);
            if (close == std::string_view::npos) {
                // The rest is added as it stands, entities in it included.
                add(html.substr(i));
                break;
            }
            Tag tag = parseTag(html.substr(i + 1, close - i - 1));
            i = close + 1;
            // A closing p at the very end adds no break, so "<p>a</p><p>b</p>" gives "a\nb"
            // without an empty last line. br is tested before the closing case, which is why
            // "</br>" breaks too.
            if (tag.name == "br" || (tag.name == "p" && tag.closing && i < html.size())) {
                add("\n");
            } else if (tag.closing) {
                // Close the nearest open tag of that name; a stray closing tag changes nothing.
                for (size_t k = open.size(); k-- > 0;) {
                    if (open[k].first == tag.name) {
                        // Tags opened inside the closed one go with it: after "<b><font
                        // size='20'>x</b>" both formats are gone, and a later "</font>" finds
                        // nothing to close.
                        open.resize(k);
                        break;
                    }
                }
            } else if (tag.name == "b") {
                open.emplace_back("b", current().merged(TextFormat{.bold = true}));
            } else if (tag.name == "font") {
                TextFormat f = current();
                for (auto& [name, value] : tag.attributes) {
                    if (name == "color") {
                        if (auto col = parseColor(value)) f.color = *col;
                    } else if (name == "size") {
                        // Relative sizes build on the enclosing tag: from base 12, a "+2" inside
                        // another "+2" gives 16.
                        if (auto size = parseSize(value, f.size.value_or(12))) f.size = *size;
                    } else if (name == "face" && !value.empty()) {
                        f.font = value;
                    }
                }
                // Pushed even when no attribute was usable, so that its closing tag ends this one
                // and not an outer font tag.
                open.emplace_back("font", std::move(f));
            }
        } else if (c == '&') {
            std::string text;
            size_t length = 0;
            if (parseEntity(html.substr(i), text, length)) {
                add(text);
                i += length;
            } else {
                // Only the "&" is consumed; what follows it is read on as ordinary input.
                add("&");
                ++i;
            }
        } else if (c == '\r') {
            add("\n");
            i += (i + 1 < html.size() && html[i + 1] == '\n') ? 2 : 1;
        } else {
            // The character at i is none of the three searched for, so next lies beyond i and at
            // least one character is taken.
            size_t next = html.find_first_of("<&\r", i);
            if (next == std::string_view::npos) next = html.size();
            add(html.substr(i, next - i));
            i = next;
        }
    }
    return runs;
}

std::string escapeHtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough for UTF-8, since the bytes of a longer character never equal
    // these ASCII signs. Each input character is escaped once: "&lt;" becomes "&amp;lt;".
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace runtime
