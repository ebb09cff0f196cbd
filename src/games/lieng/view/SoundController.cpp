/*
 * Lets a sound through only when the shared sound check allows it, then plays the frame for its
 * id.
 */
#include "games/lieng/view/SoundController.h"

#include "host/api/IScreen.h"
#include "runtime/display/MovieClip.h"

namespace lieng {

// The condition keeps a reference to screen and asks it anew each time, so screen must outlive
// this controller.
SoundController::SoundController(const host::IScreen& screen, Channels channels)
    : BettingSounds([&screen] { return !screen.isLobby(); }, 0, std::move(channels)) {
    clip()->setName("soundMC");
}

void SoundController::playSound(int id) {
    if (!checkCanPlaySound()) return;
    playFrameOf(id);
}

}  // namespace lieng
