#pragma once

// What the stand-ins' programs do alike around their servers: --help prints the usage, any other
// argument is a fault that prints it; a server that cannot start (a setting it cannot use, an
// address it cannot listen on) is said under the program's name.

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "runtime/core/Settings.h"

namespace standin {

// `serve` runs the server from the settings until it is stopped, and throws what keeps it from
// starting. The usage is the program's own lines, between the program's name and the help
// option's line.
inline int programMain(int argc, char** argv, const char* name, const char* usage,
                       const std::function<void(const runtime::Settings&)>& serve) {
    if (argc > 1) {
        const std::string arg = argv[1];
        const bool help = argc == 2 && (arg == "--help" || arg == "-h");
        std::FILE* out = help ? stdout : stderr;
        std::fprintf(out, "Usage: %s\n%s", name, usage);
        std::fputs("  -h, --help  print this and end\n", out);
        return help ? 0 : 2;
    }
    try {
        serve(runtime::Settings::current());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
}

}  // namespace standin
