/*
 * Shortens by UTF-16 units; the suffix comes on top of count, so a cut text can exceed it.
 */
#include "host/api/TextCut.h"

#include "runtime/text/TextUnits.h"

namespace host {

std::string TextCut::cut(std::string_view text, size_t count, std::string_view suffix) {
    if (runtime::utf16::length(text) <= count) return std::string(text);
    return std::string(runtime::utf16::prefix(text, count)) + std::string(suffix);
}

}  // namespace host
