#pragma once

#include <memory>
#include <string>

#include "kit/sprites/VTSpriteSheetMovie.h"

namespace runtime {
class BitmapData;
}

namespace u {

// The table's still-picture clips: frame books of the game's atlas. A picture missing from its
// atlas makes no frame.
struct U9LaMovies {
    static constexpr int GAME_ID = 41;
    // A picture of the game's atlas for the hosted game (Phỏm's id before the host has its
    // game's); null without a host or the region.
    static std::shared_ptr<runtime::BitmapData> texture(const std::string& name);
    // A fully transparent 1 x 1 picture: an empty frame.
    static std::shared_ptr<runtime::BitmapData> empty();
};

// The chicken mark of a meld: frame 0 one chicken, frame 1 two.
class GaPhom : public kit::VTSpriteSheetMovie {
  public:
    GaPhom();
};

// The result pictures of a seat; the frame is the seat view's result kind.
class HieuUngThangThua_mc : public kit::VTSpriteSheetMovie {
  public:
    HieuUngThangThua_mc();
};
class HieuUngUThong_mc : public kit::VTSpriteSheetMovie {
  public:
    HieuUngUThong_mc();
};
class HieuUngDongHoa_mc : public kit::VTSpriteSheetMovie {
  public:
    HieuUngDongHoa_mc();
};
// The finishing-place badge 1 to 4.
class WinnerBadge : public kit::VTSpriteSheetMovie {
  public:
    explicit WinnerBadge(int place);
};
}  // namespace u
