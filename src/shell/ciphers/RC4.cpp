/*
 * Enciphers text by XORing each UTF-16 unit with a number from a key stream, and writes the result
 * as hex digits. encrypt and decrypt both call schedule and then next once per unit, in text
 * order, so the same key yields the same stream and restores the text.
 */
#include "shell/ciphers/RC4.h"

#include <stdexcept>
#include <utility>

#include "runtime/text/TextUnits.h"

namespace shell {

namespace {

// Table size and modulus of each index, so stream numbers run from 0 to 254. Standard RC4 uses
// 256, so its implementations cannot read these texts.
constexpr int N = 255;
constexpr char kDigits[] = "0123456789abcdef";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;  // not expected; read as zero like the original's failed parse
}

int hexNumber(std::string_view digits) {
    int v = 0;
    for (const char c : digits)
        v = v * 16 + hexDigit(c);
    return v;
}

}  // namespace

void RC4::schedule(std::string_view key) {
    const std::u16string units = runtime::utf16::toUnits(key);
    if (units.empty()) throw std::invalid_argument("RC4 key is empty");
    for (int i = 0; i < N; ++i) {
        // A short key repeats: "ab" fills the table with 97, 98, 97 and so on.
        k_[i] = units[static_cast<size_t>(i) % units.size()];
        s_[i] = i;
    }
    int j = 0;
    for (int i = 0; i < N; ++i) {
        j = (j + s_[i] + k_[i]) % N;
        std::swap(s_[i], s_[j]);
    }
    // Each text starts at the beginning of the stream, whatever was processed before.
    i_ = 0;
    j_ = 0;
}

int RC4::next() {
    i_ = (i_ + 1) % N;
    j_ = (j_ + s_[i_]) % N;
    std::swap(s_[i_], s_[j_]);
    return s_[(s_[i_] + s_[j_]) % N];
}

std::string RC4::encrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    schedule(key);
    std::string out;
    for (const char16_t unit : runtime::utf16::toUnits(plain)) {
        const int v = unit ^ next();
        // 0x41 becomes "41" and 0x1ea1 becomes "u1ea1"; "u" is no hex digit, so decrypt can tell
        // the two forms apart.
        if (v < 256) {
            out += kDigits[v >> 4];
            out += kDigits[v & 15];
        } else {
            out += 'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kDigits[(v >> shift) & 15];
        }
    }
    return out;
}

std::string RC4::decrypt(std::string_view cipherText, std::string_view key) {
    if (cipherText.starts_with("0x")) cipherText.remove_prefix(2);
    // Returns before schedule, so an empty text does not need a key.
    if (cipherText.empty()) return {};
    schedule(key);
    std::u16string units;
    size_t pos = 0;
    while (pos < cipherText.size()) {
        int v;
        if (cipherText[pos] == 'u' || cipherText[pos] == 'U') {
            // substr stops at the end of the text, so a group cut short is read from the digits it
            // has.
            v = hexNumber(cipherText.substr(pos + 1, 4));
            pos += 5;
        } else {
            v = hexNumber(cipherText.substr(pos, 2));
            pos += 2;
        }
        units += static_cast<char16_t>(v ^ next());
    }
    return runtime::utf16::fromUnits(units);
}

}  // namespace shell
