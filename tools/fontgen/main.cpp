// The packaged bitmap font of the lobby's board rows: renders every glyph the rows need from the
// project's font (the bold face of the "default" entry of assets/fonts.json, in the folder of
// the setting fonts.dir) onto one page, and writes the AngelCode descriptor (XML form) beside it.
//
//   vtola-fontgen <settings.json> <fonts.json> <size> <out folder>
//
// Writes <out>/BoardFont.fnt and <out>/BoardFont_0.png.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Json.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextUnits.h"

namespace {

constexpr int PAGE_WIDTH = 512;
constexpr int PAD = 2;

nlohmann::json readJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return runtime::parseJson(text);
}

// Printable ASCII, the Latin-1 letters and every letter of Vietnamese, and a few signs.
std::vector<char32_t> characterSet() {
    std::vector<char32_t> out;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        out.push_back(c);
    for (char32_t c = 0xC0; c <= 0xFF; ++c)
        out.push_back(c);
    for (char32_t c : {0x102, 0x103, 0x110, 0x111, 0x128, 0x129, 0x168, 0x169, 0x1A0, 0x1A1, 0x1AF,
                       0x1B0, 0xB7, 0x2026})
        out.push_back(c);
    for (char32_t c = 0x1EA0; c <= 0x1EF9; ++c)
        out.push_back(c);
    return out;
}

struct Glyph {
    char32_t id = 0;
    std::shared_ptr<runtime::BitmapData> picture;  // trimmed; null for an empty glyph
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int x = 0, y = 0;
};

// One character in white, trimmed to its drawn pixels.
Glyph render(TTF_Font* font, char32_t c) {
    Glyph g;
    g.id = c;
    std::string text;
    runtime::utf16::append(text, c);
    int advance = 0;
    if (TTF_GlyphMetrics32(font, uint32_t(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        throw std::runtime_error("the font has no metrics for U+" + std::to_string(uint32_t(c)));
    g.xadvance = advance;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return g;
    SDL_LockSurface(argb);
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                 y * argb->pitch)[x];
    };
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (at(x, y) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= 0) {
        g.xoffset = left;
        g.yoffset = top;
        g.picture =
            std::make_shared<runtime::BitmapData>(right - left + 1, bottom - top + 1, true, 0);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                g.picture->setPixel32(x - left, y - top, at(x, y));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return g;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: vtola-fontgen <settings.json> <fonts.json> <size> <out folder>\n";
        return 2;
    }
    try {
        const auto settings = readJson(argv[1]);
        const auto fonts = readJson(argv[2]);
        const int size = std::stoi(argv[3]);
        const std::filesystem::path out = argv[4];
        const std::string file = settings.at("fonts").at("dir").get<std::string>() + "/" +
                                 fonts.at("default").at("bold").get<std::string>();
        if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) throw std::runtime_error("cannot open the font " + file + ": " + TTF_GetError());
        std::vector<Glyph> glyphs;
        for (char32_t c : characterSet())
            glyphs.push_back(render(font, c));
        const int lineHeight = TTF_FontLineSkip(font);
        const int base = TTF_FontAscent(font);
        TTF_CloseFont(font);
        TTF_Quit();

        // Shelves from the top left, one pixel row of glyphs at a time.
        int x = PAD, y = PAD, shelf = 0;
        for (auto& g : glyphs) {
            if (!g.picture) continue;
            if (x + g.picture->width() + PAD > PAGE_WIDTH) {
                x = PAD;
                y += shelf + PAD;
                shelf = 0;
            }
            g.x = x;
            g.y = y;
            x += g.picture->width() + PAD;
            shelf = std::max(shelf, g.picture->height());
        }
        runtime::BitmapData page(PAGE_WIDTH, y + shelf + PAD, true, 0);
        for (const auto& g : glyphs)
            if (g.picture)
                page.copyPixels(*g.picture, g.picture->rect(), {double(g.x), double(g.y)});

        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n"
            << "  <info face=\"BoardFont\" size=\"" << size << "\" bold=\"1\"/>\n"
            << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\""
            << PAGE_WIDTH << "\" scaleH=\"" << page.height() << "\" pages=\"1\"/>\n"
            << "  <pages>\n    <page id=\"0\" file=\"BoardFont_0.png\"/>\n  </pages>\n"
            << "  <chars count=\"" << glyphs.size() << "\">\n";
        for (const auto& g : glyphs) {
            const int w = g.picture ? g.picture->width() : 0;
            const int h = g.picture ? g.picture->height() : 0;
            xml << "    <char id=\"" << uint32_t(g.id) << "\" x=\"" << g.x << "\" y=\"" << g.y
                << "\" width=\"" << w << "\" height=\"" << h << "\" xoffset=\"" << g.xoffset
                << "\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.xadvance
                << "\" page=\"0\"/>\n";
        }
        xml << "  </chars>\n</font>\n";
        std::filesystem::create_directories(out);
        const std::string png = runtime::encodePNG(page);
        if (png.empty()) throw std::runtime_error("PNG encoding failed");
        writeFile(out / "BoardFont_0.png", png);
        writeFile(out / "BoardFont.fnt", xml.str());
    } catch (const std::exception& e) {
        std::cerr << "vtola-fontgen: " << e.what() << "\n";
        return 1;
    }
    SDL_Quit();
    return 0;
}
