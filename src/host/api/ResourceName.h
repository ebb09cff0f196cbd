#pragma once

namespace host {

// Names of the shared atlases the host draws from.
struct ResourceName {
    static constexpr const char* atlasCardSpriteSheet = "atlasCardSpriteSheet";
};

}  // namespace host
