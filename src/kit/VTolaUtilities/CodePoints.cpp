#include "kit/VTolaUtilities/CodePoints.h"

#include <utf8proc.h>

namespace kit::detail {

std::vector<std::string_view> codePointSpans(std::string_view text) {
    std::vector<std::string_view> spans;
    spans.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    size_t at = 0;
    while (at < text.size()) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(
            bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &codePoint);
        const size_t step = length > 0 ? static_cast<size_t>(length) : 1;
        spans.push_back(text.substr(at, step));
        at += step;
    }
    return spans;
}

}  // namespace kit::detail
