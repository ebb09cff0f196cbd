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

    SDL_Renderer* sdl;
    std::unordered_map<const BitmapData*, Texture> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<uint32_t> tilePixels;
    std::vector<SDL_Rect> clips;
    Matrix globalToTarget;
    bool smoothing = false;
    uint64_t renders = 0;
    bool warned = false;

    explicit Impl(SDL_Renderer* r) : sdl(r) {}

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
        SDL_SetTextureScaleMode(tex,
                                smooth || smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (axisAligned(m) && m.a > 0 && m.d > 0) {
            SDL_SetTextureAlphaMod(tex, a);
            SDL_SetTextureBlendMode(
                tex, a == 255 && !bitmap->transparent() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (m.a == 1 && m.d == 1) {
                // Whole pixels: the renderer would otherwise cut the fraction off.
                SDL_Rect dst{int(std::lround(m.tx)), int(std::lround(m.ty)), w, h};
                SDL_RenderCopy(sdl, tex, &src, &dst);
            } else {
                SDL_FRect dst{float(m.tx), float(m.ty), float(w * m.a), float(h * m.d)};
                SDL_RenderCopyF(sdl, tex, &src, &dst);
            }
            return;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        const SDL_Color white{255, 255, 255, a};
        const Point corners[4] = {m.transformPoint({0, 0}), m.transformPoint({double(w), 0}),
                                  m.transformPoint({double(w), double(h)}),
                                  m.transformPoint({0, double(h)})};
        const float u0 = float(src.x) / bw, v0 = float(src.y) / bh;
        const float u1 = float(src.x + w) / bw, v1 = float(src.y + h) / bh;
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        SDL_Vertex quad[4];
        for (int i = 0; i < 4; ++i)
            quad[i] = {{float(corners[i].x), float(corners[i].y)}, white, {uv[i][0], uv[i][1]}};
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, tex, quad, 4, indices, 6);
    }

    void drawGraphics(const Graphics& g, const Matrix& m, double alpha) {
        for (const Graphics::Batch& batch : g.batches()) {
            SDL_Texture* tex = nullptr;
            Uint8 a;
            SDL_Color color{255, 255, 255, 255};
            if (batch.bitmap) {
                tex = texture(batch.bitmap, batch.tiled);
                if (!tex) continue;
                a = alpha8(alpha);
                SDL_SetTextureScaleMode(
                    tex, batch.smooth || smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            } else {
                a = alpha8((batch.argb >> 24) / 255.0 * alpha);
                color = {Uint8(batch.argb >> 16), Uint8(batch.argb >> 8), Uint8(batch.argb), a};
            }
            if (a == 0) continue;
            color.a = a;
            if (batch.isRect && axisAligned(m)) {
                Rectangle r = m.transformRect(batch.rect);
                SDL_FRect fr{float(r.x), float(r.y), float(r.width), float(r.height)};
                SDL_SetRenderDrawBlendMode(sdl,
                                           a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(sdl, &fr);
                continue;
            }
            vertices.resize(batch.vertices.size());
            for (size_t i = 0; i < batch.vertices.size(); ++i) {
                const Graphics::Vertex& v = batch.vertices[i];
                Point p = m.transformPoint({v.x, v.y});
                vertices[i] = {{float(p.x), float(p.y)}, color, {v.u, v.v}};
            }
            // Untextured geometry blends by the draw blend mode, which starts as none.
            if (!tex)
                SDL_SetRenderDrawBlendMode(sdl,
                                           a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(sdl, tex, vertices.data(), int(vertices.size()), nullptr, 0);
        }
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
        SDL_RenderSetClipRect(sdl, &c);
        return true;
    }

    void popClip() {
        clips.pop_back();
        SDL_RenderSetClipRect(sdl, clips.empty() ? nullptr : &clips.back());
    }
};

Renderer::Renderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}

Renderer::~Renderer() = default;

void Renderer::render(const DisplayObject& root, const Matrix& base, bool smoothing) {
    impl_->smoothing = smoothing;
    impl_->globalToTarget = root.concatenatedMatrix().inverted().then(base);
    impl_->clips.clear();
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    RenderContext context(*this, base, 1.0);
    root.draw(context);
    if (++impl_->renders % 120 == 0) impl_->sweep();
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
