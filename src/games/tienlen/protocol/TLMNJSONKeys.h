#pragma once

namespace tlmn {

// Wire keys of the game's moves, snapshots and results beside the ones several games share
// (games::GameJSONKeys).
class TLMNJSONKeys {
  public:
    static constexpr const char* LIST_USER = "li";
    static constexpr const char* AUTO_WIN_KIND = "awk";
    static constexpr const char* INHERITANCE_NOPLAYER = "ihno";
    static constexpr const char* FINISH_TYPE = "ty";
    static constexpr const char* FINISH_RANK = "fr";
    static constexpr const char* IS_ACTIVE_BUTTON = "iab";
};

}  // namespace tlmn
