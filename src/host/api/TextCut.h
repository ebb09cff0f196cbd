#pragma once

#include <string>
#include <string_view>

namespace host {

// Shortening of names for narrow places, counted the way the system counts characters
// (16-bit units), never inside a character.
struct TextCut {
    // The text itself when it has at most `count` units; else its first `count` units followed
    // by the suffix.
    static std::string cut(std::string_view text, size_t count, std::string_view suffix);
};

}  // namespace host
