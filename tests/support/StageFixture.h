#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Loop.h"
#include "runtime/display/Stage.h"

namespace support {

// A manual-clock loop and a headless stage for display tests.
class StageFixture : public ::testing::Test {
  protected:
    explicit StageFixture(int width = 400, int height = 300)
        : stage(runtime::Stage::createHeadless(width, height)) {}

    // One frame at the loop's frame rate.
    void frames(int n) { loop.advance(n * 1000.0 / loop.frameRate() + 0.5); }

    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::shared_ptr<runtime::Stage> stage;
};

}  // namespace support
