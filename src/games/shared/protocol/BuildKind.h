#pragma once

namespace games {

// Debug builds carry the testers' tools (the deal panel and the deal it asks the server for); a
// released client has none.
#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

}  // namespace games
