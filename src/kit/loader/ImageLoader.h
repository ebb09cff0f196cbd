#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "kit/loader/VTImage.h"

namespace kit {

// The remote-image cache: one entry, one download and one copy of the pixels per address
// (letter case ignored), however many pictures show it.
//
// The cache keeps up to MAX_SIZE entries. Past that, each new entry makes room by evicting the
// least recently used entries that no picture shows and no download waits for; pictures on
// screen and waiting requests are never given up, so the cache may hold more while they last.
class ImageLoader {
  public:
    static constexpr unsigned MAX_SIZE = 200;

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
    std::shared_ptr<VTImage> entry(const std::string& key) const;

  private:
    ImageLoader() = default;

    struct Entry {
        std::shared_ptr<VTImage> image;
        uint64_t lastUse = 0;
    };
    void makeRoom();

    std::unordered_map<std::string, Entry> caches_;
    uint64_t useClock_ = 0;
};

}  // namespace kit
