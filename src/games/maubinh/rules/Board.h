#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/maubinh/rules/PlayerTable.h"
#include "games/maubinh/rules/XapXamUser.h"
#include "games/shared/rules/PlayerSlots.h"

namespace binh {

// The match state: the players by player number 1..4 (the shared records), the reveal's flags
// and counters, and the client's own classifier of automatic wins. The match reaches a record
// by a plain pointer, good until the next player list.
class Board : public games::PlayerSlots<XapXamUser> {
  public:
    static constexpr int MAX_RECORDS = 4;

    std::string StartMatchTime;  // echoed by every request; nothing sets it
    bool hasUserAch = false;
    bool hasUserMauBinh = false;
    bool hasSapHam = false;
    int sttChi = 0;
    int currentChi = 1;

    // Applies the server's player list; an absent list changes nothing. Every record of
    // player numbers 1 to the table's seat count is made afresh.
    void updatePlayerInfo(const std::optional<std::vector<PlayerInfo>>& list, IPlayerTable& game);

    XapXamUser* getUserByPlayerNo(int playerNo);
    const XapXamUser* getUserByPlayerNo(int playerNo) const;
    XapXamUser* getUserById(double userId);
    const XapXamUser* getUserById(double userId) const;
    int countMB() const;
    bool isAllMB() const;

    // The automatic-win kind the classifier finds in that player's cards, or 0.
    int isAutoWin(int playerNo) const;
    static int classify(const Cards& thirteen);
    static bool KiemTraSauDoi(const Cards& ids);
    static bool KiemTraBaChiThung(const Cards& ids);  // ids in descending order
    static bool KiemTraBaChiSanh(Cards& ids);         // reorders the list given
};

}  // namespace binh
