#pragma once

#include "runtime/display/Geometry.h"

// Where the pieces of the Mậu binh table stand on the 1280 x 720 design grid, in one place. The
// places keep what a player reads clear of the rest with this program's art: the host's seat
// panel (260 x 191), its back button, star (x 697 to 777), header and bottom bar; the cards
// (140 x 185 in the chi rows, 175 x 230 in the classic hand). Slots count from the local seat:
// 1 bottom, 2 right, 3 top, 4 left.
namespace binh::layout {

using runtime::Point;

// Seat panels by slot: the own one at the left of the bottom edge, so that the hand has the
// middle of the table; the top one left of the star; the right one high enough for the column
// of arranging buttons under it.
inline constexpr Point SEAT[5] = {{0, 0}, {45, 525}, {980, 200}, {430, 6}, {61, 269}};
// The column of the classic way's buttons under the right seat, from the top: the instant win,
// the submit (or the change), the sort; the buttons' art is this high.
inline constexpr double COLUMN_TOP = 398, COLUMN_GAP = 18, BUTTON_HEIGHT = 64;

// The classic hand while it is arranged or shown, fitted into this box between the side seats,
// under the top one.
inline constexpr double HAND_LEFT = 337, HAND_TOP = 205;
inline constexpr double ARRANGE_SCALE = 0.72;
inline constexpr double SUBMITTED_SCALE = 0.9;
// An own hand never submitted, shown at the reveal where the own chi rows stand.
inline constexpr double UNSUBMITTED_SCALE = 0.37;
// The one-row hand of the modern board, its board above it.
inline constexpr Point ROW{656, 553};
inline constexpr double BOARD_Y = -310;
inline constexpr double CHI_BUTTON_Y = 486;

// Each seat's three chi, face down and face up at the reveal, at CHI_SCALE: beside its panel,
// towards the middle (the top one left of it).
inline constexpr double CHI_SCALE = 0.48;
inline constexpr Point CHI[5] = {{0, 0}, {315, 525}, {710, 200}, {160, 6}, {330, 270}};
// The hand-type label of each chi row over the row, and its scale.
inline constexpr double LABEL_SCALE = 1.1;
inline constexpr double LABEL_X = 65;
inline constexpr double LABEL_Y[3] = {35, 88, 136};

// Another player's face-down fan while the hands are dealt and arranged, outside the own hand's
// box: above the side panels, left of the top one, right of the bottom one (a viewer's).
inline constexpr Point FAN[5] = {{0, 0}, {315, 555}, {1070, 72}, {245, 11}, {61, 137}};

// A seat's notice (a chi won or lost, a submitted hand): above the own and the left panels,
// under the top and the right ones.
inline constexpr Point NOTICE[5] = {{0, 0}, {45, 478}, {980, 400}, {430, 200}, {61, 222}};

// The banner of the chi compared, under the right seat's chi rows; the countdown left of the
// right fan; the modern way's buttons between its board and the right seat (the instant win
// above the board).
inline constexpr Point BANNER{585, 468};
inline constexpr double BANNER_SCALE = 0.9;
inline constexpr Point COUNTDOWN{950, 95};
inline constexpr Point MODERN_SUBMIT{890, 400};
inline constexpr Point MODERN_SORT{893, 470};
inline constexpr Point MODERN_INSTANT_WIN{755, 130};
// The results button under the back button.
inline constexpr Point RESULTS{2, 80};

// A point of the table in a seat's own coordinates, the seat at its slot.
inline Point inSeat(Point table, int slot) {
    return {table.x - SEAT[slot].x, table.y - SEAT[slot].y};
}

}  // namespace binh::layout
