// The dice box's simulation, seeded: faces at rest, the step clock, restarts and collisions.
#include <gtest/gtest.h>

#include <random>

#include "games/taixiu/rules/DiceMotion.h"

namespace {

using namespace taixiu::dice;

struct Seeded {
    explicit Seeded(uint64_t seed) : rng(seed) {}
    double operator()() { return std::uniform_real_distribution<double>(0, 1)(rng); }
    std::mt19937_64 rng;
};

// The side carrying `picture` is the one that points up most.
int upperSide(const Angle& a) {
    int best = 0;
    double bestY = 1e9;
    for (int p = 1; p <= 6; ++p) {
        const double y = sideNormal(p, a)[1];
        if (y < bestY) bestY = y, best = p;
    }
    return best;
}

TEST(DiceMotion, EveryFaceSettlesWithItsPictureUpAndVisible) {
    const std::pair<int, int> faces[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {0, 6}, {7, 6}};
    for (uint64_t seed = 1; seed <= 3; ++seed)
        for (const auto& [face, picture] : faces) {
            Seeded random(seed * 31 + face);
            Box box(std::ref(random));
            box.shake({{{30 + 40 * random(), 80 + 40 * random()},
                        {30 + 40 * random(), 80 + 40 * random()},
                        {30 + 40 * random(), 80 + 40 * random()}}},
                      {face, face, face}, 0);
            // The box shows for about three seconds before the result hides it.
            for (double t = 25; t <= 3000; t += 25) box.frame(t);
            for (const auto& d : box.dice()) {
                EXPECT_EQ(d.count, 1) << "seed " << seed << " face " << face;
                EXPECT_EQ(upperSide(d.preAngle), picture) << "seed " << seed << " face " << face;
                const auto n = sideNormal(picture, d.preAngle);
                EXPECT_LT(n[1], -0.85) << face;  // up
                EXPECT_LT(n[2], 0) << face;      // leaning toward the eye
                EXPECT_GE(d.x, Box::LEFT);
                EXPECT_LE(d.x, Box::RIGHT);
            }
        }
}

TEST(DiceMotion, StepsFollowElapsedTimeAndASecondShakeRestartsTheSameLoop) {
    Seeded random(7);
    Box box(std::ref(random));
    box.shake({{{40, 90}, {50, 100}, {60, 110}}}, {1, 2, 3}, 1000);
    EXPECT_FALSE(box.frame(1024));  // shorter than a step: nothing moves
    EXPECT_EQ(box.dice()[0].y, 50);
    EXPECT_TRUE(box.frame(1040));  // the time of the short frame is not lost: one step
    const double afterOne = box.dice()[0].y;
    EXPECT_NE(afterOne, 50);
    EXPECT_FALSE(box.frame(1049));
    EXPECT_EQ(box.dice()[0].y, afterOne);
    EXPECT_TRUE(box.frame(1100));  // two steps
    const double xAfter = box.dice()[0].x;
    EXPECT_NE(box.dice()[0].y, 50);

    box.shake({{{40, 90}, {50, 100}, {60, 110}}}, {4, 5, 6}, 1100);
    for (const auto& d : box.dice()) {
        EXPECT_EQ(d.y, 50);
        EXPECT_EQ(d.count, 0);
    }
    EXPECT_EQ(box.dice()[0].x, xAfter);  // x stays where the roll was
    EXPECT_TRUE(box.running());
    box.stop();
    const auto before = box.dice()[1];
    EXPECT_FALSE(box.frame(5000));
    EXPECT_EQ(box.dice()[1].x, before.x);
    EXPECT_EQ(box.dice()[1].y, before.y);
}

TEST(DiceMotion, OverlappingDicePushTheLowerIndexLeft) {
    Seeded random(3);
    Box box(std::ref(random));
    auto& d = box.dice();
    for (int i = 0; i < 3; ++i) {
        d[i].x = 140 + (i == 2 ? 60 : 4 * i);  // dice 1 and 2 overlap, die 3 stands apart
        d[i].y = 200;
        d[i].vx = 2;
        d[i].vy = 0;
        d[i].rotate(faceAngle(5));
    }
    EXPECT_TRUE(overlap(d[1], d[0]));
    EXPECT_FALSE(overlap(d[2], d[0]));
    EXPECT_FALSE(overlap(d[2], d[1]));
    const double x0 = d[0].x, x1 = d[1].x;
    box.step();
    // The motion step moved both by their speed first; then the pair was pushed apart.
    EXPECT_LT(d[0].x, x1);
    EXPECT_LT(d[0].vx, 0);
    EXPECT_GT(d[1].x - d[0].x, x1 - x0 + 9);
}

TEST(DiceMotion, TheFloorTurnsTheHorizontalMotionRoundToo) {
    Seeded random(1);
    Box box(std::ref(random));
    auto& die = box.dice()[2];
    die.x = 140;
    die.y = 265;
    die.vx = 10;
    die.vy = 20;
    box.dice()[0].x = 90;
    box.dice()[1].x = 115;
    box.step();
    EXPECT_EQ(die.y, 250);
    EXPECT_LT(die.vx, 0);
    EXPECT_LT(die.vy, 0);
}

}  // namespace
