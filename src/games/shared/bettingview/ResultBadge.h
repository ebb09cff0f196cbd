#pragma once

#include <memory>

namespace runtime {
class MovieClip;
}

namespace bettingview {

// A betting seat's hand-result badge: the packaged clip, named "Result_effect", at (5, -30) of
// its seat view and scaled; hidden and deaf to the pointer until a result shows it.
std::shared_ptr<runtime::MovieClip> resultBadge(const char* clip, double scale = 1);

}  // namespace bettingview
