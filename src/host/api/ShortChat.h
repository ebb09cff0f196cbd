#pragma once

#include <cstdint>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace host {

// The host's short chat box as a game sees it (the dice game shows one on its board): the host
// makes it (ISeats::createShortChat) and draws it; the game places it and feeds it lines.
class ShortChat : public kit::VTSprite {
  public:
    ~ShortChat() override;
    // One line, the box scrolled to it; the nick part is left out when both nicks are empty.
    virtual void appendChat(const std::string& nick, const std::string& text, int64_t userId,
                            const std::string& nick2, const std::string& time) = 0;
    virtual void clearContent() = 0;
    // Shown, and its scrolling active.
    virtual void Show() = 0;
};

}  // namespace host
