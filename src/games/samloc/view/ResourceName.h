/*
 * Gathers the names under which the game looks up its atlases and pictures, so that drawing code
 * does not repeat string literals. DisplayController passes the button names to the table's
 * picture lookup and draws a plain button when the up picture is not found. A misspelt button name
 * therefore shows as a changed look and not as a build error.
 */
#pragma once

namespace samloc {

// The game's atlas and the names of its pictures.
struct ResourceName {
    static constexpr const char* ATLAS = "atlasSam";
    static constexpr const char* BOARD_ATLAS = "atlasBoardShared";

    static constexpr const char* BTN_DANH = "btn_danh";
    // The "over" pictures serve as the pressed state of their buttons, shifted by a small offset
    // given in DisplayController.
    static constexpr const char* BTN_DANH_OVER = "btn_danh_over";
    static constexpr const char* BTN_BOQUA = "btn_boqua";
    static constexpr const char* BTN_BOQUA_OVER = "btn_boqua_over";

    // Marks on a seat.
    static constexpr const char* SAM = "sam";
    static constexpr const char* BAO = "bao";
    static constexpr const char* CONG_BIG = "congBig";
    static constexpr const char* CONG_SMALL = "congSmall";
    // Results: the big picture at the local seat, the small one at the others.
    static constexpr const char* DEN_BIG = "denBig";
    static constexpr const char* DEN_SMALL = "denSmall";
    static constexpr const char* THANG_BIG = "thangBig";
    static constexpr const char* THANG_SMALL = "thangSmall";
    static constexpr const char* SAM_THANH_CONG_BIG = "samThanhCongBig";
    static constexpr const char* SAM_THANH_CONG_SMALL = "samThanhCongSmall";
    static constexpr const char* SAM_THAT_BAI_BIG = "samThatBaiBig";
    static constexpr const char* SAM_THAT_BAI_SMALL = "samThatBaiSmall";
    // Instant wins.
    static constexpr const char* SAM_NGHEO_BIG = "samngheoBig";
    // Spelled with a small n, unlike the capital G in "samGiauBig"; the values do not follow one
    // casing pattern, so a name should not be derived from its neighbour.
    static constexpr const char* SAM_NGHEO_SMALL = "samngheoSmall";
    static constexpr const char* SAM_GIAU_BIG = "samGiauBig";
    static constexpr const char* SAM_GIAU_SMALL = "samGiauSmall";
    // Some values begin with a digit, which a C++ identifier cannot, so the constants spell the
    // number as a word: NAM_DOI for "5doi", MUOI_DEN for "10den".
    static constexpr const char* NAM_DOI_BIG = "5doiBig";
    static constexpr const char* NAM_DOI_SMALL = "5doiSmall";
    static constexpr const char* BA_XAM_CO_BIG = "3xamcoBig";
    static constexpr const char* BA_XAM_CO_SMALL = "3xamcoSmall";
    static constexpr const char* MUOI_DEN_BIG = "10denBig";
    static constexpr const char* MUOI_DEN_SMALL = "10denSmall";
    static constexpr const char* MUOI_DO_BIG = "10doBig";
    static constexpr const char* MUOI_DO_SMALL = "10doSmall";
    static constexpr const char* TU_QUY_2_BIG = "tuquy2Big";
    static constexpr const char* TU_QUY_2_SMALL = "tuquy2Small";
    static constexpr const char* SANH_RONG_BIG = "sanhRongBig";
    static constexpr const char* SANH_RONG_SMALL = "sanhRongSmall";

    static constexpr const char* BOARD1 = "board1";
    static constexpr const char* BOARD2 = "board2";
};

}  // namespace samloc
