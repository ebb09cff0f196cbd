#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace support {

// The ids of the processes whose parent is this one, or the given one (the web engine's, for
// instance).
inline std::vector<std::string> childProcesses(pid_t parent = getpid()) {
    std::vector<std::string> out;
    const std::string self = std::to_string(parent);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // pid (name) state ppid ...: the name may hold spaces, so read after the last ")".
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == self) out.push_back(name);
    }
    return out;
}

}  // namespace support
