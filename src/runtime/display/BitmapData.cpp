#include "runtime/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
// jpeglib.h needs FILE declared first.
#include <jpeglib.h>
#include <cstdio>

#include <atomic>
#include <cmath>
#include <csetjmp>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/display/DecodeLater.h"

namespace runtime {

namespace {

// Each picture's versions lie apart from every other's: a frame that shows the same versions in
// the same places shows the same pixels, though a new picture took a gone one's address.
uint64_t firstVersion() {
    static std::atomic<uint64_t> pictures{1};
    return pictures.fetch_add(1, std::memory_order_relaxed) << 32;
}

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

int toPixel(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double lim = 1 << 30;
    return static_cast<int>(std::lround(std::clamp(v, -lim, lim)));
}

PixelRect toPixels(const Rectangle& r) {
    PixelRect p;
    p.x0 = toPixel(r.x);
    p.y0 = toPixel(r.y);
    p.x1 = p.x0 + std::max(0, toPixel(r.width));
    p.y1 = p.y0 + std::max(0, toPixel(r.height));
    return p;
}

PixelRect clipped(PixelRect r, int width, int height) {
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, width);
    r.y1 = std::min(r.y1, height);
    return r;
}

// src over dst, neither premultiplied.
uint32_t blendOver(uint32_t src, uint32_t dst) {
    uint32_t sa = src >> 24;
    if (sa == 0xFF) return src;
    if (sa == 0) return dst;
    uint32_t da = dst >> 24;
    uint32_t dw = da * (255 - sa);   // dst weight, scaled by 255
    uint32_t oa255 = sa * 255 + dw;  // out alpha, scaled by 255
    uint32_t out = ((oa255 + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t sc = (src >> shift) & 0xFF, dc = (dst >> shift) & 0xFF;
        uint32_t c = (sc * sa * 255 + dc * dw + oa255 / 2) / oa255;
        out |= std::min<uint32_t>(c, 255) << shift;
    }
    return out;
}

void ensureImageCodecs() {
    static bool done = false;
    if (done) return;
    done = true;
    int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted)
        log::warn(std::string("picture codecs incomplete: ") + IMG_GetError());
}

// An SDL stream that appends to a string, for the encoders.
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;  // write position
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<std::string*>(ctx->hidden.unknown.data1);
        Sint64 pos = Sint64(reinterpret_cast<uintptr_t>(ctx->hidden.unknown.data2));
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos : Sint64(s->size());
        Sint64 next = base + offset;
        if (next < 0) return SDL_SetError("seek before start");
        ctx->hidden.unknown.data2 = reinterpret_cast<void*>(uintptr_t(next));
        return next;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* s = static_cast<std::string*>(ctx->hidden.unknown.data1);
        size_t pos = reinterpret_cast<uintptr_t>(ctx->hidden.unknown.data2);
        size_t n = size * num;
        if (s->size() < pos + n) s->resize(pos + n);
        s->replace(pos, n, static_cast<const char*>(ptr), n);
        ctx->hidden.unknown.data2 = reinterpret_cast<void*>(uintptr_t(pos + n));
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

// A surface over the picture's own pixels (no copy); nullptr for an empty picture.
SDL_Surface* surfaceOver(const BitmapData& bitmap) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0 || !bitmap.hasPixels()) return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels()),
                                              bitmap.width(), bitmap.height(), 32,
                                              bitmap.width() * 4, SDL_PIXELFORMAT_ARGB8888);
}

// Pictures larger than this are refused before they are decoded: a few bytes of header can
// claim gigabytes of pixels. The sizes checked are those the decoder will use.
constexpr int64_t kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 25;

uint32_t be16(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 8) | uint8_t(b[at + 1]);
}

bool withinLimits(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide &&
           w * h <= kMaxPicturePixels;
}

uint32_t le16(std::string_view b, size_t at) {
    return uint8_t(b[at]) | (uint32_t(uint8_t(b[at + 1])) << 8);
}

// A GIF's logical screen and every image descriptor, walked the way the decoder walks them
// (extensions by their blocks, stray bytes skipped one by one): the decoder sizes its picture
// by the descriptor, not by the screen. False at the first size past the limits.
bool gifWithinLimits(std::string_view b) {
    if (b.size() < 13 || !withinLimits(le16(b, 6), le16(b, 8))) return false;
    const auto colourTable = [](uint8_t flags) -> size_t {
        return (flags & 0x80) ? 3 * (size_t(2) << (flags & 7)) : 0;
    };
    const auto skipBlocks = [&](size_t at) {  // sub-blocks up to the empty one
        while (at < b.size()) {
            const size_t n = uint8_t(b[at]);
            at += 1 + n;
            if (n == 0) break;
        }
        return at;
    };
    size_t at = 13 + colourTable(uint8_t(b[10]));
    bool image = false;
    while (at < b.size()) {
        const char c = b[at++];
        if (c == ';') break;
        if (c == '!') {
            at = skipBlocks(at + 1);
        } else if (c == ',') {
            if (at + 9 > b.size()) break;
            if (!withinLimits(le16(b, at + 4), le16(b, at + 6))) return false;
            image = true;
            at = skipBlocks(at + 9 + colourTable(uint8_t(b[at + 8])) + 1);
        }
    }
    return image;
}

struct JpegErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The frame size exactly as the JPEG decoder reads it (libjpeg's own header reader, which also
// skips the filler a hand-made marker walk can be fooled by); {0, 0} when it finds no image.
std::pair<int64_t, int64_t> jpegSize(std::string_view b) {
    jpeg_decompress_struct info{};
    JpegErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<JpegErrorTrap*>(c->err)->jump, 1);
    };
    trap.manager.emit_message = [](j_common_ptr, int) {};
    if (setjmp(trap.jump)) {  // only trivially destroyed objects live in this function
        jpeg_destroy_decompress(&info);
        return {0, 0};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(b.data()),
                 static_cast<unsigned long>(b.size()));
    jpeg_read_header(&info, TRUE);
    const std::pair<int64_t, int64_t> size{info.image_width, info.image_height};
    jpeg_destroy_decompress(&info);
    return size;
}

bool acceptableSize(std::string_view b, std::string_view type) {
    if (type == "PNG") {  // signature, then the IHDR chunk: width and height big-endian
        if (b.size() < 24) return false;
        return withinLimits((int64_t(be16(b, 16)) << 16) | be16(b, 18),
                            (int64_t(be16(b, 20)) << 16) | be16(b, 22));
    }
    if (type == "GIF") return gifWithinLimits(b);
    const auto [w, h] = jpegSize(b);
    return withinLimits(w, h);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillArgb)
    : width_(width), height_(height), transparent_(transparent), version_(firstVersion()) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("BitmapData: negative size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    if (!transparent_) fillArgb |= 0xFF000000u;
    pixels_.assign(size_t(width) * size_t(height), fillArgb);
}

namespace {

// The picture type of the bytes, or nullptr when they are none of the three formats or declare
// a size past the limits (logged). Only the type read off the bytes counts, never a name.
const char* acceptedType(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    const char* type = IMG_isPNG(rw)   ? "PNG"
                       : IMG_isJPG(rw) ? "JPG"
                       : IMG_isGIF(rw) ? "GIF"
                                       : nullptr;
    SDL_RWclose(rw);
    if (type && !acceptableSize(bytes, type)) {
        log::warn("a picture declaring a size beyond what the program shows was refused");
        return nullptr;
    }
    if (type) ensureImageCodecs();
    return type;
}

// Decodes bytes that acceptedType let through; logs nothing, so it may run on any thread.
std::shared_ptr<BitmapData> decodeAccepted(std::string_view bytes, const char* type) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    if (!loaded) return nullptr;
    bool alpha =
        SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || SDL_HasColorKey(loaded) == SDL_TRUE;
    // What a PNG decodes to (bytes R, G, B and A, or R, G and B) is reordered here in one pass:
    // the start-up decodes every atlas, and SDL's conversion is the slower part of it.
    const Uint32 format = loaded->format->format;
    if ((format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_RGB24) &&
        SDL_HasColorKey(loaded) != SDL_TRUE && !SDL_MUSTLOCK(loaded)) {
        std::shared_ptr<BitmapData> out;
        try {
            out = std::make_shared<BitmapData>(loaded->w, loaded->h, alpha, 0);
            for (int y = 0; y < loaded->h; ++y) {
                const auto* row =
                    static_cast<const uint8_t*>(loaded->pixels) + size_t(y) * size_t(loaded->pitch);
                uint32_t* dst = out->pixels() + size_t(y) * size_t(loaded->w);
                if (format == SDL_PIXELFORMAT_ABGR8888) {
                    for (int x = 0; x < loaded->w; ++x, row += 4)
                        dst[x] = uint32_t(row[3]) << 24 | uint32_t(row[0]) << 16 |
                                 uint32_t(row[1]) << 8 | row[2];
                } else {
                    for (int x = 0; x < loaded->w; ++x, row += 3)
                        dst[x] = 0xFF000000u | uint32_t(row[0]) << 16 | uint32_t(row[1]) << 8 |
                                 row[2];
                }
            }
        } catch (const std::bad_alloc&) {
            out.reset();
        }
        SDL_FreeSurface(loaded);
        return out;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    std::shared_ptr<BitmapData> out;
    try {
        out = std::make_shared<BitmapData>(argb->w, argb->h, alpha, 0);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
            uint32_t* dst = out->pixels() + size_t(y) * size_t(argb->w);
            for (int x = 0; x < argb->w; ++x)
                dst[x] = alpha ? row[x] : row[x] | 0xFF000000u;
        }
        SDL_UnlockSurface(argb);
    } catch (const std::bad_alloc&) {
        out.reset();
    }
    SDL_FreeSurface(argb);
    return out;
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::decode(std::string_view bytes) {
    const char* type = acceptedType(bytes);
    return type ? decodeAccepted(bytes, type) : nullptr;
}

PictureDecoding decodeLater(std::string bytes) {
    const char* type = acceptedType(bytes);
    if (!type) return {};
    auto task = std::make_shared<std::packaged_task<std::shared_ptr<BitmapData>()>>(
        [bytes = std::move(bytes), type] { return decodeAccepted(bytes, type); });
    PictureDecoding decoding = task->get_future().share();
    try {
        std::thread([task] {
            (*task)();
            // What SDL keeps for this thread (its error text): freed with SDL's own threads only.
            SDL_TLSCleanup();
        }).detach();
    } catch (const std::system_error&) {
        (*task)();  // no thread to be had: decoded here and now
    }
    return decoding;
}

std::shared_ptr<BitmapData> BitmapData::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    takeBack();
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || released_) return 0;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    takeBack();
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || released_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = transparent_ ? argb : argb | 0xFF000000u;
    markChanged();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    takeBack();
    PixelRect p = clipped(toPixels(r), width_, height_);
    if (p.empty() || released_) return;
    if (!transparent_) argb |= 0xFF000000u;
    for (int y = p.y0; y < p.y1; ++y) {
        uint32_t* row = pixels_.data() + size_t(y) * size_t(width_);
        std::fill(row + p.x0, row + p.x1, argb);
    }
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& srcRect, Point dest,
                            bool mergeAlpha) {
    takeBack();
    src.takeBack();
    PixelRect s = toPixels(srcRect);
    int dx = toPixel(dest.x), dy = toPixel(dest.y);
    // Clip to the source, moving the destination along with the cut.
    PixelRect sc = clipped(s, src.width_, src.height_);
    dx += sc.x0 - s.x0;
    dy += sc.y0 - s.y0;
    // Then to this picture.
    PixelRect d{dx, dy, dx + sc.width(), dy + sc.height()};
    PixelRect dc = clipped(d, width_, height_);
    if (sc.empty() || dc.empty() || released_ || src.released_) return;
    int sx0 = sc.x0 + (dc.x0 - d.x0), sy0 = sc.y0 + (dc.y0 - d.y0);
    int w = dc.width(), h = dc.height();

    // Copying within one picture: take the region first so overlapping moves stay intact.
    std::vector<uint32_t> scratch;
    const uint32_t* from = src.pixels_.data();
    size_t fromStride = size_t(src.width_);
    if (&src == this) {
        scratch.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            std::copy_n(from + size_t(sy0 + y) * fromStride + size_t(sx0), w,
                        scratch.data() + size_t(y) * size_t(w));
        from = scratch.data();
        fromStride = size_t(w);
        sx0 = sy0 = 0;
    }
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = from + size_t(sy0 + y) * fromStride + size_t(sx0);
        uint32_t* out = pixels_.data() + size_t(dc.y0 + y) * size_t(width_) + size_t(dc.x0);
        for (int x = 0; x < w; ++x) {
            uint32_t p = in[x];
            if (!src.transparent_) p |= 0xFF000000u;
            if (mergeAlpha) p = blendOver(p, out[x]);
            out[x] = transparent_ ? p : p | 0xFF000000u;
        }
    }
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::copyRegion(const Rectangle& r) const {
    takeBack();
    PixelRect p = clipped(toPixels(r), width_, height_);
    if (p.empty()) return std::make_shared<BitmapData>(0, 0, transparent_, 0);
    auto out = std::make_shared<BitmapData>(p.width(), p.height(), transparent_, 0);
    if (released_) return out;
    for (int y = 0; y < p.height(); ++y)
        std::copy_n(pixels_.data() + size_t(p.y0 + y) * size_t(width_) + size_t(p.x0), p.width(),
                    out->pixels() + size_t(y) * size_t(p.width()));
    return out;
}

void BitmapData::dispose() {
    if (disposed_) return;
    disposed_ = true;
    keeper_ = nullptr;
    readBack_ = nullptr;
    width_ = height_ = 0;
    std::vector<uint32_t>().swap(pixels_);
    markChanged();
}

void BitmapData::releasePixels() {
    released_ = true;
    keeper_ = nullptr;
    readBack_ = nullptr;
    std::vector<uint32_t>().swap(pixels_);
}

void BitmapData::lendPixels(const void* keeper, ReadBack readBack, bool cheap) {
    if (disposed_ || released_ || !keeper || !readBack) return;
    takeBack();
    keeper_ = keeper;
    readBack_ = std::move(readBack);
    cheap_ = cheap;
    std::vector<uint32_t>().swap(pixels_);
}

const uint32_t* BitmapData::readPixels(std::vector<uint32_t>& scratch) const {
    if (!keeper_ || !cheap_) {
        takeBack();
        return released_ ? nullptr : pixels_.data();
    }
    scratch.assign(size_t(width_) * size_t(height_), 0);
    if (!readBack_(scratch.data())) std::fill(scratch.begin(), scratch.end(), 0);
    return scratch.data();
}

void BitmapData::takeBack() const {
    if (!keeper_) return;
    auto readBack = std::move(readBack_);
    keeper_ = nullptr;
    readBack_ = nullptr;
    pixels_.assign(size_t(width_) * size_t(height_), 0);
    if (!readBack(pixels_.data())) std::fill(pixels_.begin(), pixels_.end(), 0);
}

std::string encodePNG(const BitmapData& bitmap) {
    std::string out;
    SDL_Surface* surface = surfaceOver(bitmap);
    if (!surface) return out;
    SDL_RWops* rw = stringWriter(out);
    ensureImageCodecs();
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
        log::warn(std::string("PNG encoding failed: ") + SDL_GetError());
        out.clear();
    }
    SDL_FreeSurface(surface);
    return out;
}

std::string encodeJPEG(const BitmapData& bitmap, int quality) {
    std::string out;
    SDL_Surface* surface = surfaceOver(bitmap);
    if (!surface) return out;
    SDL_RWops* rw = stringWriter(out);
    ensureImageCodecs();
    if (!rw || IMG_SaveJPG_RW(surface, rw, 1, std::clamp(quality, 1, 100)) != 0) {
        log::warn(std::string("JPEG encoding failed: ") + SDL_GetError());
        out.clear();
    }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace runtime
