/*
 * Makes a uniquely named directory with mkdtemp and removes its tree in a destructor that ignores
 * errors.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace support {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vtola-test-XXXXXX").string();
    // Replaces the Xs in tmpl in place.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace support
