#pragma once

namespace host {

// Keys and sub-commands of the star message "shlr".
struct StarConstan {
    static constexpr const char* subCommandKey = "sm";
    static constexpr const char* isActive = "iat";
    static constexpr const char* isApplyNextMath = "ianm";
    static constexpr const char* mes = "mes";
    static constexpr const char* numStar = "ns";

    static constexpr int subCommand_Apply = 1;
    static constexpr int subCommand_Error = -1;
    static constexpr int subCommand_GetToTalStarUser = 2;
};

}  // namespace host
