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
            if (j > i + 1 && j < format.size() && format[j] == '}' && j - i - 1 <= 9) {
                const size_t index = std::stoul(std::string(format.substr(i + 1, j - i - 1)));
                if (index < args.size()) {
                    out += args[index];
                    i = j + 1;
                    continue;
                }
            }
        }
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
    localtime_r(&date, &tm);
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
        switch (c) {
            case 'y':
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
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::string StringUtils::getExtension(std::string_view url) {
    const size_t dot = url.rfind('.');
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
    parts.emplace_back(text.substr(from));
    return parts;
}

}  // namespace host
