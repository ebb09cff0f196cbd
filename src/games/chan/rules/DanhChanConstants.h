#pragma once

namespace danhchan {

// The module's named values.
struct DanhChanConstants {
    static constexpr const char* SHAREOBJECT_INTERFACE_CARD = "DANHCHAN_SHAREOBJECT_INTERFACE_CARD";
    static constexpr int XEP_BAI_NGANG = 1;
    static constexpr int XEP_BAI_XOE = 2;
    static constexpr const char* USERSEAT_MC_NAME = "Userseat_";
    static constexpr int THANG_DO_USER_THOAT = 1;
    static constexpr int TIME_FOR_XUONGCUOC = 60;
    static constexpr int TIME_FOR_CHON_NOC = 13;

    // Penalty-call kinds ("b").
    static constexpr int BAO_NONE = 0;
    static constexpr int BAO_AN_TREO_TRANH = 1;
    static constexpr int BAO_BO_CHAN_AN_CHAN = 2;
    static constexpr int BAO_BO_CHAN_AN_CA = 3;
    static constexpr int BAO_BO_CA_AN_CA = 4;
    static constexpr int BAO_BO_CHAN_DANH_CHAN = 5;
    static constexpr int BAO_DANH_CA_AN_CA = 6;
    static constexpr int BAO_DANH_CA_KHI_DA_AN_CA = 7;
};

}  // namespace danhchan
