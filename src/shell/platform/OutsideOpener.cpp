/*
 * Opens addresses outside the program. open() checks the scheme, tries the launcher and, if that
 * is unset or fails, shows the player the address to open by hand. spawnDesktopOpener() has the
 * shape of a launcher: it finds the program on PATH, starts it without waiting and remembers its
 * process id, so that a later call can collect it.
 */
#include "shell/platform/OutsideOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextUnits.h"

extern char** environ;

namespace shell {

namespace {

OutsideOpener::Launcher& launcher() {
    static OutsideOpener::Launcher fn;
    return fn;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return "";
    std::string all = path;
    size_t start = 0;
    // With "/usr/bin:/bin" the entries are cut at 0 to 8 and 9 to 13; start then becomes 14, past
    // the size of 13, and the loop ends. Empty entries are skipped.
    while (start <= all.size()) {
        const size_t end = std::min(all.find(':', start), all.size());
        const std::filesystem::path candidate =
            std::filesystem::path(all.substr(start, end - start)) / program;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return "";
}

// Openers that ended since the last call are reaped, so none stays a zombie for long.
std::vector<pid_t>& children() {
    static std::vector<pid_t> list;
    return list;
}

void reap() {
    auto& list = children();
    // With WNOHANG, waitpid returns 0 only for a child still running. An ended child gives its id
    // and an error gives -1, and both leave the list.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
               list.end());
}

}  // namespace

bool OutsideOpener::isAllowed(const std::string& address) {
    const std::string l = lower(address);
    for (const char* scheme : {"http://", "https://", "market://", "itms-apps://", "itms-appss://"})
        if (l.rfind(scheme, 0) == 0 && l.size() > std::string(scheme).size()) return true;
    // Mail and SMS addresses are made by the program itself, their texts percent-encoded.
    return l.rfind("mailto:", 0) == 0 || l.rfind("sms:", 0) == 0;
}

// Works byte by byte: "é" is C3 A9 in UTF-8 and becomes "%C3%A9", the first byte giving 12 for "C"
// and 3 for "3".
std::string OutsideOpener::encodeComponent(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string OutsideOpener::decodeComponent(const std::string& text) {
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        // An incomplete or non-hex escape is copied as it stands: "%41" gives "A", but "%4" and
        // "%zz" stay unchanged.
        if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 &&
            digit(text[i + 2]) >= 0) {
            bytes += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    // Bytes that make no character read as U+FFFD, never as half a letter.
    std::string out;
    for (size_t at = 0; at < bytes.size();)
        runtime::utf16::append(out, runtime::utf16::next(bytes, at));
    return out;
}

// Narrower than isAllowed(): web addresses only, with at least one character after the 7 or 8 of
// the scheme.
bool OutsideOpener::canOpenURL(const std::string& address) {
    const std::string l = lower(address);
    return (l.rfind("http://", 0) == 0 && l.size() > 7) ||
           (l.rfind("https://", 0) == 0 && l.size() > 8);
}

void OutsideOpener::open(const std::string& address,
                         const std::function<void(const std::string&)>& showNotify) {
    if (!isAllowed(address)) {
        runtime::log::warn("an address of scheme \"" + address.substr(0, address.find(':')) +
                           "\" was not opened");
        return;
    }
    if (launcher() && launcher()({"xdg-open", address})) return;
    // Decoding comes before escaping, so a "<" that was hidden as "%3C" is escaped too.
    if (showNotify) showNotify(OPEN_YOURSELF + runtime::escapeHtmlText(decodeComponent(address)));
}

bool OutsideOpener::spawnDesktopOpener(const std::vector<std::string>& argv) {
    reap();
    if (argv.empty()) return false;
    const std::string program = findOnPath(argv.front());
    if (program.empty()) return false;
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the spawn call; the null added below marks
    // the end of the list, as posix_spawn requires.
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0)
        return false;
    children().push_back(pid);
    // True means that the process started, not that the address was shown.
    return true;
}

void OutsideOpener::setLauncher(Launcher fn) {
    launcher() = std::move(fn);
}

}  // namespace shell
