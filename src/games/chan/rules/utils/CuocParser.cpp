/*
 * Translates declared cước between the client's id and count and the server's single code, with
 * one static table serving both directions. Going to the server, a row is found by id and the
 * count picks its code. Coming back, the code's position in its row gives the count, and the
 * entries are then arranged by the row's slot. Apart from the table, which is built on first use
 * and never changed, no state is shared.
 */
#include "games/chan/rules/utils/CuocParser.h"

#include <array>
#include <optional>

#include "games/chan/rules/XuongCuocConstant.h"

namespace danhchan {

namespace {

using C = CuocParser;
using X = XuongCuocConstant;

// One client id; a code's position in codes plus one is the count it stands for.
struct Row {
    int id;
    std::vector<int> codes;  // code for count 1, 2, ...
    int slot;
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {X::XUONG_ID, {C::XUONG}, 0},
        {X::THONG_ID, {C::THONG}, 1},
        {X::CHI_ID, {C::CHI}, 2},
        {X::THIEN_U_ID, {C::THIEN_U}, 4},
        {X::DIA_U_ID, {C::DIA_U}, 5},
        {X::CHIU_U_ID, {C::CHIU_U}, 6},
        {X::U_BON_ID, {C::U_BON}, 7},
        {X::BACH_THU_ID, {C::BACH_THU}, 8},
        {X::BACH_THU_CHI_ID, {C::BACH_THU_CHI}, 9},
        {X::THAP_THANH_ID, {C::THAP_THANH}, 10},
        {X::BACH_DINH_ID, {C::BACH_DINH}, 11},
        {X::TAM_DO_ID, {C::TAM_DO}, 12},
        {X::KINH_TU_CHI_ID, {C::KINH_TU_CHI}, 13},
        {X::LEO_ID, {C::LEO, C::HAI_LEO, C::BA_LEO, C::BON_LEO}, 18},
        {X::TOM_ID, {C::TOM, C::HAI_TOM, C::BA_TOM, C::BON_TOM}, 19},
        {X::THIEN_KHAI_ID,
         {C::THIEN_KHAI, C::HAI_THIEN_KHAI, C::BA_THIEN_KHAI, C::BON_THIEN_KHAI, C::NAM_THIEN_KHAI},
         20},
        {X::CHIU_ID, {C::CHIU, C::CHIU_HAI, C::CHIU_BA, C::CHIU_BON}, 21},
        {X::BON_ID, {C::AN_BON, C::AN_BON_HAI, C::AN_BON_BA, C::AN_BON_BON}, 22},
        {X::HOA_ROI_CUA_PHAT_ID, {C::HOA_ROI_CUA_PHAT}, 14},
        {X::NHA_LAU_XE_HOI_HRCP_ID, {C::NHA_LAU_XE_HOI_HOA_ROI_CUA_PHAT}, 15},
        {X::CA_LOI_SAN_DINH_ID, {C::CA_LOI_SAN_DINH}, 16},
        {X::CUOC_GA_ID, {C::CUOC_GA}, C::SLOT_CUOC_GA},
        {X::CHIU_DIA_U_ID, {C::CHIU_DIA_U}, 5},
        {X::NGU_ONG_BAT_CA_ID, {C::NGU_ONG_BAT_CA}, 17},
        {X::PHA_THIEN_ID, {C::PHA_THIEN}, 3},
    };
    return rows;
}

const Row* rowOf(int id) {
    for (const auto& r : table())
        if (r.id == id) return &r;
    return nullptr;
}

// The entry a server code stands for.
CuocEntry entryOf(int code) {
    // Code 10 (HAI_TOM) is second in the Tôm row, so it comes back as TOM_ID with count 2 and slot
    // 19.
    for (const auto& r : table())
        for (size_t i = 0; i < r.codes.size(); ++i)
            if (r.codes[i] == code) return {r.id, static_cast<int>(i) + 1, r.slot};
    // An unknown code still yields an entry, with id 0 and the same slot that slotOf gives an
    // unknown id.
    return {0, 1, 1};
}

}  // namespace

int CuocParser::slotOf(int id) {
    const Row* r = rowOf(id);
    return r ? r->slot : 1;
}

std::vector<int> CuocParser::ParseDataCuocXuongFromClientFormatToServerFormat(
    const std::vector<CuocEntry>& list) {
    std::vector<int> codes;
    for (const auto& e : list) {
        const Row* r = rowOf(e.id);
        if (!r) continue;
        // A row with one code ignores the count. In a longer row the count must fit: Tôm with
        // count 2 sends 10, while count 5 is skipped because that row ends at four.
        if (r->codes.size() == 1) {
            codes.push_back(r->codes[0]);
        } else if (e.cc >= 1 && e.cc <= static_cast<int>(r->codes.size())) {
            codes.push_back(r->codes[static_cast<size_t>(e.cc) - 1]);
        }
    }
    return codes;
}

std::vector<CuocEntry> CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat(
    const std::vector<int>& codes) {
    std::vector<CuocEntry> result;
    std::vector<CuocEntry> aside;  // Địa Ù and Chíu Ù, folded after the loop
    for (int code : codes) {
        CuocEntry e = entryOf(code);
        if (e.id == X::DIA_U_ID || e.id == X::CHIU_U_ID) {
            aside.push_back(e);
        } else {
            result.push_back(e);
        }
    }
    // Two of them, in any mix, are the one Địa Chíu Ù; a lone one stands as it is; more than
    // two are no cước the server can mean, and are left out.
    if (aside.size() == 2)
        result.push_back({X::CHIU_DIA_U_ID, 1, slotOf(X::CHIU_DIA_U_ID)});
    else if (aside.size() == 1)
        result.push_back(aside.front());
    // The folded entry was appended last; arranging moves it to its slot.
    return result.empty() ? result : arrangeDataCuocXuong(result);
}

std::vector<CuocEntry> CuocParser::arrangeDataCuocXuong(const std::vector<CuocEntry>& list) {
    std::array<std::optional<CuocEntry>, SLOTS> bySlot;
    // A later entry replaces an earlier one in the same slot, and a slot outside 0 to 23 is not
    // placed.
    for (const auto& e : list)
        if (e.cOder >= 0 && e.cOder < SLOTS) bySlot[static_cast<size_t>(e.cOder)] = e;
    std::vector<CuocEntry> ordered;
    for (const auto& e : bySlot)
        if (e) ordered.push_back(*e);
    // A shorter result means some entry was replaced or not placed, so the list is returned
    // unchanged and nothing is dropped.
    return ordered.size() == list.size() ? ordered : list;
}

}  // namespace danhchan
