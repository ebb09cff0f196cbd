#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

class BitmapData;

namespace fonts {

// The machine's font file for a font name the code asks for ("Arial"), regular or bold. The
// table is assets/fonts.json: {"default": {"regular": file, "bold": file}, "<name>": {...}};
// names are matched in any case, names it does not list take "default", and the files are taken
// from the folder of the setting "fonts.dir".
std::filesystem::path fileFor(std::string_view name, bool bold);

}  // namespace fonts

// One font file opened at one pixel size (SDL_ttf). Shared: the cache keeps the recently used
// ones, holders keep theirs.
class Font {
  public:
    // nullptr when the file cannot be opened (logged once per file).
    static std::shared_ptr<Font> get(std::string_view name, bool bold, int pixelSize);
    static std::shared_ptr<Font> open(const std::filesystem::path& file, int pixelSize);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    // Above and below the baseline (both positive), and the picture height of a line.
    int ascent() const;
    int descent() const;
    int height() const;

    // Advance width of a UTF-8 text on one line.
    int measure(std::string_view utf8) const;
    // The lowest point of a character's outline, in pixels above the baseline (below it:
    // negative); 0 when the font has no such character.
    int glyphBottom(char32_t c) const;
    // Bytes measured so far by every font: the work text layout has done.
    static uint64_t measuredBytes();
    // Draws a UTF-8 text with its line's top-left at (x, y) over target, colour 0xRRGGBB,
    // clipped to target.
    void draw(BitmapData& target, std::string_view utf8, int x, int y, uint32_t rgb) const;

  private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, int pixelSize);
    std::unique_ptr<Impl> impl_;
    int pixelSize_;
};

}  // namespace runtime
