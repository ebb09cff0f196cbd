#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace runtime {

class BitmapData;

// A font in the AngelCode format: a descriptor (the text .fnt form or its XML form) naming
// page pictures, with each glyph's place on its page, offsets, advance, and kerning pairs.
class BitmapFont {
  public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // on the page
        int xoffset = 0, yoffset = 0, xadvance = 0;
        int page = 0;
    };
    // Page file name (as the descriptor gives it) -> its picture, nullptr when missing.
    using PageLoader = std::function<std::shared_ptr<BitmapData>(const std::string& file)>;

    // nullptr (logged) when the descriptor is not one, or a page cannot be had.
    static std::shared_ptr<BitmapFont> parse(std::string_view descriptor, const PageLoader& pages);
    // A descriptor file with its pages in the same folder.
    static std::shared_ptr<BitmapFont> load(const std::filesystem::path& file);

    int size() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    const Glyph* glyph(char32_t c) const;
    int kerning(char32_t first, char32_t second) const;

    // The advance of a line of UTF-8 text; characters without a glyph are skipped.
    int measure(std::string_view text) const;
    // Draws a line with its top-left at (x, y) over target, each glyph's colour multiplied by
    // rgb (0xFFFFFF keeps the page's colours).
    void drawText(BitmapData& target, std::string_view text, int x, int y,
                  uint32_t rgb = 0xFFFFFF) const;

  private:
    int size_ = 0, lineHeight_ = 0, base_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
    std::vector<std::shared_ptr<BitmapData>> pages_;
};

// One line of text in a bitmap font, as wide as its text and lineHeight high; drawn into a
// picture of its own, made again when the text, colour or font changes. Like a picture, it
// takes no pointer itself (its interactive parent does).
class BitmapText : public DisplayObject {
  public:
    explicit BitmapText(std::shared_ptr<BitmapFont> font = nullptr, std::string_view text = "");

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);
    const std::shared_ptr<BitmapFont>& font() const { return font_; }
    void setFont(std::shared_ptr<BitmapFont> font);

    double textWidth() const;
    double textHeight() const;

    void draw(RenderContext& context) const override;

  protected:
    void addContentBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitContent(Point local) const override;

  private:
    std::shared_ptr<BitmapFont> font_;
    std::string text_;
    uint32_t color_ = 0xFFFFFF;
    mutable std::shared_ptr<BitmapData> picture_;
    mutable RedrawFlag dirty_ = true;
};

}  // namespace runtime
