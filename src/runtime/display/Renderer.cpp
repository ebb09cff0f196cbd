#include "runtime/display/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime {

namespace {

Uint8 alpha8(double a) {
    return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

bool axisAligned(const Matrix& m) {
    return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect both(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

long long area(const SDL_Rect& r) {
    return empty(r) ? 0 : (long long)r.w * r.h;
}

// The whole pixels that a shape between these edges can touch, with one to spare for rounding.
SDL_Rect covering(double left, double top, double right, double bottom) {
    if (!(right > left) || !(bottom > top)) return {0, 0, 0, 0};
    const double l = std::floor(left) - 1, t = std::floor(top) - 1;
    const double r = std::ceil(right) + 1, b = std::ceil(bottom) + 1;
    const double lim = 1 << 24;  // far outside any target, kept in int
    auto c = [&](double v) { return int(std::clamp(v, -lim, lim)); };
    return {c(l), c(t), c(r) - c(l), c(b) - c(t)};
}

// What an operation draws, folded into 64 bits.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    // Eight bytes a step: a frame hashes every vertex it draws.
    Hash& add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; p += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
        }
        if (n) {
            uint64_t w = 0;
            std::memcpy(&w, p, n);
            mix(w ^ (uint64_t(n) << 59));
        }
        return *this;
    }
    void mix(uint64_t w) {
        h = (h ^ w) * 1099511628211ull;
        h ^= h >> 29;
    }
    template <class T>
    Hash& operator<<(const T& v) {
        return add(&v, sizeof v);
    }
};

}  // namespace

namespace detail {

// Pictures of one drawing, for each scale and half-pixel offset it is drawn at; shapes with
// the same drawing (the chips of one kind) share them.
// The pixels in the pictures of every drawing, held under a budget.
inline double& shapePicturePixels() {
    static double pixels = 0;
    return pixels;
}

// Counts the frames drawn by every renderer.
inline uint64_t& pictureClock() {
    static uint64_t frames = 0;
    return frames;
}

struct ShapePictures {
    ~ShapePictures() { shapePicturePixels() -= pixels; }
    uint64_t used = 0;  // the frame that last drew one of them
    std::vector<Graphics::Batch> batches;  // the drawing they show
    std::vector<uint64_t> versions;        // of its fills' pictures then
    struct Picture {
        std::shared_ptr<BitmapData> bitmap;
        int dx = 0, dy = 0;  // its top left from the shape's whole-pixel place
        bool opaque = false;  // every pixel
    };
    std::map<std::array<double, 4>, Picture> byPlacement;  // a, d, offset x, offset y
    double pixels = 0;                                    // in them all
};

}  // namespace detail

struct Graphics::RendererCache {
    // Painted and drawn as one: every fill and line when all are opaque, else each alone.
    struct Part {
        std::shared_ptr<detail::ShapePictures> pictures;
        Rectangle bounds;  // in the drawing's own coordinates
        // What its triangles cost SDL, in nanoseconds: for each, and for each unit of area
        // of the boxes around them (SDL visits every pixel of a triangle's box).
        double eachTriangle = 0, eachUnit = 0;
    };
    bool suitable = false;
    std::vector<Part> parts;
    double lastA = 0, lastD = 0;  // the scale of the last drawing
};

namespace {

std::vector<uint64_t> versionsOf(const std::vector<Graphics::Batch>& batches) {
    std::vector<uint64_t> out;
    for (const Graphics::Batch& b : batches)
        out.push_back(b.bitmap ? b.bitmap->version() : 0);
    return out;
}

// Whether the pictures its fills map are as they were when it was painted.
bool current(const detail::ShapePictures& p) {
    for (size_t i = 0; i < p.batches.size(); ++i)
        if (p.batches[i].bitmap && p.batches[i].bitmap->version() != p.versions[i]) return false;
    return true;
}

bool sameDrawing(const std::vector<Graphics::Batch>& x, const std::vector<Graphics::Batch>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const Graphics::Batch &a = x[i], &b = y[i];
        if (a.argb != b.argb || a.isRect != b.isRect || !(a.rect == b.rect) ||
            a.bitmap != b.bitmap || a.smooth != b.smooth || a.tiled != b.tiled ||
            a.bitmapWidth != b.bitmapWidth || a.bitmapHeight != b.bitmapHeight ||
            a.vertices.size() != b.vertices.size() ||
            std::memcmp(a.vertices.data(), b.vertices.data(),
                        a.vertices.size() * sizeof(Graphics::Vertex)) != 0)
            return false;
    }
    return true;
}

// Never destroyed, like the shapes' map below.
std::vector<std::weak_ptr<detail::ShapePictures>>& everyDrawingsPictures() {
    static auto* all = new std::vector<std::weak_ptr<detail::ShapePictures>>();
    return *all;
}

// Room in the budget: the pictures of drawings not drawn in the last two frames go first
// (shapes kept aside in pools, a table left).
void makeRoomForPictures(double wanted, double budget) {
    double& all = detail::shapePicturePixels();
    auto& every = everyDrawingsPictures();
    std::erase_if(every, [](const auto& w) { return w.expired(); });
    for (const auto& weak : every) {
        if (all + wanted <= budget) break;
        auto p = weak.lock();
        if (!p || p->used + 2 > detail::pictureClock() || p->byPlacement.empty()) continue;
        p->byPlacement.clear();
        all -= p->pixels;
        p->pixels = 0;
    }
}

// The pictures of that drawing, shared with every shape that draws the same.
std::shared_ptr<detail::ShapePictures> picturesOf(const std::vector<Graphics::Batch>& batches) {
    // Never destroyed: shapes held by statics may go after it at exit.
    static auto* all = new std::unordered_map<uint64_t, std::weak_ptr<detail::ShapePictures>>();
    Hash h;
    for (const Graphics::Batch& b : batches) {
        h << b.argb << b.isRect << b.rect << b.vertices.size() << b.bitmap.get() << b.smooth
          << b.tiled << (b.bitmap ? b.bitmap->version() : 0);
        h.add(b.vertices.data(), b.vertices.size() * sizeof(Graphics::Vertex));
    }
    auto& slot = (*all)[h.h];
    const auto versions = versionsOf(batches);
    if (auto found = slot.lock();
        found && found->versions == versions && sameDrawing(found->batches, batches))
        return found;
    auto made = std::make_shared<detail::ShapePictures>();
    everyDrawingsPictures().push_back(made);
    made->batches = batches;
    made->versions = versions;
    slot = made;
    if (all->size() > 512) std::erase_if(*all, [](const auto& e) { return e.second.expired(); });
    return made;
}

}  // namespace

struct Renderer::Impl {
    // One uploaded form of a picture.
    struct Slot {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel, as last uploaded
        int uploads = 0;
    };
    struct Texture {
        std::weak_ptr<const BitmapData> owner;
        Slot plain;
        Slot tile;  // the picture repeated, for bitmap fills with repeat
    };

    // One drawing call, noted first and made when the frame ends.
    struct Op {
        enum class Kind : uint8_t { Fill, Copy, CopyF, Geometry } kind;
        bool clipped = false;
        // Drawn pixel for pixel the same when clipped to a part of it; a scaled copy moves
        // its source by a fraction when cut, so it is drawn whole or not at all.
        bool exact = true;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_Color color{255, 255, 255, 255};  // fills and untextured geometry; alpha of copies
        SDL_Texture* texture = nullptr;
        SDL_Rect src{}, dst{}, clip{};
        SDL_FRect dstF{};
        size_t first = 0, count = 0;  // geometry's vertices
        SDL_Rect bounds{};            // target pixels it may touch
        uint64_t key = 0;
    };
    struct Seen {
        uint64_t key;
        SDL_Rect bounds;
        bool operator==(const Seen& o) const {
            return key == o.key && bounds.x == o.bounds.x && bounds.y == o.bounds.y &&
                   bounds.w == o.bounds.w && bounds.h == o.bounds.h;
        }
    };

    SDL_Renderer* sdl;
    std::unordered_map<const BitmapData*, Texture> textures;
    std::vector<uint32_t> tilePixels;
    std::unordered_map<uint32_t, SDL_Texture*> fillTiles;  // by colour, for fillByTiles
    std::vector<SDL_Rect> clips;
    std::vector<Op> ops;
    std::vector<SDL_Vertex> opVertices;
    // The pictures the noted operations draw, alive until they are drawn.
    std::vector<std::shared_ptr<const BitmapData>> kept;
    std::vector<Seen> previous;  // the last frame drawn on a keeping target
    bool framing = false;
    bool makingFrame = false;  // endFrame drawing the frame's operations
    bool havePrevious = false;
    SDL_Rect target{};
    std::vector<SDL_Rect> damaged;
    Matrix globalToTarget;
    bool smoothing = false;
    uint64_t renders = 0;
    bool warned = false;
    bool overwrite = false;  // painting a picture to be drawn later
    bool replaceFirst = true;  // and its first drawing replaces what is there

    // SDL's software renderer keeps a texture as pixels it gives back when locked: a picture it
    // shows need not hold its own as well.
    bool keepsPictures = false;

    explicit Impl(SDL_Renderer* r) : sdl(r) {
        SDL_RendererInfo info;
        keepsPictures = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    SDL_Rect outputArea() const {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0) return {0, 0, 1 << 24, 1 << 24};
        return {0, 0, w, h};
    }

    ~Impl() {
        for (auto& [key, t] : textures)
            release(t);
        for (auto& [rgb, tile] : fillTiles)
            SDL_DestroyTexture(tile);
    }

    static void release(Texture& t) {
        const auto owner = t.owner.lock();
        for (Slot* s : {&t.plain, &t.tile}) {
            if (!s->texture) continue;
            if (owner && owner->lentTo(s->texture)) owner->takeBack();
            SDL_DestroyTexture(s->texture);
        }
        t = Texture{};
    }

    // The slot holds a texture of that size; false when none can be made.
    bool fit(Slot& slot, int w, int h) {
        if (slot.texture && slot.width == w && slot.height == h) return true;
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot = Slot{};
        slot.texture = SDL_CreateTexture(
            sdl, SDL_PIXELFORMAT_ARGB8888,
            keepsPictures ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
        if (!slot.texture) {
            if (!warned) log::warn(std::string("cannot make a texture: ") + SDL_GetError());
            warned = true;
            return false;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        slot.width = w;
        slot.height = h;
        return true;
    }

    // The picture's texture, made or refreshed when the picture changed; tiled: the
    // repeated-tile form.
    SDL_Texture* texture(const std::shared_ptr<BitmapData>& bitmap, bool tiled) {
        const int w = bitmap->width(), h = bitmap->height();
        if (w <= 0 || h <= 0) return nullptr;
        Texture& t = textures[bitmap.get()];
        if (t.owner.expired()) {  // new, or another picture now at that address
            release(t);
            t.owner = bitmap;
        }
        const int tw = tiled ? w * Graphics::tileRepeat(w) : w;
        const int th = tiled ? h * Graphics::tileRepeat(h) : h;
        Slot& slot = tiled ? t.tile : t.plain;
        // A picture whose pixels another renderer's texture holds cannot be uploaded here.
        if (!bitmap->hasPixels() && !(slot.texture && slot.version == bitmap->version() &&
                                      slot.width == tw && slot.height == th))
            return nullptr;
        if (bitmap->lentTo(slot.texture) && (slot.width != tw || slot.height != th))
            bitmap->takeBack();
        if (!fit(slot, tw, th)) return nullptr;
        if (slot.version != bitmap->version()) {
            // Pixels another texture holds (a card drawn turned, here painted from the stage's
            // texture of it) are read from there and stay there: taken back, they would be held
            // twice from then on. A resting atlas's are taken back: they are decoded again.
            std::vector<uint32_t> lentPixels;
            const uint32_t* pixels = bitmap->readPixels(lentPixels);
            if (!pixels) return nullptr;
            if (tiled) {
                tilePixels.resize(size_t(tw) * th);
                for (int y = 0; y < th; ++y)
                    for (int x = 0; x < tw; x += w)
                        std::copy_n(pixels + size_t(y % h) * w, w,
                                    tilePixels.data() + size_t(y) * tw + x);
                pixels = tilePixels.data();
            }
            SDL_UpdateTexture(slot.texture, nullptr, pixels, tw * 4);
            slot.version = bitmap->version();
            // An opaque one is copied without blending, several times faster in SDL.
            slot.opaque = std::all_of(pixels, pixels + size_t(tw) * th,
                                      [](uint32_t v) { return v >> 24 == 0xFF; });
            ++slot.uploads;
        }
        if (!tiled) lend(*bitmap, slot);
        return slot.texture;
    }

    // A picture the stage shows as it was first uploaded is held once, in its texture, until
    // something reads or writes it; one that has changed since keeps its pixels (it changes
    // again, most likely).
    void lend(BitmapData& bitmap, const Slot& slot) {
        if (!keepsPictures || !framing || overwrite || slot.uploads != 1 || bitmap.lent() ||
            !bitmap.hasPixels())
            return;
        SDL_Texture* tex = slot.texture;
        const int w = slot.width, h = slot.height;
        bitmap.lendPixels(tex, [tex, w, h](uint32_t* into) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
            for (int y = 0; y < h; ++y)
                std::memcpy(into + size_t(y) * w, static_cast<const uint8_t*>(pixels) + size_t(y) * pitch,
                            size_t(w) * 4);
            SDL_UnlockTexture(tex);
            return true;
        }, true);
    }

    void sweep() {
        std::erase_if(prepared, [&](const auto& e) {
            const bool gone = e.second.owner.expired() || renders - e.second.seen > 120;
            if (gone) preparedPixels -= preparedSize(e.second);
            return gone;
        });
        dropGoneTextures();
    }

    void dropGoneTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                release(it->second);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    Op& note(Op::Kind kind, const std::shared_ptr<BitmapData>& bitmap) {
        Op& op = ops.emplace_back();
        op.kind = kind;
        if (!clips.empty()) {
            op.clipped = true;
            op.clip = clips.back();
        }
        if (bitmap) kept.push_back(bitmap);
        return op;
    }

    // Seals the last noted operation: what it may touch and what it draws. One that touches
    // nothing of the target goes.
    void seal(uint64_t picture) {
        Op& op = ops.back();
        op.bounds = both(op.bounds, target);
        if (op.clipped) op.bounds = both(op.bounds, op.clip);
        if (empty(op.bounds)) {
            if (op.kind == Op::Kind::Geometry) opVertices.resize(op.first);
            ops.pop_back();
            return;
        }
        Hash h;
        h << op.kind << op.clipped << op.blend << op.scale << op.color << picture << op.src
          << op.dst << op.dstF << op.bounds;
        if (op.clipped) h << op.clip;
        if (op.count) h.add(opVertices.data() + op.first, op.count * sizeof(SDL_Vertex));
        op.key = h.h;
    }

    static uint64_t pictureOf(const std::shared_ptr<BitmapData>& bitmap, bool tiled) {
        return bitmap ? bitmap->version() * 2 + (tiled ? 1 : 0) : 0;
    }

    void drawBitmap(const std::shared_ptr<BitmapData>& bitmap, const Matrix& m, double alpha,
                    bool smooth, const Rectangle* source) {
        if (!bitmap) return;
        const Uint8 a = alpha8(alpha);
        if (a == 0) return;
        SDL_Texture* tex = texture(bitmap, false);
        if (!tex) return;
        const int bw = bitmap->width(), bh = bitmap->height();
        SDL_Rect src{0, 0, bw, bh};
        if (source) {
            SDL_Rect wanted{int(std::lround(source->x)), int(std::lround(source->y)),
                            int(std::lround(source->width)), int(std::lround(source->height))};
            if (!SDL_IntersectRect(&wanted, &src, &src)) return;
        }
        const int w = src.w, h = src.h;
        const SDL_ScaleMode scale =
            smooth || smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (axisAligned(m) && m.a > 0 && m.d > 0) {
            const bool whole = m.a == 1 && m.d == 1;
            const bool opaque = !bitmap->transparent() || textures[bitmap.get()].plain.opaque;
            const SDL_BlendMode blend = (a == 255 && opaque) || (overwrite && replaceFirst && ops.empty())
                                            ? SDL_BLENDMODE_NONE
                                            : SDL_BLENDMODE_BLEND;
            const SDL_FRect dstF{float(m.tx), float(m.ty), float(w * m.a), float(h * m.d)};
            const size_t before = ops.size();
            Op& op = note(whole ? Op::Kind::Copy : Op::Kind::CopyF, bitmap);
            op.texture = tex;
            op.scale = scale;
            op.color.a = a;
            op.blend = blend;
            op.src = src;
            if (whole) {
                // Whole pixels: the renderer would otherwise cut the fraction off.
                op.dst = {int(std::lround(m.tx)), int(std::lround(m.ty)), w, h};
                op.bounds = op.dst;
            } else {
                op.dstF = dstF;
                op.exact = false;
                op.bounds =
                    covering(op.dstF.x, op.dstF.y, op.dstF.x + op.dstF.w, op.dstF.y + op.dstF.h);
            }
            seal(pictureOf(bitmap, false));
            if (!whole && blend == SDL_BLENDMODE_BLEND && ops.size() > before)
                if (const auto* picture = scaledPicture(bitmap, dstF, scale, src))
                    becomePicture(ops.back(), *picture, int(dstF.x), int(dstF.y));
            return;
        }
        const SDL_Color white{255, 255, 255, a};
        const Point corners[4] = {m.transformPoint({0, 0}), m.transformPoint({double(w), 0}),
                                  m.transformPoint({double(w), double(h)}),
                                  m.transformPoint({0, double(h)})};
        const float u0 = float(src.x) / bw, v0 = float(src.y) / bh;
        const float u1 = float(src.x + w) / bw, v1 = float(src.y + h) / bh;
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        Op& op = note(Op::Kind::Geometry, bitmap);
        op.texture = tex;
        op.scale = scale;
        op.blend = overwrite && replaceFirst && ops.size() == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        op.first = opVertices.size();
        for (int i : {0, 1, 2, 0, 2, 3})
            opVertices.push_back(
                {{float(corners[i].x), float(corners[i].y)}, white, {uv[i][0], uv[i][1]}});
        op.count = 6;
        boundGeometry(op);
        // A pixel more around: room for its picture's half-pixel place.
        op.bounds = {op.bounds.x - 1, op.bounds.y - 1, op.bounds.w + 2, op.bounds.h + 2};
        const size_t noted = ops.size();
        seal(pictureOf(bitmap, false));
        if (ops.size() < noted) return;  // it touches nothing of the target
        int x = 0, y = 0;
        if (const auto* picture = turnedPicture(bitmap, m, scale, src, x, y))
            becomePicture(ops.back(), *picture, x, y);
    }

    // A picture drawn scaled, or turned or skewed (a card in a fan), with blending, costs SDL a
    // scratch surface and a pass pixel by pixel each time; one that stays as it is over two
    // frames is drawn from a picture of it made ready (scaled to the whole pixels SDL would
    // fill, or turned at the half pixel nearest its place), copied one to one.
    struct PreparedKey {
        const BitmapData* bitmap;
        uint64_t version;
        SDL_Rect src;
        double a, b, c, d, ox, oy;  // scaled: a and d the whole size, ox and oy -1
        SDL_ScaleMode scale;
        bool operator==(const PreparedKey& k) const {
            return bitmap == k.bitmap && version == k.version && src.x == k.src.x &&
                   src.y == k.src.y && src.w == k.src.w && src.h == k.src.h && a == k.a &&
                   b == k.b && c == k.c && d == k.d && ox == k.ox && oy == k.oy &&
                   scale == k.scale;
        }
    };
    struct Prepared {
        PreparedKey key;
        std::weak_ptr<const BitmapData> owner;
        detail::ShapePictures::Picture picture;
        uint64_t seen = 0;  // the last frame that asked for it
    };
    std::unordered_map<uint64_t, Prepared> prepared;
    // In them all: a picture that turns on (dice shaken) leaves one for each step it showed.
    double preparedPixels = 0;
    static constexpr double kPreparedBudget = 1024 * 1024;

    static double preparedSize(const Prepared& p) {
        return p.picture.bitmap ? double(p.picture.bitmap->width()) * p.picture.bitmap->height()
                                : 0;
    }

    // Over the budget, the pictures not shown in this frame or the last go.
    void trimPrepared() {
        if (preparedPixels <= kPreparedBudget) return;
        std::erase_if(prepared, [&](const auto& e) {
            const bool stale = e.second.seen + 1 < renders;
            if (stale) preparedPixels -= preparedSize(e.second);
            return stale;
        });
        dropGoneTextures();  // what held them
    }

    // A transparent picture of w x h painted by paint; nullptr when none can be made. With
    // replace, its first drawing writes what it draws, alpha included, over what is there;
    // without, every drawing blends, and what SDL blends over a clear picture comes out
    // premultiplied by its alpha.
    static std::shared_ptr<BitmapData> painted(int w, int h,
                                               const std::function<void(Impl&)>& paint,
                                               bool replace = true) {
        auto picture = std::make_shared<BitmapData>(w, h, true, 0);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels(), w, h, 32,
                                                                  w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* soft = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (soft) {
            {
                Renderer painter(soft);
                Impl& pi = *painter.impl_;
                pi.target = {0, 0, w, h};
                pi.overwrite = true;
                pi.replaceFirst = replace;
                paint(pi);
                pi.makeAll();
                SDL_RenderFlush(soft);
            }
            SDL_DestroyRenderer(soft);
            picture->markChanged();
        } else {
            picture.reset();
        }
        if (surface) SDL_FreeSurface(surface);
        return picture;
    }

    const detail::ShapePictures::Picture* preparedPicture(
        const std::shared_ptr<BitmapData>& bitmap, const PreparedKey& key,
        const std::function<detail::ShapePictures::Picture()>& paint) {
        Hash h;
        h << key.bitmap << key.version << key.src << key.a << key.b << key.c << key.d << key.ox
          << key.oy << key.scale;
        Prepared& p = prepared[h.h];
        if (!(p.key == key) || p.owner.lock() != bitmap) {
            preparedPixels -= preparedSize(p);
            p = Prepared{key, bitmap, {}, renders};
            return nullptr;
        }
        if (!p.picture.bitmap) {
            if (p.seen == renders) return nullptr;  // twice in one frame is not two frames
            p.picture = paint();
            if (!p.picture.bitmap) return nullptr;
            preparedPixels += preparedSize(p);
            p.seen = renders;
            trimPrepared();
        }
        p.seen = renders;
        return &p.picture;
    }

    // A picture made ready is held once: the stage's renderer keeps it as its texture and lets
    // its pixels go. Another renderer that meets it cannot upload it (nullptr) and paints it
    // again.
    SDL_Texture* pictureTexture(const detail::ShapePictures::Picture& picture) {
        SDL_Texture* tex = texture(picture.bitmap, false);
        if (tex && framing && !overwrite && picture.bitmap->hasPixels())
            picture.bitmap->releasePixels();
        return tex;
    }

    void notePicture(const detail::ShapePictures::Picture& picture, SDL_Texture* tex, int x, int y,
                     Uint8 a) {
        Op& op = note(Op::Kind::Copy, picture.bitmap);
        op.texture = tex;
        op.color.a = a;
        op.blend = picture.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        op.src = {0, 0, picture.bitmap->width(), picture.bitmap->height()};
        op.dst = {x + picture.dx, y + picture.dy, op.src.w, op.src.h};
        op.bounds = op.dst;
        seal(pictureOf(picture.bitmap, false));
    }

    // The noted op drawn from the picture in its place. What it is to the frames (its key and
    // bounds, which hold the picture) stays: a frame that only swaps the two shows no change.
    void becomePicture(Op& op, const detail::ShapePictures::Picture& picture, int x, int y) {
        SDL_Texture* tex = pictureTexture(picture);
        if (!tex) return;
        kept.push_back(picture.bitmap);
        op.kind = Op::Kind::Copy;
        op.texture = tex;
        op.scale = SDL_ScaleModeNearest;
        op.blend = SDL_BLENDMODE_BLEND;
        op.src = {0, 0, picture.bitmap->width(), picture.bitmap->height()};
        op.dst = {x + picture.dx, y + picture.dy, op.src.w, op.src.h};
        op.exact = true;
        op.count = 0;
    }

    const detail::ShapePictures::Picture* scaledPicture(const std::shared_ptr<BitmapData>& bitmap,
                                                        const SDL_FRect& dst, SDL_ScaleMode scale,
                                                        const SDL_Rect& src) {
        if (overwrite) return nullptr;
        // What SDL fills: the destination cut to whole pixels.
        const int w = int(dst.w), h = int(dst.h);
        if (w <= 0 || h <= 0 || double(w) * h > kMostScaledPixels) return nullptr;
        if (!(std::abs(dst.x) < 1 << 24) || !(std::abs(dst.y) < 1 << 24)) return nullptr;
        const PreparedKey key{bitmap.get(), bitmap->version(), src, double(w), 0, 0, double(h),
                              -1, -1, scale};
        return preparedPicture(bitmap, key, [&] {
            return detail::ShapePictures::Picture{
                painted(w, h,
                        [&](Impl& pi) {
                            SDL_Texture* tex = pi.texture(bitmap, false);
                            if (!tex) return;
                            SDL_SetTextureScaleMode(tex, scale);
                            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
                            const SDL_Rect whole{0, 0, w, h};
                            SDL_RenderCopy(pi.sdl, tex, &src, &whole);
                        }),
                0, 0};
        });
    }

    const detail::ShapePictures::Picture* turnedPicture(const std::shared_ptr<BitmapData>& bitmap,
                                                        const Matrix& m, SDL_ScaleMode scale,
                                                        const SDL_Rect& src, int& atX, int& atY) {
        if (overwrite) return nullptr;
        double x = std::floor(m.tx), y = std::floor(m.ty);
        double ox = std::round((m.tx - x) * 2) / 2, oy = std::round((m.ty - y) * 2) / 2;
        if (ox >= 1) ox = 0, x += 1;
        if (oy >= 1) oy = 0, y += 1;
        if (!(std::abs(x) < 1 << 24) || !(std::abs(y) < 1 << 24)) return nullptr;
        const Matrix turn{m.a, m.b, m.c, m.d, ox, oy};
        const Rectangle box = turn.transformRect({0, 0, double(src.w), double(src.h)});
        if (!(box.width * box.height <= kMostScaledPixels)) return nullptr;
        atX = int(x);
        atY = int(y);
        const PreparedKey key{bitmap.get(), bitmap->version(), src, m.a, m.b, m.c, m.d, ox, oy,
                              scale};
        return preparedPicture(bitmap, key, [&] {
            // Inside the bounds of the drawing it replaces, one pixel more around.
            const double l = std::floor(box.x), t = std::floor(box.y);
            const int w = int(std::ceil(box.right()) - l);
            const int h = int(std::ceil(box.bottom()) - t);
            const Rectangle source{double(src.x), double(src.y), double(src.w), double(src.h)};
            return detail::ShapePictures::Picture{
                painted(w, h,
                        [&](Impl& pi) {
                            pi.drawBitmap(bitmap, {m.a, m.b, m.c, m.d, ox - l, oy - t}, 1.0,
                                          scale == SDL_ScaleModeLinear, &source);
                        }),
                int(l), int(t)};
        });
    }

    void boundGeometry(Op& op) {
        double l = HUGE_VAL, t = HUGE_VAL, r = -HUGE_VAL, b = -HUGE_VAL;
        for (size_t i = op.first; i < op.first + op.count; ++i) {
            const SDL_FPoint& p = opVertices[i].position;
            l = std::min(l, double(p.x));
            t = std::min(t, double(p.y));
            r = std::max(r, double(p.x));
            b = std::max(b, double(p.y));
        }
        op.bounds = covering(l, t, r, b);
        op.exact = false;
    }

    // A shape is drawn from pictures of it, under a scale and a move only: SDL fills and maps
    // triangles pixel by pixel (and blends see-through ones through a scratch surface each),
    // a picture is one copy. One picture of the whole, or, when some of its solid fills and
    // lines are see-through, one of each. A picture is made at the half pixel nearest the
    // shape's place, once the shape, or one with the same drawing, has been drawn at that
    // scale: one that keeps changing its scale draws its triangles, and so does one whose
    // fills' pictures change.
    static constexpr double kMostPicturePixels = 1280 * 1024;
    static constexpr double kMostPicturesPixels = 2 * 1280 * 1024;  // of one drawing
    static constexpr double kMostScaledPixels = 256 * 256;
    static constexpr size_t kMostPlacements = 8;
    // Of all drawings together (held as the stage's textures).
    static constexpr double kPicturesBudget = 4 * 1024 * 1024;

    static std::shared_ptr<Graphics::RendererCache> survey(const Graphics& g) {
        auto c = std::make_shared<Graphics::RendererCache>();
        const auto& batches = g.batches();
        bool shaped = false, whole = true;
        for (const Graphics::Batch& batch : batches) {
            if ((batch.argb >> 24) == 0) return c;
            shaped = shaped || !batch.isRect;
            if (!batch.bitmap && (batch.argb >> 24) != 0xFF) whole = false;
        }
        for (const Graphics::Batch& batch : batches)
            if (batch.bitmap) whole = true;
        if (!shaped) return c;
        auto boundsOf = [](auto first, auto last, Rectangle& out) {
            float l = HUGE_VALF, t = HUGE_VALF, r = -HUGE_VALF, b = -HUGE_VALF;
            for (auto it = first; it != last; ++it)
                for (const Graphics::Vertex& v : it->vertices) {
                    l = std::min(l, v.x);
                    t = std::min(t, v.y);
                    r = std::max(r, v.x);
                    b = std::max(b, v.y);
                }
            out = {l, t, double(r) - l, double(b) - t};
            return std::isfinite(l) && std::isfinite(t) && std::isfinite(r) && std::isfinite(b);
        };
        auto addPart = [&](auto first, auto last) {
            Graphics::RendererCache::Part part;
            if (!boundsOf(first, last, part.bounds)) return false;
            // Measured on SDL's software renderer: a triangle costs about a microsecond and
            // 2.5 ns a pixel of its box, a see-through one (blended through a scratch surface)
            // four times as much, a textured one more a pixel.
            for (auto it = first; it != last; ++it) {
                const bool seeThrough = (it->argb >> 24) != 0xFF;
                const double each = it->bitmap ? 2000 : seeThrough ? 5000 : 1000;
                const double unit = it->bitmap ? 6 : seeThrough ? 4 : 2.5;
                for (size_t i = 0; i + 2 < it->vertices.size(); i += 3) {
                    const auto &p = it->vertices[i], &q = it->vertices[i + 1],
                               &r = it->vertices[i + 2];
                    const double w = std::max({p.x, q.x, r.x}) - std::min({p.x, q.x, r.x});
                    const double h = std::max({p.y, q.y, r.y}) - std::min({p.y, q.y, r.y});
                    part.eachTriangle += each;
                    part.eachUnit += unit * w * h;
                }
            }
            part.pictures = picturesOf({first, last});
            c->parts.push_back(std::move(part));
            return true;
        };
        if (whole) {
            if (!addPart(batches.begin(), batches.end())) return c;
        } else {
            for (auto it = batches.begin(); it != batches.end(); ++it)
                if (!addPart(it, it + 1)) return c;
        }
        c->suitable = true;
        return c;
    }

    static void recolour(BitmapData& picture, uint32_t argb) {
        uint32_t* px = picture.pixels();
        for (size_t i = 0, n = size_t(picture.width()) * picture.height(); i < n; ++i)
            if (px[i] >> 24) px[i] = argb;
    }

    static void unpremultiply(BitmapData& picture) {
        uint32_t* px = picture.pixels();
        for (size_t i = 0, n = size_t(picture.width()) * picture.height(); i < n; ++i) {
            const uint32_t a = px[i] >> 24;
            if (a == 0xFF || a == 0) continue;
            auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            px[i] = a << 24 | straight(px[i] >> 16 & 0xFF) << 16 | straight(px[i] >> 8 & 0xFF) << 8 |
                    straight(px[i] & 0xFF);
        }
    }

    detail::ShapePictures::Picture paint(const std::vector<Graphics::Batch>& batches,
                                         const Rectangle& bounds, double a, double d, double ox,
                                         double oy) {
        const double l = std::floor(bounds.x * a + ox) - 1, t = std::floor(bounds.y * d + oy) - 1;
        const double r = std::ceil(bounds.right() * a + ox) + 1;
        const double b = std::ceil(bounds.bottom() * d + oy) + 1;
        const int w = int(r - l), h = int(b - t);
        // Painted blending throughout, which SDL leaves premultiplied by alpha over a clear
        // picture, then made straight again: a picture is drawn by the straight alpha blend,
        // and a premultiplied one drawn so comes out darker than the shape did. A single
        // colour takes its own exact value where it was drawn, free of the rounding.
        detail::ShapePictures::Picture p{
            painted(
                w, h,
                [&](Impl& pi) { pi.drawBatches(batches, {a, 0, 0, d, ox - l, oy - t}, 1.0); },
                false),
            int(l), int(t)};
        if (!p.bitmap) return p;
        if (batches.size() == 1 && !batches[0].bitmap)
            recolour(*p.bitmap, batches[0].argb);
        else
            unpremultiply(*p.bitmap);
        // Cut to what was drawn: a shape that fills its box (a table's cloth) is then opaque
        // and copied without blending.
        const uint32_t* px = p.bitmap->pixels();
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[size_t(y) * w + x] >> 24) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return p;
        if (x0 > 0 || y0 > 0 || x1 < w - 1 || y1 < h - 1) {
            auto cut = p.bitmap->copyRegion(
                {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)});
            cut->markChanged();
            p.bitmap = std::move(cut);
            p.dx += x0;
            p.dy += y0;
            px = p.bitmap->pixels();
        }
        p.opaque = std::all_of(px, px + size_t(p.bitmap->width()) * p.bitmap->height(),
                               [](uint32_t v) { return v >> 24 == 0xFF; });
        return p;
    }

    bool drawFromPictures(const Graphics& g, const Matrix& m, double alpha) {
        if (!axisAligned(m) || !(m.a > 0) || !(m.d > 0)) return false;
        auto& cache = g.rendererCache();
        if (!cache) cache = survey(g);
        Graphics::RendererCache& c = *cache;
        if (!c.suitable) return false;
        for (const auto& part : c.parts)
            if (!current(*part.pictures)) {
                cache.reset();  // its fills' pictures changed: surveyed again when next drawn
                return false;
            }
        double x = std::floor(m.tx), y = std::floor(m.ty);
        double ox = std::round((m.tx - x) * 2) / 2, oy = std::round((m.ty - y) * 2) / 2;
        if (ox >= 1) ox = 0, x += 1;
        if (oy >= 1) oy = 0, y += 1;
        if (!(std::abs(x) < 1 << 24) || !(std::abs(y) < 1 << 24)) return false;
        const std::array<double, 4> key{m.a, m.d, ox, oy};
        const bool steady = c.lastA == m.a && c.lastD == m.d;
        c.lastA = m.a;
        c.lastD = m.d;
        // Each part from its picture where that costs less (a copy blends about 1.5 ns a
        // pixel) and the picture can be had; the others as triangles, in their order.
        bool any = false;
        struct Chosen {
            const detail::ShapePictures::Picture* picture = nullptr;
            SDL_Texture* texture = nullptr;
        };
        std::array<Chosen, 8> fromPicture{};
        if (c.parts.size() > fromPicture.size()) return false;
        auto pixelsOf = [](const detail::ShapePictures::Picture& p) {
            return double(p.bitmap->width()) * p.bitmap->height();
        };
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const auto& part = c.parts[i];
            const double area = part.bounds.width * m.a * part.bounds.height * m.d;
            if (!(area <= kMostPicturePixels) ||
                1.5 * area > part.eachTriangle + part.eachUnit * m.a * m.d)
                continue;
            auto& placements = part.pictures->byPlacement;
            double& all = detail::shapePicturePixels();
            auto found = placements.find(key);
            SDL_Texture* tex = found != placements.end() ? pictureTexture(found->second) : nullptr;
            if (found != placements.end() && !tex) {
                part.pictures->pixels -= pixelsOf(found->second);
                all -= pixelsOf(found->second);
                placements.erase(found);
                found = placements.end();
            }
            if (found == placements.end()) {
                auto near = placements.lower_bound({m.a, m.d, -1, -1});
                const bool known =
                    near != placements.end() && near->first[0] == m.a && near->first[1] == m.d;
                if (!steady && !known) continue;
                if (placements.size() >= kMostPlacements ||
                    part.pictures->pixels + area > kMostPicturesPixels) {
                    placements.clear();
                    all -= part.pictures->pixels;
                    part.pictures->pixels = 0;
                }
                // Over the budget with every drawing in use, a shape draws its triangles:
                // dropping pictures still shown would make them again and again.
                if (all + area > kPicturesBudget) makeRoomForPictures(area, kPicturesBudget);
                if (all + area > kPicturesBudget) continue;
                auto painted = paint(part.pictures->batches, part.bounds, m.a, m.d, ox, oy);
                if (!painted.bitmap) continue;
                part.pictures->pixels += pixelsOf(painted);
                all += pixelsOf(painted);
                found = placements.emplace(key, std::move(painted)).first;
                tex = pictureTexture(found->second);
                if (!tex) continue;
            }
            fromPicture[i] = {&found->second, tex};
            any = true;
            part.pictures->used = detail::pictureClock();
        }
        if (!any) return false;
        const Uint8 a = alpha8(alpha);
        if (a == 0) return true;
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const auto& part = c.parts[i];
            if (const Chosen& from = fromPicture[i]; from.picture)
                notePicture(*from.picture, from.texture, int(x), int(y), a);
            else
                drawBatches(part.pictures->batches, m, alpha);
        }
        return true;
    }

    void drawGraphics(const Graphics& g, const Matrix& m, double alpha) {
        if (!drawFromPictures(g, m, alpha)) drawBatches(g.batches(), m, alpha);
    }

    void drawBatches(const std::vector<Graphics::Batch>& batches, const Matrix& m, double alpha) {
        for (const Graphics::Batch& batch : batches) {
            const bool replace = overwrite && replaceFirst && ops.empty();
            SDL_Texture* tex = nullptr;
            Uint8 a;
            SDL_Color color{255, 255, 255, 255};
            SDL_ScaleMode scale = SDL_ScaleModeNearest;
            if (batch.bitmap) {
                tex = texture(batch.bitmap, batch.tiled);
                if (!tex) continue;
                a = alpha8(alpha);
                scale = batch.smooth || smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            } else {
                a = alpha8((batch.argb >> 24) / 255.0 * alpha);
                color = {Uint8(batch.argb >> 16), Uint8(batch.argb >> 8), Uint8(batch.argb), a};
            }
            if (a == 0) continue;
            color.a = a;
            if (batch.isRect && axisAligned(m)) {
                Rectangle r = m.transformRect(batch.rect);
                Op& op = note(Op::Kind::Fill, nullptr);
                op.dstF = {float(r.x), float(r.y), float(r.width), float(r.height)};
                op.blend = a == 255 || replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                op.color = color;
                op.bounds = covering(r.x, r.y, r.right(), r.bottom());
                seal(0);
                continue;
            }
            Op& op = note(Op::Kind::Geometry, batch.bitmap);
            op.texture = tex;
            op.scale = scale;
            // Untextured geometry blends by the draw blend mode, which starts as none.
            op.blend = (tex || a != 255) && !replace ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
            op.first = opVertices.size();
            for (const Graphics::Vertex& v : batch.vertices) {
                Point p = m.transformPoint({v.x, v.y});
                opVertices.push_back({{float(p.x), float(p.y)}, color, {v.u, v.v}});
            }
            op.count = batch.vertices.size();
            boundGeometry(op);
            seal(pictureOf(batch.bitmap, batch.tiled));
        }
    }

    // SDL's software renderer blends a fill pixel by pixel, where it blends a picture without
    // an alpha channel copied at a constant alpha several pixels at a time: a large translucent
    // fill of the stage's frame (a table dimmed under a dialog) is drawn as copies of a tile of
    // its colour, as SDL would cut the fill to whole pixels. Only in a frame, which is opaque:
    // over the clear pixels of a picture the two would blend differently.
    bool fillByTiles(const Op& op) {
        constexpr int kTile = 64;
        if (!keepsPictures || !makingFrame || overwrite || op.blend != SDL_BLENDMODE_BLEND ||
            op.dstF.w <= 0)
            return false;
        SDL_Rect r{int(op.dstF.x), int(op.dstF.y), std::max(int(op.dstF.w), 1),
                   std::max(int(op.dstF.h), 1)};
        if (double(r.w) * r.h < kTile * kTile) return false;
        SDL_Rect clip;
        SDL_RenderGetClipRect(sdl, &clip);
        if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&r, &clip, &r)) return true;
        const uint32_t rgb =
            (uint32_t(op.color.r) << 16) | (uint32_t(op.color.g) << 8) | op.color.b;
        // A colour that changes frame by frame (a fading dim) must not leave a tile per shade.
        if (fillTiles.size() >= 64 && !fillTiles.count(rgb)) {
            for (auto& [shade, kept] : fillTiles)
                SDL_DestroyTexture(kept);
            fillTiles.clear();
        }
        SDL_Texture*& tile = fillTiles[rgb];
        if (!tile) {
            tile = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTile,
                                     kTile);
            if (!tile) {
                fillTiles.erase(rgb);
                return false;
            }
            const std::vector<uint32_t> pixels(kTile * kTile, 0xFF000000u | rgb);
            SDL_UpdateTexture(tile, nullptr, pixels.data(), kTile * 4);
            SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureAlphaMod(tile, op.color.a);
        for (int y = r.y; y < r.y + r.h; y += kTile)
            for (int x = r.x; x < r.x + r.w; x += kTile) {
                const SDL_Rect src{0, 0, std::min(kTile, r.x + r.w - x),
                                   std::min(kTile, r.y + r.h - y)};
                const SDL_Rect dst{x, y, src.w, src.h};
                SDL_RenderCopy(sdl, tile, &src, &dst);
            }
        return true;
    }

    // Makes one noted operation, cut to area (nullptr: its own clip only).
    void make(const Op& op, const SDL_Rect* area) {
        SDL_Rect c;
        if (area) {
            c = op.clipped ? both(*area, op.clip) : *area;
            if (empty(c)) return;
            SDL_RenderSetClipRect(sdl, &c);
        } else {
            SDL_RenderSetClipRect(sdl, op.clipped ? &op.clip : nullptr);
        }
        switch (op.kind) {
            case Op::Kind::Fill:
                if (fillByTiles(op)) break;
                SDL_SetRenderDrawBlendMode(sdl, op.blend);
                SDL_SetRenderDrawColor(sdl, op.color.r, op.color.g, op.color.b, op.color.a);
                if (op.dstF.w > 0)
                    SDL_RenderFillRectF(sdl, &op.dstF);
                else
                    SDL_RenderFillRect(sdl, nullptr);
                break;
            case Op::Kind::Copy:
            case Op::Kind::CopyF:
                SDL_SetTextureScaleMode(op.texture, op.scale);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_SetTextureBlendMode(op.texture, op.blend);
                if (op.kind == Op::Kind::Copy)
                    SDL_RenderCopy(sdl, op.texture, &op.src, &op.dst);
                else
                    SDL_RenderCopyF(sdl, op.texture, &op.src, &op.dstF);
                break;
            case Op::Kind::Geometry:
                if (op.texture) {
                    SDL_SetTextureScaleMode(op.texture, op.scale);
                    SDL_SetTextureAlphaMod(op.texture, 255);
                    SDL_SetTextureBlendMode(op.texture, op.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(sdl, op.blend);
                }
                SDL_RenderGeometry(sdl, op.texture, opVertices.data() + op.first, int(op.count),
                                   nullptr, 0);
                break;
        }
    }

    void clearNoted() {
        ops.clear();
        opVertices.clear();
        kept.clear();
    }

    // Draws what is noted and forgets it.
    void makeAll() {
        for (const Op& op : ops)
            make(op, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        clearNoted();
    }

    // Where this frame differs from the previous one: both places of every operation that
    // changed, the operations before and after the first and last change matched in order.
    std::vector<SDL_Rect> changes() const {
        std::vector<SDL_Rect> out;
        const size_t n = previous.size(), m = ops.size();
        size_t head = 0;
        while (head < n && head < m && previous[head] == seen(ops[head]))
            ++head;
        size_t tail = 0;
        while (tail < n - head && tail < m - head &&
               previous[n - 1 - tail] == seen(ops[m - 1 - tail]))
            ++tail;
        if (n - head - tail == m - head - tail) {
            // The same number in between: changed in place (a card moved, a text changed).
            for (size_t i = head; i < n - tail; ++i) {
                if (previous[i] == seen(ops[i])) continue;
                out.push_back(previous[i].bounds);
                out.push_back(ops[i].bounds);
            }
        } else {
            for (size_t i = head; i < n - tail; ++i)
                out.push_back(previous[i].bounds);
            for (size_t i = head; i < m - tail; ++i)
                out.push_back(ops[i].bounds);
        }
        return out;
    }

    static Seen seen(const Op& op) { return {op.key, op.bounds}; }

    // Few regions that do not overlap, each holding whole every inexact operation it touches.
    // Each rect is joined to the regions so far as it comes, so a frame where hundreds of
    // things move costs a pass over few regions for each.
    std::vector<SDL_Rect> regions(const std::vector<SDL_Rect>& rects) const {
        constexpr size_t kMost = 8;
        // Past this many apart, they are first gathered by where they lie on the target.
        constexpr size_t kScattered = 64;
        // Overlapping regions, and regions that cost little more joined, become one.
        auto together = [](const SDL_Rect& a, const SDL_Rect& b) {
            return meet(a, b) || area(joined(a, b)) <= area(a) + area(b) + 4096;
        };
        std::vector<SDL_Rect> out;
        auto add = [&](SDL_Rect r) {
            if (empty(r)) return;
            for (size_t i = 0; i < out.size();) {
                if (together(out[i], r)) {
                    r = joined(out[i], r);
                    out[i] = out.back();
                    out.pop_back();
                    i = 0;
                } else {
                    ++i;
                }
            }
            out.push_back(r);
        };
        auto again = [&](std::vector<SDL_Rect> from) {
            out.clear();
            for (const SDL_Rect& r : from)
                add(r);
        };
        again(rects);
        for (bool grown = true; grown;) {
            grown = false;
            if (out.size() > kScattered) {
                // Four across and two down: eight regions at most.
                std::vector<SDL_Rect> cells(kMost, SDL_Rect{0, 0, 0, 0});
                const int cw = std::max(1, (target.w + 3) / 4), ch = std::max(1, (target.h + 1) / 2);
                for (const SDL_Rect& r : out) {
                    const int cx = std::clamp((r.x + r.w / 2 - target.x) / cw, 0, 3);
                    const int cy = std::clamp((r.y + r.h / 2 - target.y) / ch, 0, 1);
                    SDL_Rect& cell = cells[size_t(cy * 4 + cx)];
                    cell = joined(cell, r);
                }
                again(std::move(cells));
            }
            while (out.size() > kMost) {
                size_t bi = 0, bj = 1;
                long long best = -1;
                for (size_t i = 0; i < out.size(); ++i)
                    for (size_t j = i + 1; j < out.size(); ++j) {
                        const long long grow =
                            area(joined(out[i], out[j])) - area(out[i]) - area(out[j]);
                        if (best < 0 || grow < best) best = grow, bi = i, bj = j;
                    }
                const SDL_Rect u = joined(out[bi], out[bj]);
                out.erase(out.begin() + long(bj));
                out.erase(out.begin() + long(bi));
                add(u);
            }
            for (SDL_Rect& r : out)
                for (const Op& op : ops)
                    if (!op.exact && meet(r, op.bounds) && !holds(r, op.bounds)) {
                        r = joined(r, op.bounds);
                        grown = true;
                    }
            if (grown) again(std::move(out));
        }
        return out;
    }
    bool pushClip(const Rectangle& r) {
        SDL_Rect c{int(std::lround(r.x)), int(std::lround(r.y)), 0, 0};
        c.w = int(std::lround(r.right())) - c.x;
        c.h = int(std::lround(r.bottom())) - c.y;
        if (!clips.empty()) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&c, &clips.back(), &both)) return false;
            c = both;
        }
        if (c.w <= 0 || c.h <= 0) return false;
        clips.push_back(c);
        return true;
    }

    void popClip() { clips.pop_back(); }
};

Renderer::Renderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}

Renderer::~Renderer() = default;

void Renderer::render(const DisplayObject& root, const Matrix& base, bool smoothing) {
    Impl& r = *impl_;
    if (!r.framing) r.target = r.outputArea();
    r.smoothing = smoothing;
    r.globalToTarget = root.concatenatedMatrix().inverted().then(base);
    r.clips.clear();
    RenderContext context(*this, base, 1.0);
    root.draw(context);
    if (!r.framing) {
        r.makeAll();
        if (++r.renders % 120 == 0) r.sweep();
    }
}

void Renderer::fill(const SDL_FRect* area, uint32_t rgb) {
    Impl& r = *impl_;
    if (!r.framing) r.target = r.outputArea();
    r.clips.clear();
    Impl::Op& op = r.note(Impl::Op::Kind::Fill, nullptr);
    op.color = {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    if (area) {
        op.dstF = *area;
        op.bounds = covering(area->x, area->y, area->x + area->w, area->y + area->h);
    } else {
        op.bounds = r.target;
    }
    r.seal(0);
    if (!r.framing) r.makeAll();
}

void Renderer::beginFrame() {
    Impl& r = *impl_;
    r.clearNoted();
    r.target = r.outputArea();
    r.framing = true;
}

bool Renderer::endFrame(bool whole) {
    Impl& r = *impl_;
    r.framing = false;
    r.damaged.clear();
    if (whole || !r.havePrevious)
        r.damaged.push_back(r.target);
    else
        r.damaged = r.regions(r.changes());
    r.makingFrame = true;
    for (const SDL_Rect& area : r.damaged)
        for (const Impl::Op& op : r.ops)
            if (meet(area, op.bounds)) r.make(op, &area);
    r.makingFrame = false;
    SDL_RenderSetClipRect(r.sdl, nullptr);
    r.previous.clear();
    for (const Impl::Op& op : r.ops)
        r.previous.push_back(Impl::seen(op));
    r.havePrevious = true;
    r.clearNoted();
    ++detail::pictureClock();
    if (++r.renders % 120 == 0) r.sweep();
    return !r.damaged.empty();
}

const std::vector<SDL_Rect>& Renderer::damage() const {
    return impl_->damaged;
}

void RenderContext::drawBitmap(const std::shared_ptr<BitmapData>& bitmap, bool smoothing,
                               const Matrix& local, const Rectangle* source) {
    renderer_.impl_->drawBitmap(bitmap, local.then(matrix_), alpha_, smoothing, source);
}

void RenderContext::drawGraphics(const Graphics& graphics) {
    if (!graphics.empty()) renderer_.impl_->drawGraphics(graphics, matrix_, alpha_);
}

void RenderContext::drawChild(const DisplayObject& child) {
    if (!child.visible() || child.isMask()) return;
    const double a = alpha_ * child.alpha();
    if (a <= 0) return;
    Renderer::Impl& r = *renderer_.impl_;
    bool clipped = false;
    if (const auto& mask = child.mask()) {
        if (!r.pushClip(r.globalToTarget.transformRect(mask->getBounds(nullptr)))) return;
        clipped = true;
    }
    RenderContext context(renderer_, child.matrix().then(matrix_), a);
    child.draw(context);
    if (clipped) r.popClip();
}

void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
              bool smoothing) {
    if (target.width() <= 0 || target.height() <= 0) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(target.pixels(), target.width(), target.height(), 32,
                                           target.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (sdl) {
        {
            Renderer renderer(sdl);
            renderer.render(source, matrix, smoothing);
            SDL_RenderFlush(sdl);
        }
        SDL_DestroyRenderer(sdl);
        target.markChanged();
    } else {
        log::error(std::string("cannot draw into a picture: ") + SDL_GetError());
    }
    if (surface) SDL_FreeSurface(surface);
}

}  // namespace runtime
