#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DecodeLater.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class Loop;
class URLLoader;
}  // namespace runtime

namespace shell {

// One packaged atlas: the picture "<name>.png" and its region file "<name>.xml" (Sparrow form:
// "SubTexture" children of the root with name, x, y, width, height and optional frame).
class TextureAtlas {
  public:
    // Called once the load has ended: atlas is nullptr when a file was missing or unreadable
    // (already logged with the atlas's name).
    using Completion = std::function<void(const std::string& atlasName, TextureAtlas* atlas)>;

    explicit TextureAtlas(std::shared_ptr<runtime::BitmapData> bitmap = nullptr,
                          std::string_view regionDocument = {});
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Reads both files from the packaged files, on the loop; the completion comes from the loop,
    // never from inside this call, once the regions are read. The picture decodes on a thread
    // meanwhile and after: its first use waits for it. A picture whose header reads well and
    // whose pixels do not leaves the atlas without a picture (logged once), as if it had no
    // regions to copy.
    void initializeTextureAtlas(const std::string& folderPath, const std::string& atlasName,
                                Completion completion);

    // A copy of the region (trimmed as stored, frame not applied), owned by the caller; nullptr
    // for an unknown name or a region that is empty or not inside the picture.
    std::shared_ptr<runtime::BitmapData> getTexture(const std::string& name) const;
    // Appends the names that begin with prefix to target, then sorts all of target as text,
    // ignoring case ("x10" before "x2").
    std::vector<std::string> getNames(std::string_view prefix = {},
                                      std::vector<std::string> target = {}) const;
    // The getTexture copies of those names, in that order (a region with no picture adds none).
    std::vector<std::shared_ptr<runtime::BitmapData>> getTextures(
        std::string_view prefix = {},
        std::vector<std::shared_ptr<runtime::BitmapData>> target = {}) const;

    const runtime::Rectangle* getRegion(const std::string& name) const;
    // The untrimmed frame; nullptr when the region file gave none (or the name is unknown).
    const runtime::Rectangle* getFrame(const std::string& name) const;
    void addRegion(const std::string& name, const runtime::Rectangle& region,
                   std::optional<runtime::Rectangle> frame = std::nullopt);
    void removeRegion(const std::string& name);

    // The atlas picture itself (not a copy); emptied by dispose(). Unused for kRestMs, its
    // pixels go until they are next read.
    static constexpr double kRestMs = 3000;
    const std::shared_ptr<runtime::BitmapData>& texture() const;
    // Frees the picture's pixels; copies made by getTexture stay valid.
    void dispose();

    const std::string& atlasName() const { return atlasName_; }
    const std::string& resoucePath() const { return resoucePath_; }

    // Reads the regions of a region document into this atlas; false when it is not XML.
    bool parseRegions(std::string_view document);

  private:
    void loadFile(const std::string& url, std::function<void(const std::string&)> onBytes);
    void fail(const std::string& why);

    const std::shared_ptr<runtime::BitmapData>& picture() const;
    // A while after its last use, the picture lets its pixels go: they are decoded again from
    // the file's bytes when next asked for (an atlas is read whole at a table's build, mostly).
    void restLater() const;

    // The picture, once its decode (while one is under way) has been waited for.
    mutable std::shared_ptr<runtime::BitmapData> mAtlasBitmapData;
    std::shared_ptr<const std::string> bytes_;
    mutable runtime::Loop* restLoop_ = nullptr;
    mutable uint32_t rest_ = 0;
    mutable std::weak_ptr<void> restLoopAlive_;
    mutable runtime::PictureDecoding decoding_;
    std::map<std::string, runtime::Rectangle> mTextureRegions;
    std::map<std::string, runtime::Rectangle> mTextureFrames;
    Completion handelFinishInitializeTextureAtlas;
    std::string resoucePath_;
    std::string atlasName_;
    std::unique_ptr<runtime::URLLoader> loader_;
    runtime::Loop* refusalLoop_ = nullptr;
    uint32_t refusal_ = 0;
    std::weak_ptr<void> loopAlive_;
};

// Whether an atlas name is a plain packaged file name (no folder, scheme or "..").
bool isPackagedAtlasName(std::string_view name);

}  // namespace shell
