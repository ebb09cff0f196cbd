/*
 * Keeps the fixed Vietnamese texts as compile-time constants, while the texts that depend on
 * settings are functions read at run time. Some constants are only patterns or beginnings, which
 * the caller has to complete before they are shown.
 */
#pragma once

#include <string>

namespace shell {

// The shell's shared screen titles and popup texts. Tivon and the fan-page addresses are
// settings (portal.displayName, portal.fanPageApp, portal.fanPageWeb).
struct TextContentConstants {
    static std::string Tivon();
    static std::string GAME_Tivon();  // "GAME " and the display name
    static std::string LINK_FANPAGE_BY_FBAPP();
    static std::string LINK_FANPAGE_BY_BROWSE();

    static constexpr const char* NAP_GOLD = "NẠP GOLD";
    static constexpr const char* THONG_TIN = "THÔNG TIN";
    static constexpr const char* CAI_DAT = "CẤU HÌNH";
    static constexpr const char* BAN_BE = "BẠN BÈ";
    static constexpr const char* THONG_BAO = "THÔNG BÁO";
    static constexpr const char* TIN_NHAN = "TIN NHẮN";
    static constexpr const char* XEP_HANG = "XẾP HẠNG";
    // The shown words mean "exchange stars", which the constant's name does not say.
    static constexpr const char* DOI_QUA = "ĐỔI SAO";
    static constexpr const char* DIEN_DAN = "DIỄN ĐÀN";
    static constexpr const char* GAME_MOI = "GAME KHÁC";
    static constexpr const char* GOLD_FREE = "GOLD FREE";
    static constexpr const char* GIAI_DAU = "GIẢI ĐẤU";
    static constexpr const char* QUEN_MAT_KHAU = "QUÊN MẬT KHẨU";
    static constexpr const char* EVENTS = "SỰ KIỆN";
    static constexpr const char* SUPPORT = "HỖ TRỢ";
    static constexpr const char* FEEDBACK = "GÓP Ý";
    static constexpr const char* GUIDE = "HƯỚNG DẪN";
    static constexpr const char* VI_NGAN_HANG = "VÍ NGÂN HÀNG";
    static constexpr const char* CANNOT_LOAD_WS = "Không thể tải thông tin.";
    static constexpr const char* EXIT_APP = "Bạn có muốn tắt ứng dụng này không?";
    // {0} is the place of the account's name.
    static constexpr const char* SIGN_OUT = "Bạn có muốn đăng xuất khỏi tài khoản {0}?";
    // Ends with a colon and a space, so the number can be appended directly.
    static constexpr const char* HOT_LINE_MESSAGE = "Xin vui lòng gọi tới số: ";
    static constexpr const char* CHECK_CONNECTION =
        "Kiểm tra lại kết nối mạng. Bạn bị mất kết nối khỏi hệ thống.";
    // {0} is the person who asks for the friendship.
    static constexpr const char* ADD_FRIEND_MSG = "{0} muốn kết bạn với bạn";
    // {0} is the one who invites and {1} the guild, so the order of the values matters.
    static constexpr const char* INVITE_ASS = "{0} muốn mời bạn gia nhập bang hội {1}";
};

}  // namespace shell
