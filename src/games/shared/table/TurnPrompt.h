#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class TextField;
}

namespace games {

// One line on the table that tells the player, in every game alike, what the own turn asks
// ("Đến lượt bạn: ..."), why a choice is not offered, and for a while what happened without
// him (the time ran out and the server played). The table places it where the player looks
// (above the own hand) and says what it shows; it takes no presses.
class TurnPrompt : public kit::VTSprite {
  public:
    static constexpr const char* NAME = "turnPrompt";
    // What a game says when the own clock ran out and the server played for the player.
    static constexpr const char* TIME_RAN_OUT = "Hết thời gian, bàn đã đi thay bạn.";
    static constexpr double TELL_MS = 3000;

    explicit TurnPrompt(double width = 560, double height = 40);

    // What the turn asks, shown until cleared or replaced.
    void ask(const std::string& text);
    // A notice shown for ms, then the question asked before it (if any) again.
    void tell(const std::string& text, double ms = TELL_MS);
    void clear();
    // What shows now ("" when hidden).
    const std::string& shown() const { return shown_; }

  private:
    void showText(const std::string& text);

    double width_, height_;
    std::shared_ptr<runtime::TextField> field_;
    std::string asked_;
    std::string shown_;
    uint32_t tellTimeout_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace games
