#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

class BitmapData;
class DisplayObject;
class MovieClip;

// A clip layout read from its file (the format is in assets/clips/README.md).
struct ClipLayout {
    struct Child {
        std::string key;  // the name, or "#<position>" for a child without one
        std::shared_ptr<const nlohmann::json> entry;  // with what earlier frames gave it
    };
    struct Frame {
        std::shared_ptr<const std::vector<Child>> children;  // shared by frames that keep them
        std::string sound;
        bool stop = false;
        int next = 0;
    };
    std::string name;
    double width = 0;
    double height = 0;
    std::vector<Frame> frames;
    // What a clip of it can hold at once, whatever frames it and the clips inside it show.
    size_t objects = 0;
};

// Builds drawn clips from the layout files <directory>/<name>.json. Child kinds are made by
// factories registered by kind name; "rect", "ellipse", "picture", "clip", "sprite" and "button"
// are built in, and other modules add theirs ("text").
class ClipLibrary {
  public:
    // Makes the display object of one child from its entry. Place and common properties are set
    // by the library afterwards; a factory that sizes itself reads "width" and "height" itself,
    // otherwise the library scales the result to them.
    using Factory = std::function<std::shared_ptr<DisplayObject>(const nlohmann::json& entry)>;
    static void registerKind(const std::string& kind, Factory factory, bool sizesItself = false);

    // A new clip of that layout. Throws std::runtime_error naming the clip when its file is
    // missing or malformed. A class of its own derived from MovieClip is made from layout(name)
    // (std::make_shared<Notify_mc>(ClipLibrary::layout("Notify_mc"))).
    static std::shared_ptr<MovieClip> create(const std::string& name);
    // The same, or an empty clip where no layout of that name is packaged: for a piece that
    // shows, and works, without its art.
    static std::shared_ptr<MovieClip> createOrEmpty(const std::string& name);
    static bool has(const std::string& name);
    static std::shared_ptr<const ClipLayout> layout(const std::string& name);

    // Where layouts are read from; the packaged assets/clips by default.
    static void setDirectory(std::filesystem::path directory);
    static std::filesystem::path directory();

    // Pictures named by layouts ("picture": "..."). The default reads files below the assets
    // folder (relative paths only); the atlas module installs its own lookup.
    using PictureResolver = std::function<std::shared_ptr<BitmapData>(const std::string& name)>;
    static void setPictureResolver(PictureResolver resolver);
    static std::shared_ptr<BitmapData> picture(const std::string& name);

    // One child from its entry, with its placement set: x, y, width, height, scaleX, scaleY,
    // rotation, alpha, visible, mouseEnabled. A later frame that changes only those moves the
    // same child (applyProperties); one that changes anything else makes it anew.
    static std::shared_ptr<DisplayObject> buildChild(const nlohmann::json& entry);
    static void applyProperties(DisplayObject& object, const nlohmann::json& entry, bool sized);
    static bool sameContent(const nlohmann::json& a, const nlohmann::json& b);

    // Forgets the layouts read so far (they are read again when next asked for).
    static void clearCache();

    // A layout that stands for more objects than this is refused when it is read, so that
    // small layouts showing each other many times cannot grow, frame by frame, to millions.
    static constexpr size_t kMaxObjectsPerLayout = 10000;

    // One build: the children a clip makes for a frame, those of the clips inside included.
    // Past kMaxChildrenPerBuild it fails, so a chain of small layouts each showing the next
    // many times cannot make millions of objects. Builds nest; the outermost one counts.
    static constexpr size_t kMaxChildrenPerBuild = 10000;
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
};

// Readers of the fields of a layout entry, for the library and for the kinds other modules add:
// an absent or null field gives nullopt; a field of another type throws std::runtime_error
// naming it (layouts are packaged files: a wrong one is a fault to report, not to read around).
namespace clipfield {

const nlohmann::json* find(const nlohmann::json& entry, const char* key);
// A finite number.
std::optional<double> number(const nlohmann::json& entry, const char* key);
// A number cut toward zero and held to the range of int.
std::optional<int> whole(const nlohmann::json& entry, const char* key);
std::optional<bool> flag(const nlohmann::json& entry, const char* key);
std::optional<std::string> text(const nlohmann::json& entry, const char* key);
// 0xRRGGBB as a number, or a text "#RRGGBB".
std::optional<uint32_t> colour(const nlohmann::json& entry, const char* key);

}  // namespace clipfield

}  // namespace runtime
