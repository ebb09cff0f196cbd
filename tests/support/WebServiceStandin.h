#pragma once

#include <memory>

#include "WebStandin.h"

namespace support {

// The web-service and configuration-host stand-in on a free loopback port, serving the
// repository's stand-in data and checking signatures with the current settings' secret.
std::unique_ptr<standin::WebStandin> startWebStandin();

}  // namespace support
