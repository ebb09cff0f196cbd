/*
 * Turns the facts of a win into server cước codes, values them in points and compares them with
 * what the winner declared. find derives the codes from the cards, points adds them up, and
 * refusal and judge both rest on points. Declared and found lists are compared in the client form
 * of id and count, so their order does not matter. Counted cước have one code per count, held in
 * tables where index k stands for count k + 1.
 */
#include "games/chan/rules/match/ChanScoring.h"

#include <algorithm>

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/rules/utils/CuocParser.h"
#include "games/chan/rules/utils/WinningHand.h"

namespace danhchan {

namespace {

using R = DanhChanRule;
using C = CuocParser;

// Server codes for counts 1..4 of a counted cước.
constexpr int TOM_CODES[] = {C::TOM, C::HAI_TOM, C::BA_TOM, C::BON_TOM};
constexpr int LEO_CODES[] = {C::LEO, C::HAI_LEO, C::BA_LEO, C::BON_LEO};
constexpr int CHIU_CODES[] = {C::CHIU, C::CHIU_HAI, C::CHIU_BA, C::CHIU_BON};

// How many whole sets of one card of each of the three groups the cards hold.
int sets(const std::vector<int>& cards, std::initializer_list<int> groups) {
    // The scarcest group decides: counts of 2, 1 and 3 give one set. Starting from 4 caps the
    // result at the size of the code tables.
    int n = 4;
    for (int g : groups)
        n = std::min(n, static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                                       [g](int c) { return R::group(c) == g; })));
    return n;
}

void counted(std::vector<int>& codes, const int (&table)[4], int n) {
    // A count of 3 picks table[2], and 0 adds no code, which keeps the index from going below
    // zero.
    if (n > 0) codes.push_back(table[std::min(n, 4) - 1]);
}

std::vector<CuocEntry> normalised(const std::vector<int>& codes) {
    auto list = C::ParseDataCuocXuongFromServerFormatToClientFormat(codes);
    // Sorting by id and then by count gives equal declarations the same sequence, so == can
    // compare them.
    std::sort(list.begin(), list.end(),
              [](const CuocEntry& a, const CuocEntry& b) { return a.id < b.id || (a.id == b.id && a.cc < b.cc); });
    return list;
}

}  // namespace

std::vector<int> ChanScoring::find(const WinFacts& win) {
    std::vector<int> all = win.hand;
    if (R::isCard(win.card)) all.push_back(win.card);
    // Copied before the eaten groups are added, since tenPairs takes the loose cards and the eaten
    // groups separately.
    std::vector<int> loose = all;
    R::AddList(all, win.eaten);
    int chiu = 0;
    for (const auto& g : win.eaten) chiu += g.size() == 4;
    const int red = static_cast<int>(std::count_if(all.begin(), all.end(), R::checkCardDo));
    bool tenChan = false;
    // Without a division into ten pairs tenChan stays false; with one, a single cạ among the pairs
    // is enough to rule it out.
    if (const auto pairs = WinningHand::tenPairs(loose, win.eaten))
        tenChan = std::all_of(pairs->begin(), pairs->end(),
                              [](const auto& p) { return R::isChan(p.first, p.second); });

    std::vector<int> codes;
    if (win.thong) codes.push_back(C::THONG);
    if (win.thienU) codes.push_back(C::THIEN_U);
    // Tests the hand without the winning card, which must be the fourth copy beside three already
    // held.
    if (R::isCard(win.card) && R::hasChiuCards(win.hand, win.card)) codes.push_back(C::CHIU_U);
    if (tenChan) codes.push_back(C::THAP_THANH);
    if (red == 0) codes.push_back(C::BACH_DINH);
    if (red == 8) codes.push_back(C::TAM_DO);
    if (sets(all, {8}) == 4) codes.push_back(C::KINH_TU_CHI);
    // Lèo: Cửu Vạn, Bát Sách, Chi Chi; Tôm: Tam Vạn, Tam Sách, Thất Văn.
    counted(codes, LEO_CODES, sets(all, {7, 23, 8}));
    counted(codes, TOM_CODES, sets(all, {1, 18, 14}));
    counted(codes, CHIU_CODES, chiu);
    // Must stay last: xuông applies only when none of the tests above found anything.
    if (codes.empty()) codes.push_back(C::XUONG);
    return codes;
}

int ChanScoring::points(const std::vector<int>& codes) {
    int total = 0;
    for (int code : codes) {
        switch (code) {
            case C::XUONG:
            case C::THONG:
                total += 1;
                break;
            case C::CHIU_U:
            case C::TAM_DO:
            case C::KINH_TU_CHI:
                total += 2;
                break;
            case C::THIEN_U:
            case C::THAP_THANH:
            case C::BACH_DINH:
                total += 3;
                break;
            default:
                // A counted code is worth its count: BA_TOM sits at index 2 and adds 3. A code in
                // no table adds nothing.
                for (const int* table : {TOM_CODES, LEO_CODES, CHIU_CODES})
                    for (int k = 0; k < 4; ++k)
                        if (table[k] == code) total += k + 1;
        }
    }
    return total;
}

std::string ChanScoring::refusal(const std::vector<int>& found, std::string_view rules) {
    if (RuleCodes::hasRule(rules, RuleCodes::KHONG_CHOI_U_XUONG) && found == std::vector<int>{C::XUONG})
        return "Bàn không chơi ù xuông.";
    // Thông with Chíu Ù makes 1 + 2 = 3 and is refused; Thông with Thiên Ù makes 4 and passes.
    if (RuleCodes::hasRule(rules, RuleCodes::KHONG_CHOI_U_DUOI_4_DIEM) && points(found) < 4)
        return "Bàn không chơi ù dưới 4 điểm.";
    return "";
}

ChanScoring::Judged ChanScoring::judge(const std::vector<int>& declared,
                                       const std::vector<int>& found) {
    // A declaration must match in full; one cước too many or too few earns 1 point, whatever the
    // hand was worth.
    if (normalised(declared) == normalised(found)) return {points(found), ""};
    return {1, "Xướng sai, cước đúng: " + names(found)};
}

std::string ChanScoring::names(const std::vector<int>& codes) {
    std::string out;
    for (const auto& e : C::ParseDataCuocXuongFromServerFormatToClientFormat(codes)) {
        const std::string name = R::getCuocNameById(e.id, e.cc);
        // An entry without a name is skipped before the separator is added, so no stray dash
        // appears.
        if (name.empty()) continue;
        out += (out.empty() ? "" : " - ") + name;
    }
    return out;
}

}  // namespace danhchan
