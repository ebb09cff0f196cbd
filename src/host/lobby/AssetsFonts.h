#pragma once

#include <memory>
#include <string>

namespace runtime {
class BitmapFont;
}

namespace host {

// The bitmap fonts the host draws quick texts with, by name. Every name gives the one packaged
// font (assets/fonts/BoardFont.fnt), read on the first request and kept.
struct AssetsFonts {
    // nullptr (logged once) when the packaged font cannot be read.
    static std::shared_ptr<runtime::BitmapFont> getFonts(const std::string& name);
};

}  // namespace host
