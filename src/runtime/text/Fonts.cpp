/*
 * Maps font names to files, opens those files through SDL_ttf and measures or draws single lines
 * with them. Font::get() resolves a name through a table read once per process, then open() looks
 * in a cache keyed by path and pixel size before touching the file. Cache, use counter and
 * measured-byte counter are process-wide and have no lock, so callers must not use them from
 * several threads at once.
 */
#include "runtime/text/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/core/Settings.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextUnits.h"

namespace runtime {

namespace {

// Starts from built-in defaults that the setting and fonts.json override, so a missing setting or
// table still leaves usable names to try.
struct FontTable {
    std::filesystem::path dir;
    // Lower-case name -> regular and bold file names.
    std::map<std::string, std::pair<std::string, std::string>> names;
    std::pair<std::string, std::string> fallback{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

    FontTable() {
        dir = "/usr/share/fonts/truetype/dejavu";
        try {
            std::string setting = Settings::current().text("fonts.dir");
            if (!setting.empty()) dir = setting;
        } catch (const std::exception& e) {
            log::warn(std::string("fonts: no settings, using ") + dir.string() + ": " + e.what());
        }
        const auto file = paths::assetsDir() / "fonts.json";
        std::ifstream in(file, std::ios::binary);
        // An unreadable file gives no bytes, so it ends in the same error branch as broken JSON or
        // a table that is not an object.
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        const nlohmann::json table = tryParseJson(bytes).value_or(nlohmann::json());
        if (!table.is_object()) {
            log::error("fonts: cannot read " + file.string() + "; every font is DejaVu Sans");
            return;
        }
        for (auto& [name, entry] : table.items()) {
            if (!entry.is_object()) continue;
            std::string regular = entry.value("regular", std::string());
            // An entry without "bold" uses its regular file for both; one without "regular" is
            // skipped even if it names a bold file.
            std::string bold = entry.value("bold", regular);
            if (regular.empty()) continue;
            // This key is matched exactly, before lower-casing, while the other names are stored
            // in lower case to match the lookup in fileFor().
            if (name == "default")
                fallback = {regular, bold};
            else
                names[asciiLower(name)] = {regular, bold};
        }
    }
};

// Built on first use and kept, so later changes to the setting or to fonts.json have no effect in
// this process.
const FontTable& table() {
    static const FontTable t;
    return t;
}

constexpr size_t CACHE_LIMIT = 64;

// lastUse holds the value of gUses at the latest request; the smallest one marks the entry to
// evict.
struct CacheEntry {
    std::shared_ptr<Font> font;
    uint64_t lastUse = 0;
};

std::map<std::pair<std::string, int>, CacheEntry>& cache() {
    static std::map<std::pair<std::string, int>, CacheEntry> c;
    return c;
}

uint64_t gUses = 0;
uint64_t gMeasuredBytes = 0;

// The outcome of the first call is kept: a failed start is logged once and not tried again. An
// SDL_ttf that is already running is used as it is.
bool ttfReady() {
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        log::error(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

}  // namespace

namespace fonts {

// Only builds the path; whether the file exists shows when open() tries it.
std::filesystem::path fileFor(std::string_view name, bool bold) {
    const FontTable& t = table();
    auto it = t.names.find(asciiLower(name));
    const auto& files = it != t.names.end() ? it->second : t.fallback;
    return t.dir / (bold ? files.second : files.first);
}

}  // namespace fonts

// Owns the SDL_ttf handle and closes it when the last holder of the Font lets go, which may be
// long after the cache has dropped it.
struct Font::Impl {
    TTF_Font* font = nullptr;
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
};

Font::Font(std::unique_ptr<Impl> impl, int pixelSize)
    : impl_(std::move(impl)), pixelSize_(pixelSize) {}

// Defined here because destroying impl_ needs the complete Impl, which the header only declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::get(std::string_view name, bool bold, int pixelSize) {
    return open(fonts::fileFor(name, bold), pixelSize);
}

std::shared_ptr<Font> Font::open(const std::filesystem::path& file, int pixelSize) {
    // Clamped before the key is made, so sizes 0 and 1 share one cache entry.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& c = cache();
    auto key = std::make_pair(file.string(), pixelSize);
    if (auto it = c.find(key); it != c.end()) {
        it->second.lastUse = ++gUses;
        return it->second.font;
    }
    // Keyed by path alone: a file that failed at one size is refused at every size from then on,
    // without another attempt or log line.
    static std::set<std::string> failed;
    if (!ttfReady() || failed.count(key.first)) return nullptr;
    TTF_Font* f = TTF_OpenFont(key.first.c_str(), pixelSize);
    if (!f) {
        log::error("fonts: cannot open " + key.first + ": " + TTF_GetError());
        failed.insert(key.first);
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    auto impl = std::make_unique<Impl>();
    impl->font = f;
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<Font> font(new Font(std::move(impl), pixelSize));
    // Makes room before inserting, which holds the cache at 64 entries. Eviction drops only the
    // cache's reference, so current holders keep a working font, but the next request for that key
    // opens the file again.
    if (c.size() >= CACHE_LIMIT) {
        auto oldest = std::min_element(c.begin(), c.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        c.erase(oldest);
    }
    c[key] = {font, ++gUses};
    return font;
}

int Font::ascent() const {
    return TTF_FontAscent(impl_->font);
}

int Font::descent() const {
    // SDL_ttf gives the descent as a negative number, so -4 becomes 4.
    return -TTF_FontDescent(impl_->font);
}

int Font::height() const {
    return TTF_FontHeight(impl_->font);
}

int Font::glyphBottom(char32_t c) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(impl_->font, uint32_t(c), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return 0;
    return minY;
}

uint64_t Font::measuredBytes() {
    return gMeasuredBytes;
}

int Font::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // Counts every non-empty request, repeated texts and failed measurements included.
    gMeasuredBytes += utf8.size();
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(impl_->font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

void Font::draw(BitmapData& target, std::string_view utf8, int x, int y, uint32_t rgb) const {
    if (utf8.empty() || target.width() <= 0 || target.height() <= 0) return;
    std::string text(utf8);
    SDL_Color color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(impl_->font, text.c_str(), color);
    if (!s) return;  // nothing to draw (only blanks) or no memory
    // The pixels are copied raw as 32-bit words below, so any other surface format has to be
    // converted first. The old surface is freed before the null check, so a failed conversion
    // leaks nothing.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!converted) return;
        s = converted;
    }
    BitmapData glyphs(s->w, s->h, true, 0);
    // Copied row by row because a surface's pitch may be larger than its width times 4, while the
    // target rows are packed without gaps.
    for (int row = 0; row < s->h; ++row)
        std::memcpy(glyphs.pixels() + size_t(row) * size_t(s->w),
                    static_cast<const uint8_t*>(s->pixels) + size_t(row) * size_t(s->pitch),
                    size_t(s->w) * 4);
    target.copyPixels(glyphs, glyphs.rect(), {double(x), double(y)}, true);
    SDL_FreeSurface(s);
}

}  // namespace runtime
