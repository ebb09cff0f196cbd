#pragma once

// The program's line of when its start-up reached each step ("start-up main=<us> stage=<us>
// ...", printed once the screen it was told of is drawn), read against the moment a benchmark
// started the program, and the medians of the steps over many starts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace startup {

// Seconds from the start to each step the program named.
using Steps = std::map<std::string, double>;

inline Steps stepsOf(const std::string& line, std::chrono::steady_clock::time_point start) {
    Steps out;
    const long long origin =
        std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count();
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        const long long at = std::atoll(word.c_str() + eq + 1);
        if (at > 0) out[word.substr(0, eq)] = double(at - origin) / 1e6;
    }
    return out;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The medians of the steps over the runs, each from the step before, in ms, on the error
// output; shown (when given, one per run) is when the picture was seen, after the frame.
inline void reportSteps(const std::vector<Steps>& runs, const std::vector<double>& shown = {}) {
    const std::pair<const char*, const char*> steps[] = {
        {"main", "process_and_libraries"}, {"stage", "stage"},   {"splash", "splash"},
        {"screen", "atlases_and_screen"},  {"drawn", "frame"}};
    std::string line = "start-up, medians of " + std::to_string(runs.size()) + " runs:";
    const char* before = nullptr;
    for (const auto& [step, name] : steps) {
        std::vector<double> spans;
        for (const Steps& t : runs) {
            const auto at = t.find(step);
            if (at == t.end()) continue;
            const auto from = before ? t.find(before) : t.end();
            spans.push_back(at->second - (from == t.end() ? 0 : from->second));
        }
        line += " " + std::string(name) + " " + std::to_string(int(median(spans) * 1000 + 0.5)) +
                " ms,";
        before = step;
    }
    if (shown.size() == runs.size()) {
        std::vector<double> spans;
        for (size_t i = 0; i < runs.size(); ++i)
            if (const auto at = runs[i].find("drawn"); at != runs[i].end())
                spans.push_back(shown[i] - at->second);
        line += " until seen " + std::to_string(int(median(spans) * 1000 + 0.5)) + " ms,";
    }
    std::vector<double> settings;
    for (const Steps& t : runs)
        if (const auto at = t.find("settings"); at != t.end()) settings.push_back(at->second);
    line += " the settings reply at " + std::to_string(int(median(settings) * 1000 + 0.5)) + " ms";
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace startup
