#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class DisplayObject;
}

namespace shell {

class TextureAtlas;

// Lookups in the loaded atlases by game id (0: the shared set) and by the first atlas whose name
// contains atlasName. The argument orders differ between operations; callers rely on them. A
// miss gives the result each operation names, is logged once, and never throws.
class AssetsLoader {
  public:
    AssetsLoader() = delete;

    // A new copy of region name; nullptr when missing or empty.
    static std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName);
    // The atlas's own picture (not a copy; emptied when its set is released); nullptr when
    // missing.
    static std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                                     int gameId);
    // The region in the atlas picture; (0, 0, 0, 0) when the game has no set or no atlas
    // matches; nullopt when the atlas has no such region.
    static std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                              const std::string& atlasName,
                                                              int gameId);
    // Region names beginning with prefix, sorted ignoring case; empty when missing.
    static std::vector<std::string> getNamesOfAtlas(const std::string& atlasName,
                                                    const std::string& prefix, int gameId);
    // Adds a rectangle filled with region name at (x, y) to the target's drawing (a Sprite's or
    // a Shape's graphics); nothing when the target has none or the region is missing.
    static void drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target,
                                   int gameId, const std::string& atlasName, int x = 0, int y = 0,
                                   int angleRotation = 0);
    // The same with the whole atlas picture.
    static void drawBitmap(const std::string& atlasName, runtime::DisplayObject* target, int gameId,
                           int x = 0, int y = 0);

    // The matching atlas, or nullptr (logged once, naming region when given).
    static TextureAtlas* findAtlas(int gameId, const std::string& atlasName,
                                   const std::string& region = {});
};

}  // namespace shell
