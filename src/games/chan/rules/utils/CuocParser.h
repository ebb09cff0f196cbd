#pragma once

#include <vector>

namespace danhchan {

// One declared cước in the client's form: id 1..25 and its count; entries made from server
// codes also carry their display slot.
struct CuocEntry {
    int id = 0;
    int cc = 1;
    int cOder = -1;
    bool operator==(const CuocEntry&) const = default;
};

// The server names a cước by a code 1..41: one per count of the counted cước, and one for Địa
// Ù with Chíu Ù. Conversions both ways and the fixed display order.
class CuocParser {
  public:
    CuocParser() = delete;

    static constexpr int XUONG = 1, THONG = 2, THIEN_U = 3, DIA_U = 4, CHIU_U = 5, CHI = 6,
                         AN_BON = 7, U_BON = 8, TOM = 9, HAI_TOM = 10, BA_TOM = 11, BON_TOM = 12,
                         LEO = 13, HAI_LEO = 14, BA_LEO = 15, BON_LEO = 16, BACH_DINH = 17,
                         BACH_THU_CHI = 18, TAM_DO = 19, THAP_THANH = 20, THIEN_KHAI = 21,
                         KINH_TU_CHI = 22, CHIU = 23, HOA_ROI_CUA_PHAT = 24,
                         NHA_LAU_XE_HOI_HOA_ROI_CUA_PHAT = 25, CA_LOI_SAN_DINH = 26, BACH_THU = 27,
                         CUOC_GA = 28, CHIU_HAI = 29, CHIU_BA = 30, CHIU_BON = 31, AN_BON_HAI = 32,
                         AN_BON_BA = 33, AN_BON_BON = 34, HAI_THIEN_KHAI = 35, BA_THIEN_KHAI = 36,
                         BON_THIEN_KHAI = 37, NAM_THIEN_KHAI = 38, CHIU_DIA_U = 39,
                         NGU_ONG_BAT_CA = 40, PHA_THIEN = 41;
    // Display slots run 0..23; cước gà sorts apart.
    static constexpr int SLOTS = 24;
    static constexpr int SLOT_CUOC_GA = 199;

    // The codes to send, in entry order; an unknown id or a count out of range sends nothing.
    static std::vector<int> ParseDataCuocXuongFromClientFormatToServerFormat(
        const std::vector<CuocEntry>& list);
    // Entries with their slots, Địa Ù and Chíu Ù folded into Địa Chíu Ù, in display order.
    static std::vector<CuocEntry> ParseDataCuocXuongFromServerFormatToClientFormat(
        const std::vector<int>& codes);
    // Display order by slot; a list whose slots collide keeps its own order.
    static std::vector<CuocEntry> arrangeDataCuocXuong(const std::vector<CuocEntry>& list);

    // The display slot of a client id (1 for an unknown one, as an unknown code gets).
    static int slotOf(int id);
};

}  // namespace danhchan
