/*
 * Gives the module compile-time names for one key string, two distinct XEP_BAI values and two time
 * values, usable without an instance.
 */
#pragma once

namespace danhchan {

// The module's named values.
struct DanhChanConstants {
    static constexpr const char* SHAREOBJECT_INTERFACE_CARD = "DANHCHAN_SHAREOBJECT_INTERFACE_CARD";
    static constexpr int XEP_BAI_NGANG = 1;
    static constexpr int XEP_BAI_XOE = 2;
    static constexpr int TIME_FOR_XUONGCUOC = 60;
    static constexpr int TIME_FOR_CHON_NOC = 13;
};

}  // namespace danhchan
