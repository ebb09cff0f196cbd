/*
 * Turns an AngelCode descriptor into a font and draws single lines of text from its page pictures.
 * Both descriptor forms are first reduced to one list of tagged records, which parse() sorts into
 * metrics, glyphs, kernings and page names; the pages are loaded only after that. Measuring and
 * drawing walk the text with the same stepping, so their widths agree. BitmapText sits on top: its
 * setters only mark it dirty, and the next draw() renders the line once into a picture that later
 * draws reuse.
 */
#include "runtime/text/BitmapFont.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/text/TextUnits.h"

namespace runtime {

namespace {

using Fields = std::map<std::string, std::string>;

// One line of the text form: a tag and key=value pairs, values quoted or not.
std::pair<std::string, Fields> parseLine(std::string_view line) {
    std::pair<std::string, Fields> out;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
    };
    // Stops at a blank or at "=", so it may return an empty word without moving i; the callers
    // have to cope with that.
    auto word = [&] {
        size_t from = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
               line[i] != '=')
            ++i;
        return std::string(line.substr(from, i - from));
    };
    skipSpace();
    out.first = word();
    while (i < line.size()) {
        skipSpace();
        std::string key = word();
        // No key here means a stray "=" or the end of the line. word() has not moved, so without
        // this step the loop would never end.
        if (key.empty()) {
            ++i;
            continue;
        }
        // A key with no "=" is kept with an empty value, which number() later answers with its
        // fallback.
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                size_t close = line.find('"', i + 1);
                // A missing closing quote makes the value run to the end of the line. Quoted
                // values may hold blanks: file="my page.png" gives my page.png.
                if (close == std::string_view::npos) close = line.size();
                value = std::string(line.substr(i + 1, close - i - 1));
                i = std::min(close + 1, line.size());
            } else {
                size_t from = i;
                while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                    ++i;
                value = std::string(line.substr(from, i - from));
            }
        }
        out.second[key] = std::move(value);
    }
    return out;
}

// A whole number field; fallback when it is missing or not a number.
int number(const Fields& f, const char* key, int fallback = 0) {
    auto it = f.find(key);
    if (it == f.end()) return fallback;
    long long v = 0;
    const std::string& s = it->second;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole value has to be digits with an optional minus: "12px", "1.5" and an empty value
    // all give the fallback.
    if (ec != std::errc() || end != s.data() + s.size()) return fallback;
    // Halving the int range leaves room to add two such fields, or to take the absolute value of
    // one, without overflow: 3000000000 becomes 1073741823.
    return int(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
}

// The descriptor's records in order, from either form.
std::vector<std::pair<std::string, Fields>> records(std::string_view descriptor) {
    std::vector<std::pair<std::string, Fields>> out;
    // Blanks and byte order mark bytes are skipped only to find the first real character; a "<"
    // there selects the XML form.
    size_t start = descriptor.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (start != std::string_view::npos && descriptor[start] == '<') {
        pugi::xml_document doc;
        // Malformed XML gives no records, which parse() then reports as a missing "common" record.
        if (!doc.load_buffer(descriptor.data(), descriptor.size())) return out;
        // Walks the elements depth first, parents before children. Wrapper elements become records
        // too, but parse() ignores tags it does not know. The lambda receives itself as an
        // argument because it cannot name itself.
        auto visit = [&](auto&& self, const pugi::xml_node& node) -> void {
            for (const pugi::xml_node& child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                Fields f;
                for (const pugi::xml_attribute& a : child.attributes())
                    f[a.name()] = a.value();
                out.emplace_back(child.name(), std::move(f));
                self(self, child);
            }
        };
        visit(visit, doc);
        return out;
    }
    size_t pos = 0;
    while (pos < descriptor.size()) {
        size_t end = descriptor.find('\n', pos);
        if (end == std::string_view::npos) end = descriptor.size();
        auto rec = parseLine(descriptor.substr(pos, end - pos));
        // Blank lines have no tag and are dropped. A carriage return before the newline counts as
        // a blank in parseLine().
        if (!rec.first.empty()) out.push_back(std::move(rec));
        pos = end + 1;
    }
    return out;
}

}  // namespace

// Records may come in any order, since a glyph's page number is not checked here but in glyph(),
// at lookup. For a repeated character, pair or page id the last record wins. Bad glyph records are
// skipped one by one, while a missing "common" record or page fails the whole font.
std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view descriptor,
                                              const PageLoader& pages) {
    auto font = std::make_shared<BitmapFont>();
    bool common = false;
    std::map<int, std::string> pageFiles;
    for (auto& [tag, f] : records(descriptor)) {
        if (tag == "info") {
            // The sign is dropped, so a descriptor size of -32 is kept as 32.
            font->size_ = std::abs(number(f, "size"));
        } else if (tag == "common") {
            common = true;
            font->lineHeight_ = std::max(0, number(f, "lineHeight"));
            font->base_ = number(f, "base");
        } else if (tag == "page") {
            const int id = number(f, "id", -1);
            // The limit on ids also bounds pages_, which is indexed by id and so never grows past
            // 256 slots.
            if (id >= 0 && id < 256) pageFiles[id] = f["file"];
        } else if (tag == "char") {
            const int id = number(f, "id", -1);
            if (id < 0 || id > 0x10FFFF) continue;
            Glyph g{number(f, "x"),        number(f, "y"),       number(f, "width"),
                    number(f, "height"),   number(f, "xoffset"), number(f, "yoffset"),
                    number(f, "xadvance"), number(f, "page")};
            if (g.width < 0 || g.height < 0) continue;
            font->glyphs_[char32_t(id)] = g;
        } else if (tag == "kerning") {
            const int first = number(f, "first", -1), second = number(f, "second", -1);
            if (first >= 0 && second >= 0)
                font->kernings_[{char32_t(first), char32_t(second)}] = number(f, "amount");
        }
    }
    // Checked before any page is loaded, so input that is no descriptor costs no picture reads.
    if (!common) {
        log::error("bitmap font: the descriptor has no \"common\" record");
        return nullptr;
    }
    for (auto& [id, file] : pageFiles) {
        std::shared_ptr<BitmapData> page =
            paths::isSafeRelative(file) && pages ? pages(file) : nullptr;
        if (!page) {
            log::error("bitmap font: page \"" + file + "\" cannot be had");
            return nullptr;
        }
        // Ids may have gaps: pages 0 and 2 give three slots with slot 1 null, and glyph() treats
        // characters on such a slot as missing.
        if (font->pages_.size() <= size_t(id)) font->pages_.resize(size_t(id) + 1);
        font->pages_[size_t(id)] = std::move(page);
    }
    return font;
}

// Page names are joined to the descriptor's own folder; parse() has put each through
// isSafeRelative() before the loader sees it.
std::shared_ptr<BitmapFont> BitmapFont::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("bitmap font: cannot read " + file.string());
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto folder = file.parent_path();
    return parse(
        bytes, [&](const std::string& page) { return BitmapData::load((folder / page).string()); });
}

// A glyph counts as present only if its page is loaded too, which lets drawText() dereference the
// page unchecked. The pointer leads into the font's own map, so it is good only while the font
// lives.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) return nullptr;
    const Glyph& g = it->second;
    if (g.page < 0 || size_t(g.page) >= pages_.size() || !pages_[size_t(g.page)]) return nullptr;
    return &g;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

// Adds up advances and the kerning between neighbours: advances 10 and 9 with a kerning of -2 give
// 17. A character without a glyph leaves previous alone, so the glyphs on either side of it are
// kerned as if adjacent. Zero in previous means there is none yet.
int BitmapFont::measure(std::string_view text) const {
    int x = 0;
    char32_t previous = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = utf16::next(text, pos);
        const Glyph* g = glyph(c);
        if (!g) continue;
        if (previous) x += kerning(previous, c);
        x += g->xadvance;
        previous = c;
    }
    return x;
}

// The pen moves exactly as in measure(); a change to the stepping in one has to be made in the
// other, or text will not fit the picture that BitmapText sizes from measure().
void BitmapFont::drawText(BitmapData& target, std::string_view text, int x, int y,
                          uint32_t rgb) const {
    char32_t previous = 0;
    const uint32_t r = (rgb >> 16) & 0xFF, gr = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = utf16::next(text, pos);
        const Glyph* g = glyph(c);
        if (!g) continue;
        if (previous) x += kerning(previous, c);
        previous = c;
        const BitmapData& page = *pages_[size_t(g->page)];
        const Rectangle cut{double(g->x), double(g->y), double(g->width), double(g->height)};
        // The offsets shift only this glyph's picture, not the pen, so they are applied before x
        // advances.
        const Point at{double(x + g->xoffset), double(y + g->yoffset)};
        x += g->xadvance;
        // Comes after the advance, so an empty glyph such as a space still takes up its width.
        if (g->width == 0 || g->height == 0) continue;
        // Multiplying by white changes nothing, so the page is copied directly without a tinted
        // region. The mask ignores bits above the 24 colour bits.
        if ((rgb & 0xFFFFFF) == 0xFFFFFF) {
            target.copyPixels(page, cut, at, true);
            continue;
        }
        auto tinted = page.copyRegion(cut);
        uint32_t* px = tinted->pixels();
        for (size_t i = 0, n = size_t(tinted->width()) * size_t(tinted->height()); i < n; ++i) {
            const uint32_t p = px[i];
            // Alpha stays, and each colour channel is scaled by its share of 255: a channel of 128
            // tinted with 128 becomes 128 * 128 / 255 = 64.
            px[i] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
                    ((((p >> 8) & 0xFF) * gr / 255) << 8) | ((p & 0xFF) * b / 255);
        }
        target.copyPixels(*tinted, tinted->rect(), at, true);
    }
}

// ---- BitmapText ----

BitmapText::BitmapText(std::shared_ptr<BitmapFont> font, std::string_view text)
    : font_(std::move(font)), text_(text) {}

void BitmapText::setText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    dirty_ = true;
}

void BitmapText::setColor(uint32_t rgb) {
    // Masked before the comparison, so values that differ only in the top byte count as the same
    // colour and cause no redraw.
    rgb &= 0xFFFFFF;
    if (rgb == color_) return;
    color_ = rgb;
    dirty_ = true;
}

// Marks the text dirty even when given the font it already has, unlike the other setters.
void BitmapText::setFont(std::shared_ptr<BitmapFont> font) {
    font_ = std::move(font);
    dirty_ = true;
}

double BitmapText::textWidth() const {
    return font_ ? font_->measure(text_) : 0;
}

double BitmapText::textHeight() const {
    return font_ && !text_.empty() ? font_->lineHeight() : 0;
}

// The bounds are the advance box alone; ink that reaches into the slack around it is drawn but not
// counted here or in hitContent().
void BitmapText::addContentBounds(const Matrix& toSpace, Rectangle& acc) const {
    acc = acc.united(toSpace.transformRect({0, 0, textWidth(), textHeight()}));
}

bool BitmapText::hitContent(Point local) const {
    return local.x >= 0 && local.y >= 0 && local.x < textWidth() && local.y < textHeight();
}

// The picture is rebuilt here at most once per change, however many setters ran before. Empty text
// or no font leaves it null, and nothing is drawn.
void BitmapText::draw(RenderContext& context) const {
    if (dirty_) {
        dirty_ = false;
        picture_.reset();
        const int w = int(textWidth()), h = int(textHeight());
        if (w > 0 && h > 0) {
            // Glyphs may reach past the advance box; the picture holds them whole.
            const int slack = std::max(2, font_->size() / 2);
            // With size 32 the slack is 16, so a 100 by 40 text gets a 132 by 72 picture with its
            // text starting at (16, 16).
            picture_ = std::make_shared<BitmapData>(w + 2 * slack, h + 2 * slack, true, 0);
            font_->drawText(*picture_, text_, slack, slack, color_);
        }
    }
    if (picture_) {
        // Recovers the slack from the widths, (132 - 100) / 2 = 16, and shifts the picture back by
        // it so that the text box starts at the local origin. This relies on every change to text
        // or font setting dirty_, so that textWidth() still matches the picture.
        const double slack = (picture_->width() - textWidth()) / 2;
        context.drawBitmap(picture_, false, Matrix::translation(-slack, -slack));
    }
}

}  // namespace runtime
