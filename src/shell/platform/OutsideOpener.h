#pragma once

#include <functional>
#include <string>
#include <vector>

namespace shell {

// The one way out of the program to the device's own applications (fan page, store pages,
// guides, mail and SMS): only web, store, mail and SMS addresses are handed on, always as one
// argument of the desktop's opener, never through a shell.
class OutsideOpener {
  public:
    // Starts a program with this argument list; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // http(s), a store's own scheme, "mailto:" or "sms:".
    static bool isAllowed(const std::string& address);
    // Hands the address to the opener. Where the desktop has none (or it cannot be started) the
    // address is shown to the player, decoded, through showNotify instead. A refused address opens
    // nothing and is only logged by its scheme.
    static void open(const std::string& address,
                     const std::function<void(const std::string&)>& showNotify);

    // A text as one component of an address: UTF-8 bytes percent-encoded, only the unreserved
    // characters (letters, digits, "-", ".", "_", "~") kept.
    static std::string encodeComponent(const std::string& text);
    // Percent escapes back to their UTF-8 bytes, for the player to read (a byte that makes no
    // character shows as U+FFFD).
    static std::string decodeComponent(const std::string& text);
    // Whether the device has an application for the address (the desktop: web pages only).
    static bool canOpenURL(const std::string& address);

    // The desktop's opener ("xdg-open" found on PATH), started without waiting; installed by
    // the program. Without a launcher every address goes to the notice.
    static bool spawnDesktopOpener(const std::vector<std::string>& argv);
    static void setLauncher(Launcher launcher);

    static constexpr const char* OPEN_YOURSELF = "Bạn hãy mở địa chỉ sau: ";
};

}  // namespace shell
