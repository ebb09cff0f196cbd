#pragma once

#include "games/shared/protocol/GameJSONKeys.h"

namespace xito {

// Wire keys of Xì tố game messages and requests.
struct XiToJSONKeys : games::BettingJSONKeys {
    static constexpr const char* RAISE_FIRST_PLAYER = "rfp";
    static constexpr const char* USER_CALLING_COIN = "ucc";
    static constexpr const char* JUST_ONE_USER_HAVE_COIN = "jouhc";
    static constexpr const char* DATA_ALL_USER = "dau";
    static constexpr const char* MY_DATA = "md";
    static constexpr const char* IS_VARIABLE = "ia";
    static constexpr const char* IS_END_MATCH = "iem";
};

}  // namespace xito
