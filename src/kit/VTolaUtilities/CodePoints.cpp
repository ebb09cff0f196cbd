/*
 * Splits UTF-8 text into one view per code point; the views point into the caller's buffer, so
 * that buffer must outlive them.
 */
#include "kit/VTolaUtilities/CodePoints.h"

#include "runtime/TextUnits.h"

namespace kit::detail {

std::vector<std::string_view> codePointSpans(std::string_view text) {
    std::vector<std::string_view> spans;
    // A code point takes at least one byte, so the byte count is an upper bound and push_back
    // never reallocates.
    spans.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        // next() moves at past one code point, which ends the loop. For "a€" (4 bytes) at goes 0,
        // 1, 4, giving spans of 1 and 3 bytes.
        runtime::utf16::next(text, at);
        spans.push_back(text.substr(start, at - start));
    }
    return spans;
}

}  // namespace kit::detail
