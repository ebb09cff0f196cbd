#pragma once

#include <memory>

namespace runtime {
class BitmapData;
}

namespace shell {

// A game tile with its picture from the shared atlas "atlasIconMenu".
struct GameIconTexture {
    int gameId;
    std::shared_ptr<runtime::BitmapData> imagePath;  // nullptr when missing
    bool isOpen;
    bool available = true;  // the game can be entered
};

}  // namespace shell
