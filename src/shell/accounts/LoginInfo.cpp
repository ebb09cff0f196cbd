#include "shell/accounts/LoginInfo.h"

#include "runtime/net/WireValue.h"

namespace shell {

namespace {

// The coin may come as a text with "." between groups of three digits.
double coinValue(const nlohmann::json& value) {
    if (!value.is_string()) return runtime::wire::numberFromAny(value);
    std::string digits;
    for (const char c : value.get_ref<const std::string&>()) {
        if (c != '.') digits += c;
    }
    return runtime::wire::numberFromAny(digits);
}

}  // namespace

LoginInfo LoginInfo::parse(const nlohmann::json& data, const std::string& isLoginWithOpenID,
                           const std::string& openIDDomain) {
    using namespace runtime::wire;
    const auto text = [&](const char* key) { return textFromAny(data, key); };
    const auto integer = [&](const char* key) { return int64FromAny(data, key); };
    LoginInfo info;
    info.userId = integer("uid");
    info.nickName = text("nick");
    info.pass = text("pass");
    info.email = text("email");
    info.avatarPath = text("avatar");
    info.coin = coinValue(member(data, "coin"));
    info.associationId = integer("assid");
    info.associationNameId = text("assnameid");
    info.associationName = text("assname");
    info.goldLogin = text("goldlogin");
    info.goldVipPoint = text("goldvippoint");
    info.goldKhuyenMai = text("goldkm");
    info.messageUnread = static_cast<int32_t>(integer("messunread"));
    info.rawPass = text("rawPass");
    info.goldRegister = text("goldregister");
    info.isRegister = integer("isregister") == 1;
    info.goldKhuyenMaiEvent = text("goldkm_evt");
    info.goldKhuyenMaiDangNhapHangNgay = text("goldkm_evt_login_daily");
    info.isLoginWithOpenID = isLoginWithOpenID;
    info.openIDDomain = openIDDomain;
    const auto& message = member(data, "message");
    info.message = message.is_string() || message.is_null() ? textFromAny(message) : message.dump();
    info.pub = static_cast<int32_t>(integer("pub"));
    info.isOwner = isOne(data, "isowner");
    info.isSubOwner = isOne(data, "issubowner");
    info.messnotice = text("messnotice");
    info.isShowForcePassword = isOne(data, "isShowForcePassword");
    info.isShowProtectAccount = isOne(data, "isShowProtectAccount");
    return info;
}

}  // namespace shell
