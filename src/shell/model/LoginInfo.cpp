/*
 * Builds a LoginInfo from the login reply, field by field, through helpers that look up a key and
 * convert its value. The two OpenID values come from the caller, not from the reply. The gold
 * amounts stay texts; only the coin becomes a number.
 */
#include "shell/model/LoginInfo.h"

#include "shell/utils/JsonValues.h"

namespace shell {

namespace {

// The coin may come as a text with "." between groups of three digits.
double coinValue(const nlohmann::json& value) {
    // Dots are dropped only from texts: "1.250.000" becomes "1250000" and then 1250000, while a
    // JSON number goes straight to the conversion and keeps its fraction.
    if (!value.is_string()) return jsonv::toNumber(value);
    std::string digits;
    for (const char c : value.get_ref<const std::string&>()) {
        if (c != '.') digits += c;
    }
    return jsonv::toNumber(digits);
}

}  // namespace

LoginInfo LoginInfo::parse(const nlohmann::json& data, const std::string& isLoginWithOpenID,
                           const std::string& openIDDomain) {
    using namespace jsonv;
    const auto text = [&](const char* key) { return toText(member(data, key)); };
    const auto integer = [&](const char* key) { return toInt(member(data, key)); };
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
    // Only the value 1 counts as registered; any other number gives false.
    info.isRegister = integer("isregister") == 1;
    info.goldKhuyenMaiEvent = text("goldkm_evt");
    info.goldKhuyenMaiDangNhapHangNgay = text("goldkm_evt_login_daily");
    info.isLoginWithOpenID = isLoginWithOpenID;
    info.openIDDomain = openIDDomain;
    const auto& message = member(data, "message");
    // A message that is neither text nor null is kept as its JSON text, so an object {"a":1} is
    // stored as {"a":1} in string form.
    info.message = message.is_string() || message.is_null() ? toText(message) : message.dump();
    info.pub = static_cast<int32_t>(integer("pub"));
    info.isOwner = isOne(member(data, "isowner"));
    info.isSubOwner = isOne(member(data, "issubowner"));
    info.messnotice = text("messnotice");
    info.isShowForcePassword = isOne(member(data, "isShowForcePassword"));
    info.isShowProtectAccount = isOne(member(data, "isShowProtectAccount"));
    return info;
}

}  // namespace shell
