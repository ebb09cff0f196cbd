#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace runtime {
class TextField;
}

namespace host::chatlines {

// One message of a chat log, kept as a record: what a player typed can neither split it nor
// make it pass for a system line.
struct Entry {
    bool system = false;
    bool hasNick = false;
    std::string nick;
    std::string text;
};

// Every tag "<" ... ">" (no "<" inside, at least one character) taken out.
std::string withoutTags(std::string_view text);
// Emoticon codes, "(" to the next ")" within one line, taken out.
std::string withoutEmoticons(std::string_view text);
// Line breaks inside a message become blanks.
std::string oneLine(std::string text);

// The message "nickPart" + "body" broken into lines of at most width, each its own field (the
// nick part in its format, the rest in the body's), placed at x 0.
std::vector<std::shared_ptr<runtime::TextField>> layOut(const std::string& nickPart,
                                                        const std::string& body,
                                                        const runtime::TextFormat& nickFormat,
                                                        const runtime::TextFormat& bodyFormat,
                                                        double width);

}  // namespace host::chatlines
