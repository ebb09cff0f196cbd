#pragma once

#include <string>
#include <string_view>

namespace danhchan {

// What the rules panel shows: its three rule boxes (ticked, and whether the owner may change
// them) and the ù-xuông choice (its index, and whether it is offered), with the operations of
// the panel over them. The room type decides what is locked: type 3 ticks and locks báo and bỏ
// ù, type 2 ticks and locks báo and locks bỏ ù off, any other type locks bỏ ù off. While the
// chicken pot holds coins, nuôi gà stays ticked and locked. The display mirrors this state.
struct RulePanelState {
    struct Box {
        bool ticked = false;
        bool enabled = true;
        bool operator==(const Box&) const = default;
    };
    Box luatBao, nuoiGa, boU;
    int choice = 0;  // 0 chơi ù xuông, 1 không chơi ù xuông, 2 không chơi ù dưới 4 điểm
    bool choiceEnabled = true;
    bool choiceShown = true;
    int roomType = 0;  // as last read by setRule or defaultRule

    // The codes of the ticks: 1, 2, 6 when ticked, then the choice's 3, 4 or 5, each with ",".
    std::string rule() const;
    // A board's rules shown: the room type's locks, then every code ticks its box or sets the
    // choice (the last one wins); a non-owner may change nothing.
    void setRule(std::string_view rules, int roomType, bool isOwner, bool potHasCoins);
    // A dialog opens: the boxes enabled as told, then the room type's locks and their ticks;
    // the ticks of the free boxes and the offered choice stay.
    void showEnable(bool enable, bool potHasCoins);
    // The room's default rules: 2, 5, 1 in rooms of type 2 and 3, else 3; with "6" after them
    // while the pot holds coins.
    static std::string defaultRule(int roomType, bool potHasCoins);
    // The bỏ ù box toggled by a click: the choice is offered while it is ticked, and goes back
    // to chơi ù xuông when it is not.
    void clickBoU();

    bool operator==(const RulePanelState&) const = default;

  private:
    void lockByRoomType(bool enable);
    void offerChoice(bool offered);
};

}  // namespace danhchan
