#pragma once

#include <vector>

namespace lieng {

// One player of a Liêng match, as the board keeps him.
struct LiengUser {
    double userId = 0;
    int playerNo = 0;         // 1 to 6
    int position = 0;         // seat at the board
    bool isAvailable = true;  // still in play in this match
    bool isLeave = false;     // has left the board
    std::vector<int> listCards;
    double coin = 0;
    double coinFollow = 0;  // bet in the current betting round

    void addListCards(const std::vector<int>& cards) {
        listCards.insert(listCards.end(), cards.begin(), cards.end());
    }
    void addCard(int id) { listCards.push_back(id); }
};

}  // namespace lieng
