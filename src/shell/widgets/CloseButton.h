#pragma once

#include <cstdint>
#include <memory>

namespace runtime {
class Sprite;
}

namespace shell {

// The shell's drawn close buttons: a white cross on a round or square face, 60 units wide,
// with the hand cursor.
struct CloseButton {
    static std::shared_ptr<runtime::Sprite> make(uint32_t colour, bool round = true);
};

}  // namespace shell
