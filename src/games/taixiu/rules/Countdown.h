#pragma once

#include <optional>

namespace taixiu {

// The betting countdown and its digit pictures.
struct Countdown {
    Countdown() = delete;

    // What tick k (1 to n) of a countdown configured for `config` seconds does. The digits
    // show config - k - 1 and are hidden once that reaches 0: they never show a negative value.
    struct Tick {
        std::optional<int> digits;  // none: hide them
        bool hetGio = false;        // 5 to 1 seconds left
        bool tenSeconds = false;    // the moment of the ten-second voice
        bool hideBanner = false;
    };
    static Tick tick(int config, int k);

    // The frames of the two digit pictures for a value: frame d + 1 is digit d in the normal
    // style, d + 11 in the warning style; none hides the digit. Above 99 the last two digits
    // show; below 0 nothing does.
    struct Digits {
        std::optional<int> tensFrame;
        std::optional<int> unitsFrame;
    };
    static Digits digitsOf(int value);
};

// The dealer animation's sheet cells: 23 of them played in turn at 45 a second.
struct DealerCells {
    static constexpr double TIME_PER_FRAME = 1000.0 / 45;
    static constexpr int MAX_FRAME = 24;

    int curFrame = 0;
    double preTime = 0;

    // The cells to draw for a display frame at `now`, in order. The part of a cell's time left
    // over is kept: display frames (60 a second) are shorter than a cell.
    template <class Draw>
    void frame(double now, Draw&& draw) {
        const int passes = static_cast<int>((now - preTime) / TIME_PER_FRAME);
        for (int i = 0; i < passes; ++i) {
            if (++curFrame >= MAX_FRAME) curFrame = 1;
            draw(curFrame);
        }
        preTime += passes * TIME_PER_FRAME;
    }
};

}  // namespace taixiu
