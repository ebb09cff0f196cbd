#pragma once

#include <memory>

namespace runtime {
class MovieClip;
}

namespace shell {

// The click of every button: a drawn clip of two frames whose second frame plays the sound,
// so that each call replays the click from its start.
class GlobalSounds {
  public:
    GlobalSounds();
    void playSoundClick();

  private:
    std::shared_ptr<runtime::MovieClip> GlobalSounds_mc;
};

}  // namespace shell
