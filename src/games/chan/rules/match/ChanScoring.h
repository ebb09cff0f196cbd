#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace danhchan {

// What a win is worth, as the game server finds it: the cước of the winning cards and of the
// match, in server codes and display order, and their points.
class ChanScoring {
  public:
    ChanScoring() = delete;

    struct WinFacts {
        std::vector<int> hand;
        int card = -1;  // the card won on; none for the dealt twenty
        std::vector<std::vector<int>> eaten;
        bool thong = false;   // the winner won the board's last match too
        bool thienU = false;  // on the dealt twenty, before any discard
    };

    // Thập Thành (ten chắn), Tám Đỏ (eight red cards), Bạch Định (no red card), Kính Tứ Chi
    // (the four Chi Chi), Tôm and Lèo by how many whole sets the cards hold, Chíu by the chíu
    // groups eaten, Thông, Thiên Ù, Chíu Ù (the three other copies of the card won on are in
    // the hand); Xuông when there is none of them.
    static std::vector<int> find(const WinFacts& win);
    // Xuông and Thông 1, Chíu Ù, Tám Đỏ and Kính Tứ Chi 2, Thiên Ù, Thập Thành and Bạch Định 3,
    // each Tôm, Lèo and Chíu 1; any other code 0.
    static int points(const std::vector<int>& codes);
    // Why the board's rules refuse the win ("4": a bare Xuông, "5": under 4 points), or "".
    static std::string refusal(const std::vector<int>& found, std::string_view rules);

    struct Judged {
        int points = 0;
        std::string notice;  // empty when the declaration is right
    };
    // A declaration that is not what was found counts one point, with a notice of the right one.
    static Judged judge(const std::vector<int>& declared, const std::vector<int>& found);
    // The names of a code list in display order, joined by " - ".
    static std::string names(const std::vector<int>& codes);
};

}  // namespace danhchan
