/*
 * Holds the atlas name and its picture names as compile-time strings, so that the code using them
 * shares one spelling. Each value is a lookup key and must match the picture's name exactly,
 * capitals included: dzach starts small, MauThau does not.
 */
#pragma once

namespace binh {

// The module's atlas and the names of its pictures, in the order the clips read them.
struct ResourceName {
    // These are pointers to literals that live as long as the program, so they may be kept without
    // copying. Compare their contents, since == between two pointers compares addresses.
    static constexpr const char* ATLAS_BINH = "atlasBinh";

    static constexpr const char* BG_TYPE_CARD2 = "bgTypeCard2";
    static constexpr const char* MAUTHAU = "MauThau";
    static constexpr const char* DZACH = "dzach";
    static constexpr const char* THU = "Thu";
    static constexpr const char* XAM = "Xam";
    static constexpr const char* SANH = "Sanh";
    static constexpr const char* THUNG = "Thung";
    static constexpr const char* CULU = "CuLu";
    static constexpr const char* TUQUI = "TuQui";
    static constexpr const char* THUNGPHASANH = "ThungPhaSanh";
    static constexpr const char* THANGSAPHAM = "thangsapham";
    static constexpr const char* THUASAPHAM = "thuasapham";
    static constexpr const char* BA_CHISANHBM = "3ChiSanhBM";
    static constexpr const char* BA_CHITHUNGBM = "3ChiThungBM";
    static constexpr const char* LUCPHEBM = "LucPheBM";
    static constexpr const char* SANH13LABM = "Sanh13LaBM";
    static constexpr const char* SANHRONGBM = "SanhRongBM";
    static constexpr const char* MUOI_HAI_DODENBM = "12DoDenBM";
    static constexpr const char* MUOI_HAI_DEN1DOBM = "12Den1DoBM";
    static constexpr const char* MUOI_BA_DOBM = "13DoBM";
    static constexpr const char* MUOI_BA_DENBM = "13DenBM";
    static constexpr const char* BACK_GROUND = "Back";
    static constexpr const char* SOUND = "Sound";
};

}  // namespace binh
