#pragma once

namespace danhchan {

// Command ids of the Chắn requests and server messages, and the next-action codes of "na".
// Pure values: the module and the match model both speak them.
struct DanhChanCommand {
    static constexpr int RAND_CARD = 0;
    static constexpr int AUTO_WIN = 1;
    static constexpr int DANH = 2;
    static constexpr int AN = 3;
    static constexpr int BOC_NOC = 4;
    static constexpr int DUOI = 5;
    static constexpr int TRACUA = 6;
    static constexpr int XUONG = 7;
    static constexpr int CHIU = 8;
    static constexpr int END_ROUND = 11;
    static constexpr int REMAIN_CARD = 12;
    static constexpr int GA_NHAI = 13;
    static constexpr int USER_LEAVE = 50;
    static constexpr int USER_U = 53;
    static constexpr int XEM_NOC = 55;
    static constexpr int AN_HOAC_CHIU_HOAC_BOC = 88;
    static constexpr int AN_HOAC_CHIU_HOAC_DUOI = 89;
    static constexpr int AN_HOAC_BOC = 90;
    static constexpr int TIME_OUT = 91;
    static constexpr int AN_HOAC_DUOI = 92;
    static constexpr int CHIU_HOAC_BO_CHIU = 94;
    static constexpr int BOCHIU = 95;
    static constexpr int LIST_CUOC = 96;
    static constexpr int CHON_NOC = 97;
    static constexpr int REQUEST_U = 98;
    static constexpr int HAVE_USER_U = 99;
    static constexpr int TOTAL_COIN_CHICKEN = 100;
    static constexpr int CHUA_TRON_BAI = 999;

    // The codes a move message may offer the next player.
    static constexpr bool isNextAction(int na) {
        return na == DANH || na == TRACUA || na == AN_HOAC_CHIU_HOAC_BOC ||
               na == AN_HOAC_CHIU_HOAC_DUOI || na == AN_HOAC_BOC || na == AN_HOAC_DUOI ||
               na == CHIU_HOAC_BO_CHIU;
    }
};

}  // namespace danhchan
