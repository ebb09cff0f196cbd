#pragma once

namespace host {

class GameLoader;

// The host's controller of what the player does: one listener per event type on the host
// entry object, turning each report into checks, notices, dialogs and requests.
class GlobalListeners {
  public:
    explicit GlobalListeners(GameLoader& gameLoader);
    GlobalListeners(const GlobalListeners&) = delete;
    GlobalListeners& operator=(const GlobalListeners&) = delete;
    ~GlobalListeners();

    GameLoader& gameLoader;
};

}  // namespace host
