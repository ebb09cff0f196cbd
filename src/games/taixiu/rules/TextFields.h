#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields and numbers of the server's delimiter-joined texts.
namespace taixiu::textfields {

// The pieces between the separators; empty pieces are kept, so "" gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);

// A finite decimal number that is the whole text ("-150", "2.5", "1e6"); none otherwise, the
// empty text and surrounding spaces included.
std::optional<double> number(std::string_view text);
// That number cut toward zero; none beyond 64 bits.
std::optional<int64_t> whole(std::string_view text);
// A cell id: a whole number that fits an int.
std::optional<int> cellId(std::string_view text);

// A number as the texts carry it: whole values without a decimal point.
std::string numberText(double value);

}  // namespace taixiu::textfields
