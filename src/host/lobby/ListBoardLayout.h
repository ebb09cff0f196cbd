#pragma once

namespace host {

// Where the board list's columns stand in its two widths: the narrow one beside the game
// switcher and the wide one without it. Header titles and row texts share them.
struct ListBoardLayout {
    struct Columns {
        double width;
        double name, currency, bet, lock, usersIcon, users, owner, rule;
        double sortBet, sortUsers;
    };
    // usersIcon is where the icon's holder stands; its picture starts 134 further right.
    static constexpr Columns NARROW{1020, 24, 150, 215, 380, 288, 490, 590, 770, 270, 520};
    static constexpr Columns WIDE{1215, 40, 200, 268, 470, 378, 580, 720, 930, 320, 610};
};

}  // namespace host
