#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/shared/table/BoardMC.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace binh {

// A drawn clip of the module's layouts (assets/clips), stopped on its first frame; an empty
// clip named for it when the layout is missing, so a table without its art still runs.
std::shared_ptr<runtime::MovieClip> drawnClip(const std::string& name);

// A picture of the module's atlas; null without a host or without that region.
std::shared_ptr<runtime::BitmapData> binhPicture(const std::string& name);

// The table's background: "board1" of the shared board atlas, its only look.
class BoardBG_mc : public games::BoardMC {
  public:
    explicit BoardBG_mc(const host::IScreen& screen) : BoardMC(screen, {"board1"}) {}
};

// A seat's sập hầm badge: 0 empty, 1 won, 2 lost.
class SapHam_mc : public kit::VTSpriteSheetMovie {
  public:
    SapHam_mc();
};

// The hand-type label beside one chi: frame = hand type - 1, over a background that stays.
class TypeCard_mc : public kit::VTSpriteSheetMovie {
  public:
    TypeCard_mc();
};

// A seat's automatic-win label: 0 empty, then frame = kind - 9 for kinds 10 to 18. Kinds 1 and
// 2 have no frame and leave the label as it is.
class MauBinhType_mc : public kit::VTSpriteSheetMovie {
  public:
    MauBinhType_mc();
    void showKind(int kind) { gotoFrame(kind - 9); }
};

// The deal-test hook: draws nothing and never adds cards to the start request.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest() { setName("chiaBaiTest"); }
    std::vector<int> getText() const { return {}; }
};

}  // namespace binh
