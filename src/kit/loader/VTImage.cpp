#include "kit/loader/VTImage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>

#include "kit/loader/CachedPicture.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Guarded.h"
#include "runtime/NetEvents.h"
#include "runtime/URLLoader.h"

namespace kit {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

// A file address may be read only when it names a plain file: a pipe or a device, which a
// server can send as a picture's address, would keep the read, and the program, waiting.
// Other addresses are left to the URL loader.
bool mayRead(std::string_view url) {
    if (!startsWithNoCase(url, "file:")) return true;
    std::string_view rest = url.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return false;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !(host.size() == 9 && startsWithNoCase(host, "localhost")))
            return false;
        rest.remove_prefix(slash);
    }
    if (!rest.starts_with('/')) return false;
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        if (i + 2 >= rest.size() || !std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(rest[i + 2])))
            return false;
        const char c =
            static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
        if (c == '\0') return false;
        path += c;
        i += 2;
    }
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

VTImage::VTImage(bool weakRef) : weakRef_(weakRef) {}

VTImage::~VTImage() = default;

void VTImage::load(const std::string& url, const std::string& key, ImageRequest descriptor) {
    if (status_ == LOADED && resource_->disposed()) {
        // A screen's clean-up freed the shared pixels: fetch them again rather than serve blank.
        resource_.reset();
        status_ = LOADING;
        failed_ = true;
    }
    if (status_ == LOADED) return serve(descriptor, false, resource_);
    if (descriptor) containers_.push_back(std::move(descriptor));
    if (status_ == LOADING && !failed_) return;
    if (status_ == IDLE) {
        url_ = url;
        key_ = key;
    }
    status_ = LOADING;
    failed_ = false;
    startDownload();
}

void VTImage::loadImageByHashKey(const std::string&, ImageRequest descriptor) {
    if (status_ == LOADED && !resource_->disposed()) serve(descriptor, false, resource_);
}

bool VTImage::inUse() const {
    return (status_ == LOADING && !failed_) ||
           (resource_ && !resource_->disposed() && resource_.use_count() > 1);
}

void VTImage::startDownload() {
    loaderListeners_.removeAll();
    loader_ = std::make_unique<runtime::URLLoader>();
    std::weak_ptr<VTImage> weak = weak_from_this();
    loaderListeners_ +=
        loader_->addEventListener(runtime::Event::COMPLETE, [weak](runtime::Event&) {
            if (auto self = weak.lock()) self->onLoaded();
        });
    loaderListeners_ +=
        loader_->addEventListener(runtime::IOErrorEvent::IO_ERROR, [weak](runtime::Event&) {
            if (auto self = weak.lock()) self->onFailed();
        });
    runtime::URLRequest request;
    // No address at all fails from the loop, as any bad address does.
    if (mayRead(url_)) request.url = url_;
    loader_->load(request);
}

void VTImage::onLoaded() {
    auto keep = shared_from_this();  // a callback may remove the entry
    // Pictures only: whatever else the address gave is never run or loaded as anything.
    auto pixels = runtime::BitmapData::decode(loader_->data());
    loaderListeners_.removeAll();
    loader_.reset();
    if (!pixels) {
        failed_ = true;
        return serveWaiting(true);
    }
    resource_ = std::move(pixels);
    status_ = LOADED;
    failed_ = false;
    serveWaiting(false);
}

void VTImage::onFailed() {
    auto keep = shared_from_this();
    loaderListeners_.removeAll();
    loader_.reset();
    failed_ = true;
    serveWaiting(true);
}

void VTImage::dispose() {
    auto keep = weak_from_this().lock();
    loaderListeners_.removeAll();
    loader_.reset();
    resource_.reset();
    if (status_ == LOADING) failed_ = true;
    serveWaiting(true);
}

void VTImage::serveWaiting(bool failed) {
    // Taken whole first: each request is answered even when a callback removes the entry or
    // asks for the same address again.
    auto waiting = std::move(containers_);
    containers_.clear();
    const auto pixels = failed ? nullptr : resource_;
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        serve(*it, failed, pixels);
}

void VTImage::serve(const ImageRequest& descriptor, bool failed,
                    const std::shared_ptr<runtime::BitmapData>& pixels) {
    if (!descriptor) return;
    ImageDescriptor& d = *descriptor;
    d.url = url_;
    if (pixels) {
        if (auto container = d.container.lock()) {
            auto picture = std::make_shared<CachedPicture>(pixels, true);
            if (d.name) picture->setName(*d.name);
            if (d.x) picture->setX(*d.x);
            if (d.y) picture->setY(*d.y);
            if (d.width) picture->setWidth(*d.width);
            if (d.height) picture->setHeight(*d.height);
            container->addChild(picture);
        }
    }
    // A failing callback of one screen must not keep the others from their pictures.
    runtime::guarded("image callback", [&] {
        const auto& callback = failed ? d.onError : d.onComplete;
        if (callback) callback(key_, d);
    });
}

}  // namespace kit
