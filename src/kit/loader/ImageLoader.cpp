/*
 * Keeps remote images by the MD5 of their lower-cased address and evicts the least recently used
 * when there are too many. A request goes through hashKey to an entry of caches_, which is made
 * when absent, and the entry's VTImage downloads or serves it. The use clock stamps entries as
 * they are asked for, and evictWhile reads those stamps. Serving and disposing can run callbacks
 * that come back into this cache, so map iterators are not used after either.
 */
#include "kit/loader/ImageLoader.h"

#include <utf8proc.h>

#include "runtime/core/Settings.h"
#include "runtime/net/Codec.h"

namespace kit {

namespace {

// Lower case by Unicode; a byte that is not UTF-8 is kept as it is (ASCII letters lowered).
std::string lowerCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t cp = 0;
        // An invalid sequence gives a negative count; one byte is then taken as it is, so the loop
        // still advances.
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        if (n <= 0) {
            const char c = text[at++];
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            continue;
        }
        utf8proc_uint8_t encoded[4];
        const auto len = utf8proc_encode_char(utf8proc_tolower(cp), encoded);
        // The lowered character can be shorter than its source: the Kelvin sign takes three bytes
        // and its lower case k one. So the input advances by n, not by len.
        out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(len));
        at += n;
    }
    return out;
}

}  // namespace

ImageLoader& ImageLoader::getInstance() {
    static ImageLoader instance;
    return instance;
}

std::string ImageLoader::hashKey(const std::string& url) {
    return runtime::codec::md5Hex(lowerCase(url));
}

std::string ImageLoader::loadImagePath(const std::string& url, ImageRequest descriptor,
                                       bool weakRef) {
    if (url.empty()) return "";
    const std::string key = hashKey(url);
    auto it = caches_.find(key);
    if (it == caches_.end()) {
        // Room is made before the insert, so the new entry cannot be the one evicted: 200 entries
        // drop to 199, then grow to 200 again.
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
    // Taken out of the map before dispose, whose onError callbacks may ask for the same address
    // and then get a fresh entry. The key may be the erased entry's own, so it must not be read
    // after the erase.
    auto image = std::move(it->second.image);
    caches_.erase(it);
    image->dispose();
}

void ImageLoader::clearCache() {
    // The callbacks run by dispose may add entries; those go into the emptied map, not the one
    // being walked.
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
        // Everything left is in use, so the limit stays exceeded rather than looping forever.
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
    // A setting of zero or less means the default.
    const uint64_t limit = budget > 0 ? uint64_t(budget) : uint64_t(DEFAULT_MAX_BYTES);
    evictWhile([this, limit] { return bytes() > limit; });
}

}  // namespace kit
