#include "shell/assets/PackagedPictures.h"

#include <fstream>
#include <set>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/display/BitmapData.h"
#include "shell/assets/TextureAtlas.h"

namespace shell {

const TextureAtlas* PackagedPictures::atlas() {
    static std::unique_ptr<TextureAtlas> loaded = [] {
        const auto dir = runtime::paths::assetsDir();
        auto picture = runtime::BitmapData::load((dir / (std::string(ATLAS) + ".png")).string());
        std::ifstream in(dir / (std::string(ATLAS) + ".xml"), std::ios::binary);
        std::ostringstream regions;
        regions << in.rdbuf();
        if (!picture || regions.str().empty()) {
            runtime::log::warn(std::string("the shell's pictures (") + ATLAS + ") are missing");
            return std::unique_ptr<TextureAtlas>();
        }
        return std::make_unique<TextureAtlas>(picture, regions.str());
    }();
    return loaded.get();
}

std::shared_ptr<runtime::BitmapData> PackagedPictures::get(const std::string& name) {
    const TextureAtlas* shell = atlas();
    auto picture = shell ? shell->getTexture(name) : nullptr;
    static std::set<std::string> missing;
    if (!picture && shell && missing.insert(name).second)
        runtime::log::warn("the shell has no picture " + name);
    return picture;
}

}  // namespace shell
