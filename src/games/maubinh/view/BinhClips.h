#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/shared/table/BoardMC.h"
#include "host/api/IScreen.h"
#include "host/api/ISession.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace binh {

// A drawn clip of the module's layouts (assets/clips), stopped on its first frame; an empty
// clip named for it when the layout is missing, so a table without its art still runs.
std::shared_ptr<runtime::MovieClip> drawnClip(const std::string& name);

// The module's pictures: the regions of its atlas, as the host's screen gives them.
class BinhArt {
  public:
    BinhArt(const host::IScreen& screen, const host::ISession& session)
        : screen_(&screen), session_(&session) {}
    const host::IScreen& screen() const { return *screen_; }
    // A picture of the atlas; null without that region.
    std::shared_ptr<runtime::BitmapData> picture(const std::string& name) const;

  private:
    const host::IScreen* screen_;
    const host::ISession* session_;
};

// The table's background: "board1" of the shared board atlas, its only look.
class BoardBG_mc : public games::BoardMC {
  public:
    explicit BoardBG_mc(const host::IScreen& screen) : BoardMC(screen, {"board1"}) {}
};

// A seat's sập hầm badge: 0 empty, 1 won, 2 lost.
class SapHam_mc : public kit::VTSpriteSheetMovie {
  public:
    explicit SapHam_mc(const BinhArt& art);
};

// The hand-type label beside one chi: frame = hand type - 1, over a background that stays.
class TypeCard_mc : public kit::VTSpriteSheetMovie {
  public:
    explicit TypeCard_mc(const BinhArt& art);
};

// A seat's automatic-win label: 0 empty, then frame = kind - 9 for kinds 10 to 18. Kinds 1 and
// 2 have no frame and leave the label as it is.
class MauBinhType_mc : public kit::VTSpriteSheetMovie {
  public:
    explicit MauBinhType_mc(const BinhArt& art);
    void showKind(int kind) { gotoFrame(kind - 9); }
};

// The deal-test hook: draws nothing and never adds cards to the start request.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest() { setName("chiaBaiTest"); }
    std::vector<int> getText() const { return {}; }
};

}  // namespace binh
