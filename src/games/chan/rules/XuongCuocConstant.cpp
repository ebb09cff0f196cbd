/*
 * Maps a cước id to its display name and to the highest count it may be declared with. displayName
 * does the lookup; getCuocNameByCuocId and maxCount build on it, each filtering out ids that have
 * a name or number but no place on the board.
 */
#include "games/chan/rules/XuongCuocConstant.h"

namespace danhchan {

std::string XuongCuocConstant::displayName(int id) {
    // The index is the id, so the order must follow the ID constants; "" fills 0 and 22, which
    // have no name.
    static constexpr const char* names[] = {"",
                                            XUONG,
                                            THONG,
                                            CHI,
                                            THIEN_U,
                                            DIA_U,
                                            CHIU_U,
                                            U_BON,
                                            BACH_THU,
                                            BACH_THU_CHI,
                                            THAP_THANH,
                                            BACH_DINH,
                                            TAM_DO,
                                            KINH_TU_CHI,
                                            LEO,
                                            TOM,
                                            THIEN_KHAI,
                                            CHIU,
                                            BON,
                                            HOA_ROI_CUA_PHAT,
                                            NHA_LAU_XE_HOI_HOA_ROI_CUA_PHAT,
                                            CA_LOI_SAN_DINH,
                                            "",
                                            CHIU_DIA_U,
                                            NGU_ONG_BAT_CA,
                                            PHA_THIEN};
    // The range check comes before the lookup, since an id such as 26 would read past the table.
    if (id < XUONG_ID || id > PHA_THIEN_ID) return "";
    return names[id];
}

std::string XuongCuocConstant::getCuocNameByCuocId(int id) {
    return id == CHIU_DIA_U_ID ? "" : displayName(id);
}

int XuongCuocConstant::maxCount(int id) {
    // Thiên Khai (16) also lies in the counted range 14..18, so it must be tested first or it
    // would get 4.
    if (id == THIEN_KHAI_ID) return 5;
    if (isCounted(id)) return 4;
    if (id == CUOC_GA_ID || id == CHIU_DIA_U_ID || displayName(id).empty()) return 0;
    return 1;
}

}  // namespace danhchan
