/*
 * Hands out pictures copied from one packaged atlas, which is read at first need and then kept.
 * startReading puts the pending decode into early(); atlas() waits for it, joins it with the
 * region file and empties early() again; get copies one region out.
 */
#include "shell/assets/PackagedPictures.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DecodeLater.h"
#include "shell/assets/TextureAtlas.h"

namespace shell {

namespace {

runtime::PictureDecoding& early() {
    static runtime::PictureDecoding decoding;
    return decoding;
}

std::string fileBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, which atlas() treats as missing.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

void PackagedPictures::startReading() {
    // A decode already under way is kept, so the file is not read twice.
    if (early().valid()) return;
    early() = runtime::decodeLater(
        fileBytes(runtime::paths::assetsDir() / (std::string(ATLAS) + ".png")));
}

const TextureAtlas* PackagedPictures::atlas() {
    // The initializer runs once, so a failed read is remembered as nullptr and not tried again.
    static std::unique_ptr<TextureAtlas> loaded = [] {
        const auto dir = runtime::paths::assetsDir();
        startReading();  // unless the program started it already
        auto picture = early().valid() ? early().get() : nullptr;
        early() = {};
        const std::string regions = fileBytes(dir / (std::string(ATLAS) + ".xml"));
        if (!picture || regions.empty()) {
            runtime::log::warn(std::string("the shell's pictures (") + ATLAS + ") are missing");
            return std::unique_ptr<TextureAtlas>();
        }
        return std::make_unique<TextureAtlas>(picture, regions);
    }();
    return loaded.get();
}

std::shared_ptr<runtime::BitmapData> PackagedPictures::get(const std::string& name) {
    const TextureAtlas* shell = atlas();
    auto picture = shell ? shell->getTexture(name) : nullptr;
    static std::set<std::string> missing;
    // Without an atlas no name is noted, since atlas() has already logged the cause.
    if (!picture && shell && missing.insert(name).second)
        runtime::log::warn("the shell has no picture " + name);
    return picture;
}

}  // namespace shell
