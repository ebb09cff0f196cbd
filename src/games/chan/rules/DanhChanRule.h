#pragma once

#include <optional>
#include <string>
#include <vector>

namespace danhchan {

// One card of the 100: kind (1 Vạn, 2 Văn, 3 Sách), number (2..9, 0 for Chi Chi), copy 1..4.
struct CardTriple {
    int kind = 0;
    int number = 0;
    int copy = 0;
    bool operator==(const CardTriple&) const = default;
};

// The card model: what an id means, which cards pair, the list helpers every rule uses and the
// chíu cards. Ids 0..99 are cards; 101 draws a back and everything else is no card: no id
// outside 0..99 is ever looked up or used as an index.
class DanhChanRule {
  public:
    DanhChanRule() = delete;

    static constexpr int CARDKIND_Van = 1;
    static constexpr int CARDKIND_VAN = 2;
    static constexpr int CARDKIND_SACH = 3;
    static constexpr int CARD_BACK = 101;
    static constexpr int NO_CARD = -1;
    static constexpr int TOTAL_CARDS = 100;

    // Bao kinds, the same values as the board's penalty-call constants.
    static constexpr int AN_TREO_TRANH = 1;
    static constexpr int BO_CHAN_AN_CHAN = 2;
    static constexpr int BO_CHAN_AN_CA = 3;
    static constexpr int BO_CA_AN_CA = 4;
    static constexpr int BO_CHAN_DANH_CHAN = 5;
    static constexpr int DANH_CA_AN_CA = 6;
    static constexpr int DANH_CA_KHI_DA_AN_CA = 7;

    // Cước ids (the same as XuongCuocConstant's, named without _ID; 18 is AN_BON here).
    static constexpr int XUONG = 1, THONG = 2, CHI = 3, THIEN_U = 4, DIA_U = 5, CHIU_U = 6,
                         U_BON = 7, BACH_THU = 8, BACH_THU_CHI = 9, THAP_THANH = 10, BACH_DINH = 11,
                         TAM_DO = 12, KINH_TU_CHI = 13, LEO = 14, TOM = 15, THIEN_KHAI = 16,
                         CHIU = 17, AN_BON = 18, HOA_ROI_CUA_PHAT = 19, NHA_LAU_XE_HOI_HRCP = 20,
                         CA_LOI_SAN_DINH = 21, CUOC_GA = 22, CHIU_DIA_U = 23, NGU_ONG_BAT_CA = 24,
                         PHA_THIEN = 25;

    static bool isCard(int id) { return id >= 0 && id < TOTAL_CARDS; }
    static int group(int id) { return isCard(id) ? id / 4 : -1; }

    // Card facts; no card gives nullopt, kind 0, number -1, not red and the empty name.
    static std::optional<CardTriple> GetCard(int id);
    static int getSoCard(int id);
    static int getLoaiCard(int id);
    static bool checkCardDo(int id);
    static std::string getCardName(int id);
    static std::string getTextCotCard(int number);
    static std::string getTextHangCard(int kind);

    // Relations: never a card with itself, never with no card.
    static bool isChan(int a, int b);
    static bool isChan2So(int a, int b) { return isChan(a, b); }
    static bool isCa(int a, int b);
    static int DemChan(const std::vector<int>& list, int c);
    static int DemChan3So(const std::vector<int>& list, int c) { return DemChan(list, c); }
    static int DemCa3So(const std::vector<int>& list, int c);

    // List operations.
    static void AddList(std::vector<int>& target, const std::vector<std::vector<int>>& groups);
    static void spliceArrFromVal(std::vector<int>& list, int v);
    static void spliceArrFromArr(std::vector<int>& list, const std::vector<int>& values);
    static bool isNonExist(const std::vector<int>& list, int v);

    // Chíu: a hand card forms a chắn with the card in play; the three other ids of its group,
    // ascending; whether the hand holds all three (only then is a chíu sent).
    static bool isCanChiu(int handCard, int previous) { return isChan(handCard, previous); }
    static std::vector<int> GetListCardChiu(int previous);
    static bool hasChiuCards(const std::vector<int>& hand, int previous);

    // The display name of a declared cước, with its count for the five counted ones.
    static std::string getCuocNameById(int id, int count = 1);
};

}  // namespace danhchan
