#pragma once

#include <string>
#include <vector>

namespace danhchan {

// One player of a match and, for the player whose moves are judged, the black lists that the
// player's own earlier moves left. The rule checks read it; only the recordings write it.
struct DanhChanUser {
    double userId = 0;
    std::string nickName;
    int playerNo = 0;
    int position = 0;
    bool isAvailable = true;

    bool HasEatCa = false;     // has eaten by cạ this match
    bool IsCantEatCa = false;  // has discarded two cards of one number: eating by cạ refused
    bool IsAnDuocCa = true;    // eating by cạ allowed

    std::vector<int> ListCardsCantEat;
    std::vector<int> ListCardsCantDown;
    std::vector<int> ListCardsCaCantEat;
    std::vector<int> ListCardsCaCantDown;
    std::vector<int> ListCardsBoChan;
    std::vector<int> ListCardsBoCa;
    std::vector<int> ListCardsHaveCaDownAlready;
    std::vector<int> ListCardsDanhCaCa;

    // Back to a new match's state; the nick name stays.
    void reset();

    bool operator==(const DanhChanUser&) const = default;
};

}  // namespace danhchan
