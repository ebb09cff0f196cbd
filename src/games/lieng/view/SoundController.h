#pragma once

#include "games/shared/bettingview/BettingSounds.h"

namespace host {
class IScreen;
}

namespace lieng {

// The Liêng table's sounds: the betting table's sound clip, and the count-down whose own end
// brings the time-up sound. Nothing plays outside the game screen.
class SoundController : public bettingview::BettingSounds {
  public:
    explicit SoundController(const host::IScreen& screen, Channels channels = soundLayer());

    void playSound(int id);
};

}  // namespace lieng
