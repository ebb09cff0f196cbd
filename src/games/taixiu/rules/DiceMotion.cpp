/*
 * Rolls three dice in fixed time steps and works out how each cube looks on the screen. Box::shake
 * gives the dice speeds and target faces, and Box::frame turns elapsed time into calls of step,
 * which moves each die, then resolves collisions, then tests for rest. Die::rotate refreshes the
 * projected vertices in drawn, and bounds, overlap and the wall tests all read them, so a die has
 * to be rotated before it is measured. Those vertices are relative to the die's centre, so
 * changing x or y alone needs no new projection.
 */
#include "games/taixiu/rules/DiceMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace taixiu::dice {

namespace {

// Half the cube's side: the vertices lie at -10 and +10, so a side is 20 long before perspective.
constexpr double EDGE = 10;
constexpr double FOCAL_LENGTH = 500;

// Vertices 0 to 3 have z -10, nearer the eye, and 4 to 7 have z +10. makeTriangles names vertices
// by these positions, so reordering the rows would tear the sides apart.
const std::array<std::array<double, 3>, 8> kVertices{{{-EDGE, -EDGE, -EDGE},
                                                      {EDGE, -EDGE, -EDGE},
                                                      {EDGE, EDGE, -EDGE},
                                                      {-EDGE, EDGE, -EDGE},
                                                      {-EDGE, -EDGE, EDGE},
                                                      {EDGE, -EDGE, EDGE},
                                                      {EDGE, EDGE, EDGE},
                                                      {-EDGE, EDGE, EDGE}}};

double rad(double degrees) { return degrees * std::numbers::pi / 180; }

// Each axis works on the result of the one before: x gives y1 and z1, y gives x1 and z2, z gives
// x2 and y2. Changing the order would change the pose that every faceAngle entry produces.
std::array<double, 3> turn(const std::array<double, 3>& p, const Angle& a) {
    const double y1 = p[1] * std::cos(a.x) - p[2] * std::sin(a.x);
    const double z1 = p[2] * std::cos(a.x) + p[1] * std::sin(a.x);
    const double x1 = p[0] * std::cos(a.y) - z1 * std::sin(a.y);
    const double z2 = z1 * std::cos(a.y) + p[0] * std::sin(a.y);
    const double x2 = x1 * std::cos(a.z) - y1 * std::sin(a.z);
    const double y2 = y1 * std::cos(a.z) + x1 * std::sin(a.z);
    return {x2, y2, z2};
}

// A side's triangle with the picture coordinates of its vertices.
Triangle tri(int a, int b, int c, std::array<std::array<double, 2>, 8> uv, int picture) {
    return {{a, b, c}, {uv[a][0], uv[a][1], uv[b][0], uv[b][1], uv[c][0], uv[c][1]}, picture};
}

// The order of the three indexes decides visibility: facesEye accepts one winding only, so
// swapping two of them hides the side when it should show. At angle 0, (0, 1, 3) passes and (5, 4,
// 7) on the far side does not.
std::array<Triangle, 12> makeTriangles() {
    using UV = std::array<std::array<double, 2>, 8>;
    // Each table fills just the four vertices of its own side. Left is the side at x +10 and right
    // the one at x -10.
    UV front{}, back{}, left{}, right{}, top{}, bottom{};
    front[0] = {0, 0}, front[1] = {1, 0}, front[2] = {1, 1}, front[3] = {0, 1};
    back[4] = {1, 0}, back[5] = {0, 0}, back[6] = {0, 1}, back[7] = {1, 1};
    left[1] = {0, 0}, left[2] = {0, 1}, left[5] = {1, 0}, left[6] = {1, 1};
    right[0] = {1, 0}, right[3] = {1, 1}, right[4] = {0, 0}, right[7] = {0, 1};
    top[0] = {0, 1}, top[1] = {1, 1}, top[4] = {0, 0}, top[5] = {1, 0};
    bottom[2] = {1, 0}, bottom[3] = {0, 0}, bottom[6] = {1, 1}, bottom[7] = {0, 1};
    return {tri(0, 1, 3, front, 1),  tri(1, 2, 3, front, 1),  tri(5, 4, 7, back, 2),
            tri(6, 5, 7, back, 2),   tri(1, 5, 2, left, 3),   tri(5, 6, 2, left, 3),
            tri(4, 0, 3, right, 4),  tri(4, 3, 7, right, 4),  tri(4, 5, 0, top, 5),
            tri(5, 1, 0, top, 5),    tri(3, 2, 7, bottom, 6), tri(2, 6, 7, bottom, 6)};
}

// Pixel (px, py) of a mask whose corner is (ox, oy): covered when its centre lies inside one of
// the die's visible triangles.
std::vector<uint8_t> coverage(const Die& die, double ox, double oy, int w, int h) {
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 0);
    for (const auto& t : triangles()) {
        const auto& p0 = die.drawn[t.v[0]];
        const auto& p1 = die.drawn[t.v[1]];
        const auto& p2 = die.drawn[t.v[2]];
        if (!facesEye(p0, p1, p2)) continue;
        const double ax = die.x + p0.x - ox, ay = die.y + p0.y - oy;
        const double bx = die.x + p1.x - ox, by = die.y + p1.y - oy;
        const double cx = die.x + p2.x - ox, cy = die.y + p2.y - oy;
        // The triangle's box is clipped to the mask, so a triangle wholly outside gives an empty
        // range and writes nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
        const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        // The weights below divide by the area, which rounding can still bring to 0 for a sliver
        // that passed facesEye.
        if (area == 0) continue;
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                const double x = px + 0.5, y = py + 0.5;
                // w0, w1 and w2 are the pixel centre's barycentric weights; they add up to 1, and
                // none is negative inside the triangle or on its edge.
                const double w0 = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area;
                const double w1 = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area;
                const double w2 = 1 - w0 - w1;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) mask[static_cast<size_t>(py) * w + px] = 1;
            }
    }
    return mask;
}

}  // namespace

const std::array<Triangle, 12>& triangles() {
    static const auto all = makeTriangles();
    return all;
}

// Whole turns matter here although they draw the same picture: orientation blends the numbers
// themselves, so replacing 363 by 3 degrees changes the way a die spins into place.
Angle faceAngle(int face) {
    switch (face) {
        case 1: return {rad(292), rad(363), rad(360)};
        case 2: return {rad(112), rad(364), rad(720)};
        case 3: return {rad(26), rad(205), rad(90)};
        case 4: return {rad(36), rad(22), rad(90)};
        case 5: return {rad(26), rad(360), rad(0)};
        default: return {rad(205), rad(5), rad(360)};
    }
}

std::array<Projected, 8> project(const Angle& angle) {
    std::array<Projected, 8> out{};
    for (size_t i = 0; i < kVertices.size(); ++i) {
        const auto p = turn(kVertices[i], angle);
        // Nearer points grow: at angle 0 a vertex with z -10 gets f = 500 / 490, about 1.02, and
        // one with z +10 gets 500 / 510, about 0.98. A turned vertex stays within about 17.3 of
        // the centre, so the divisor cannot come near 0.
        const double f = FOCAL_LENGTH / (FOCAL_LENGTH + p[2]);
        out[i] = {p[0] * f, p[1] * f, f};
    }
    return out;
}

// Uses the same turn as the vertices, so normal and drawing agree. For picture 5 at faceAngle(5)
// it gives about (0, -0.90, -0.44): up the screen and towards the eye.
std::array<double, 3> sideNormal(int picture, const Angle& angle) {
    static const std::array<std::array<double, 3>, 6> normals{
        {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}}};
    if (picture < 1 || picture > 6) throw std::invalid_argument("a die has pictures 1 to 6");
    return turn(normals[picture - 1], angle);
}

bool facesEye(const Projected& p0, const Projected& p1, const Projected& p2) {
    // Cross product of two edges on the screen. With y down it is positive for clockwise corners;
    // a triangle seen edge-on gives 0 and counts as hidden.
    return (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x) > 0;
}

void Die::rotate(const Angle& angle) {
    preAngle = angle;
    drawn = project(angle);
}

Bounds Die::bounds() const {
    Bounds b{1e300, 1e300, -1e300, -1e300};
    for (const auto& t : triangles()) {
        const auto& p0 = drawn[t.v[0]];
        const auto& p1 = drawn[t.v[1]];
        const auto& p2 = drawn[t.v[2]];
        if (!facesEye(p0, p1, p2)) continue;
        for (const auto* p : {&p0, &p1, &p2}) {
            b.left = std::min(b.left, x + p->x);
            b.right = std::max(b.right, x + p->x);
            b.top = std::min(b.top, y + p->y);
            b.bottom = std::max(b.bottom, y + p->y);
        }
    }
    // No triangle faced the eye, as with a die not yet rotated, whose vertices all lie at 0. The
    // box shrinks to the centre, and overlap then reports no contact.
    if (b.left > b.right) return {x, y, x, y};
    return b;
}

bool overlap(const Die& first, const Die& second) {
    const Bounds b = first.bounds();
    const int w = static_cast<int>(std::ceil(b.width()));
    const int h = static_cast<int>(std::ceil(b.height()));
    if (w <= 0 || h <= 0) return false;
    // Both masks start at the first die's corner, so equal indexes mean the same pixel. The second
    // die's parts outside that box can be dropped, since a shared pixel must lie within it.
    const auto a = coverage(first, b.left, b.top, w, h);
    const auto c = coverage(second, b.left, b.top, w, h);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] && c[i]) return true;
    return false;
}

double Box::stepMsFor(std::string_view deviceMaker) {
    return deviceMaker.find("iOS") != std::string_view::npos ? IOS_STEP_MS : DESKTOP_STEP_MS;
}

Box::Box(TaiXiuRules::RandomFraction random, double stepMs)
    : random_(std::move(random)), stepMs_(stepMs) {
    if (!random_) throw std::invalid_argument("the dice box needs a random source");
    // Written as a negation so that NaN is refused too; frame divides by this value.
    if (!(stepMs_ > 0)) throw std::invalid_argument("the dice box needs a step time above 0");
    for (int i = 0; i < 3; ++i) {
        dice_[i].x = 90 + 50 * i;
        dice_[i].y = 250;
        // Fills drawn, so the resting dice can be shown and measured before the first roll.
        dice_[i].rotate(faceAngle(5));
    }
}

// x and the current orientation carry over from wherever the dice are; only height, speed,
// settling progress and target start afresh.
void Box::shake(const std::array<std::array<double, 2>, 3>& velocities,
                const std::array<int, 3>& faces, double now) {
    for (int i = 0; i < 3; ++i) {
        auto& d = dice_[i];
        d.count = 0;
        d.y = 50;
        d.vx = velocities[i][0];
        d.vy = velocities[i][1];
        d.targetAngle = faceAngle(faces[i]);
    }
    // Without this, the first frame would run steps for all the time since the previous roll.
    preTime_ = now;
    running_ = true;
}

bool Box::frame(double now) {
    if (!running_) return false;
    // With 25 ms steps, a frame 16 ms after the start runs none; one at 32 ms runs one and leaves
    // 7 ms. After a long pause the missed steps run at once, ending early if the dice stop.
    const int passes = static_cast<int>((now - preTime_) / stepMs_);
    for (int p = 0; p < passes && running_; ++p) step();
    // The part of a step left over is kept: display frames come faster than steps (60 a second
    // against 40), and dropping it would never let a step run.
    preTime_ += passes * stepMs_;
    // Still true in the frame where the last die stops, so the caller learns of the final
    // position.
    return passes > 0;
}

void Box::step() {
    // All dice move before any pair is compared, so collisions see positions of the same step.
    for (int i = 0; i < 3; ++i) moveDie(i);
    checkCollisions();
    if (std::all_of(dice_.begin(), dice_.end(), [](const Die& d) { return d.vx == 0 && d.vy == 0; }))
        running_ = false;
}

void Box::moveDie(int i) {
    auto& d = dice_[i];
    const Bounds b = d.bounds();
    const double cy = (b.top + b.bottom) / 2;
    // The pull grows with the height above the floor: with the centre at 50, h is 220 and vy gains
    // 11. h is measured before the move and reused below.
    const double h = std::max(0.0, FLOOR - cy);
    const double s = std::sqrt(d.vx * d.vx + d.vy * d.vy);
    d.vy += WH * h;
    d.x += d.vx;
    d.y += d.vy;
    // Friction differs by die: the factors are 0.98, 0.99 and 1, so the third die loses no speed
    // here.
    const double k = 1 - FRICTION + 0.01 * i;
    d.vx *= k;
    d.vy *= k;
    // The push slightly exceeds the gap, so a die near the floor is carried past it and checkWalls
    // sets it back.
    if (h < 20) d.y += 1.1 * h;
    // The speed is cut to a whole number, so 5.9 counts as 5 and settles, while 6 tumbles. The
    // rotation must precede checkWalls, which measures the new pose.
    d.rotate(orientation(d, static_cast<int>(s)));
    // s is the speed from before this step's pull and friction. Zero speeds are what step's stop
    // test waits for.
    if (s < 0.01) {
        d.y = 258 - std::min(h, 8.0);
        d.vx = 0;
        d.vy = 0;
    }
    checkWalls(d);
}

// Also advances the die's count and may slow it, so it must run once per die and step.
Angle Box::orientation(Die& d, int speed) {
    if (speed > 5) {
        const double a = 10 + 40 * random_(), b = 10 + 40 * random_(), c = 10 + 40 * random_();
        return {d.preAngle.x + a, d.preAngle.y + b, d.preAngle.z + c};
    }
    // Counts slow steps since shake; a return to tumbling does not reset it. The 53rd slow step
    // passes 1, and from then on each one takes the exact target and divides the speeds by 6.
    d.count += 0.019;
    if (d.count > 1) {
        d.count = 1;
        d.vx /= 6;
        d.vy /= 6;
        return d.targetAngle;
    }
    // Despite its name, this is the share of the gap closed: 0.981 at the first slow step, so a
    // gap of 100 radians drops to 1.9, then to about 0.07.
    const double keep = 1 - d.count;
    return {d.preAngle.x + (d.targetAngle.x - d.preAngle.x) * keep,
            d.preAngle.y + (d.targetAngle.y - d.preAngle.y) * keep,
            d.preAngle.z + (d.targetAngle.z - d.preAngle.z) * keep};
}

void Box::checkWalls(Die& d) {
    const Bounds b = d.bounds();
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    // The larger extent serves both axes, treating the turned cube as a square.
    const double half = std::max(b.width(), b.height()) / 2;
    // The walls are read as the rectangle (80, 120, 200, 270): its width and height are the right
    // wall and the floor.
    if (cx + half > RIGHT) {
        d.x = RIGHT - d.radius;
        d.vx *= BOUNCE;
    } else if (cx - half < LEFT) {
        d.x = LEFT + half;
        d.vx *= BOUNCE;
    }
    if (cy + half > FLOOR) {
        d.y = FLOOR - d.radius;
        d.vy *= BOUNCE_FOOT;
        d.vx *= BOUNCE_FOOT;
    } else if (cy - half < CEILING) {
        // Dice are released at y 50, above this limit, so the first step puts them at 140 unless
        // it carries them below it.
        d.y = CEILING + d.radius;
        d.vy *= BOUNCE;
    }
}

void Box::checkCollisions() {
    static constexpr std::array<std::array<int, 2>, 3> pairs{{{0, 1}, {0, 2}, {1, 2}}};
    for (const auto& [ia, ib] : pairs) {
        auto& a = dice_[ia];
        auto& b = dice_[ib];
        // Pushes made for an earlier pair already count here, since bounds reads the current x.
        if (!overlap(b, a)) continue;
        a.vx *= BOUNCE;
        // Only sideways speed turns round. The lower-numbered die keeps 0.9 of it and goes 5 left,
        // the other keeps 0.81 and goes 5 right, whichever side each was on.
        b.vx *= BOUNCE * 0.9;
        a.x -= 5;
        b.x += 5;
    }
}

}  // namespace taixiu::dice
