#pragma once

#include <optional>
#include <utility>

namespace danhchan {

// The announcement ids of the voice and the frames of the voice clip they play: one frame, or
// a range from which one is drawn each time. Each id is known to the immediate entry point, to
// the queue, or to both.
struct ActionKeys {
    ActionKeys() = delete;

    static constexpr int DANH_CHI_CHI = 0;
    static constexpr int HO_U = 35;
    static constexpr int HOA_CA_LANG = 36;
    static constexpr int BOC_CAI_CHI_CHI = 85;
    static constexpr int BOC_CAI_NHI = 86;
    static constexpr int BOC_CAI_CUU = 93;
    static constexpr int CHIU = 94;
    static constexpr int VAO_GA_CHIU = 95;
    static constexpr int VAO_GA_NHAI = 96;
    static constexpr int DUOI = 97;
    static constexpr int U_KHONG_PHAI_CUA_CHI = 98;
    static constexpr int TAY_DO = 101;
    static constexpr int DA_U = 103;
    static constexpr int AN_GA_NUOI = 105;
    static constexpr int DANH_NGU_VAN = 106;

    struct Line {
        int first, last;  // frames, both included
        bool immediate, queued;
    };
    // The line of an id; none for an id without one.
    static std::optional<Line> line(int id);
    // The name line of a card id 0..99: Chi Chi, else the Vạn id of its number plus its kind.
    static std::optional<int> cardLine(int cardId);
    // The cái card of the deal: Chi Chi, or 84 plus its number.
    static std::optional<int> caiLine(int cardId);
    // The line the declaration board plays for a ticked cước (client id 1..25 and its count);
    // none for cước gà, Địa Chíu Ù, a fifth Thiên Khai and anything off the board.
    static std::optional<int> cuocLine(int cuocId, int count = 1);
};

}  // namespace danhchan
