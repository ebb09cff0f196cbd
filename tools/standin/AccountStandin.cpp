#include "AccountStandin.h"

#include "FileText.h"
#include "runtime/core/Json.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {

namespace {

using nlohmann::json;

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string AccountStandin::unescape(const std::string& text) {
    std::string out;
    const auto hex = [&](size_t at, size_t n, uint32_t& value) {
        if (at + n > text.size()) return false;
        value = 0;
        for (size_t i = at; i < at + n; ++i) {
            const char c = text[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
            if (d < 0) return false;
            value = value * 16 + static_cast<uint32_t>(d);
        }
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t value = 0;
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'u' && hex(i + 2, 4, value)) {
            appendUtf8(out, value);
            i += 5;
        } else if (text[i] == '%' && hex(i + 1, 2, value)) {
            appendUtf8(out, value);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

std::string failure(const std::string& message) {
    return json{{"status", 0}, {"message", message}, {"data", json::array()}}.dump();
}

std::string success(const json& record) {
    return json{{"status", 1}, {"message", ""}, {"data", json::array({record})}}.dump();
}

// A new account's login record.
json newRecord(int uid, const std::string& nick, const std::string& email, int serial) {
    return {{"uid", uid},
            {"nick", nick},
            {"pass", "srv-new-" + std::to_string(serial)},
            {"email", email},
            {"avatar", "Avatar/guestavatar.gif"},
            {"coin", "10.000"},
            {"assid", 0},
            {"goldlogin", "0"},
            {"goldvippoint", "0"},
            {"goldkm", "0"},
            {"goldregister", "10.000"},
            {"isregister", 1},
            {"messnotice", "Chúc bạn chơi game vui vẻ."},
            {"messunread", 0},
            {"message", json::array()},
            {"token", "${TOKEN}"}};
}

// ---- the captcha picture ----

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

void chunk(std::string& png, const char* type, const std::string& content) {
    put32(png, static_cast<uint32_t>(content.size()));
    const std::string body = std::string(type, 4) + content;
    png += body;
    put32(png, crc32(body));
}

// A zlib stream of stored (uncompressed) blocks.
std::string zlibStored(const std::string& raw) {
    std::string out("\x78\x01", 2);
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(n & 0xFF);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xFF);
        out += static_cast<char>((~n >> 8) & 0xFF);
        out.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, (b << 16) | a);
    return out;
}

// Digits 0-9 in a 3 x 5 pixel font, one row of three bits a line.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

}  // namespace

std::string AccountStandin::captchaPng(const std::string& digits) {
    constexpr int kScale = 6, kGap = 6, kMargin = 9;
    const int width = static_cast<int>(digits.size()) * (3 * kScale + kGap) + kGap;
    const int height = 5 * kScale + 2 * kMargin;
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            bool ink = false;
            const int cell = (x - kGap) / (3 * kScale + kGap);
            const int cx = (x - kGap) % (3 * kScale + kGap), cy = y - kMargin;
            if (x >= kGap && cell < static_cast<int>(digits.size()) && cx < 3 * kScale && cy >= 0 &&
                cy < 5 * kScale) {
                const int d = digits[static_cast<size_t>(cell)] - '0';
                if (d >= 0 && d <= 9)
                    ink = (kDigits[static_cast<size_t>(d)][static_cast<size_t>(cy / kScale)] >>
                           (2 - cx / kScale)) &
                          1;
            }
            // A diagonal stripe of noise, as captchas have.
            const bool noise = (x + 2 * y) % 23 == 0;
            raw += static_cast<char>(ink ? 0x20 : noise ? 0xA0 : 0xF0);
            raw += static_cast<char>(ink ? 0x30 : noise ? 0xA0 : 0xF0);
            raw += static_cast<char>(ink ? 0x90 : noise ? 0xB0 : 0xE0);
        }
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", "");
    return png;
}

std::string AccountStandin::fromByteString(const std::string& text) {
    std::string out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) {
        if (piece.empty() || piece.size() > 3 ||
            piece.find_first_not_of("0123456789") != std::string::npos)
            return text;
        const int value = std::stoi(piece);
        if (value > 255) return text;
        out += static_cast<char>(value);
    }
    return out;
}

AccountStandin::AccountStandin(std::filesystem::path accountsFile, std::filesystem::path sharedFile)
    : file_(std::move(accountsFile)), sharedFile_(std::move(sharedFile)) {
    share();
}

bool AccountStandin::handles(const std::string& apiName) const {
    if (apiName == "login_v3") return std::filesystem::exists(file_) || !changed_.empty();
    return apiName == "FncGetCapcha" || apiName == "register_v3" || apiName == "checknick_v2" ||
           apiName == "changepass" || apiName == "forgetpass";
}

std::map<std::string, AccountStandin::Account> AccountStandin::accounts() const {
    std::map<std::string, Account> all;
    const auto list = runtime::tryParseJson(readFile(file_)).value_or(json());
    if (list.is_array()) {
        for (const auto& a : list) {
            if (!a.is_object() || !a.contains("nick")) continue;
            Account account{a.value("password", ""), a.value("data", json::object()), {}, {}};
            if (!account.data.is_object()) account.data = json::object();
            if (a.contains("code")) account.code = a.value("code", "");
            if (a.contains("newCode")) account.newCode = a.value("newCode", "");
            all.emplace(a.value("nick", ""), std::move(account));
        }
    }
    for (const auto& [nick, account] : changed_)
        all[nick] = account;
    return all;
}

// Every account as it stands, for the game-server stand-in: written whole, then put in place,
// so that it never reads half a list.
void AccountStandin::share() const {
    if (sharedFile_.empty()) return;
    json list = json::array();
    for (const auto& [nick, a] : accounts()) {
        json entry = {{"nick", nick}, {"password", a.password}, {"data", a.data}};
        if (a.code) entry["code"] = *a.code;
        if (a.newCode) entry["newCode"] = *a.newCode;
        list.push_back(std::move(entry));
    }
    writeSharedFile(sharedFile_, list.dump(2));  // passwords: readable by the user alone
}

std::vector<json> AccountStandin::records() const {
    std::vector<json> all;
    for (const auto& [nick, a] : accounts())
        if (a.data.is_object()) all.push_back(a.data);
    return all;
}

std::optional<json> AccountStandin::record(int64_t userId) const {
    for (const auto& [nick, a] : accounts()) {
        const json id = a.data.is_object() ? a.data.value("uid", json()) : json();
        if ((id.is_number() && id.get<double>() == static_cast<double>(userId)) ||
            (id.is_string() && id.get<std::string>() == std::to_string(userId)))
            return a.data;
    }
    return std::nullopt;
}

std::string AccountStandin::login(const WebStandin::Request& r) const {
    const std::string nick = fromByteString(r.field("nick"));
    const std::string pass = fromByteString(r.field("pass"));
    const std::string code = r.field("code");
    const auto all = accounts();
    const auto found = all.find(nick);
    if (found == all.end() || found->second.password.empty() || found->second.password != pass)
        return failure("Tên đăng nhập hoặc mật khẩu không đúng.");
    const Account& account = found->second;
    json record = account.data;
    record["token"] = "${TOKEN}";
    json reply = {{"status", 1}, {"message", ""}, {"data", json::array({record})}};
    if (account.code) {
        if (fromByteString(code) != *account.code && code != *account.code) {
            return json{{"status", 0},
                        {"message", "Mã bảo vệ không đúng."},
                        {"data", json::array({{{"IsAccountProtected", 1}}})}}
                .dump();
        }
        if (account.newCode) reply["data"].push_back({{"NewSecurityCode", *account.newCode}});
    }
    return reply.dump();
}

nlohmann::json AccountStandin::added(int firstUid, const std::string& nick, const std::string& email,
                                     const std::string& password) {
    ++serial_;
    const json record = newRecord(firstUid + serial_, nick, email, serial_);
    changed_[nick] = {password, record, {}, {}};
    changed_[nick].data.erase("token");
    share();
    return record;
}

std::string AccountStandin::answer(const WebStandin::Request& r) {
    const std::string& api = r.apiName;
    if (api == "login_v3") return login(r);
    if (api == "FncGetCapcha") {
        ++serial_;
        lastCaptcha_ = std::to_string(1000 + (serial_ * 7919 + 4271) % 9000);
        if (captchas_.size() >= 1000) captchas_.clear();  // devices that never register
        captchas_[r.field("did")] = lastCaptcha_;
        json bytes = json::array();
        for (unsigned char b : captchaPng(lastCaptcha_))
            bytes.push_back(b > 127 ? static_cast<int>(b) - 256 : static_cast<int>(b));
        return success({{"base64ImageCapcha", bytes}});
    }
    if (api == "register_v3") {
        lastCaptcha_.clear();
        const auto shown = captchas_.find(r.field("did"));
        const bool answered = shown != captchas_.end() && r.field("strDataInput") == shown->second;
        if (shown != captchas_.end()) captchas_.erase(shown);
        if (!answered) return failure("Mã captcha không đúng.");
        const std::string nick = unescape(r.field("nick"));
        const std::string pass = fromByteString(r.field("pass"));
        if (nick.empty() || pass.empty()) return failure("Thiếu tên nick hoặc mật khẩu.");
        if (accounts().count(nick)) return failure("Tên nick đã có người dùng.");
        return success(added(5000, nick, "", pass));
    }
    if (api == "checknick_v2") {
        const std::string nick = unescape(r.field("nick"));
        const std::string email = unescape(r.field("email"));
        if (r.field("auth").empty()) return failure("Phiên đăng nhập không hợp lệ.");
        if (nick.empty() || accounts().count(nick)) return failure("Tên nick đã có người dùng.");
        return success(added(6000, nick, email, ""));
    }
    if (api == "changepass") {
        const std::string nick = unescape(r.field("email"));
        const std::string pass = fromByteString(r.field("pass"));
        const auto all = accounts();
        const auto found = all.find(nick);
        if (found == all.end() || found->second.password.empty() ||
            found->second.password != fromByteString(r.field("oldpass")))
            return failure("Mật khẩu cũ không đúng.");
        if (pass.empty()) return failure("Mật khẩu mới không hợp lệ.");
        Account account = found->second;
        account.password = pass;
        changed_[nick] = account;
        share();
        // The server password is the account's own still: the game server goes on taking it.
        const json& server = account.data.contains("pass") ? account.data["pass"] : json();
        return success({{"pass", server.is_string() ? server.get<std::string>() : ""}});
    }
    // forgetpass
    const std::string email = unescape(r.field("email"));
    for (const auto& [nick, account] : accounts()) {
        const json& known = account.data.contains("email") ? account.data["email"] : json();
        if (!email.empty() && known.is_string() && known == email)
            return success({{"email", email}});
    }
    return failure("Email không tồn tại trong hệ thống.");
}

}  // namespace standin
