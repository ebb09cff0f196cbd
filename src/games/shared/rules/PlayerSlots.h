#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace games {

// The players of a match on a four-seat board by player number (user1..user4), the part the
// client boards of the shedding games share. User has userId and isAvailable.
template <class User>
class PlayerSlots {
  public:
    using UserPtr = std::shared_ptr<User>;

    // The players by player number; a player list renews those up to the seat count only.
    UserPtr user1, user2, user3, user4;
    int totalPlayer = 0;  // entries of the last player list

    // user1..user4 for 1..4, null otherwise (and before a player list).
    UserPtr getUserByPlayerNo(int playerNo) const {
        switch (playerNo) {
            case 1:
                return user1;
            case 2:
                return user2;
            case 3:
                return user3;
            case 4:
                return user4;
            default:
                return nullptr;
        }
    }
    // The seat position of a player number's record; -1 without one.
    int getPositionByPlayerNo(int playerNo) const {
        const auto user = getUserByPlayerNo(playerNo);
        return user ? user->position : -1;
    }
    UserPtr getUserById(double userId) const {
        for (const UserPtr* u : {&user1, &user2, &user3, &user4})
            if (*u && (*u)->userId == userId) return *u;
        return nullptr;
    }
    bool isPlaying(double userId) const {
        const auto user = getUserById(userId);
        return user && user->isAvailable;
    }
    void userExit(double userId) {
        if (auto user = getUserById(userId)) user->isAvailable = false;
    }
    // The next player number, wrapping after totalPlayer; playerNo itself when nobody is
    // available.
    int getNextUser(int playerNo) const {
        for (int pn = 1; pn <= totalPlayer; ++pn)
            if (auto user = getUserByPlayerNo(pn); user && user->isAvailable)
                return playerNo + 1 > totalPlayer ? 1 : playerNo + 1;
        return playerNo;
    }

    // A player list (records with uid, pn and pos): fresh records for player numbers up to the
    // seat count (four at most), each listed player's id, number and seat written into its
    // record; a number without a record is passed over.
    template <class Entry>
    void takePlayers(const std::vector<Entry>& list, int seats) {
        for (int pn = 1; pn <= std::min(seats, 4); ++pn)
            slot(pn) = std::make_shared<User>();
        writePlayers(list);
    }
    // The same onto records a board keeps from match to match: each record up to the seat count
    // is reset (User::reset, which keeps what it keeps) or, when there is none yet, made.
    template <class Entry>
    void renewPlayers(const std::vector<Entry>& list, int seats) {
        for (int pn = 1; pn <= std::min(seats, 4); ++pn) {
            UserPtr& user = slot(pn);
            if (user)
                user->reset();
            else
                user = std::make_shared<User>();
        }
        writePlayers(list);
    }

  protected:
    template <class Entry>
    void writePlayers(const std::vector<Entry>& list) {
        totalPlayer = static_cast<int>(list.size());
        for (const Entry& e : list) {
            const auto user = getUserByPlayerNo(e.pn);
            if (!user) continue;
            user->userId = e.uid;
            user->playerNo = e.pn;
            user->position = e.pos;
        }
    }

    UserPtr& slot(int playerNo) {
        return playerNo == 1 ? user1 : playerNo == 2 ? user2 : playerNo == 3 ? user3 : user4;
    }
};

}  // namespace games
