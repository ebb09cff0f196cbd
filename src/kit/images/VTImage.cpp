#include "kit/images/VTImage.h"

#include <utility>

#include "kit/images/CachedPicture.h"
#include "runtime/core/Guarded.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"

namespace kit {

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

uint64_t VTImage::bytes() const {
    if (!resource_ || resource_->disposed()) return 0;
    return uint64_t(resource_->width()) * uint64_t(resource_->height()) * 4;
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
    // The loader reads file addresses only when they name a plain file, so a pipe or a device
    // sent as a picture's address fails like any bad address.
    runtime::URLRequest request;
    request.url = url_;
    request.allowCrossOriginRedirects = true;  // only ever decoded as a picture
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
    if (loadedHook_) loadedHook_();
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
