/*
 * Finds the bitmaps and frame names of an emotion by turning the number at the front of its name
 * into an atlas and asking the entry object's loader for that atlas. Both getTexture and getNames
 * go through atlasOf, so a name without a usable number stops there. Frames of emotions 4 and 30
 * are also enlarged and kept in a cache that lasts as long as the program.
 */
#include "host/seat/AssetsEmotion.h"

#include <algorithm>
#include <map>

#include "host/seat/ResourceName.h"
#include "host/session/GameLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"

namespace host {

namespace {

using emotions::ResourceName;

constexpr double kLargeScale = 1.6;

// The number before the first "_", or 0 when there is none.
int numberOf(std::string_view name) {
    // One or two digits are accepted: "12_a" gives 12, while "_a" and "123_a" give 0. The limit
    // also keeps n at 99 or less.
    const size_t cut = name.find('_');
    if (cut == std::string_view::npos || cut == 0 || cut > 2) return 0;
    int n = 0;
    for (char c : name.substr(0, cut)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

const char* AssetsEmotion::atlasOf(std::string_view name) {
    const int n = numberOf(name);
    // 4 and 30 have atlases of their own, so 4 must be tested before the range 1 to 5 that
    // contains it.
    if (n == 4) return ResourceName::atlasEmotion4;
    if (n == 30) return ResourceName::atlasEmotion30;
    if (n >= 1 && n <= 5) return ResourceName::atlasSprites_1_5;
    if (n >= 6 && n <= 10) return ResourceName::atlasSprites_6_10;
    if (n >= 11 && n <= 15) return ResourceName::atlasSprites_11_15;
    if (n >= 16 && n <= 20) return ResourceName::atlasSprites_16_20;
    if (n >= 21 && n <= 25) return ResourceName::atlasSprites_21_25;
    if (n >= 26 && n <= 29) return ResourceName::atlasSprites_26_30;
    return nullptr;
}

std::shared_ptr<runtime::BitmapData> AssetsEmotion::getTexture(const std::string& name) {
    const char* atlas = atlasOf(name);
    auto* loader = GameLoader::getInstance();
    if (!atlas || !loader) return nullptr;
    auto stored = loader->getBitmapDataTextureOfAtlas(name, 0, atlas);
    const int n = numberOf(name);
    if (!stored || (n != 4 && n != 30)) return stored;
    // These two are drawn larger into a square of their own; made once per frame.
    static std::map<std::string, std::pair<std::weak_ptr<runtime::BitmapData>,
                                           std::shared_ptr<runtime::BitmapData>>>
        scaled;
    auto& slot = scaled[name];
    // The copy is reused only while the loader returns the same bitmap object; a replaced or
    // expired source fails the comparison and the frame is drawn again. The weak pointer keeps the
    // cache from holding the source alive.
    if (slot.second && slot.first.lock() == stored) return slot.second;
    // At scale 1.6 a side of 130 has room for about 81 source pixels, and 125 for about 78;
    // anything beyond is cut off.
    const int side = n == 4 ? 130 : 125;
    auto big = std::make_shared<runtime::BitmapData>(side, side, true, 0);
    runtime::Bitmap source(stored, true);
    runtime::drawInto(*big, source, runtime::Matrix::scaling(kLargeScale, kLargeScale), true);
    slot = {stored, big};
    return big;
}

std::optional<std::vector<std::string>> AssetsEmotion::getNames(const std::string& prefix) {
    const char* atlas = atlasOf(prefix);
    if (!atlas) return std::nullopt;
    auto* loader = GameLoader::getInstance();
    if (!loader) return std::vector<std::string>{};
    auto names = loader->getNamesOfAtlas(atlas, prefix, 0);
    // This match is case-sensitive, unlike the sort below, and leaves only names that start with
    // prefix.
    std::erase_if(names, [&](const std::string& n) { return n.rfind(prefix, 0) != 0; });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return lower(x) < lower(y); });
    });
    return names;
}

bool AssetsEmotion::isConfigured(const std::string& name,
                                 const std::vector<std::string>& configured) {
    // The whole name must match, including case and extension.
    return std::find(configured.begin(), configured.end(), name) != configured.end();
}

}  // namespace host
