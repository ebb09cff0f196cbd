#pragma once

#include <memory>
#include <string>

#include "kit/sprites/VTSpriteSheetMovie.h"

namespace runtime {
class BitmapData;
class MovieClip;
}
namespace host {
class IScreen;
class ISession;
}  // namespace host

namespace u {

// The pictures of the game's atlas, and the table's still-picture clips made of them. A
// picture missing from its atlas makes no frame.
class U9LaMovies {
  public:
    static constexpr int GAME_ID = 41;

    U9LaMovies(const host::IScreen& screen, const host::ISession& session)
        : screen_(screen), session_(session) {}

    // A picture of the game's atlas for the hosted game (Phỏm's id before the host has its
    // game's); null without the region.
    std::shared_ptr<runtime::BitmapData> texture(const std::string& name) const;
    // A fully transparent 1 x 1 picture: an empty frame.
    static std::shared_ptr<runtime::BitmapData> empty();
    // An editor-drawn clip of the library, stopped; an empty one where the library has none.
    static std::shared_ptr<runtime::MovieClip> clip(const char* name);
    // Such a clip as a mark: named, taking no pointer, hidden until shown.
    static std::shared_ptr<runtime::MovieClip> mark(const char* libraryName, const char* name);

  private:
    const host::IScreen& screen_;
    const host::ISession& session_;
};

// The chicken mark of a meld: frame 0 one chicken, frame 1 two. Without pictures (null) the
// clips have empty frames.
class GaPhom : public kit::VTSpriteSheetMovie {
  public:
    explicit GaPhom(const U9LaMovies* movies);
};

// The result pictures of a seat; the frame is the seat view's result kind.
class HieuUngThangThua_mc : public kit::VTSpriteSheetMovie {
  public:
    explicit HieuUngThangThua_mc(const U9LaMovies* movies);
};
class HieuUngUThong_mc : public kit::VTSpriteSheetMovie {
  public:
    explicit HieuUngUThong_mc(const U9LaMovies* movies);
};
class HieuUngDongHoa_mc : public kit::VTSpriteSheetMovie {
  public:
    explicit HieuUngDongHoa_mc(const U9LaMovies* movies);
};
// The finishing-place badge 1 to 4.
class WinnerBadge : public kit::VTSpriteSheetMovie {
  public:
    WinnerBadge(const U9LaMovies* movies, int place);
};
}  // namespace u
