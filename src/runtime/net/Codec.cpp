#include "runtime/net/Codec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace runtime::codec {

namespace {

const unsigned char* bytesOf(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* bytesOf(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

// OpenSSL's one-shot calls take int lengths; longer inputs go through in slices.
constexpr size_t kBase64Slice = size_t{3} << 20;  // a multiple of 3 bytes (and 4 characters)

// RC4 lives in the legacy provider. Loading that into the default context would offer every
// legacy algorithm to the whole process, so it goes into a context of its own.
class Rc4Cipher {
  public:
    Rc4Cipher() {
        ctx_ = OSSL_LIB_CTX_new();
        if (ctx_) legacy_ = OSSL_PROVIDER_load(ctx_, "legacy");
        if (legacy_) cipher_ = EVP_CIPHER_fetch(ctx_, "RC4", nullptr);
    }
    Rc4Cipher(const Rc4Cipher&) = delete;
    Rc4Cipher& operator=(const Rc4Cipher&) = delete;
    ~Rc4Cipher() {
        EVP_CIPHER_free(cipher_);
        if (legacy_) OSSL_PROVIDER_unload(legacy_);
        OSSL_LIB_CTX_free(ctx_);
    }
    const EVP_CIPHER* cipher() const { return cipher_; }

  private:
    OSSL_LIB_CTX* ctx_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    EVP_CIPHER* cipher_ = nullptr;
};

const EVP_CIPHER* rc4Cipher() {
    static Rc4Cipher rc4;
    return rc4.cipher();
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t size = 0;
    if (!EVP_Q_digest(nullptr, "MD5", nullptr, bytes.data(), bytes.size(), digest, &size))
        throw std::runtime_error("MD5 is unavailable");
    return hexEncode(std::string_view(reinterpret_cast<const char*>(digest), size));
}

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.resize((bytes.size() + 2) / 3 * 4 + 1);  // EVP_EncodeBlock writes a terminator
    size_t written = 0;
    for (size_t at = 0; at < bytes.size(); at += kBase64Slice) {
        const auto slice = bytes.substr(at, kBase64Slice);
        written += static_cast<size_t>(EVP_EncodeBlock(bytesOf(out) + written, bytesOf(slice),
                                                       static_cast<int>(slice.size())));
    }
    out.resize(written);
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // EVP_DecodeBlock skips blanks and cannot tell padding from data, so the form is checked
    // here: whole groups of four, the alphabet only, "=" only as the last one or two.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const auto body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), isBase64Char)) return std::nullopt;

    std::string out;
    out.resize(text.size() / 4 * 3 + 1);
    size_t written = 0;
    const size_t slice = kBase64Slice / 3 * 4;
    for (size_t at = 0; at < text.size(); at += slice) {
        const auto part = text.substr(at, slice);
        const int n =
            EVP_DecodeBlock(bytesOf(out) + written, bytesOf(part), static_cast<int>(part.size()));
        if (n < 0) return std::nullopt;
        written += static_cast<size_t>(n);
    }
    out.resize(written - padding);
    return out;
}

std::string hexEncode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out(bytes.size() * 2 + 1, '\0');
    size_t length = 0;
    if (!OPENSSL_buf2hexstr_ex(out.data(), out.size(), &length, bytesOf(bytes), bytes.size(), '\0'))
        throw std::runtime_error("hex encoding failed");
    out.resize(length - 1);  // the count includes the terminator
    // OpenSSL writes upper case; the texts of the system are lower case.
    for (char& c : out)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<std::string> hexDecode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 2 != 0) return std::nullopt;
    // OPENSSL_hexstr2buf_ex wants a terminated text.
    const std::string terminated(text);
    std::string out(text.size() / 2, '\0');
    size_t length = 0;
    if (!OPENSSL_hexstr2buf_ex(bytesOf(out), out.size(), &length, terminated.c_str(), '\0'))
        return std::nullopt;
    out.resize(length);
    return out;
}

std::string rc4(std::string_view key, std::string_view data) {
    if (key.empty()) throw std::runtime_error("RC4 needs a key");
    const EVP_CIPHER* cipher = rc4Cipher();
    if (!cipher) throw std::runtime_error("RC4 is unavailable (OpenSSL legacy provider)");

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || !EVP_EncryptInit_ex2(ctx.get(), cipher, nullptr, nullptr, nullptr) ||
        !EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) ||
        !EVP_EncryptInit_ex2(ctx.get(), nullptr, bytesOf(key), nullptr, nullptr))
        throw std::runtime_error("RC4 key schedule failed (key of " + std::to_string(key.size()) +
                                 " bytes)");

    std::string out(data.size(), '\0');
    constexpr size_t kSlice = size_t{1} << 30;
    for (size_t at = 0; at < data.size(); at += kSlice) {
        const auto slice = data.substr(at, kSlice);
        int n = 0;
        if (!EVP_EncryptUpdate(ctx.get(), bytesOf(out) + at, &n, bytesOf(slice),
                               static_cast<int>(slice.size())))
            throw std::runtime_error("RC4 failed");
    }
    return out;
}

}  // namespace runtime::codec
