#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace standin {

// A data file's bytes; "" when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace standin
