#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace shell {

// The signed-in player, built from the first element of a login reply's data.
struct LoginInfo {
    int64_t userId = 0;
    std::string nickName;
    std::string pass;  // the server's password form, used for the game-server login
    std::string email;
    std::string avatarPath;
    double coin = 0;
    int64_t associationId = 0;  // 0: no guild
    std::string associationNameId;
    std::string associationName;
    std::string goldLogin;
    std::string goldVipPoint;
    std::string goldKhuyenMai;
    int32_t messageUnread = 0;
    std::string birth;
    std::string rawPass;  // as the player typed it
    std::string goldRegister;
    bool isRegister = false;
    std::string goldKhuyenMaiEvent;
    std::string goldKhuyenMaiDangNhapHangNgay;
    std::string isLoginWithOpenID = "0";  // "1" for Facebook and Google accounts
    std::string openIDDomain;
    std::string message;  // JSON text: a list of {"mess": text}
    int32_t pub = 0;
    bool isOwner = false;
    bool isSubOwner = false;
    std::string hashKeyMainAvatar;
    std::string hashKeySubAvatar;
    std::string messnotice;
    std::string secretCode;
    bool isShowForcePassword = false;
    bool isShowProtectAccount = false;
    // Rebuilt from the device, which leaves secretCode empty: a full save keeps the stored code.
    bool rebuiltFromDevice = false;

    // Reads every keyed field; absent keys and values of the wrong type give the defaults.
    static LoginInfo parse(const nlohmann::json& data, const std::string& isLoginWithOpenID = "0",
                           const std::string& openIDDomain = "");
};

}  // namespace shell
