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

// A file shared between the stand-ins, readable by its owner alone: written whole beside its
// place and then put there, so that the other one never reads half of it.
inline void writeSharedFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path partial = path.string() + ".part";
    std::ofstream(partial, std::ios::binary | std::ios::trunc).close();
    std::filesystem::permissions(
        partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::ofstream(partial, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::rename(partial, path, ec);
}

}  // namespace standin
