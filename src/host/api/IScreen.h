#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace runtime {
class BitmapData;
}

namespace host {

// The screen a game draws on: the design grid (1280 x 720) scaled to the surface, which of the
// host's screens shows, and the pictures of the loaded atlases.
class IScreen {
  public:
    virtual ~IScreen();

    // Design coordinates to the screen's.
    virtual double getScaleHorizontal(double position) const = 0;
    virtual double getScaleVertical(double position) const = 0;
    virtual double appScaleSize() const = 0;
    virtual double surfaceWidth() const = 0;
    virtual double surfaceHeight() const = 0;
    virtual bool isLobby() const = 0;
    // The game screen is shown (not the lobby, nor nothing yet).
    virtual bool isGame() const = 0;

    // One region of an atlas as its own picture; null when the atlas or the region is missing.
    virtual std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const = 0;
    // The atlas's whole picture, and where a region lies on it.
    virtual std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                                      int gameId) const = 0;
    virtual std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                               const std::string& atlasName,
                                                               int gameId) const = 0;
};

}  // namespace host
