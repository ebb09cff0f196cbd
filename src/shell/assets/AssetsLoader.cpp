#include "shell/assets/AssetsLoader.h"

#include "runtime/core/Log.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/assets/TextureAtlas.h"

namespace shell {

namespace {

void logMiss(const std::string& text) {
    if (DynamicAssetsManager::firstMiss(text)) runtime::log::error(text);
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The region of a found atlas, logging a miss.
const runtime::Rectangle* regionOf(const TextureAtlas& atlas, const std::string& name, int gameId) {
    const auto* region = atlas.getRegion(name);
    if (!region)
        logMiss("Atlas " + quoted(atlas.atlasName()) + " of game " + std::to_string(gameId) +
                " has no region " + quoted(name));
    return region;
}

std::shared_ptr<runtime::BitmapData> copyOf(const TextureAtlas& atlas, const std::string& name,
                                            int gameId) {
    if (!regionOf(atlas, name, gameId)) return nullptr;
    auto copy = atlas.getTexture(name);
    if (!copy)
        logMiss("Atlas " + quoted(atlas.atlasName()) + " of game " + std::to_string(gameId) +
                ": region " + quoted(name) + " is empty or outside the picture");
    return copy;
}

runtime::Graphics* surfaceOf(runtime::DisplayObject* target) {
    if (auto* sprite = dynamic_cast<runtime::Sprite*>(target)) return &sprite->graphics();
    if (auto* shape = dynamic_cast<runtime::Shape*>(target)) return &shape->graphics();
    return nullptr;
}

void fill(runtime::Graphics& surface, std::shared_ptr<runtime::BitmapData> picture,
          const runtime::Matrix& transform, int x, int y) {
    const double w = picture->width(), h = picture->height();
    surface.beginBitmapFill(std::move(picture), transform, false, true);
    surface.drawRect(x, y, w, h);
    surface.endFill();
}

}  // namespace

TextureAtlas* AssetsLoader::findAtlas(int gameId, const std::string& atlasName,
                                      const std::string& region) {
    const std::string id = std::to_string(gameId);
    const auto* set = DynamicAssetsManager::atlasesOf(id);
    if (set) {
        for (const auto& [name, atlas] : *set)
            if (name.find(atlasName) != std::string::npos) return atlas.get();
    }
    logMiss((set ? "No atlas of game " + id + " matches " : "Game " + id + " has no atlases for ") +
            quoted(atlasName) + (region.empty() ? "" : " (region " + quoted(region) + ")"));
    return nullptr;
}

std::shared_ptr<runtime::BitmapData> AssetsLoader::getBitmapDataTextureOfAtlas(
    const std::string& name, int gameId, const std::string& atlasName) {
    auto* atlas = findAtlas(gameId, atlasName, name);
    return atlas ? copyOf(*atlas, name, gameId) : nullptr;
}

std::shared_ptr<runtime::BitmapData> AssetsLoader::getBitmapDataOfAtlas(
    const std::string& atlasName, int gameId) {
    auto* atlas = findAtlas(gameId, atlasName);
    return atlas ? atlas->texture() : nullptr;
}

std::optional<runtime::Rectangle> AssetsLoader::getRegionOfAtlas(const std::string& name,
                                                                 const std::string& atlasName,
                                                                 int gameId) {
    auto* atlas = findAtlas(gameId, atlasName, name);
    if (!atlas) return runtime::Rectangle{};
    const auto* region = regionOf(*atlas, name, gameId);
    return region ? std::optional(*region) : std::nullopt;
}

std::vector<std::string> AssetsLoader::getNamesOfAtlas(const std::string& atlasName,
                                                       const std::string& prefix, int gameId) {
    auto* atlas = findAtlas(gameId, atlasName);
    return atlas ? atlas->getNames(prefix) : std::vector<std::string>{};
}

void AssetsLoader::drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target,
                                      int gameId, const std::string& atlasName, int x, int y,
                                      int angleRotation) {
    auto* surface = surfaceOf(target);
    if (!surface) return;
    auto copy = getBitmapDataTextureOfAtlas(name, gameId, atlasName);
    if (!copy) return;
    auto transform = runtime::Matrix::translation(x, y);
    transform.rotate(angleRotation);  // radians, about the target's origin
    fill(*surface, std::move(copy), transform, x, y);
}

void AssetsLoader::drawBitmap(const std::string& atlasName, runtime::DisplayObject* target,
                              int gameId, int x, int y) {
    auto* surface = surfaceOf(target);
    if (!surface) return;
    auto picture = getBitmapDataOfAtlas(atlasName, gameId);
    if (!picture || picture->width() < 1 || picture->height() < 1) return;
    fill(*surface, std::move(picture), runtime::Matrix::translation(x, y), x, y);
}

}  // namespace shell
