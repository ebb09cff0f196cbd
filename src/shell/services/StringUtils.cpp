#include "shell/services/StringUtils.h"

#include <charconv>
#include <cstdio>

#include "runtime/text/TextUnits.h"

namespace shell {

namespace {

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
        const int d = c < 128 ? hexValue(static_cast<char>(c)) : -1;
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

}  // namespace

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
        bytes += static_cast<char>(static_cast<unsigned long long>(value) & 0xFF);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return runtime::utf16::fromUnits(runtime::utf16::toUnits(bytes));
}

std::string StringUtils::getByteStringFromByteArray(std::string_view bytes) {
    std::string out;
    for (const char b : bytes) {
        out += std::to_string(static_cast<unsigned char>(b));
        out += ',';
    }
    return out;
}

bool StringUtils::checkUnicode(std::string_view text) {
    for (const char16_t unit : runtime::utf16::toUnits(text)) {
        if (unit > 191) return true;
    }
    return false;
}

std::string StringUtils::escape(std::string_view text) {
    static const std::string_view kept = "@*_+-./";
    std::string out;
    char buf[8];
    for (const char16_t unit : runtime::utf16::toUnits(text)) {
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
    const std::u16string units = runtime::utf16::toUnits(text);
    std::u16string out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'%') {
            int v;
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
    return runtime::utf16::fromUnits(out);
}

}  // namespace shell
