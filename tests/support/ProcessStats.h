#pragma once

// What /proc tells of a running process, for the benchmarks' figures.

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ChildProcesses.h"

namespace support {

// User and system time of a process (all its threads) in seconds; 0 when it is gone.
inline double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line) || line.rfind(')') == std::string::npos) return 0;
    // After "pid (name) ": state is field 3, utime 14 and stime 15.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// The process and its children (the web engine's processes).
inline double treeCpuSeconds(pid_t pid) {
    double total = cpuSeconds(pid);
    for (const auto& child : childProcesses(pid))
        total += cpuSeconds(std::stoi(child));
    return total;
}

// VmRSS in MB; 0 when it cannot be read.
inline double residentMB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

}  // namespace support
