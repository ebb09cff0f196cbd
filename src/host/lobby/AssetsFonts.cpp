/*
 * Loads one bitmap font on first use and gives the same shared pointer for any name.
 */
#include "host/lobby/AssetsFonts.h"

#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/text/BitmapFont.h"

namespace host {

std::shared_ptr<runtime::BitmapFont> AssetsFonts::getFonts(const std::string&) {
    static std::shared_ptr<runtime::BitmapFont> packaged;
    static bool tried = false;
    if (!tried) {
        // Set before the load, so a failed read is not tried again and later calls get null.
        tried = true;
        packaged = runtime::BitmapFont::load(runtime::paths::assetsDir() / "fonts/BoardFont.fnt");
        if (!packaged) runtime::log::error("the board rows' bitmap font is missing");
    }
    return packaged;
}

}  // namespace host
