#pragma once

namespace games {

// Only a debug build offers the tester's deal panel and sends its chosen deal.
#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

}  // namespace games
