#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "games/taixiu/rules/TaiXiuRules.h"

namespace taixiu {

// The dice box's three dice: a small motion simulation in the bowl, in fixed steps, with each
// die a cube drawn in perspective that tumbles while fast and settles on its face's orientation.
namespace dice {

struct Angle {
    double x = 0, y = 0, z = 0;  // radians about x, then y, then z
};

// A cube vertex on the screen, relative to the die's centre: f is the perspective factor.
struct Projected {
    double x = 0, y = 0, f = 1;
};

// One side's triangle as drawn: three vertex indexes, their picture coordinates, the picture
// (1 to 6 pips).
struct Triangle {
    std::array<int, 3> v;
    std::array<double, 6> uv;
    int picture;
};

// The twelve triangles in drawing order (front, back, left, right, top, bottom).
const std::array<Triangle, 12>& triangles();

// The orientation that turns the side with `face` pips up (6 for any other value).
Angle faceAngle(int face);
// The eight vertices turned to `angle` and projected.
std::array<Projected, 8> project(const Angle& angle);
// The outward normal of the side carrying `picture` pips, turned to `angle` (screen y down,
// the eye at negative z).
std::array<double, 3> sideNormal(int picture, const Angle& angle);
// Whether a triangle faces the eye.
bool facesEye(const Projected& p0, const Projected& p1, const Projected& p2);

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct Die {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double radius = 20;
    double count = 0;
    Angle preAngle;
    Angle targetAngle;
    std::array<Projected, 8> drawn{};

    void rotate(const Angle& angle);
    // The drawn cube's bounds in the box.
    Bounds bounds() const;
};

// Whether the two drawn dice share a pixel: both rasterised (their culled, projected triangles)
// into coverage masks over the first one's bounding box.
bool overlap(const Die& first, const Die& second);

class Box {
  public:
    static constexpr double FRICTION = 0.02;
    static constexpr double WH = 0.05;
    static constexpr double BOUNCE_FOOT = -0.7;
    static constexpr double BOUNCE = -0.9;
    static constexpr double LEFT = 80, CEILING = 120, RIGHT = 200, FLOOR = 270;
    // The step time: 30 steps a second on iOS devices, 40 on every other.
    static constexpr double DESKTOP_STEP_MS = 1000.0 / 40;
    static constexpr double IOS_STEP_MS = 1000.0 / 30;
    // The step time of the device whose maker text is given (iOS when it holds "iOS").
    static double stepMsFor(std::string_view deviceMaker);

    explicit Box(TaiXiuRules::RandomFraction random, double stepMs = DESKTOP_STEP_MS);

    // Starts a roll: each die from y 50 with its velocity, settling on its face. A roll during a
    // roll restarts the dice in the same loop.
    void shake(const std::array<std::array<double, 2>, 3>& velocities, const std::array<int, 3>& faces,
               double now);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    double stepMs() const { return stepMs_; }

    // A display frame at `now`: as many steps as whole step times have passed, the rest of a
    // step kept for the next frame. Answers whether anything moved.
    bool frame(double now);
    // One step of all three dice, their collisions and the stop test.
    void step();

    std::array<Die, 3>& dice() { return dice_; }
    const std::array<Die, 3>& dice() const { return dice_; }

  private:
    void moveDie(int i);
    Angle orientation(Die& die, int speed);
    void checkWalls(Die& die);
    void checkCollisions();

    TaiXiuRules::RandomFraction random_;
    double stepMs_;
    double preTime_ = 0;
    bool running_ = false;
    std::array<Die, 3> dice_;
};

}  // namespace dice
}  // namespace taixiu
