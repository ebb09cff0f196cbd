#pragma once

#include <memory>
#include <string>

namespace runtime {
class BitmapData;
}

namespace tlmn {

// A region of the game's atlas, as the host draws it for the current game (Tiến lên's id
// before the host has its session); null without a host or without that region.
std::shared_ptr<runtime::BitmapData> tablePicture(const std::string& name);

}  // namespace tlmn
