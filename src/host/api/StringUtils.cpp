/*
 * Builds and takes apart short texts, keeping no state between calls. The variadic formatString of
 * the header turns its arguments into strings with the text overloads and ends in the vector form
 * here. Result rows make a round trip: resultRow escapes each field and then joins,
 * resultRowFields splits and then unescapes, and the two must change together.
 */
#include "host/api/StringUtils.h"

#include <cctype>
#include <ctime>

#include "runtime/net/WireValue.h"

namespace host {

std::string StringUtils::text(double v) {
    return runtime::wire::numberText(v);
}

std::string StringUtils::formatString(std::string_view format,
                                      const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t j = i + 1;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
                ++j;
            // One to nine digits, so the number always fits what stoul returns. "{}", "{x}" and an
            // unclosed "{1" fail here and are copied as they stand.
            if (j > i + 1 && j < format.size() && format[j] == '}' && j - i - 1 <= 9) {
                const size_t index = std::stoul(std::string(format.substr(i + 1, j - i - 1)));
                if (index < args.size()) {
                    out += args[index];
                    i = j + 1;
                    continue;
                }
            }
        }
        // After a failed match only the brace is copied and the scan goes on right behind it:
        // "{{0}" with the argument "a" gives "{a".
        out += format[i++];
    }
    return out;
}

std::string StringUtils::formatDate(std::string_view time) {
    std::string out(time);
    for (auto& c : out)
        if (c == '-') c = '/';
    return out;
}

std::string StringUtils::formatDateTimeStandard(std::time_t date, std::string_view pattern) {
    std::tm tm{};
    // localtime_r fills the caller's struct, so calls do not share the static buffer that
    // localtime uses.
    localtime_r(&date, &tm);
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A run of one letter forms one field and its length picks the padding: at 15:04 "hh"
        // gives "03" and "h" gives "3".
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        // Hours 0 and 12 both read 12, and 13 reads 1.
        const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
        switch (c) {
            case 'y':
                // Only a run of exactly two shortens the year: 2024 is "24" for "yy" but "2024"
                // for "y" and "yyyy".
                out +=
                    run == 2 ? two((tm.tm_year + 1900) % 100) : std::to_string(tm.tm_year + 1900);
                break;
            case 'M':
                out += run >= 2 ? two(tm.tm_mon + 1) : std::to_string(tm.tm_mon + 1);
                break;
            case 'd':
                out += run >= 2 ? two(tm.tm_mday) : std::to_string(tm.tm_mday);
                break;
            case 'h':
                out += run >= 2 ? two(hour12) : std::to_string(hour12);
                break;
            case 'H':
                out += run >= 2 ? two(tm.tm_hour) : std::to_string(tm.tm_hour);
                break;
            case 'm':
                out += run >= 2 ? two(tm.tm_min) : std::to_string(tm.tm_min);
                break;
            case 's':
                out += run >= 2 ? two(tm.tm_sec) : std::to_string(tm.tm_sec);
                break;
            case 'a':
                out += tm.tm_hour < 12 ? "AM" : "PM";
                break;
            default:
                // Separators are copied for their whole run, because the step below skips all of
                // it.
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::string StringUtils::getExtension(std::string_view url) {
    const size_t dot = url.rfind('.');
    // Only the last dot counts: "a.tar.GZ" gives "gz", and a text ending in a dot gives an empty
    // one.
    std::string out(dot == std::string_view::npos ? url : url.substr(dot + 1));
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> StringUtils::split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(text.substr(from, at - from));
    // The rest after the last separator is always added, so an empty text gives one empty piece
    // and the list is never empty.
    parts.emplace_back(text.substr(from));
    return parts;
}

namespace {
// Field escapes: "%" first, so a written "%2C" reads back as itself.
std::string escapeField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        if (c == '%') out += "%25";
        else if (c == ',') out += "%2C";
        else if (c == ';') out += "%3B";
        else out += c;
    }
    return out;
}

std::string unescapeField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // substr stops at the end of the field, so a cut-off escape such as "%2" matches nothing
        // and is copied as it is.
        const std::string_view rest = field.substr(i, 3);
        if (rest == "%25") out += '%';
        else if (rest == "%2C" || rest == "%2c") out += ',';
        else if (rest == "%3B" || rest == "%3b") out += ';';
        else {
            out += field[i];
            continue;
        }
        // Skips the two characters behind the "%", and the loop's own step takes the "%". What was
        // decoded is not read again, so "%252C" gives "%2C" and not a comma.
        i += 2;
    }
    return out;
}

}  // namespace

// No fields and a single empty field both give an empty row, which reads back as one empty field.
std::string StringUtils::resultRow(const std::vector<std::string>& fields) {
    std::string row;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) row += ',';
        row += escapeField(fields[i]);
    }
    return row;
}

std::vector<std::string> StringUtils::resultRowFields(std::string_view row) {
    // Splitting must come first: "a%2Cb,5" gives the two fields "a,b" and "5", while unescaping
    // first would give three.
    auto fields = split(row, ',');
    for (auto& f : fields) f = unescapeField(f);
    return fields;
}

}  // namespace host
