#pragma once

#include <memory>
#include <string>

namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace shell {

// The clips of the shell's message lists (the notice board's messages, the friend requests),
// each list with its own art.
struct MessageClip {
    // A tappable row at y: the sender, the title and the time.
    static std::shared_ptr<runtime::MovieClip> row(const char* art, const std::string& name,
                                                   double y, const std::string& sender,
                                                   const std::string& title,
                                                   const std::string& time);
    // One message read in full, with the holder of the sender's picture on it.
    struct Detail {
        std::shared_ptr<runtime::MovieClip> clip;
        std::shared_ptr<runtime::Sprite> picture;
    };
    static Detail detail(const char* art, const std::string& name, const std::string& sender,
                         const std::string& content, const std::string& title,
                         const std::string& time);
};

}  // namespace shell
