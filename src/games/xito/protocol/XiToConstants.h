#pragma once

namespace xito {

struct XiToConstants {
    static constexpr int CARD_CLASSIC = 1;
    static constexpr int CARD_MODERN = 2;
    // Sound ids; the sound clip plays frame id + 3.
    static constexpr int SOUND_TOILUOT = 10;
    static constexpr int SOUND_HETGIO = 11;
    static constexpr int SOUND_TOIT = 12;
    static constexpr int SOUND_TONHIEU = 13;
    static constexpr int SOUND_WIN = 14;
    static constexpr int SOUND_LOSE = 15;
    static constexpr int START_MATCH_COUNTDOWN = 5;
    static constexpr int BOARDTYPE_HIENDAI = 1;
    static constexpr const char* RULE_MAX_TAY = "3";
};

}  // namespace xito
