/*
 * Turns card ids into facts and relations by arithmetic on the id and one table built at compile
 * time. Ids run in groups of four copies, so id / 4 names a group: two different ids of one group
 * are a chắn, while a cạ is the same number in another kind. The id checks come before the table
 * is indexed, so a non-card id yields a neutral answer. The counting and chíu helpers build on
 * these relations, and nothing here keeps mutable state.
 */
#include "games/chan/rules/DanhChanRule.h"

#include <algorithm>
#include <array>

#include "games/chan/rules/XuongCuocConstant.h"

namespace danhchan {

namespace {

// Kind 1, 2, 3 in turn, numbers from 0 (kind 2) or 2 up to 9 skipping 1, four copies each:
// the order the ids are numbered in.
constexpr std::array<CardTriple, DanhChanRule::TOTAL_CARDS> generateCards() {
    // Kind 1 fills ids 0 to 31, kind 2 fills 32 to 67 because it also has number 0, and kind 3
    // fills 68 to 99.
    std::array<CardTriple, DanhChanRule::TOTAL_CARDS> cards{};
    size_t i = 0;
    for (int kind = 1; kind <= 3; ++kind)
        for (int number = kind == 2 ? 0 : 2; number <= 9; ++number) {
            if (number == 1) continue;
            for (int copy = 1; copy <= 4; ++copy)
                cards[i++] = {kind, number, copy};
        }
    return cards;
}

constexpr auto CARDS = generateCards();
// Pins the numbering at compile time: the literal id ranges in checkCardDo and getCardName would
// name other cards if the order changed.
static_assert(CARDS[0] == CardTriple{1, 2, 1} && CARDS[32] == CardTriple{2, 0, 1} &&
              CARDS[99] == CardTriple{3, 9, 4});

}  // namespace

std::optional<CardTriple> DanhChanRule::GetCard(int id) {
    if (!isCard(id)) return std::nullopt;
    return CARDS[static_cast<size_t>(id)];
}

int DanhChanRule::getSoCard(int id) {
    return isCard(id) ? CARDS[static_cast<size_t>(id)].number : -1;
}

int DanhChanRule::getLoaiCard(int id) {
    return isCard(id) ? CARDS[static_cast<size_t>(id)].kind : 0;
}

bool DanhChanRule::checkCardDo(int id) {
    // Ids 24 to 31 are 8 and 9 of kind 1, 32 to 35 are Chi Chi, and 92 to 99 are 8 and 9 of kind
    // 3.
    return (id >= 24 && id <= 35) || (id >= 92 && id <= 99);
}

// The names from 2 up end in a space so that getCardName can append the kind directly; Chi Chi
// stands alone and has none.
std::string DanhChanRule::getTextCotCard(int number) {
    switch (number) {
        case 0:
            return "Chi Chi";
        case 2:
            return "Nhị ";
        case 3:
            return "Tam ";
        case 4:
            return "Tứ ";
        case 5:
            return "Ngũ ";
        case 6:
            return "Lục ";
        case 7:
            return "Thất ";
        case 8:
            return "Bát ";
        case 9:
            return "Cửu ";
        default:
            return "";
    }
}

std::string DanhChanRule::getTextHangCard(int kind) {
    switch (kind) {
        case CARDKIND_Van:
            return "Vạn";
        case CARDKIND_VAN:
            return "Văn";
        case CARDKIND_SACH:
            return "Sách";
        default:
            return "";
    }
}

std::string DanhChanRule::getCardName(int id) {
    if (!isCard(id)) return "";
    if (id >= 32 && id <= 35) return "Chi Chi";
    return getTextCotCard(getSoCard(id)) + getTextHangCard(getLoaiCard(id));
}

bool DanhChanRule::isChan(int a, int b) {
    return a != b && isCard(a) && isCard(b) && a / 4 == b / 4;
}

// Number 0 exists in kind 2 only, so Chi Chi has no cạ.
bool DanhChanRule::isCa(int a, int b) {
    return a != b && isCard(a) && isCard(b) && getSoCard(a) == getSoCard(b) &&
           getLoaiCard(a) != getLoaiCard(b);
}

// The card c itself is not counted even when the list holds it, so the result is how many mates it
// has there, 0 to 3 for a list without duplicates.
int DanhChanRule::DemChan(const std::vector<int>& list, int c) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [c](int e) { return isChan(e, c); }));
}

int DanhChanRule::DemCa3So(const std::vector<int>& list, int c) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [c](int e) { return isCa(e, c); }));
}

void DanhChanRule::AddList(std::vector<int>& target, const std::vector<std::vector<int>>& groups) {
    for (const auto& g : groups)
        target.insert(target.end(), g.begin(), g.end());
}

// Removes the first match only; an absent value leaves the list as it was.
void DanhChanRule::spliceArrFromVal(std::vector<int>& list, int v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) list.erase(it);
}

void DanhChanRule::spliceArrFromArr(std::vector<int>& list, const std::vector<int>& values) {
    for (int v : values)
        spliceArrFromVal(list, v);
}

bool DanhChanRule::isNonExist(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) == list.end();
}

std::vector<int> DanhChanRule::GetListCardChiu(int previous) {
    std::vector<int> out;
    if (!isCard(previous)) return out;
    // Rounding down to a multiple of 4 finds the group's first id: for 50 the loop covers 48 to 51
    // and keeps 48, 49 and 51.
    for (int id = previous / 4 * 4; id < previous / 4 * 4 + 4; ++id)
        if (id != previous) out.push_back(id);
    return out;
}

bool DanhChanRule::hasChiuCards(const std::vector<int>& hand, int previous) {
    if (!isCard(previous)) return false;
    for (int id = previous / 4 * 4; id < previous / 4 * 4 + 4; ++id)
        if (id != previous && isNonExist(hand, id)) return false;
    return true;
}

std::string DanhChanRule::getCuocNameById(int id, int count) {
    // Gà is ruled out before the name lookup, so it gives "" whatever that lookup would answer.
    if (id == CUOC_GA) return "";
    const std::string name = XuongCuocConstant::displayName(id);
    if (name.empty()) return "";
    return XuongCuocConstant::isCounted(id) ? std::to_string(count) + " " + name : name;
}

}  // namespace danhchan
