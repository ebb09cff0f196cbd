/*
 * Loads a picture and its named regions, and copies regions out on request. initializeTextureAtlas
 * reads the picture file, then the region file, and ends in the completion or in fail. The decode
 * runs apart from this: picture() collects its result at first need, and texture() also restarts
 * the timer after which the pixels are let go. Timers and loader callbacks hold a plain this, so
 * the destructor cancels any timer whose loop is still alive.
 */
#include "shell/assets/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"

namespace shell {

namespace {

// A whole attribute read as a finite real number.
std::optional<double> number(const pugi::xml_attribute& attribute) {
    if (!attribute) return std::nullopt;
    const char* text = attribute.value();
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    double v = std::strtod(text, &end);
    if (end == text || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    // Blanks after the number are allowed, other text is not: "12 " reads as 12, "12px" as
    // nothing.
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end) return std::nullopt;
    return v;
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool isPackagedAtlasName(std::string_view name) {
    // The name becomes the start of a file URL, so folder, scheme, query and fragment marks are
    // refused: "a/b" fails, "a.b" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:?#") == std::string_view::npos;
}

TextureAtlas::TextureAtlas(std::shared_ptr<runtime::BitmapData> bitmap,
                           std::string_view regionDocument)
    : mAtlasBitmapData(std::move(bitmap)) {
    if (!regionDocument.empty()) parseRegions(regionDocument);
}

TextureAtlas::~TextureAtlas() {
    // The token is tested first because the loop pointer dangles once its loop is gone. An id of 0
    // means that no timer is pending.
    if (refusal_ && !loopAlive_.expired()) refusalLoop_->clearTimeout(refusal_);
    if (rest_ && !restLoopAlive_.expired()) restLoop_->clearTimeout(rest_);
}

const std::shared_ptr<runtime::BitmapData>& TextureAtlas::texture() const {
    restLater();
    return picture();
}

void TextureAtlas::restLater() const {
    // An atlas built from a ready bitmap has no file bytes to decode again, so it keeps its
    // pixels.
    if (!bytes_) return;
    // Each use starts the wait afresh: with uses at 0 and 2000 ms the pixels go at 5000 ms, not at
    // 3000.
    if (rest_ && !restLoopAlive_.expired()) restLoop_->clearTimeout(rest_);
    rest_ = 0;
    restLoop_ = runtime::Loop::currentOrNull();
    // Without a loop no timer can be set, and the pixels simply stay.
    if (!restLoop_) return;
    restLoopAlive_ = restLoop_->aliveToken();
    rest_ = restLoop_->setTimeout(
        [this] {
            rest_ = 0;
            const auto& p = picture();
            if (!p || p->lent() || p->disposed()) return;
            const int w = p->width(), h = p->height();
            // The function shares ownership of the bytes and does not touch the atlas, so it works
            // for a picture that outlives it.
            p->lendPixels(this, [bytes = bytes_, w, h](uint32_t* into) {
                const auto again = runtime::BitmapData::decode(*bytes);
                // The target has room for exactly w * h pixels, so a decode of another size must
                // not be copied.
                if (!again || again->width() != w || again->height() != h) return false;
                std::copy_n(again->pixels(), size_t(w) * size_t(h), into);
                return true;
            });
        },
        kRestMs);
}

const std::shared_ptr<runtime::BitmapData>& TextureAtlas::picture() const {
    // The wait happens once: the result is stored and the handle emptied, so later calls return at
    // once and an unreadable picture is logged a single time.
    if (decoding_.valid()) {
        mAtlasBitmapData = decoding_.get();
        decoding_ = {};
        if (!mAtlasBitmapData)
            runtime::log::error("Atlas \"" + atlasName_ +
                                "\" has no picture: its picture is not a readable PNG");
    }
    return mAtlasBitmapData;
}

void TextureAtlas::initializeTextureAtlas(const std::string& folderPath,
                                          const std::string& atlasName, Completion completion) {
    // Only recorded for resoucePath(); the files are requested by name alone.
    resoucePath_ = folderPath;
    atlasName_ = atlasName;
    handelFinishInitializeTextureAtlas = std::move(completion);
    if (!isPackagedAtlasName(atlasName)) {
        // Reported from the loop, like every other ending.
        refusalLoop_ = &runtime::Loop::current();
        loopAlive_ = refusalLoop_->aliveToken();
        refusal_ = refusalLoop_->setTimeout(
            [this] {
                refusal_ = 0;
                fail("its name is not a packaged file name");
            },
            0);
        return;
    }
    // The region file is requested only after the picture's bytes have been accepted, so one
    // loader serves both in turn.
    loadFile(atlasName + ".png", [this](const std::string& bytes) {
        // Decoded on a thread, side by side with the set's other atlases, while the start-up
        // goes on: the screen that waits for the set may not show any of them.
        decoding_ = runtime::decodeLater(bytes);
        if (!decoding_.valid()) return fail("its picture is not a readable PNG");
        // Kept for restLater, which needs them to bring the pixels back.
        bytes_ = std::make_shared<const std::string>(bytes);
        loadFile(atlasName_ + ".xml", [this](const std::string& document) {
            if (!parseRegions(document)) return fail("its region file is not readable XML");
            loader_.reset();
            restLater();  // one nobody uses lets its pixels go as well
            // Moved to a local, so the function is not destroyed while it runs if the atlas goes.
            auto done = std::move(handelFinishInitializeTextureAtlas);
            if (done) done(atlasName_, this);  // may destroy this atlas
        });
    });
}

void TextureAtlas::loadFile(const std::string& url,
                            std::function<void(const std::string&)> onBytes) {
    if (!loader_) loader_ = std::make_unique<runtime::URLLoader>();
    // Otherwise the picture's listener would also receive the region file's bytes.
    loader_->removeAllEventListeners();
    auto* loader = loader_.get();
    loader->addEventListener(runtime::Event::COMPLETE, [loader, onBytes](runtime::Event&) {
        // A copy, because onBytes may start the next load on this loader or destroy it.
        std::string bytes = loader->data();
        onBytes(bytes);
    });
    loader->addEventListener<runtime::IOErrorEvent>(
        runtime::IOErrorEvent::IO_ERROR, [this, url](runtime::IOErrorEvent& e) {
            fail("\"" + url + "\" cannot be read (" + e.text + ")");
        });
    runtime::URLRequest request;
    request.url = url;
    loader->load(request);
}

void TextureAtlas::fail(const std::string& why) {
    runtime::log::error("Atlas \"" + atlasName_ + "\" not loaded: " + why);
    // Everything read so far is dropped, so a failed atlas has neither picture nor regions.
    decoding_ = {};
    bytes_.reset();
    mAtlasBitmapData.reset();
    mTextureRegions.clear();
    mTextureFrames.clear();
    auto done = std::move(handelFinishInitializeTextureAtlas);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    handelFinishInitializeTextureAtlas = nullptr;
    if (done) done(atlasName_, nullptr);  // may destroy this atlas
}

bool TextureAtlas::parseRegions(std::string_view document) {
    // Regions are added to those already present, and a repeated name takes the later values. Only
    // an unreadable document or one without a root gives false; a bad region is just skipped.
    pugi::xml_document xml;
    if (!xml.load_buffer(document.data(), document.size())) return false;
    auto root = xml.document_element();
    if (!root) return false;
    for (auto node : root.children("SubTexture")) {
        std::string name = node.attribute("name").value();
        auto x = number(node.attribute("x")), y = number(node.attribute("y"));
        auto w = number(node.attribute("width")), h = number(node.attribute("height"));
        // Only negative sizes are refused here. A zero size or a place outside the picture is
        // stored, and getTexture answers it with nullptr.
        if (!node.attribute("name") || !x || !y || !w || !h || *w < 0 || *h < 0) {
            runtime::log::warn("Atlas \"" + atlasName_ + "\": region \"" + name +
                               "\" lacks a name, position or size and is left out");
            continue;
        }
        std::optional<runtime::Rectangle> frame;
        auto fw = number(node.attribute("frameWidth")), fh = number(node.attribute("frameHeight"));
        // A frame counts only with both sizes above zero; a missing frameX or frameY reads as 0.
        if (fw && fh && *fw > 0 && *fh > 0)
            frame = runtime::Rectangle{number(node.attribute("frameX")).value_or(0),
                                       number(node.attribute("frameY")).value_or(0), *fw, *fh};
        addRegion(name, {*x, *y, *w, *h}, frame);
    }
    return true;
}

std::shared_ptr<runtime::BitmapData> TextureAtlas::getTexture(const std::string& name) const {
    const auto* region = getRegion(name);
    const auto& picture = texture();
    if (!region || !picture) return nullptr;
    // Integer parts of the size, as the copy is made.
    const double w = std::trunc(region->width), h = std::trunc(region->height);
    // The truncated size is what must fit: a region at x 20 with width 10.7 copies 10 columns and
    // fits a picture 30 wide.
    if (w < 1 || h < 1 || region->x < 0 || region->y < 0 || region->x + w > picture->width() ||
        region->y + h > picture->height())
        return nullptr;
    auto copy = std::make_shared<runtime::BitmapData>(int(w), int(h), true, 0);
    copy->copyPixels(*picture, {region->x, region->y, w, h}, {0, 0});
    return copy;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix,
                                                std::vector<std::string> target) const {
    for (const auto& [name, region] : mTextureRegions)
        if (std::string_view(name).starts_with(prefix)) target.push_back(name);
    // The map orders names by their bytes, capitals first, so they need sorting again. Names that
    // differ only in case keep the order they had.
    std::stable_sort(target.begin(), target.end(), lessIgnoringCase);
    return target;
}

std::vector<std::shared_ptr<runtime::BitmapData>> TextureAtlas::getTextures(
    std::string_view prefix, std::vector<std::shared_ptr<runtime::BitmapData>> target) const {
    // target is not passed on to getNames, so pictures already in it stay in front, unsorted.
    for (const auto& name : getNames(prefix))
        if (auto copy = getTexture(name)) target.push_back(std::move(copy));
    return target;
}

const runtime::Rectangle* TextureAtlas::getRegion(const std::string& name) const {
    auto it = mTextureRegions.find(name);
    return it == mTextureRegions.end() ? nullptr : &it->second;
}

const runtime::Rectangle* TextureAtlas::getFrame(const std::string& name) const {
    auto it = mTextureFrames.find(name);
    return it == mTextureFrames.end() ? nullptr : &it->second;
}

void TextureAtlas::addRegion(const std::string& name, const runtime::Rectangle& region,
                             std::optional<runtime::Rectangle> frame) {
    mTextureRegions[name] = region;
    // A region replaced without a frame must lose the old one, or getFrame would answer with a
    // frame of the earlier region.
    if (frame)
        mTextureFrames[name] = *frame;
    else
        mTextureFrames.erase(name);
}

void TextureAtlas::removeRegion(const std::string& name) {
    mTextureRegions.erase(name);
    mTextureFrames.erase(name);
}

void TextureAtlas::dispose() {
    // Goes through picture() and not texture(), so it waits for a pending decode but starts no
    // rest timer.
    if (const auto& p = picture()) p->dispose();
}

}  // namespace shell
