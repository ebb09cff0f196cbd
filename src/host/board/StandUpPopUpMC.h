#pragma once

#include <memory>

#include "kit/disposable/VTSprite.h"
#include "runtime/net/WireValue.h"

namespace runtime {
class DisplayObject;
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

// Asks a player who leaves the seat during a match whether to stand up now or after the match.
// The controller hooks its agree and close buttons.
class StandUpPopUpMC : public kit::VTSprite {
  public:
    StandUpPopUpMC();
    ~StandUpPopUpMC() override;

    std::shared_ptr<runtime::MovieClip> BackGroundMC;
    double UserId = 0;

    // Standing up after the match chosen.
    void resetStateBtn();
    // Standing up now chosen.
    bool isDungDayLien() const;
    std::shared_ptr<runtime::DisplayObject> dongY_btn() const;
    std::shared_ptr<runtime::DisplayObject> Hide_btn() const;

  private:
    void choose(bool now);
    std::shared_ptr<runtime::Sprite> option(const char* name) const;
};

}  // namespace host
