/*
 * Turns named JSON layout files into trees of display objects. A layout is read once, its frames
 * are filled out so that each lists full child entries, its worst-case object count is checked,
 * and the result is cached by name. buildChild later takes one such entry, looks up the factory
 * for its kind, and sets name and placement on what the factory returns; factories for containers
 * call back into buildChild or create, so building is recursive. All of this runs on one shared
 * Library record holding kinds, caches and the counters that bound depth and size. That record has
 * no lock, so calls belong on one thread.
 */
#include "runtime/display/ClipLibrary.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"

namespace runtime {

using nlohmann::json;

namespace {

// Children inside children (sprites, button states, clips and the frames they go to).
constexpr int kMaxNesting = 32;
// What a frame may change on a child that stays; any other change makes the child anew.
constexpr const char* kPlacement[] = {"name",   "x",       "y",           "width",
                                      "height", "scaleX",  "scaleY",      "rotation",
                                      "alpha",  "visible", "mouseEnabled"};
// Limits the whole layout after held frames are expanded, not just one "count"; exactly 100000
// frames still pass.
constexpr int kMaxFrames = 100000;

// sizesItself tells buildChild to leave "width" and "height" to the factory; without it the
// finished object is resized to them afterwards.
struct Kind {
    ClipLibrary::Factory factory;
    bool sizesItself = false;
};

// The one instance lives in library(). Layouts and pictures are keyed by name alone, so anything
// that changes what a name refers to must also drop the cached entry.
struct Library {
    std::map<std::string, Kind> kinds;
    std::map<std::string, std::shared_ptr<const ClipLayout>> layouts;
    std::optional<std::filesystem::path> directory;
    ClipLibrary::PictureResolver resolver;
    std::map<std::string, std::shared_ptr<BitmapData>> files;  // the default resolver's pictures
    std::set<std::string> unknownKinds;
    std::vector<std::string> reading;  // layouts whose objects are being counted
    // The number of buildChild calls now on the stack. Together with scopes it shows whether a
    // build is the outermost one: both are 0 only when nothing is under way, and only then may
    // built restart.
    int nesting = 0;
    int scopes = 0;
    size_t built = 0;  // by the outermost build under way
};

// The type matters: parseLayout catches std::runtime_error to put the frame number in front of the
// message.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what);
}

// The key of a child without a name: its place in the frame's list.
std::string unnamedKey(size_t position) {
    // Positions count from 0, so the first unnamed child is "#0". An unnamed child therefore
    // inherits from whatever stood at the same place in an earlier list, and reordering unnamed
    // children changes what each one inherits.
    std::string key = std::to_string(position);
    key.insert(key.begin(), '#');
    return key;
}

bool safeRelativePath(const std::string& name) {
    return paths::isSafeRelative(name);
}

// Draws at the requested width and height instead of scaling a finished shape, so the outline and
// the corners are not stretched. That is why both kinds using it are registered as sizing
// themselves. A missing size counts as 0 and a missing colour as black; "lineColor" is read only
// when "lineWidth" is given.
std::shared_ptr<DisplayObject> drawnShape(const json& entry, bool ellipse) {
    auto shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    const double w = clipfield::number(entry, "width").value_or(0);
    const double h = clipfield::number(entry, "height").value_or(0);
    if (auto line = clipfield::number(entry, "lineWidth"))
        g.lineStyle(*line, clipfield::colour(entry, "lineColor").value_or(0));
    g.beginFill(clipfield::colour(entry, "color").value_or(0),
                clipfield::number(entry, "fillAlpha").value_or(1));
    const double corner = clipfield::number(entry, "corner").value_or(0);
    if (ellipse)
        g.drawEllipse(0, 0, w, h);
    else if (corner > 0)
        g.drawRoundRect(0, 0, w, h, corner);
    else
        g.drawRect(0, 0, w, h);
    g.endFill();
    return shape;
}

// An absent state gives nullptr, which is handed on to SimpleButton. A present one is a full child
// entry and counts towards the nesting and build limits like any other.
std::shared_ptr<DisplayObject> stateOf(const json& entry, const char* key) {
    const json* v = clipfield::find(entry, key);
    return v ? ClipLibrary::buildChild(*v) : nullptr;
}

// Takes the record as a parameter because it runs while library() is still initialising its
// static; calling library() from here would re-enter that initialisation. The lambdas may use it
// indirectly, since they run only later.
void addBuiltInKinds(Library& lib) {
    lib.kinds["rect"] = {[](const json& s) { return drawnShape(s, false); }, true};
    lib.kinds["ellipse"] = {[](const json& s) { return drawnShape(s, true); }, true};
    lib.kinds["picture"] = {
        [](const json& s) -> std::shared_ptr<DisplayObject> {
            return std::make_shared<Bitmap>(
                ClipLibrary::picture(clipfield::text(s, "picture").value_or("")),
                clipfield::flag(s, "smoothing").value_or(false));
        },
        false};
    // A missing or malformed layout throws here, unlike an unknown kind, which becomes an empty
    // sprite. The clip is moved and stopped only when "frame" is given.
    lib.kinds["clip"] = {[](const json& s) -> std::shared_ptr<DisplayObject> {
                             auto clip =
                                 ClipLibrary::create(clipfield::text(s, "clip").value_or(""));
                             if (auto frame = clipfield::whole(s, "frame"))
                                 clip->gotoAndStop(*frame);
                             return clip;
                         },
                         false};
    lib.kinds["sprite"] = {[](const json& s) -> std::shared_ptr<DisplayObject> {
                               auto sprite = std::make_shared<Sprite>();
                               if (const json* children = clipfield::find(s, "children")) {
                                   if (!children->is_array())
                                       throw failure("\"children\" must be a list");
                                   // Children are added in list order. Each goes through
                                   // buildChild, so nested sprites use up nesting depth and the
                                   // build budget.
                                   for (const json& c : *children)
                                       sprite->addChild(ClipLibrary::buildChild(c));
                               }
                               return sprite;
                           },
                           false};
    lib.kinds["button"] = {[](const json& s) -> std::shared_ptr<DisplayObject> {
                               auto up = stateOf(s, "up");
                               return std::make_shared<SimpleButton>(
                                   up, stateOf(s, "over"), stateOf(s, "down"), stateOf(s, "hit"));
                           },
                           false};
}

Library& library() {
    static Library lib = [] {
        Library l;
        addBuiltInKinds(l);
        return l;
    }();
    return lib;
}

// Failures are cached as well: a null picture is stored under its name, so a missing file is
// warned about once and not tried again. clearCache() leaves these entries alone.
std::shared_ptr<BitmapData> loadPackagedPicture(const std::string& name) {
    Library& lib = library();
    auto found = lib.files.find(name);
    if (found != lib.files.end()) return found->second;
    std::shared_ptr<BitmapData> picture;
    if (!safeRelativePath(name))
        log::warn("picture name \"" + name + "\" is not a relative path");
    else if (!(picture = BitmapData::load((paths::assetsDir() / name).string())))
        log::warn("picture \"" + name + "\" cannot be read");
    lib.files[name] = picture;
    return picture;
}

// Expands the file's shorthand so that every stored frame stands on its own: a child entry holds
// all the fields it has by then, and a frame without "children" points to the previous list. Later
// code can show any frame without replaying the earlier ones.
std::shared_ptr<ClipLayout> parseLayout(const std::string& name, const json& doc) {
    if (!doc.is_object()) throw failure("a layout must be an object");
    const json* frames = clipfield::find(doc, "frames");
    if (!frames || !frames->is_array() || frames->empty())
        throw failure("\"frames\" must be a list of at least one frame");
    const json* shared = clipfield::find(doc, "library");
    if (shared && !shared->is_object()) throw failure("\"library\" must be an object");

    auto layout = std::make_shared<ClipLayout>();
    layout->name = name;
    layout->width = clipfield::number(doc, "width").value_or(0);
    layout->height = clipfield::number(doc, "height").value_or(0);
    // Entries stay here even when a frame leaves the child out, so a child shown in frame 1 and
    // absent from frame 2 can return in frame 3 with only its name and still have its old fields.
    std::map<std::string, std::shared_ptr<const json>> last;  // by key, as last given
    // Starts as an empty list, not null, so a first frame without "children" still has a list to
    // point to.
    auto current = std::make_shared<const std::vector<ClipLayout::Child>>();
    for (const json& f : *frames) {
        const std::string where = "frame " + std::to_string(layout->frames.size() + 1);
        if (!f.is_object()) throw failure(where + " must be an object");
        try {
            if (const json* children = clipfield::find(f, "children")) {
                if (!children->is_array()) throw failure("\"children\" must be a list");
                auto list = std::make_shared<std::vector<ClipLayout::Child>>();
                for (size_t i = 0; i < children->size(); ++i) {
                    const json& c = (*children)[i];
                    if (!c.is_object()) throw failure("a child must be an object");
                    const json* childName = clipfield::find(c, "name");
                    if (childName && !childName->is_string())
                        throw failure("\"name\" must be a text");
                    std::string key = childName ? childName->get<std::string>() : unnamedKey(i);
                    // A child given again starts from what it was; one with a kind starts anew.
                    json entry = json::object();
                    // Say frame 1 gives {"name":"a","kind":"rect","x":5} and frame 2 gives
                    // {"name":"a","x":9}. The second has no kind, so it starts from the first and
                    // ends as a rect with x 9. With a kind, or on first appearance, a named child
                    // starts from its "library" entry if there is one.
                    if (!clipfield::find(c, "kind") && last.count(key))
                        entry = *last[key];
                    else if (childName && shared && shared->contains(key))
                        entry = (*shared)[key];
                    // Only top-level fields are merged: a new "children" list replaces the
                    // inherited one whole. A null written here overrides the inherited value, and
                    // clipfield::find then treats the field as absent.
                    entry.update(c);
                    if (!clipfield::text(entry, "kind"))
                        throw failure("child \"" + key + "\" has no kind");
                    // Each frame's entry is a separate immutable object, so merging a later frame
                    // cannot alter what an earlier frame holds.
                    auto ptr = std::make_shared<const json>(std::move(entry));
                    last[key] = ptr;
                    list->push_back({key, ptr});
                }
                current = list;
            }
            const int count = clipfield::whole(f, "count").value_or(1);
            // The test for count < 1 must come first: count is then positive when it is added to
            // the unsigned size.
            if (count < 1 || layout->frames.size() + count > size_t(kMaxFrames))
                throw failure("\"count\" must be from 1 to " + std::to_string(kMaxFrames));
            ClipLayout::Frame frame{current, clipfield::text(f, "sound").value_or(""),
                                    clipfield::flag(f, "stop").value_or(false), 0};
            const int next = clipfield::whole(f, "next").value_or(0);
            // With "count" 3, "stop" true and "next" 1 on the first entry, frames 1 to 3 are made:
            // only frame 1 stops, and only frame 3 carries next = 1. All three share one child
            // list.
            for (int k = 0; k < count; ++k) {
                layout->frames.push_back(frame);
                frame.sound.clear();  // a held frame sounds and stops once, when it begins
                frame.stop = false;
            }
            layout->frames.back().next = next;
        } catch (const std::runtime_error& e) {
            throw failure(where + ": " + e.what());
        }
    }
    // Checked after all frames are read, because "next" may point forward to a frame that does not
    // exist yet while its own is parsed. 0 is the value when none is given.
    for (const auto& frame : layout->frames)
        if (frame.next < 0 || frame.next > int(layout->frames.size()))
            throw failure("\"next\" must name a frame from 1 to " +
                          std::to_string(layout->frames.size()));
    return layout;
}

// Objects one child entry makes, those inside it included; held to just past the budget.
size_t objectsOf(const json& entry) {
    // Sums stop at 10001, one past the limit. That is enough for layout() to refuse the file, and
    // it keeps heavily nested counts from overflowing.
    constexpr size_t past = ClipLibrary::kMaxObjectsPerLayout + 1;
    size_t n = 1;
    auto add = [&](const json* child) {
        if (child && child->is_object()) n = std::min(past, n + objectsOf(*child));
    };
    // Read without clipfield::text, which would throw on a wrong type. A malformed entry counts as
    // one object here, and buildChild reports it if it is ever built.
    const json* kind = clipfield::find(entry, "kind");
    if (!kind || !kind->is_string()) return n;
    if (*kind == "clip") {
        // Asking for the inner layout loads it, so reading one layout reads all those its entries
        // show, and an error inside one of them fails the outer one too. If the inner layout
        // stands for 3 objects, the clip child counts 1 + 3 = 4, and a sprite holding two such
        // clips counts 1 + 4 + 4 = 9.
        const json* name = clipfield::find(entry, "clip");
        // A missing layout is the build's to report, when a frame shows it.
        if (name && name->is_string() && ClipLibrary::has(name->get<std::string>()))
            n = std::min(past, n + ClipLibrary::layout(name->get<std::string>())->objects);
    } else if (*kind == "sprite") {
        if (const json* children = clipfield::find(entry, "children"); children && children->is_array())
            for (const json& c : *children)
                add(&c);
    } else if (*kind == "button") {
        for (const char* state : {"up", "over", "down", "hit"})
            add(clipfield::find(entry, state));
    }
    return n;
}

// A clip keeps one object for each child key it has shown: the largest that key makes.
size_t objectsOf(const ClipLayout& layout) {
    // Takes the maximum per key and the sum over keys. If "a" is a sprite of 5 objects in one
    // frame and a single rect in another, it adds 5, not 6; a separate child "b" adds its own
    // count on top.
    std::map<std::string, size_t> byKey;
    const std::vector<ClipLayout::Child>* counted = nullptr;
    for (const ClipLayout::Frame& f : layout.frames) {
        if (!f.children || f.children.get() == counted) continue;  // held frames share theirs
        counted = f.children.get();
        for (const ClipLayout::Child& c : *f.children) {
            size_t& most = byKey[c.key];
            most = std::max(most, objectsOf(*c.entry));
        }
    }
    size_t total = 0;
    for (const auto& [key, n] : byKey)
        total = std::min(ClipLibrary::kMaxObjectsPerLayout + 1, total + n);
    return total;
}

}  // namespace

// Registering a name again replaces the earlier factory, built-in ones included.
void ClipLibrary::registerKind(const std::string& kind, Factory factory, bool sizesItself) {
    library().kinds[kind] = {std::move(factory), sizesItself};
}

std::filesystem::path ClipLibrary::directory() {
    Library& lib = library();
    return lib.directory ? *lib.directory : paths::assetsDir() / "clips";
}

// Cached layouts are keyed by name without their folder, so they must go when the folder changes;
// otherwise a name would still give the layout from the old one.
void ClipLibrary::setDirectory(std::filesystem::path directory) {
    library().directory = std::move(directory);
    clearCache();
}

// Drops only the cache's own references: a clip or caller still holding a layout's shared_ptr
// keeps it alive and unchanged.
void ClipLibrary::clearCache() {
    library().layouts.clear();
}

// Looks only for a cached layout or a file and does not parse it, so true does not promise that
// layout() will succeed.
bool ClipLibrary::has(const std::string& name) {
    return library().layouts.count(name) ||
           (safeRelativePath(name) &&
            std::filesystem::is_regular_file(directory() / (name + ".json")));
}

// Gives the cached layout, or reads, parses, counts and then caches it. Counting calls back into
// this function for the clips shown inside, so a single call can load a whole chain of layouts.
std::shared_ptr<const ClipLayout> ClipLibrary::layout(const std::string& name) {
    Library& lib = library();
    auto found = lib.layouts.find(name);
    if (found != lib.layouts.end()) return found->second;
    if (!safeRelativePath(name) || name.find('/') != std::string::npos)
        throw failure("\"" + name + "\" is not a clip name");
    const std::filesystem::path file = directory() / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw failure("clip layout " + file.string() + " cannot be read");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A layout enters the cache only after its objects are counted. If A shows B and B shows A,
    // the second request for A misses the cache, finds A in this list and throws instead of
    // recursing without end.
    if (std::find(lib.reading.begin(), lib.reading.end(), name) != lib.reading.end())
        throw failure("clip layout " + file.string() + " shows itself");
    if (lib.reading.size() >= size_t(kMaxNesting)) throw failure("clip layouts nest too deeply");
    lib.reading.push_back(name);
    // Declared right after the push, so the name comes off on every way out, exceptions included.
    // A name left behind would make the next read of that layout look like a cycle. The earlier
    // checks throw before the push and so have nothing to undo.
    struct Done {
        ~Done() { library().reading.pop_back(); }
    } done;
    std::shared_ptr<ClipLayout> layout;
    // Catches std::exception because JSON errors are not std::runtime_error. Rethrowing adds the
    // file, so a fault in an inner layout lists each file on the way to it.
    try {
        layout = parseLayout(name, parseJson(bytes));
        layout->objects = objectsOf(*layout);
    } catch (const std::exception& e) {
        throw failure("clip layout " + file.string() + ": " + e.what());
    }
    if (layout->objects > kMaxObjectsPerLayout)
        throw failure("clip layout " + file.string() + " stands for more than " +
                      std::to_string(kMaxObjectsPerLayout) + " objects");
    // Reached only when everything passed; a refused layout is not remembered and is read again on
    // the next request.
    lib.layouts[name] = layout;
    return layout;
}

std::shared_ptr<MovieClip> ClipLibrary::create(const std::string& name) {
    return std::make_shared<MovieClip>(layout(name));
}

// Only absence gives the empty clip: a layout that exists but is malformed still throws.
std::shared_ptr<MovieClip> ClipLibrary::createOrEmpty(const std::string& name) {
    return has(name) ? create(name) : std::make_shared<MovieClip>();
}

void ClipLibrary::setPictureResolver(PictureResolver resolver) {
    library().resolver = std::move(resolver);
}

// An installed resolver replaces the default lookup completely, including its cache and its
// warnings.
std::shared_ptr<BitmapData> ClipLibrary::picture(const std::string& name) {
    Library& lib = library();
    return lib.resolver ? lib.resolver(name) : loadPackagedPicture(name);
}

// The count restarts only if no other scope is open and no buildChild is running, so a clip that
// opens a scope while being built inside another keeps adding to the outer total. Three sprites of
// two children each, built under one scope, count 3 + 6 = 9.
ClipLibrary::BuildScope::BuildScope() {
    Library& lib = library();
    if (lib.scopes++ == 0 && lib.nesting == 0) lib.built = 0;
}

ClipLibrary::BuildScope::~BuildScope() {
    --library().scopes;
}

std::shared_ptr<DisplayObject> ClipLibrary::buildChild(const json& entry) {
    if (!entry.is_object()) throw failure("a child must be an object");
    Library& lib = library();
    // Counted here, so that a clip that shows itself on a later frame ends too.
    if (lib.nesting >= kMaxNesting) throw failure("clip layouts nest too deeply");
    if (lib.nesting == 0 && lib.scopes == 0) lib.built = 0;  // a child built on its own
    // The 10000th child passes and the next throws. This runs before nesting is raised, so a throw
    // here leaves the depth untouched.
    if (++lib.built > kMaxChildrenPerBuild)
        throw failure("more than " + std::to_string(kMaxChildrenPerBuild) +
                      " children in one build");
    ++lib.nesting;
    // Lowers the depth even when a factory throws; otherwise each failed build would use up one of
    // the 32 levels for good.
    struct Unnest {
        ~Unnest() { --library().nesting; }
    } unnest;
    const std::string kind = clipfield::text(entry, "kind").value_or("");
    std::shared_ptr<DisplayObject> object;
    bool sized = false;
    auto found = lib.kinds.find(kind);
    if (found != lib.kinds.end()) {
        // The factory builds everything inside the object first; name and placement are set
        // afterwards and so override what the factory set for them.
        object = found->second.factory(entry);
        // insert() reports true only for a new name, so each unknown kind is logged once. A nested
        // entry without a kind arrives here as "".
        sized = found->second.sizesItself;
    } else if (lib.unknownKinds.insert(kind).second) {
        log::warn("clip child kind \"" + kind + "\" is unknown; an empty sprite stands in");
    }
    // Covers both an unknown kind and a factory that returned null, so callers always get an
    // object.
    if (!object) object = std::make_shared<Sprite>();
    const std::string name = clipfield::text(entry, "name").value_or("");
    if (!name.empty()) object->setName(name);
    applyProperties(*object, entry, sized);
    return object;
}

// Sets only the fields the entry has; absent ones keep the object's present value. Size comes
// after scale and rotation, so where an entry gives both scale and size, the size is applied last.
void ClipLibrary::applyProperties(DisplayObject& o, const json& entry, bool sized) {
    using clipfield::number;
    if (auto v = number(entry, "x")) o.setX(*v);
    if (auto v = number(entry, "y")) o.setY(*v);
    if (auto v = number(entry, "scaleX")) o.setScaleX(*v);
    if (auto v = number(entry, "scaleY")) o.setScaleY(*v);
    if (auto v = number(entry, "rotation")) o.setRotation(*v);
    if (auto v = number(entry, "alpha")) o.setAlpha(*v);
    if (auto v = clipfield::flag(entry, "visible")) o.setVisible(*v);
    if (auto* io = dynamic_cast<InteractiveObject*>(&o))
        if (auto v = clipfield::flag(entry, "mouseEnabled")) io->setMouseEnabled(*v);
    if (!sized) {
        if (auto v = number(entry, "width")) o.setWidth(*v);
        if (auto v = number(entry, "height")) o.setHeight(*v);
    }
}

// Only the entry's own placement is ignored. Two rects differing in "x" match, and two differing
// in "color" do not. Fields inside "children" or a button state are compared in full, so moving a
// nested child counts as changed content.
bool ClipLibrary::sameContent(const json& a, const json& b) {
    auto content = [](const json& entry) {
        json rest = entry;
        for (const char* key : kPlacement)
            rest.erase(key);
        return rest;
    };
    return content(a) == content(b);
}

namespace clipfield {

namespace {

std::runtime_error wrong(const char* key, const char* what) {
    return std::runtime_error(std::string("\"") + key + "\" must be " + what);
}

}  // namespace

// The pointer refers into entry and is valid only while entry lives and is not modified.
const json* find(const json& entry, const char* key) {
    auto it = entry.find(key);
    return it == entry.end() || it->is_null() ? nullptr : &*it;
}

std::optional<double> number(const json& entry, const char* key) {
    const json* v = find(entry, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) throw wrong(key, "a number");
    const double d = v->get<double>();
    if (!std::isfinite(d)) throw wrong(key, "finite");
    return d;
}

std::optional<int> whole(const json& entry, const char* key) {
    const auto d = number(entry, key);
    if (!d) return std::nullopt;
    // number() has already refused NaN and infinities, and the clamp comes before the cast, so the
    // conversion is always defined: 2.9 gives 2, -2.9 gives -2, and 1e12 gives INT_MAX.
    return static_cast<int>(std::clamp(std::trunc(*d), double(INT_MIN), double(INT_MAX)));
}

std::optional<bool> flag(const json& entry, const char* key) {
    const json* v = find(entry, key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) throw wrong(key, "true or false");
    return v->get<bool>();
}

std::optional<std::string> text(const json& entry, const char* key) {
    const json* v = find(entry, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) throw wrong(key, "a text");
    return v->get<std::string>();
}

std::optional<uint32_t> colour(const json& entry, const char* key) {
    const json* v = find(entry, key);
    if (!v) return std::nullopt;
    // Bits above the low 24 are dropped, so an alpha byte in the number has no effect. Negative
    // and fractional numbers fall through to the error.
    if (v->is_number_unsigned()) return v->get<uint32_t>() & 0xFFFFFF;
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        // Length and digits are checked first because std::stoul alone would accept signs, spaces
        // or a partly valid text. "#FF8000" gives 0xFF8000; the short form "#F80" is refused.
        if (s.size() == 7 && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            return uint32_t(std::stoul(s.substr(1), nullptr, 16));
    }
    throw wrong(key, "a colour like \"#RRGGBB\"");
}

}  // namespace clipfield

}  // namespace runtime
