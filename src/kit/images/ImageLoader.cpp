/*
 * Maps the MD5 of a lower-cased address to one VTImage, which downloads, decodes and answers
 * requests, while the code here decides which entries stay. Each request stamps its entry with a
 * rising counter; the count is trimmed before an insertion, the bytes after a picture arrives.
 * Callbacks may run inside load and dispose and call back in here, so changes to the map are
 * finished before either is called.
 */
#include "kit/images/ImageLoader.h"

#include "runtime/core/Settings.h"
#include "runtime/net/Codec.h"
#include "runtime/text/TextUnits.h"

namespace kit {

ImageLoader& ImageLoader::getInstance() {
    static ImageLoader instance;
    return instance;
}

std::string ImageLoader::hashKey(const std::string& url) {
    return runtime::codec::md5Hex(runtime::lowerCase(url));
}

std::string ImageLoader::loadImagePath(const std::string& url, ImageRequest descriptor,
                                       bool weakRef) {
    if (url.empty()) return "";
    const std::string key = hashKey(url);
    auto it = caches_.find(key);
    if (it == caches_.end()) {
        // Must come before the insertion: a new entry has lastUse 0 and no download yet, so
        // trimming afterwards would pick it first.
        makeRoom();
        auto image = std::make_shared<VTImage>(weakRef);
        image->setLoadedHook([this] { keepToBudget(); });
        it = caches_.emplace(key, Entry{std::move(image), 0}).first;
    }
    it->second.lastUse = ++useClock_;
    auto image = it->second.image;  // a callback served at once may remove the entry
    image->load(url, key, std::move(descriptor));
    return key;
}

void ImageLoader::loadImageByHashKey(const std::string& key, ImageRequest descriptor) {
    auto it = caches_.find(key);
    if (it == caches_.end()) return;
    it->second.lastUse = ++useClock_;
    auto image = it->second.image;
    image->loadImageByHashKey(key, std::move(descriptor));
}

void ImageLoader::removeCache(const std::string& key) {
    auto it = caches_.find(key);
    if (it == caches_.end()) return;
    // Keeps the image alive past the erase so dispose can run. key may be the string inside the
    // erased entry, as evictWhile passes it, so it is not read after the erase.
    auto image = std::move(it->second.image);
    caches_.erase(it);
    image->dispose();
}

void ImageLoader::clearCache() {
    // Emptied first, so an entry that a callback makes during dispose goes into the live map and
    // leaves the loop undisturbed.
    auto all = std::move(caches_);
    caches_.clear();
    for (auto& [key, entry] : all)
        entry.image->dispose();
}

std::shared_ptr<VTImage> ImageLoader::entry(const std::string& key) const {
    auto it = caches_.find(key);
    return it == caches_.end() ? nullptr : it->second.image;
}

uint64_t ImageLoader::bytes() const {
    uint64_t total = 0;
    for (const auto& [key, entry] : caches_)
        total += entry.image->bytes();
    return total;
}

template <class Over>
void ImageLoader::evictWhile(Over over) {
    while (over()) {
        auto oldest = caches_.end();
        for (auto it = caches_.begin(); it != caches_.end(); ++it)
            if (!it->second.image->inUse() &&
                (oldest == caches_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        // Every entry left is in use, so the limit stays exceeded for now.
        if (oldest == caches_.end()) return;
        removeCache(oldest->first);
    }
}

void ImageLoader::makeRoom() {
    evictWhile([this] { return caches_.size() >= MAX_SIZE; });
}

void ImageLoader::keepToBudget() {
    const int64_t budget =
        runtime::Settings::current().integer(MAX_BYTES_SETTING, DEFAULT_MAX_BYTES);
    // Zero or a negative setting means the default, 64 MiB: sixteen 1024x1024 pictures at 4 bytes
    // a pixel fit exactly.
    const uint64_t limit = budget > 0 ? uint64_t(budget) : uint64_t(DEFAULT_MAX_BYTES);
    evictWhile([this, limit] { return bytes() > limit; });
}

}  // namespace kit
