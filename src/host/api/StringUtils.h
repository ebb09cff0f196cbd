#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Placeholder formatting, date forms and file extensions of the host's texts.
struct StringUtils {
    // Every "{i}" of the format becomes the text of argument i, in one pass from left to right:
    // a text that an argument brings in is never searched again. Placeholders without an
    // argument stay.
    static std::string formatString(std::string_view format, const std::vector<std::string>& args);
    template <class... A>
    static std::string formatString(std::string_view format, const A&... args) {
        return formatString(format, std::vector<std::string>{text(args)...});
    }
    // Every "-" becomes "/".
    static std::string formatDate(std::string_view time);
    // The local date and time in the LDML pattern (yyyy, MM, dd, hh, HH, mm, ss, a), en-US.
    static std::string formatDateTimeStandard(std::time_t date,
                                              std::string_view pattern = "yyyy-MM-dd hh:mm:ssa");
    // After the last ".", lower-cased; a text without "." whole, lower-cased.
    static std::string getExtension(std::string_view url);
    // The pieces between the separators, empty ones included ("a,,b" gives three).
    static std::vector<std::string> split(std::string_view text, char separator);
    // One row of a match result text from its fields (nick, coin, note, ...): a "," or ";"
    // inside a field (a nick may hold them) is written so that it cannot end the field or the
    // row; rows are joined by ";". resultRowFields gives the fields back.
    static std::string resultRow(const std::vector<std::string>& fields);
    static std::vector<std::string> resultRowFields(std::string_view row);

    // The text form of a placeholder's value: numbers in their shortest decimal form.
    static std::string text(const std::string& v) { return v; }
    static std::string text(std::string_view v) { return std::string(v); }
    static std::string text(const char* v) { return v ? v : ""; }
    static std::string text(double v);
    static std::string text(int v) { return std::to_string(v); }
    static std::string text(long v) { return std::to_string(v); }
    static std::string text(long long v) { return std::to_string(v); }
};

}  // namespace host
