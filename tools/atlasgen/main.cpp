// Placeholder atlases: reads the manifest, packs and draws every region, and writes
// <out>/<atlas>.png with its region file <out>/<atlas>.xml.
//
//   vtola-atlasgen <manifest.json> <settings.json> <out folder>
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Paint.h"
#include "runtime/core/Json.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/text/TextFormat.h"

namespace {

using nlohmann::json;

constexpr int PAD = 2;  // transparent pixels between regions, so smoothed fills do not bleed

struct Region {
    std::string name;
    int w = 0, h = 0;
    int x = -1, y = -1;
    bool pinned = false;
    int frame = 0;
    const json* entry = nullptr;
};

json readJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return runtime::parseJson(text);
}

// The regions of one atlas; an entry with "frames": n stands for <name>_000.png ... in order.
std::vector<Region> regionsOf(const json& atlas) {
    std::vector<Region> out;
    for (const auto& entry : atlas.at("regions")) {
        Region r;
        r.w = entry.at("size").at(0).get<int>();
        r.h = entry.at("size").at(1).get<int>();
        if (r.w < 1 || r.h < 1) throw std::runtime_error("region sizes must be at least 1 x 1");
        r.entry = &entry;
        if (entry.contains("at")) {
            r.pinned = true;
            r.x = entry["at"].at(0).get<int>();
            r.y = entry["at"].at(1).get<int>();
        }
        const std::string name = entry.at("name").get<std::string>();
        const int frames = entry.value("frames", 0);
        if (frames == 0) {
            r.name = name;
            out.push_back(r);
        }
        for (int i = 0; i < frames; ++i) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "_%03d.png", i);
            r.name = name + suffix;
            r.frame = i;
            out.push_back(r);
        }
    }
    std::set<std::string> seen;
    for (const auto& r : out)
        if (!seen.insert(r.name).second)
            throw std::runtime_error("region \"" + r.name + "\" is listed twice");
    return out;
}

bool overlaps(const Region& a, int x, int y, int w, int h) {
    return x < a.x + a.w + PAD && a.x < x + w + PAD && y < a.y + a.h + PAD && a.y < y + h + PAD;
}

// Shelves from the top, tallest first, stepping past pinned regions. Returns the height.
int pack(std::vector<Region>& regions, int width) {
    std::vector<const Region*> pinned;
    int height = 0;
    for (const auto& r : regions)
        if (r.pinned) {
            if (r.x < 0 || r.y < 0 || r.x + r.w > width)
                throw std::runtime_error("region \"" + r.name + "\" is pinned outside the atlas");
            for (const auto* p : pinned)
                if (overlaps(*p, r.x, r.y, r.w, r.h))
                    throw std::runtime_error("pinned regions \"" + p->name + "\" and \"" + r.name +
                                             "\" overlap");
            pinned.push_back(&r);
            height = std::max(height, r.y + r.h);
        }
    std::vector<Region*> order;
    for (auto& r : regions)
        if (!r.pinned) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(),
                     [](const Region* a, const Region* b) { return a->h > b->h; });
    int x = PAD, y = PAD, shelf = 0;
    for (auto* r : order) {
        if (r->w + 2 * PAD > width)
            throw std::runtime_error("region \"" + r->name + "\" is wider than its atlas");
        for (;;) {
            if (x + r->w + PAD > width) {
                x = PAD;
                y += shelf + PAD;
                shelf = 0;
            }
            auto blocker = std::find_if(pinned.begin(), pinned.end(), [&](const Region* p) {
                return overlaps(*p, x, y, r->w, r->h);
            });
            if (blocker == pinned.end()) break;
            x = (*blocker)->x + (*blocker)->w + PAD;
        }
        r->x = x;
        r->y = y;
        x += r->w + PAD;
        shelf = std::max(shelf, r->h);
        height = std::max(height, y + r->h);
    }
    return height + PAD;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void generate(const json& atlas, const atlasgen::Painter& painter,
              const std::filesystem::path& outDir) {
    const std::string name = atlas.at("name").get<std::string>();
    try {
        auto regions = regionsOf(atlas);
        const int width = atlas.value("width", 1024);
        const int height = pack(regions, width);

        auto canvas = std::make_shared<runtime::Sprite>();
        for (const auto& r : regions)
            painter.paint(*canvas, *r.entry, r.x, r.y, r.w, r.h, r.frame);
        runtime::BitmapData picture(width, height, true, 0);
        runtime::drawInto(picture, *canvas, {}, true);
        // Drawing may blur a pixel over the edge; each region keeps to its own rectangle.
        std::vector<uint8_t> inside(size_t(width) * height, 0);
        for (const auto& r : regions)
            for (int py = r.y; py < r.y + r.h; ++py)
                std::fill_n(inside.begin() + size_t(py) * width + r.x, r.w, 1);
        for (size_t i = 0; i < inside.size(); ++i)
            if (!inside[i]) picture.pixels()[i] = 0;

        const std::string png = runtime::encodePNG(picture);
        if (png.empty()) throw std::runtime_error("PNG encoding failed");
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\""
            << runtime::escapeHtmlText(name) << ".png\">\n";
        for (const auto& r : regions)
            xml << "  <SubTexture name=\"" << runtime::escapeHtmlText(r.name) << "\" x=\"" << r.x
                << "\" y=\"" << r.y << "\" width=\"" << r.w << "\" height=\"" << r.h << "\"/>\n";
        xml << "</TextureAtlas>\n";
        writeFile(outDir / (name + ".png"), png);
        writeFile(outDir / (name + ".xml"), xml.str());
    } catch (const std::exception& e) {
        throw std::runtime_error("atlas \"" + name + "\": " + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vtola-atlasgen <manifest.json> <settings.json> <out folder>\n";
        return 2;
    }
    try {
        const json manifest = readJson(argv[1]);
        const json settings = readJson(argv[2]);
        const std::string fonts = settings.at("fonts").at("dir").get<std::string>();
        std::filesystem::create_directories(argv[3]);
        atlasgen::Painter painter(fonts);
        std::set<std::string> names;
        for (const auto& atlas : manifest.at("atlases")) {
            if (!names.insert(atlas.at("name").get<std::string>()).second)
                throw std::runtime_error("atlas \"" + atlas["name"].get<std::string>() +
                                         "\" is listed twice");
            generate(atlas, painter, argv[3]);
        }
    } catch (const std::exception& e) {
        std::cerr << "vtola-atlasgen: " << e.what() << "\n";
        return 1;
    }
    SDL_Quit();
    return 0;
}
