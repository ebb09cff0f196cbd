/*
 * Names the emotion atlases as compile-time constants, so that code asking for an atlas does not
 * spell out the string itself; each value equals its member's identifier, and the struct holds no
 * state of its own.
 */
#pragma once

namespace host::emotions {

// The emotion atlases, all registered under the shared game id 0.
struct ResourceName {
    static constexpr const char* atlasSprites_1_5 = "atlasSprites_1_5";
    static constexpr const char* atlasEmotion4 = "atlasEmotion4";
    static constexpr const char* atlasSprites_6_10 = "atlasSprites_6_10";
    static constexpr const char* atlasSprites_11_15 = "atlasSprites_11_15";
    static constexpr const char* atlasSprites_16_20 = "atlasSprites_16_20";
    static constexpr const char* atlasSprites_21_25 = "atlasSprites_21_25";
    static constexpr const char* atlasSprites_26_30 = "atlasSprites_26_30";
    static constexpr const char* atlasEmotion30 = "atlasEmotion30";
};

}  // namespace host::emotions
