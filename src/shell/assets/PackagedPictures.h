#pragma once

#include <memory>
#include <string>

namespace runtime {
class BitmapData;
}

namespace shell {

class TextureAtlas;

// The shell's own packaged pictures (splash, background patterns, header pattern, panel
// background and the pictures of its screens), read at once from the packaged atlas
// "atlasShell": the splash is needed before the shared atlases arrive.
class PackagedPictures {
  public:
    static constexpr const char* ATLAS = "atlasShell";
    static constexpr const char* SPLASH = "splash.png";
    static constexpr const char* BACKGROUND = "background.png";
    static constexpr const char* BACKGROUND_DIAMOND = "backgroundDiamond.png";
    static constexpr const char* BACKGROUND_IN_COMPO = "backgroundInCompo.png";

    // A new copy of the picture, or nullptr (logged once) when the atlas or the region is
    // missing.
    static std::shared_ptr<runtime::BitmapData> get(const std::string& name);
    // Starts decoding the atlas on a thread, so that it is ready when the splash wants it (the
    // program calls it first thing; the first get() waits for it, or reads the atlas itself).
    static void startReading();

  private:
    static const TextureAtlas* atlas();
};

}  // namespace shell
