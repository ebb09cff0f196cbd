#pragma once

namespace shell::deviceKind {

// The platform's manufacturer text holds "iOS" or "Android".
bool isMobile();
bool isIOS();
bool isAndroid();
// A screen diagonal above 6 inches.
bool isTablet();

}  // namespace shell::deviceKind
