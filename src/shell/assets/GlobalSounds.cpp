/*
 * Holds one clip and plays the click by sending it from frame 1 to frame 2.
 */
#include "shell/assets/GlobalSounds.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace shell {

GlobalSounds::GlobalSounds() : GlobalSounds_mc(runtime::ClipLibrary::create("GlobalSounds_mc")) {
    GlobalSounds_mc->gotoAndStop(1);
}

void GlobalSounds::playSoundClick() {
    // The last click left the clip on frame 2.
    GlobalSounds_mc->gotoAndStop(1);
    GlobalSounds_mc->gotoAndStop(2);
}

}  // namespace shell
