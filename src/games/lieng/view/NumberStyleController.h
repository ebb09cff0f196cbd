#pragma once

#include <vector>

namespace runtime {
class DisplayObjectContainer;
}

namespace lieng {

// Numbers on a digit clip with the digit children "hangchuc" (tens) and "hangdonvi" (units),
// each showing digit d on its frame d + 1.
struct NumberStyleController {
    static std::vector<int> getNumberInSpit(int n);
    // One digit below 10, otherwise the last two digits; nothing for a missing clip.
    static void showNumberOf(runtime::DisplayObjectContainer* clip, int n);
    static void hideAllNumberOf(runtime::DisplayObjectContainer* clip);
};

}  // namespace lieng
