#pragma once

#include <vector>

namespace runtime {
class DisplayObjectContainer;
}

namespace u {

// A number on a digit clip: the children "hangtram" (hundreds, shown only from 100),
// "hangchuc" (tens) and "hangdonvi" (units), each of ten frames where frame d + 1 is digit d.
struct NumberStyleController {
    static std::vector<int> getNumberInSpit(int n);
    // 0 hides the digits; one and two digits are centred, three stand in a row.
    static void showNumberOf(runtime::DisplayObjectContainer& pair, int n);
    static void alignMovieInCenter(runtime::DisplayObjectContainer& pair, int count);
    static void hideAllNumberOf(runtime::DisplayObjectContainer& pair);
};

}  // namespace u
