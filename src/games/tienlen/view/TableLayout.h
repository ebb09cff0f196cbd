#pragma once

#include "runtime/display/Geometry.h"

// Where the pieces of the Tiến lên table stand on the 1280 x 720 design grid, in one place. The
// places keep every piece inside the stage and clear of the others with this program's art: the
// host's seat panel (260 x 191, its chat balloon 52 high above or below it; the own panel a
// 70-high strip with its toggle at the left), the host's back button, star, header and bottom
// bar, and the placeholder cards, buttons (150 x 64), badges and banners. Seat indexes count
// from the local seat: 1 bottom, 2 right, 3 top, 4 left.
namespace tlmn::layout {

using runtime::Point;

// Seat panels by seat index: the side seats low enough for their balloons to clear the top
// edge's buttons; the own panel at the left of the bottom edge, under the hand; a viewer sees
// the bottom player's panel at the bottom point.
inline constexpr Point SEAT[5] = {{0, 0}, {520, 520}, {1010, 130}, {430, 6}, {10, 130}};
inline constexpr double OWN_PANEL_X = 45;

// The own hand: its cards at this scale, the 13 of a deal centred on HAND_CENTRE_X, their foot
// at HAND_BOTTOM: right of the own panel, above the host's bottom bar.
inline constexpr double HAND_SCALE = 0.75;
inline constexpr double HAND_CENTRE_X = 790;
inline constexpr double HAND_BOTTOM = 634;
inline constexpr double HAND_CARD_WIDTH = 151;
inline constexpr double HAND_CARD_HEIGHT = 200;
// The step between two cards of the hand, unscaled.
inline constexpr double HAND_STEP = 93;

// The action buttons: unselect-all and take-turn (with its glow) under the left seat, pass and
// sort under the right seat. Play stands above the first raised card at PLAY_Y, its left edge
// between PLAY_MIN_X and PLAY_MAX_X, so it reaches neither column nor the cards on the table.
inline constexpr double BUTTON_WIDTH = 150;
inline constexpr Point CANCEL{10, 327};
inline constexpr Point TAKE_TURN{45, 420};
inline constexpr Point TAKE_TURN_GLOW{TAKE_TURN.x - 35, TAKE_TURN.y - 13};
inline constexpr Point PASS{1120, 327};
inline constexpr Point SORT{1120, 396};
inline constexpr double PLAY_Y = 398;
inline constexpr double PLAY_MIN_X = 170;
inline constexpr double PLAY_MAX_X = 960;
// The result button beside the host's back button; the start button in the middle.
inline constexpr Point RESULT{110, 8};
inline constexpr Point START{545, 300};

// Cards on the table: at PILE_SCALE of a hand card, PILE_STEP apart, their top at PILE_Y
// (under the top seat's balloon), kept between the side seats; a side seat's play lands
// PILE_SIDE_SHIFT towards it.
inline constexpr double PILE_SCALE = 0.7;
inline constexpr double PILE_STEP = 53 * PILE_SCALE;
inline constexpr double PILE_Y = 252;
inline constexpr double PILE_LEFT = 282;
inline constexpr double PILE_RIGHT = 998;
inline constexpr double PILE_SIDE_SHIFT = 150;

// Another seat's three face-down cards (rows of 119 x 88, turned upright at the side seats):
// the side seats' beside the panel towards the table, the top seat's left of its panel, the
// bottom player's (seen by a viewer) right of it. The point is the row's place in the panel.
inline constexpr Point ROW[5] = {{0, 0}, {265, 60}, {-5, 10}, {-124, 40}, {353, 10}};

// What a match's end leaves, by seat index, in the middle of the table. Another seat's cards
// left, at CARDS_LEFT_SCALE of a small card and CARDS_LEFT_STEP apart, their top at the point's
// y and its x their centre (the bottom and top seats), their right edge (the right seat) or
// their left edge (the left seat); the own cards left lie where the hand was. A banner's top left
// corner and a finishing badge's centre; a viewer's bottom player has its own. Badges of other
// seats are BADGE_SCALE of their size, every banner BANNER_SCALE of its own. The top seat's badge
// stands under the star button's count.
inline constexpr double CARDS_LEFT_SCALE = 0.8;
inline constexpr double CARDS_LEFT_STEP = 17;
inline constexpr Point CARDS_LEFT[5] = {{0, 0}, {640, 419}, {915, 283}, {640, 205}, {365, 283}};
inline constexpr Point BANNER[5] = {{0, 0}, {550, 419}, {735, 361}, {550, 361}, {365, 361}};
inline constexpr Point VIEWED_BANNER{775, 439};
inline constexpr Point BADGE[5] = {{0, 0}, {70, 560}, {961, 199}, {740, 150}, {319, 199}};
inline constexpr Point VIEWED_BADGE{470, 600};
inline constexpr double BADGE_SCALE = 0.6;
inline constexpr double BANNER_SCALE = 0.6;
// The inherited-lead text's top left corner by seat index (1: the own one, by the own panel).
inline constexpr Point INHERITED_LEAD[5] = {
    {0, 0}, {150, 600}, {1012, 360}, {700, 190}, {165, 330}};

}  // namespace tlmn::layout
