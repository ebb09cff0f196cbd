#pragma once

namespace binh {

struct BXXConstants {
    // Card faces (the frame of every card clip).
    static constexpr int CARD_CLASSIC = 1;
    static constexpr int CARD_MODERN = 2;
    // Arranging modes.
    static constexpr bool BINH_BAI_CO_DIEN = true;
    static constexpr bool BINH_BAI_HIEN_DAI = false;
    static constexpr const char* BINH_BAI_CO_DIEN_TEXT = "Binh Bài Truyền Thống";
    static constexpr const char* BINH_BAI_HIEN_DAI_TEXT = "Binh Bài Hiện Đại";
};

}  // namespace binh
