#pragma once

#include <string_view>
#include <vector>

namespace kit::detail {

// The text cut into its characters (code points); a byte that is not valid UTF-8 stands alone.
std::vector<std::string_view> codePointSpans(std::string_view text);

}  // namespace kit::detail
