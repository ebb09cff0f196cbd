#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "kit/images/VTImage.h"

namespace kit {

// The remote-image cache: one entry, one download and one copy of the pixels per address
// (letter case ignored), however many pictures show it.
//
// The cache keeps up to MAX_SIZE entries, and pixels of up to the setting MAX_BYTES_SETTING
// (DEFAULT_MAX_BYTES by default). Past either, it makes room by evicting the least recently used
// entries that no picture shows and no download waits for: each new entry past the count, each
// arrived picture past the bytes. Pictures on screen and waiting requests are never given up,
// so the cache may hold more while they last.
class ImageLoader {
  public:
    static constexpr unsigned MAX_SIZE = 200;
    static constexpr const char* MAX_BYTES_SETTING = "imageCache.maxBytes";
    static constexpr int64_t DEFAULT_MAX_BYTES = int64_t{64} << 20;

    static ImageLoader& getInstance();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // The key of an address: MD5 of the lower-cased address, as 32 lower-case hex digits.
    static std::string hashKey(const std::string& url);

    // Asks for the picture at url; returns its key ("" and nothing else for an empty url).
    // weakRef counts only when this call makes the entry. When the picture is already there
    // the descriptor is served before this returns; otherwise when the download ends.
    std::string loadImagePath(const std::string& url, ImageRequest descriptor = nullptr,
                              bool weakRef = true);
    // Serves the descriptor at once from a loaded entry; does nothing at all otherwise.
    void loadImageByHashKey(const std::string& key, ImageRequest descriptor = nullptr);
    // Disposes and forgets the entry of that key, when there is one.
    void removeCache(const std::string& key);
    // Disposes and forgets every entry.
    void clearCache();

    size_t size() const { return caches_.size(); }
    // What the pixels of every entry take.
    uint64_t bytes() const;
    std::shared_ptr<VTImage> entry(const std::string& key) const;

  private:
    ImageLoader() = default;

    struct Entry {
        std::shared_ptr<VTImage> image;
        uint64_t lastUse = 0;
    };
    // Evicts the least recently used entry not in use, while over() holds and one is left.
    template <class Over>
    void evictWhile(Over over);
    void makeRoom();
    void keepToBudget();

    std::unordered_map<std::string, Entry> caches_;
    uint64_t useClock_ = 0;
};

}  // namespace kit
