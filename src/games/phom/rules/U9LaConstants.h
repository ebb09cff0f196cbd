#pragma once

namespace u {

struct U9LaConstants {
    // Next-action codes: what the player to move does next.
    static constexpr int DOWN_CARD = 2;  // discard; also where a new match starts
    static constexpr int HA_PHOM = 4;    // lay down melds
    static constexpr int GUI_NOI = 7;    // send cards onto other players' melds
    static constexpr int EAT_OR_GET = 90;
    static constexpr int CHIA_BAI = 199;  // no match runs: the next deal is awaited

    static constexpr int BAIUPID = 52;  // a face-down card
    // The ids a message may name: the faces 0 to 51 and the face-down card.
    static constexpr int LAST_CARD_ID = BAIUPID;
    // The most cards a hand holds (nine dealt and one drawn): no list of a hand, a row or a
    // send holds more.
    static constexpr int MAX_HAND = 10;
    // The most cards a meld holds, its sent cards with it: a run through a whole suit.
    static constexpr int MAX_MELD = 13;
    // Card face styles; a style is also the frame the draw pile's backs show.
    static constexpr int CARD_MODERN = 1;
    static constexpr int CARD_CLASSIC = 2;
    static constexpr const char* SHAREOBJECT_INTERFACE_CARD = "InterfaceCard";
    static constexpr int HSpace = 34;  // a discard row's card step
    static constexpr int OSpace = 30;  // another player's hand's card step; a seat margin
    static constexpr int MSpace = 85;  // the own hand's card step
    static constexpr int U_KHAN = 4;   // "ty" of a U without melds

    // Frames of the sound clip.
    static constexpr int SOUND_ANGA_CHOT_K = 2;
    static constexpr int SOUND_DEN = 3;
    static constexpr int SOUND_GUI_BAI = 4;
    static constexpr int SOUND_MOM = 5;
    static constexpr int SOUND_TOI_LUOT = 6;
    static constexpr int SOUND_U_TRON_THONG_KHAN = 7;
    static constexpr int SOUND_DOWN_CARD = 9;
    static constexpr int SOUND_GET_CARD = 10;
    static constexpr int SOUND_TOUCH_CARD = 11;
    static constexpr int SOUND_THUA_U = 12;
};

}  // namespace u
