#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "games/phom/rules/MoreInfo.h"

namespace host {
struct GameServices;
}

namespace u {

class U9LaBoard;
class U9LaTable;

// The end of a match: the records of "rmi", the seat effects and sounds, and the result text
// for the host (rows of nick, coin change and notes, by place). The reconnect's text is the
// same without effects, sounds, clocks or board flags.
class EndOfMatch {
  public:
    EndOfMatch(U9LaTable& table, U9LaBoard& board, const host::GameServices& services)
        : table_(table), board_(board), services_(services) {}

    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi);
    std::string reconnectResultString(const nlohmann::json& rd, const std::string& rmi);
    // The notes of a record with the seat's effects.
    std::string getMoreInfoAndShowEffectWinOrLost(const MoreInfo& info);

  private:
    std::string build(const nlohmann::json& rd, const std::string& rmi, bool live);
    Labels labels() const;

    U9LaTable& table_;
    U9LaBoard& board_;
    const host::GameServices& services_;
};

}  // namespace u
