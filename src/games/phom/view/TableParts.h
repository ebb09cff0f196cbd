#pragma once

#include <functional>

#include "host/api/IScreen.h"

namespace u {

class CardPool;
class U9LaBoardModel;
class U9LaMovies;

// The design grid (1280 x 720) on the host's screen: the full-screen size, and design
// coordinates scaled to it.
class TableScale {
  public:
    TableScale() = default;
    explicit TableScale(const host::IScreen& screen) : screen_(&screen) {}

    double fullWidth() const {
        return screen_ && screen_->surfaceWidth() > 0 ? screen_->surfaceWidth() : 1280;
    }
    double fullHeight() const {
        return screen_ && screen_->surfaceHeight() > 0 ? screen_->surfaceHeight() : 720;
    }
    double appScale() const { return fullWidth() / 1280; }
    double x(double v) const { return v * fullWidth() / 1280; }
    double y(double v) const { return v * fullHeight() / 720; }

  private:
    const host::IScreen* screen_ = nullptr;
};

// What the own hand tells its table; a hook left empty tells nobody.
struct HandHooks {
    // The selection changed: the x of its first card in the hand, 0 when none is left.
    std::function<void(double x)> selectionChanged;
    // The send pre-selection chose its cards: the send button is to show.
    std::function<void()> sendOffered;
    // The drawn card took the placeholder's place.
    std::function<void()> cardDrawn;
};

// What a table hands the seat views on it and the card rows in them: where cards and pictures
// come from, the screen's scale, the match state it shows (read only), the local player's
// number, its sounds, and where the own hand reports. The table clears it when it goes, so a
// seat view that outlives it draws plain cards and reads no match.
struct SeatParts {
    CardPool* pool = nullptr;
    const U9LaMovies* movies = nullptr;
    TableScale scale;
    const U9LaBoardModel* board = nullptr;
    std::function<int()> localPlayerNo;
    std::function<void(int frame)> playSound;
    HandHooks hand;

    int playerNo() const { return localPlayerNo ? localPlayerNo() : 0; }
    void sound(int frame) const {
        if (playSound) playSound(frame);
    }
};

}  // namespace u
