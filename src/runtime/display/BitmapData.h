#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Redraw.h"

namespace runtime {

// A picture in memory: width x height pixels, row-major, each 0xAARRGGBB, not premultiplied.
// Opaque pictures keep alpha 0xFF. The renderer re-uploads a picture whose version() changed.
class BitmapData {
  public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fillArgb = 0xFFFFFFFF);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // PNG, JPEG or GIF bytes; nullptr for anything else or a broken picture.
    static std::shared_ptr<BitmapData> decode(std::string_view bytes);
    // A picture file; nullptr when it is missing or not a picture.
    static std::shared_ptr<BitmapData> load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    uint32_t getPixel32(int x, int y) const;  // 0 outside the picture
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& r, uint32_t argb);
    // Copies a region of src to dest (clipped to both pictures); mergeAlpha blends over.
    void copyPixels(const BitmapData& src, const Rectangle& srcRect, Point dest,
                    bool mergeAlpha = false);
    // A new picture of one region (integer width and height, clipped to this picture).
    std::shared_ptr<BitmapData> copyRegion(const Rectangle& r) const;

    uint32_t* pixels() {
        takeBack();
        return released_ ? nullptr : pixels_.data();
    }
    const uint32_t* pixels() const {
        takeBack();
        return released_ ? nullptr : pixels_.data();
    }
    // Call after writing through pixels().
    void markChanged() {
        ++version_;
        displayChanged();
    }
    uint64_t version() const { return version_; }

    // Frees the pixels; the picture is then 0 x 0.
    void dispose();
    bool disposed() const { return disposed_; }
    // Frees the pixels and keeps the size and version: for a picture that only a renderer's
    // texture shows from then on, which nobody else holds. Reads then give 0 and writes do
    // nothing; pixels() is nullptr.
    void releasePixels();
    bool hasPixels() const { return !released_; }

    // Lets the pixels go while keeper (a renderer's texture) holds the same: whatever reads or
    // writes them later has them back first, through readBack (which fills width x height
    // pixels and says whether it could; else the picture comes back clear). The keeper calls
    // takeBack() before it lets them go itself. The version stays.
    // cheap: reading them back is a copy (from a texture), not a decoding (a resting atlas).
    using ReadBack = std::function<bool(uint32_t* into)>;
    void lendPixels(const void* keeper, ReadBack readBack, bool cheap = false);
    bool lentTo(const void* keeper) const { return keeper && keeper_ == keeper; }
    // The pixels for one reading: its own; when they are lent cheaply, a copy read back into
    // scratch while the keeper goes on holding them; else taken back first (nullptr when they
    // are released).
    const uint32_t* readPixels(std::vector<uint32_t>& scratch) const;
    bool lent() const { return keeper_ != nullptr; }
    void takeBack() const;

  private:
    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    bool released_ = false;
    uint64_t version_ = 1;
    mutable std::vector<uint32_t> pixels_;
    mutable const void* keeper_ = nullptr;
    mutable ReadBack readBack_;
    mutable bool cheap_ = false;
};

// Encoders: PNG (lossless) and JPEG (quality 1 to 100). Empty text when encoding fails.
std::string encodePNG(const BitmapData& bitmap);
std::string encodeJPEG(const BitmapData& bitmap, int quality);

}  // namespace runtime
