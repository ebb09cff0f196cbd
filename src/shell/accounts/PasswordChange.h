#pragma once

namespace shell {

// The password change of the settings panel and the forced one after a login check the typed
// passwords the same way and refuse them with the same notices.
struct PasswordChange {
    static constexpr const char* OPEN_ID = "Không hỗ trợ cập nhật tài khoản với OpenID";
    static constexpr const char* EMPTY = "Mật khẩu không được để trống";
    static constexpr const char* ACCENTS = "Mật khẩu không được để dấu";
    static constexpr const char* MISMATCH = "Mật khẩu mới không trùng khớp";

    // The notice of a check's code (-1 empty, -2 accents, -3 mismatch); null when it passed.
    static constexpr const char* refusal(int code) {
        switch (code) {
            case -1:
                return EMPTY;
            case -2:
                return ACCENTS;
            case -3:
                return MISMATCH;
            default:
                return nullptr;
        }
    }
};

}  // namespace shell
