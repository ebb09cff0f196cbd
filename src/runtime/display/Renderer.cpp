#include "runtime/display/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
    Hash& add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
        return *this;
    }
    template <class T>
    Hash& operator<<(const T& v) {
        return add(&v, sizeof v);
    }
};

}  // namespace

struct Renderer::Impl {
    // One uploaded form of a picture.
    struct Slot {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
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
    std::vector<SDL_Rect> clips;
    std::vector<Op> ops;
    std::vector<SDL_Vertex> opVertices;
    // The pictures the noted operations draw, alive until they are drawn.
    std::vector<std::shared_ptr<const BitmapData>> kept;
    std::vector<Seen> previous;  // the last frame drawn on a keeping target
    bool framing = false;
    bool havePrevious = false;
    SDL_Rect target{};
    std::vector<SDL_Rect> damaged;
    Matrix globalToTarget;
    bool smoothing = false;
    uint64_t renders = 0;
    bool warned = false;

    explicit Impl(SDL_Renderer* r) : sdl(r) {}

    SDL_Rect outputArea() const {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0) return {0, 0, 1 << 24, 1 << 24};
        return {0, 0, w, h};
    }

    ~Impl() {
        for (auto& [key, t] : textures)
            release(t);
    }

    static void release(Texture& t) {
        for (Slot* s : {&t.plain, &t.tile})
            if (s->texture) SDL_DestroyTexture(s->texture);
        t = Texture{};
    }

    // The slot holds a texture of that size; false when none can be made.
    bool fit(Slot& slot, int w, int h) {
        if (slot.texture && slot.width == w && slot.height == h) return true;
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot = Slot{};
        slot.texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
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
        if (!fit(slot, tw, th)) return nullptr;
        if (slot.version != bitmap->version()) {
            const uint32_t* pixels = bitmap->pixels();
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
        }
        return slot.texture;
    }

    void sweep() {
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
            Op& op = note(whole ? Op::Kind::Copy : Op::Kind::CopyF, bitmap);
            op.texture = tex;
            op.scale = scale;
            op.color.a = a;
            op.blend =
                a == 255 && !bitmap->transparent() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            op.src = src;
            if (whole) {
                // Whole pixels: the renderer would otherwise cut the fraction off.
                op.dst = {int(std::lround(m.tx)), int(std::lround(m.ty)), w, h};
                op.bounds = op.dst;
            } else {
                op.dstF = {float(m.tx), float(m.ty), float(w * m.a), float(h * m.d)};
                op.exact = false;
                op.bounds =
                    covering(op.dstF.x, op.dstF.y, op.dstF.x + op.dstF.w, op.dstF.y + op.dstF.h);
            }
            seal(pictureOf(bitmap, false));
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
        op.blend = SDL_BLENDMODE_BLEND;
        op.first = opVertices.size();
        for (int i : {0, 1, 2, 0, 2, 3})
            opVertices.push_back(
                {{float(corners[i].x), float(corners[i].y)}, white, {uv[i][0], uv[i][1]}});
        op.count = 6;
        boundGeometry(op);
        seal(pictureOf(bitmap, false));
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

    void drawGraphics(const Graphics& g, const Matrix& m, double alpha) {
        for (const Graphics::Batch& batch : g.batches()) {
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
                op.blend = a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                op.color = color;
                op.bounds = covering(r.x, r.y, r.right(), r.bottom());
                seal(0);
                continue;
            }
            Op& op = note(Op::Kind::Geometry, batch.bitmap);
            op.texture = tex;
            op.scale = scale;
            // Untextured geometry blends by the draw blend mode, which starts as none.
            op.blend = tex || a != 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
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
    std::vector<SDL_Rect> regions(std::vector<SDL_Rect> rects) const {
        constexpr size_t kMost = 8;
        for (bool again = true; again;) {
            again = false;
            // Overlapping regions, and regions that cost little more joined, become one.
            for (size_t i = 0; i < rects.size(); ++i) {
                for (size_t j = i + 1; j < rects.size(); ++j) {
                    const SDL_Rect u = joined(rects[i], rects[j]);
                    if (meet(rects[i], rects[j]) ||
                        area(u) <= area(rects[i]) + area(rects[j]) + 4096) {
                        rects[i] = u;
                        rects.erase(rects.begin() + long(j));
                        again = true;
                        j = i;
                    }
                }
            }
            while (rects.size() > kMost) {
                size_t bi = 0, bj = 1;
                long long best = -1;
                for (size_t i = 0; i < rects.size(); ++i)
                    for (size_t j = i + 1; j < rects.size(); ++j) {
                        const long long grow =
                            area(joined(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                        if (best < 0 || grow < best) best = grow, bi = i, bj = j;
                    }
                rects[bi] = joined(rects[bi], rects[bj]);
                rects.erase(rects.begin() + long(bj));
                again = true;
            }
            for (SDL_Rect& r : rects)
                for (const Op& op : ops)
                    if (!op.exact && meet(r, op.bounds) && !holds(r, op.bounds)) {
                        r = joined(r, op.bounds);
                        again = true;
                    }
        }
        return rects;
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
    for (const SDL_Rect& area : r.damaged)
        for (const Impl::Op& op : r.ops)
            if (meet(area, op.bounds)) r.make(op, &area);
    SDL_RenderSetClipRect(r.sdl, nullptr);
    r.previous.clear();
    for (const Impl::Op& op : r.ops)
        r.previous.push_back(Impl::seen(op));
    r.havePrevious = true;
    r.clearNoted();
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
