/*
 * Keeps the count ticked for each cước on the declaration board and turns the ticks into display
 * text or a list of entries. One constant table supplies the items, their art names and their
 * order, and the lookups, text and choices all go through it. Counts enter through setCount(),
 * which checks them, so the readers can take any count above zero as a tick.
 */
#include "games/chan/rules/CuocBoard.h"

#include <algorithm>

#include "games/chan/rules/XuongCuocConstant.h"

namespace danhchan {

using X = XuongCuocConstant;

namespace {
struct Art {
    int id;
    const char* name;
    const char* countField;
};
// The order of rows is the order of the board, of chosenText() and of choices(); it is not id
// order, as Pha Thiên comes fourth. Keep each id to one row, since artOf() stops at the first
// match.
constexpr Art ARTS[] = {
    {X::XUONG_ID, "cuoc_xuong_1", ""},
    {X::THONG_ID, "cuoc_thong_2", ""},
    {X::CHI_ID, "cuoc_chi_3", ""},
    {X::PHA_THIEN_ID, "cuoc_phaThienmc_25", ""},
    {X::THIEN_U_ID, "cuoc_thienU_4", ""},
    {X::DIA_U_ID, "cuoc_diaU_5", ""},
    {X::CHIU_U_ID, "cuoc_chiuU_6", ""},
    {X::U_BON_ID, "cuoc_uBon_7", ""},
    {X::BACH_THU_ID, "cuoc_bachThu_8", ""},
    {X::BACH_THU_CHI_ID, "cuoc_bachThuChi_9", ""},
    {X::THAP_THANH_ID, "cuoc_thapThanh_10", ""},
    {X::BACH_DINH_ID, "cuoc_bachDinh_11", ""},
    {X::TAM_DO_ID, "cuoc_tamDo_12", ""},
    {X::KINH_TU_CHI_ID, "cuoc_kinhTuChi_13", ""},
    {X::HOA_ROI_CUA_PHAT_ID, "cuoc_hoaRoiCuaPhat_19", ""},
    {X::NHA_LAU_XE_HOI_HRCP_ID, "cuoc_nhaLauXeHoiHRCP_20", ""},
    {X::CA_LOI_SAN_DINH_ID, "cuoc_caLoiSanDinh_21", ""},
    {X::NGU_ONG_BAT_CA_ID, "cuoc_nguOngBatCamc_24", ""},
    {X::LEO_ID, "cuoc_leo_14", "leoCount_txt"},
    {X::TOM_ID, "cuoc_tom_15", "tomCount_txt"},
    {X::THIEN_KHAI_ID, "cuoc_thienKhai_16", "thienKhaiCount_txt"},
    {X::CHIU_ID, "cuoc_chiu_17", "chiuCount_txt"},
    {X::BON_ID, "cuoc_bon_18", "bonCount_txt"},
};

// The pointer leads into the constant table, so it stays valid; null means the id is not on the
// board.
const Art* artOf(int id) {
    for (const auto& a : ARTS)
        if (a.id == id) return &a;
    return nullptr;
}
}  // namespace

// Built on the first call and shared afterwards, so the returned reference may be kept.
const std::vector<int>& CuocBoard::order() {
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (const auto& a : ARTS) out.push_back(a.id);
        return out;
    }();
    return ids;
}

bool CuocBoard::hasItem(int id) {
    return artOf(id) != nullptr;
}

std::string CuocBoard::artName(int id) {
    const Art* a = artOf(id);
    return a ? a->name : "";
}

std::string CuocBoard::countField(int id) {
    const Art* a = artOf(id);
    return a ? a->countField : "";
}

// Reads the digits after the last underscore: "cuoc_phaThienmc_25" gives 25, while "leoCount_txt"
// gives 0 because of its letters. The result need not be an id on the board.
int CuocBoard::idOfName(const std::string& name) {
    const auto cut = name.rfind('_');
    if (cut == std::string::npos) return 0;
    int id = 0;
    for (size_t i = cut + 1; i < name.size(); ++i) {
        // Stopping once id is above 100 keeps a long run of digits from overflowing: the largest
        // value that can come out is 1009.
        if (name[i] < '0' || name[i] > '9' || id > 100) return 0;
        id = id * 10 + (name[i] - '0');
    }
    return id;
}

// hasItem() runs first so that an unknown id never reaches the index into counts_.
int CuocBoard::count(int id) const {
    return hasItem(id) ? counts_[static_cast<size_t>(id)] : 0;
}

int CuocBoard::setCount(int id, int n) {
    if (!hasItem(id)) return 0;
    // A count out of range clears the tick rather than being clamped: with a maximum of 4, asking
    // for 5 stores 0. The caller gets back what was stored.
    const int kept = n < 0 || n > X::maxCount(id) ? 0 : n;
    counts_[static_cast<size_t>(id)] = kept;
    return kept;
}

// The combined Chíu Địa Ù has no item of its own, so it becomes two ticks of count 1, whatever its
// cc. Other entries pass through unchecked; setCount() does the refusing.
std::vector<CuocEntry> CuocBoard::ticksOf(const std::vector<CuocEntry>& list) {
    std::vector<CuocEntry> out;
    for (const auto& e : list) {
        if (e.id == X::CHIU_DIA_U_ID) {
            out.push_back({X::DIA_U_ID, 1});
            out.push_back({X::CHIU_U_ID, 1});
        } else {
            out.push_back({e.id, e.cc});
        }
    }
    return out;
}

std::string CuocBoard::chosenText() const {
    std::vector<std::string> pieces;
    // When both are ticked, the combined name takes the place of Địa Ù and Chíu Ù is skipped, so
    // the pair reads as one piece.
    const bool both = count(X::DIA_U_ID) > 0 && count(X::CHIU_U_ID) > 0;
    for (int id : order()) {
        const int n = count(id);
        if (n == 0) continue;
        if (X::isCounted(id))
            pieces.push_back(std::to_string(n) + " " + X::getCuocNameByCuocId(id));
        else if (id == X::DIA_U_ID)
            pieces.push_back(both ? X::CHIU_DIA_U : X::DIA_U);
        else if (id == X::CHIU_U_ID && both)
            continue;
        else
            pieces.push_back(X::getCuocNameByCuocId(id));
    }
    std::string text;
    for (const auto& p : pieces) text += (text.empty() ? "" : " - ") + p;
    return text;
}

// Địa Ù and Chíu Ù stay two entries here, unlike in the text.
std::vector<CuocEntry> CuocBoard::choices() const {
    std::vector<CuocEntry> out;
    for (int id : order())
        if (const int n = count(id); n > 0) out.push_back({id, n});
    return out;
}

}  // namespace danhchan
