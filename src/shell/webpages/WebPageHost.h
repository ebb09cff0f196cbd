#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace runtime {
class BitmapData;
}

namespace shell {

class WebViewController;

// What the image picker gives: status "OK" with the picture's bytes (each in decimal followed
// by ",") and a file name, or another status with the message it has shown.
struct PickedImage {
    std::string status;
    std::string message;
    std::string byteString;
    std::string fileName;
    std::shared_ptr<runtime::BitmapData> picture;  // as picked, not reduced
};
using PickImageCallback = std::function<void(const PickedImage&)>;

// What the web-page holders use of the shell and the main menu, given by whoever makes them.
// An operation left empty does nothing (a picker left empty: the device has none).
struct WebPageHost {
    WebViewController* webView = nullptr;  // the shell's one web view
    std::function<void(int gameId)> loadGame;
    // The addresses as the page gave them (percent-encoded); the shell decodes them and opens
    // the first the device can open, else the second.
    std::function<void(const std::string& url, const std::string& fallback)> openStore;
    std::function<void()> hideAllBackAndTitle;  // the menu puts its header back
    std::function<void()> noticeBoardBack;      // the notice board steps back from an event
    std::function<void()> menuBack;             // the menu's back action
    std::function<void()> startLoad;            // the shell's overlay over the whole screen
    std::function<void()> endLoad;
    std::function<void()> refeshGoldInLobby;
    std::function<void(const std::string&)> showNotify;
    std::function<void()> playSoundClick;
    std::function<void(PickImageCallback)> browseCamera;  // the photo library
    std::function<void(PickImageCallback)> showCamera;
    // For a page's picture upload: the signed-in player (none while nobody is), the configured
    // command of a key, the web service's and the image server's addresses.
    std::function<std::optional<int64_t>()> userId;
    std::function<std::string(const std::string& key)> apiTemplate;
    std::function<std::string()> wsPath;
    std::function<std::string()> imagePath;

    template <class F, class... A>
    static void call(const F& f, A&&... args) {
        if (f) f(std::forward<A>(args)...);
    }
};

}  // namespace shell
