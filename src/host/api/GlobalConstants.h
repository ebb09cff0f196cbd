#pragma once

#include <cstdint>

namespace host {

// Game ids, screens, room types, user kinds, rule codes, tournament stages and limits.
struct GlobalConstants {
    // Screens (GameLoader::currentScreen).
    static constexpr int32_t LOBBY_SCREEN = 1;
    static constexpr int32_t GAME_SCREEN = 2;

    // Game ids.
    static constexpr int32_t BinhGameId = 34;
    static constexpr int32_t TienlenMNGameId = 40;
    static constexpr int32_t U9LaGameId = 41;
    static constexpr int32_t XiToGameId = 42;
    static constexpr int32_t PokerGameId = 43;
    static constexpr int32_t DanhChanGameId = 44;
    static constexpr int32_t TaiXiuId = 45;
    static constexpr int32_t LiengId = 200;
    static constexpr int32_t SamId = 201;
    static constexpr int32_t CoCaNguaId = 202;
    static constexpr int32_t BarGameId = 203;
    static constexpr int32_t KenoGameId = 204;
    static constexpr int32_t QuaySoGameId = 205;
    static constexpr int32_t CoTuongid = 206;
    static constexpr int32_t CoTuongGameId = 206;
    static constexpr int32_t CoUpid = 207;
    static constexpr int32_t XocDiaId = 209;
    static constexpr int32_t DanhChanBetaId = 250;
    static constexpr int32_t TienlenMNGame41Id = 251;
    static constexpr int32_t TienlenMN3GameId = 31;
    static constexpr int32_t U9La3GameId = 30;
    static constexpr int32_t XiTo3GameId = 29;

    // Room types (room variable "rti"), user kinds ("utid") and the system-board marker.
    static constexpr int32_t RoomType_Tournament = 5;
    static constexpr int32_t RoomType_VIP = 3;
    static constexpr int32_t RoomType_A = 2;
    static constexpr int32_t RoomType_B = 1;
    static constexpr const char* ROOM_DEFAULT = "default";
    static constexpr int32_t ADMIN_USERTYPE = 55;
    static constexpr int32_t MOD_USERTYPE = 44;

    // Request-type values, the kick-out notice type and the chat tabs.
    static constexpr const char* INVITE = "1";
    static constexpr const char* CONFIRM = "0";
    static constexpr int32_t KICK_OUT = 0;
    static constexpr int32_t TAB_PHONG = -2;
    static constexpr int32_t TAB_BANG = -1;
    static constexpr const char* FRIEND = "Bạn bè";

    // Rule codes; one code means different rules in different games.
    // Tiến lên (40, 251)
    static constexpr const char* LUAT_MIEN_NAM = "1";
    static constexpr const char* LUAT_DEM_LA = "2";
    static constexpr const char* LUAT_MIEN_BAC = "3";
    // Tiến lên, Phỏm and Xì tố
    static constexpr const char* LUAT_JACK_POT = "9";
    // Phỏm (41)
    static constexpr const char* LUAT_CHOT_HA = "1";
    static constexpr const char* LUAT_CA_K = "2";
    static constexpr const char* LUAT_DONG_HOA = "3";
    static constexpr const char* LUAT_U_THONG = "4";
    static constexpr const char* LUAT_U_K = "5";
    static constexpr const char* LUAT_AN_LAO = "7";
    static constexpr const char* LUAT_KHONG_GUI = "8";
    static constexpr const char* LUAT_TU_HA_BAI_U = "10";
    // Xì tố (42)
    static constexpr const char* LUAT_TU_DONG_THEO_2LA = "1";
    static constexpr const char* LUAT_TAY_LA_THU_5 = "2";
    static constexpr const char* LUAT_TAY_MAX_XITO = "3";
    // Poker (43)
    static constexpr const char* LUAT_MAX_TAY = "1";
    // Chắn (44 and 250)
    static constexpr const char* LUAT_BAO = "1";
    static constexpr const char* THAP_THANH = "2";
    static constexpr const char* CA_LOI_SAN_DINH = "3";
    static constexpr const char* HOA_ROI_CUA_PHAT = "4";
    static constexpr const char* NHA_LAU_XE_HOI_HOA_ROI_CUA_PHAT = "5";
    // Chắn, second rule set (250)
    static constexpr const char* BO_U = "2";
    static constexpr const char* CHOI_U_XUONG = "3";
    static constexpr const char* KHONG_CHOI_U_XUONG = "4";
    static constexpr const char* KHONG_CHOI_U_DUOI_4_DIEM = "5";
    static constexpr const char* CHOI_NUOI_GA = "6";
    // Cờ cá ngựa (202), first field of the list
    static constexpr const char* HAI_NGUA = "1";
    static constexpr const char* BA_NGUA = "2";
    static constexpr const char* BON_NGUA = "3";
    // Sâm lốc (201)
    static constexpr const char* SAMNGHEO_SAMGIAU = "1";
    // Cờ úp (207)
    static constexpr const char* AN_QUAN = "1";

    // Tournament stages; a tournament room in one of them hides the players' names.
    static constexpr int32_t TOUR_ID_VONG_LOAI = 1;
    static constexpr int32_t TOUR_ID_VONG_CA_NHAN = 2;
    static constexpr int32_t TOUR_ID_TU_KET = 3;
    static constexpr int32_t TOUR_ID_BAN_KET = 4;
    static constexpr int32_t TOUR_ID_CHUNG_KET_1 = 5;
    static constexpr int32_t TOUR_ID_CHUNG_KET_2 = 6;
    static constexpr int32_t TOUR_ID_CHUNG_KET_3 = 7;

    // Limits.
    static inline int32_t MaxChatLen = 1000;
    static constexpr int32_t TLMN41_BETCONDITION = 5;
    static constexpr double MAXBET_TAIXIU = 150000000;
    static constexpr double TAI_XIU_MAX_BET_ROOM_DEFAULT = 2000000000;

    // Fixed texts.
    static constexpr const char* MESSAGE_DISABLE_FOR_GIAI_DAU =
        "Tính năng này không có tác dụng tại Giải Đấu";
    static constexpr const char* NOTICE_RECEIVE_AWARDCOIN_FOR_NEWUSER =
        "Bạn vừa được tặng thêm </br> <font size='25' color='#FF0000'><b>{0}{1} </b></font> "
        "</br> Chúc bạn chơi vui vẻ.";
};

}  // namespace host
