// vtola-encipher-text <settings.json> <plain text file> <output file>
// Produces a packaged configuration text: escape(), then the shell's RC4 variant under the key
// of the setting loginData.cipherKey.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/core/Settings.h"
#include "shell/ciphers/DecryptConfig.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vtola-encipher-text <settings.json> <plain text> <output>\n");
        return 2;
    }
    try {
        const auto settings = runtime::Settings::load(argv[1], {});
        const std::string key = settings.text(shell::DecryptConfig::KEY_SETTING);
        if (key.empty()) {
            std::fprintf(stderr, "vtola-encipher-text: %s is not set\n",
                         shell::DecryptConfig::KEY_SETTING);
            return 1;
        }
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "vtola-encipher-text: cannot read %s\n", argv[2]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << shell::DecryptConfig::encryptData(text.str(), key);
        if (!out.flush()) {
            std::fprintf(stderr, "vtola-encipher-text: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vtola-encipher-text: %s\n", e.what());
        return 1;
    }
}
