/*
 * Draws placeholder pictures for an atlas from JSON entries: paint() picks a drawing by the
 * entry's "draw" value and puts it into a given region of a canvas. Figures are vector shapes
 * scaled from the region's size; words go through text(), which renders them with SDL_ttf and adds
 * each line as a bitmap. Fonts are opened on first use and kept in a cache that must be emptied
 * before SDL_ttf shuts down. A bad entry or a missing font ends in an exception.
 */
#include "Paint.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"

namespace atlasgen {

namespace {

// A missing key gives the fallback. "#3A6EA5" loses its first character and the rest is read in
// base 16, giving 0x3A6EA5.
uint32_t parseColor(const nlohmann::json& entry, const char* key, uint32_t fallback) {
    if (!entry.contains(key)) return fallback;
    std::string text = entry[key].get<std::string>();
    if (text.size() != 7 || text[0] != '#')
        throw std::runtime_error(std::string("\"") + key + "\" must be #RRGGBB, not " + text);
    return uint32_t(std::stoul(text.substr(1), nullptr, 16));
}

// Each channel moved towards white (f > 0) or black (f < 0).
uint32_t shade(uint32_t rgb, double f) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double c = (rgb >> shift) & 0xFF;
        // A channel of 100 becomes 100 + 155 * 0.35 = 154 for f = 0.35, and 100 * 0.7 = 70 for f =
        // -0.3. An f of 0 changes nothing.
        c = f > 0 ? c + (255 - c) * f : c * (1 + f);
        out |= uint32_t(std::clamp(std::lround(c), 0L, 255L)) << shift;
    }
    return out;
}

// The result is never empty, so text() can divide by its size. An empty line in the middle is kept
// as a row of its own, while a single newline at the end adds none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    if (out.empty()) out.push_back("");
    return out;
}

std::shared_ptr<runtime::Shape> shapeOn(runtime::Sprite& canvas) {
    auto shape = std::make_shared<runtime::Shape>();
    canvas.addChild(shape);
    return shape;
}

}  // namespace

// One open font for each pair of weight and size, since text() tries many sizes for every label.
// The map is mutable because the const drawing methods fill it. The pointers stay owned here, and
// a font that fails to open is not remembered.
struct Painter::Fonts {
    std::string dir;
    mutable std::map<std::pair<bool, int>, TTF_Font*> open;

    TTF_Font* get(bool bold, int size) const {
        auto key = std::make_pair(bold, size);
        if (auto it = open.find(key); it != open.end()) return it->second;
        std::string path = dir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) throw std::runtime_error("cannot open the font " + path + ": " + TTF_GetError());
        open[key] = font;
        return font;
    }
    ~Fonts() {
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
    }
};

Painter::Painter(const std::string& fontsDir) : fonts_(std::make_unique<Fonts>()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    fonts_->dir = fontsDir;
}

Painter::~Painter() {
    // TTF_CloseFont needs the library still running, so the cache goes before TTF_Quit; left to
    // the member's own destruction it would go after.
    fonts_.reset();
    TTF_Quit();
}

// Finds the largest tried size at which all rows fit, then centres the block in the region and
// adds one bitmap per non-empty row. A positive maxSize replaces the starting size taken from the
// height; the search can still go below it.
void Painter::text(runtime::Sprite& canvas, const std::string& text, uint32_t rgb, double x,
                   double y, double w, double h, bool bold, double maxSize) const {
    if (text.empty()) return;
    const auto rows = lines(text);
    const double pad = std::max(1.0, std::min(w, h) * 0.06);
    // One row in a region 200 by 40 has a pad of 2.4 and starts at (40 - 4.8) * 0.95, cut to 33;
    // two rows there start at 16.
    int size = int(maxSize > 0 ? maxSize : (h - 2 * pad) / rows.size() * 0.95);
    TTF_Font* font = nullptr;
    int lineHeight = 0;
    // Large sizes drop by a tenth and small ones by one: 33, 29, 26, 23, 20, 19 and so on. If even
    // 6 is too big, the loop runs out with that font kept, and the scaling below deals with lines
    // that are still too large.
    for (; size >= 6; size = size > 20 ? size * 9 / 10 : size - 1) {
        font = fonts_->get(bold, size);
        int widest = 0;
        for (const auto& row : rows) {
            int tw = 0, th = 0;
            TTF_SizeUTF8(font, row.c_str(), &tw, &th);
            widest = std::max(widest, tw);
        }
        lineHeight = TTF_FontLineSkip(font);
        // The width must leave the pad free on both sides, while the height may use the whole
        // region.
        if (widest <= w - 2 * pad && lineHeight * double(rows.size()) <= h) break;
    }
    const SDL_Color colour{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    double top = y + (h - lineHeight * double(rows.size())) / 2;
    for (const auto& row : rows) {
        // An empty row makes no bitmap but still moves top down by one line.
        SDL_Surface* rendered =
            row.empty() ? nullptr : TTF_RenderUTF8_Blended(font, row.c_str(), colour);
        // Converted so that each pixel is one 32-bit ARGB value, the form copied into the
        // BitmapData below.
        SDL_Surface* argb =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        if (argb) {
            auto picture = std::make_shared<runtime::BitmapData>(argb->w, argb->h, true, 0);
            SDL_LockSurface(argb);
            // Copied row by row because the surface's pitch may be larger than its width in bytes,
            // while the target rows follow each other without gaps.
            for (int row_y = 0; row_y < argb->h; ++row_y)
                std::copy_n(reinterpret_cast<const uint32_t*>(
                                static_cast<const uint8_t*>(argb->pixels) + row_y * argb->pitch),
                            argb->w, picture->pixels() + size_t(row_y) * argb->w);
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
            // Glyph boxes carry empty space: centre the box, then keep it inside the region.
            double left = std::clamp(x + (w - picture->width()) / 2, x,
                                     x + std::max(0.0, w - picture->width()));
            double up = std::clamp(top, y, y + std::max(0.0, h - picture->height()));
            auto bitmap = std::make_shared<runtime::Bitmap>(picture, true);
            bitmap->setX(std::round(left));
            bitmap->setY(std::round(up));
            if (picture->width() > w || picture->height() > h) {
                // Never spill into a neighbour: scale the line down to the region.
                double s = std::min(w / picture->width(), h / picture->height());
                bitmap->setScaleX(s);
                bitmap->setScaleY(s);
                bitmap->setX(x + (w - picture->width() * s) / 2);
                bitmap->setY(y + (h - picture->height() * s) / 2);
            }
            canvas.addChild(bitmap);
        }
        top += lineHeight;
    }
}

// The region is given in canvas coordinates, and frame matters only to "emotion". A missing "draw"
// reads as an empty kind and ends in the exception at the bottom, like an unknown one.
void Painter::paint(runtime::Sprite& canvas, const nlohmann::json& entry, double x, double y,
                    double w, double h, int frame) const {
    const std::string kind = entry.value("draw", "");
    const std::string label = entry.value("text", "");
    const uint32_t colour = parseColor(entry, "color", 0x3A6EA5);
    const uint32_t ink = parseColor(entry, "ink", 0xFFFFFF);
    const double m = std::min(w, h);

    // Leaves before a shape is added, so the canvas gets no child. The colours have been parsed by
    // now, so a malformed one throws even here.
    if (kind == "empty") return;

    if (kind == "text") {
        // With "symbol" true the regular font is used instead of the bold one.
        text(canvas, label, colour, x, y, w, h, !entry.value("symbol", false));
        return;
    }

    // The shape becomes a child before any label, because text() appends its bitmaps later; all
    // figures of one entry share it.
    auto shape = shapeOn(canvas);
    auto& g = shape->graphics();

    if (kind == "cardFace") {
        g.lineStyle(1, 0x8C8C8C);
        g.beginFill(0xFFFFFF);
        // The half-unit offset puts the middle of the 1-wide outline on pixel centres, so its left
        // edge covers exactly one column.
        g.drawRoundRect(x + 0.5, y + 0.5, w - 2, h - 3, 12);
        g.endFill();
    } else if (kind == "cardBack") {
        g.lineStyle(1, 0x0B2547);
        g.beginFill(colour);
        g.drawRoundRect(x + 0.5, y + 0.5, w - 2, h - 3, 12);
        g.endFill();
        g.lineStyle();
        // A lattice of small diamonds inside a white frame.
        const double ix = x + 8, iy = y + 8, iw = w - 17, ih = h - 19;
        g.lineStyle(2, 0xFFFFFF);
        g.drawRoundRect(ix, iy, iw, ih, 8);
        g.lineStyle();
        g.beginFill(shade(colour, 0.35));
        // Centres are 10 apart and each diamond reaches 4 from its centre; the + 5 keeps it off
        // the far edges. With iw = 60 the columns are at 7, 17, 27, 37 and 47, as 57 + 5 would
        // pass the edge.
        for (double cy = iy + 7; cy + 5 < iy + ih; cy += 10)
            for (double cx = ix + 7; cx + 5 < ix + iw; cx += 10) {
                g.moveTo(cx, cy - 4);
                g.lineTo(cx + 4, cy);
                g.lineTo(cx, cy + 4);
                g.lineTo(cx - 4, cy);
                g.lineTo(cx, cy - 4);
            }
        g.endFill();
    } else if (kind == "chanCard") {
        // A tall Chắn card: the number word over the kind word, in the card's ink.
        g.lineStyle(2, 0x6B4E16);
        g.beginFill(0xFBF1D3);
        g.drawRoundRect(x + 1, y + 1, w - 2, h - 2, 10);
        g.endFill();
        g.lineStyle(1, shade(colour, 0.55));
        g.drawRoundRect(x + 5, y + 5, w - 10, h - 10, 6);
        g.lineStyle();
        // The two words take the bands from 6% to 46% and from 54% to 94% of the height. Both
        // start from the same size, 18 for a card 60 wide, and each shrinks on its own if its word
        // is too wide.
        text(canvas, label, colour, x + 4, y + h * 0.06, w - 8, h * 0.4, true, w * 0.3);
        text(canvas, entry.value("glyph", ""), colour, x + 4, y + h * 0.54, w - 8, h * 0.4, true,
             w * 0.3);
    } else if (kind == "court") {
        g.lineStyle(2, 0x8A6D1F);
        g.beginFill(0xF4E7C1);
        g.drawRoundRect(x + 1, y + 1, w - 2, h - 2, 8);
        g.endFill();
        text(canvas, entry.value("glyph", ""), colour, x + 2, y + 2, w - 4, h * 0.55, false);
        text(canvas, label, colour, x + 2, y + h * 0.55, w - 4, h * 0.43);
    } else if (kind == "button" || kind == "tile") {
        const bool pressed = entry.value("pressed", false);
        // The border is shaded from base, so it darkens along with a pressed button: a channel of
        // 200 gives 140 for the face and 77 for the border.
        const uint32_t base = pressed ? shade(colour, -0.3) : colour;
        const double r = kind == "button" ? std::min(h, 40.0) : m * 0.2;
        g.lineStyle(2, shade(base, -0.45));
        g.beginFill(base);
        g.drawRoundRect(x + 1, y + 1, w - 2, h - 2, r);
        g.endFill();
        g.lineStyle();
        g.beginFill(0xFFFFFF, pressed ? 0.08 : 0.22);  // the light from above
        g.drawRoundRect(x + 4, y + 4, w - 8, (h - 8) * 0.45, r * 0.8);
        g.endFill();
        text(canvas, label, ink, x + 4, y + 4, w - 8, h - 8);
    } else if (kind == "badge") {
        g.lineStyle(3, 0xFFFFFF);
        g.beginFill(colour);
        // The outline adds 1.5 to the radius, so the circle ends half a unit inside the shorter
        // side.
        g.drawCircle(x + w / 2, y + h / 2, m / 2 - 2);
        g.endFill();
        text(canvas, label, ink, x + m * 0.15, y + m * 0.15, w - m * 0.3, h - m * 0.3);
    } else if (kind == "chip") {
        const double cx = x + w / 2, cy = y + h / 2, r = m / 2 - 1;
        g.beginFill(colour);
        g.drawCircle(cx, cy, r);
        g.endFill();
        g.beginFill(0xFFFFFF);
        for (int i = 0; i < 8; ++i) {
            double a = i * std::numbers::pi / 4;
            // The spots reach from 71% to 93% of the radius, which keeps them between the inner
            // disc at 60% and the chip's edge.
            g.drawCircle(cx + std::cos(a) * r * 0.82, cy + std::sin(a) * r * 0.82, r * 0.11);
        }
        g.drawCircle(cx, cy, r * 0.6);
        g.endFill();
        text(canvas, label, colour, cx - r * 0.55, cy - r * 0.45, r * 1.1, r * 0.9);
    } else if (kind == "table" || kind == "pattern") {
        g.beginFill(colour);
        g.drawRect(x, y, w, h);
        g.endFill();
        // A calm pattern of faint dots, then (for a table) the felt inside its rim.
        g.beginFill(shade(colour, 0.12));
        // Every second row is shifted by half a step: dy = 8 starts at dx = 8, dy = 24 at 16, dy =
        // 40 at 8 again.
        for (double dy = 8; dy + 2 < h; dy += 16)
            for (double dx = (int(dy) / 16 % 2) ? 16 : 8; dx + 2 < w; dx += 16)
                g.drawCircle(x + dx, y + dy, 1.5);
        g.endFill();
        // Only a table gets the felt and a label; a pattern's "text" is not drawn.
        if (kind == "table") {
            const double inset = m * 0.08;
            g.lineStyle(m * 0.04, shade(colour, -0.45));
            g.beginFill(shade(colour, 0.15));
            g.drawRoundRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, h * 0.6);
            g.endFill();
            g.lineStyle();
            text(canvas, label, shade(colour, 0.35), x + w * 0.3, y + h * 0.4, w * 0.4, h * 0.2);
        }
    } else if (kind == "die") {
        // A die's face: `text` pips on white.
        const int pips = std::clamp(std::atoi(label.c_str()), 1, 6);
        g.lineStyle(2, 0x9E9E9E);
        g.beginFill(0xFAFAFA);
        g.drawRoundRect(x + 1, y + 1, w - 2, h - 2, m * 0.25);
        g.endFill();
        g.lineStyle();
        g.beginFill(pips == 1 ? 0xC62828 : 0x212121);
        // Indexed directly by the number of pips, hence the unused row 0. The pairs are fractions
        // of the width and height.
        static const double kSpots[7][6][2] = {
            {},
            {{.5, .5}},
            {{.27, .27}, {.73, .73}},
            {{.25, .25}, {.5, .5}, {.75, .75}},
            {{.27, .27}, {.73, .27}, {.27, .73}, {.73, .73}},
            {{.25, .25}, {.75, .25}, {.5, .5}, {.25, .75}, {.75, .75}},
            {{.27, .22}, {.73, .22}, {.27, .5}, {.73, .5}, {.27, .78}, {.73, .78}}};
        for (int i = 0; i < pips; ++i)
            g.drawCircle(x + w * kSpots[pips][i][0], y + h * kSpots[pips][i][1], m * (pips == 1 ? 0.16 : 0.1));
        g.endFill();
    } else if (kind == "sheet") {
        // An animation sheet: `columns` x `rows` numbered cells, each a figure leaning a little
        // further than the one before.
        const int cols = entry.value("columns", 6), rows = entry.value("rows", 4);
        const double cw = w / cols, ch = h / rows;
        for (int k = 0; k < cols * rows; ++k) {
            // Cells run left to right, then down: with 6 columns, k = 8 is column 2 of row 1, and
            // its label reads 9.
            const double cx = x + cw * (k % cols), cy = y + ch * (k / cols);
            // The lean rises from 0 to 6 steps and falls back over 12 cells, so the movement loops
            // without a jump: k = 4 gives 4 steps, k = 9 gives 3. The head below moves twice as
            // far as the body.
            const double lean = (k % 12 < 6 ? k % 12 : 12 - k % 12) * cw * 0.04;
            g.beginFill(colour);
            g.drawRoundRect(cx + cw * 0.2 + lean, cy + ch * 0.1, cw * 0.6, ch * 0.8, cw * 0.2);
            g.endFill();
            g.beginFill(shade(colour, -0.4));
            g.drawEllipse(cx + cw * 0.3 + lean * 2, cy + ch * 0.05, cw * 0.4, ch * 0.3);
            g.endFill();
            text(canvas, std::to_string(k + 1), ink, cx + cw * 0.3, cy + ch * 0.4, cw * 0.4, ch * 0.3);
        }
    } else if (kind == "bowl") {
        // The dealer's bowl at `bowl` ([x, y, width, height] in the region); the rest is clear.
        const auto b = entry.value("bowl", std::vector<double>{0, 0, w, h});
        if (b.size() != 4) throw std::runtime_error("\"bowl\" must be [x, y, width, height]");
        g.lineStyle(4, shade(colour, -0.5));
        g.beginFill(colour);
        g.drawEllipse(x + b[0], y + b[1], b[2], b[3]);
        g.endFill();
        g.lineStyle();
        g.beginFill(shade(colour, 0.25));
        g.drawEllipse(x + b[0] + b[2] * 0.1, y + b[1] + b[3] * 0.1, b[2] * 0.8, b[3] * 0.8);
        g.endFill();
        // The label's strip is 26 high and ends 4 above the bowl's top.
        text(canvas, label, ink, x + b[0], y + b[1] - 30, b[2], 26);
    } else if (kind == "emotion") {
        // A face whose mouth and eyes move with the frame; the number tells emotions apart.
        const double bob = (frame % 2) * m * 0.04;
        const double cx = x + w / 2, cy = y + h / 2 - bob, r = m * 0.4;
        g.lineStyle(2, shade(colour, -0.5));
        g.beginFill(colour);
        g.drawCircle(cx, cy, r);
        g.endFill();
        g.lineStyle();
        g.beginFill(0x2B2B2B);
        // The eyes nearly shut on the last of every four frames: with r = 40 their height falls
        // from 11.4 to 5.
        const double eye = r * (frame % 4 == 3 ? 0.05 : 0.13);
        g.drawEllipse(cx - r * 0.45, cy - r * 0.4, r * 0.22, eye * 2 + 1);
        g.drawEllipse(cx + r * 0.23, cy - r * 0.4, r * 0.22, eye * 2 + 1);
        // The mouth opens in four steps and then starts over: for r = 40 it is 4, 8.8, 13.6 and
        // 18.4 high.
        const double open = r * (0.1 + 0.12 * (frame % 4));
        g.drawEllipse(cx - r * 0.4, cy + r * 0.2, r * 0.8, open);
        g.endFill();
        g.beginFill(0x1F3B73);
        // Placed from the region's corner and not from cy, so the number stays still while the
        // face bobs.
        g.drawCircle(x + w - m * 0.16, y + h - m * 0.16, m * 0.16);
        g.endFill();
        text(canvas, label, 0xFFFFFF, x + w - m * 0.3, y + h - m * 0.3, m * 0.28, m * 0.28);
    } else {
        throw std::runtime_error("unknown draw kind \"" + kind + "\"");
    }
}

}  // namespace atlasgen
