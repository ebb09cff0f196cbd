/*
 * Keeps the atlases of game id "0" and of at most one other id in memory. initialize turns the
 * settings list into atlas names per id and starts the load of "0". loadResourceByGameID starts
 * one TextureAtlas per name, their completions count up in onInitializeTextureAtlas, and the last
 * one leads to setComplete, which reports and then starts the requests that waited. All of this
 * works on the single State behind state().
 */
#include "shell/assets/DynamicAssetsManager.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Guarded.h"
#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

namespace shell {

namespace {

constexpr const char* VERSION_KEY = "1.0";

std::string trimmed(std::string_view s) {
    const char* blank = " \t\r\n";
    auto b = s.find_first_not_of(blank);
    if (b == std::string_view::npos) return {};
    // For " a.b " the first non-blank is at 1 and the last at 3, so 3 characters are kept.
    return std::string(s.substr(b, s.find_last_not_of(blank) - b + 1));
}

// The atlas names of one Resource text: each piece up to its first ".", in order, each once.
std::vector<std::string> atlasNames(const std::string& resource) {
    // "a.png, b.c.png,a.xml" gives "a" and "b". Dropping the repeat matters to the loader:
    // inFlight holds one atlas per name, so a name listed twice would be counted twice but could
    // finish only once.
    std::vector<std::string> names;
    size_t start = 0;
    // An empty text takes one pass that adds nothing; start then becomes size + 1, which ends the
    // loop.
    while (start <= resource.size()) {
        size_t end = resource.find(',', start);
        if (end == std::string::npos) end = resource.size();
        std::string piece = trimmed(std::string_view(resource).substr(start, end - start));
        std::string name = piece.substr(0, piece.find('.'));
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

void report(const std::function<void()>& fn, const char* what) {
    if (fn) runtime::guarded(what, fn);
}

}  // namespace

DynamicAssetsManager::State& DynamicAssetsManager::state() {
    static State s;
    return s;
}

void DynamicAssetsManager::setReports(Reports reports) {
    state().reports = std::move(reports);
}

void DynamicAssetsManager::initialize(const nlohmann::json& list, const std::string& baseUrl) {
    if (!list.is_array())
        throw std::runtime_error("Danh sách tài nguyên (DynamicListResource) không có.");
    // Filled apart from the state and moved there after the last check, so a throw leaves the
    // earlier lists as they were.
    NameLists names;
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("data") || !entry["data"].is_array())
            throw std::runtime_error("Một mục tài nguyên không có \"data\".");
        std::map<std::string, std::vector<std::string>> versions;
        for (const auto& item : entry["data"]) {
            if (!item.is_object() || !item.contains("Resource") || !item["Resource"].is_string())
                throw std::runtime_error("Một mục tài nguyên không có \"Resource\".");
            // Every item uses the one version key, so the last item's list is the one kept.
            versions[VERSION_KEY] = atlasNames(item["Resource"].get<std::string>());
        }
        // An ID that comes twice keeps its later entry. An empty "data" array leaves an id that is
        // known but has no atlases.
        names[runtime::wire::textFromAny(entry, "ID")] = std::move(versions);
    }
    if (!names.count("0"))
        throw std::runtime_error("Danh sách tài nguyên không có bộ hình dùng chung (ID 0).");

    auto& s = state();
    s.listResource = list;
    s.resourceURL = baseUrl;  // the atlases are packaged: nothing is downloaded from it
    s.names = std::move(names);
    loadResourceByGameID("0");
}

const DynamicAssetsManager::AtlasSet* DynamicAssetsManager::atlasesOf(const std::string& gameId) {
    // The pointer leads into a map node: loading other sets does not move it, but it dangles once
    // this set is erased.
    auto it = sets().find(gameId);
    return it == sets().end() ? nullptr : &it->second;
}

void DynamicAssetsManager::loadResourceByGameID(const std::string& gameId) {
    auto& s = state();
    if (s.loading) {
        // Atlases are filed under the id being loaded, so one set loads at a time.
        s.waiting.push_back(gameId);
        return;
    }
    auto entry = s.names.find(gameId);
    // gameIdLoading is "0" before anything has loaded too, so equality proves nothing for that id;
    // without the extra test the first load would report itself finished at once.
    if (entry == s.names.end() || (s.gameIdLoading != "0" && s.gameIdLoading == gameId)) {
        report(s.reports.finishLoadResources, "finishLoadResources");
        return;
    }
    // Going from "5" to "7" disposes the atlases of "5", even for those who still hold one. The
    // set "0" is passed over here and so survives each change.
    if (s.gameIdLoading != "0") {
        auto previous = s.sets.find(s.gameIdLoading);
        if (previous != s.sets.end()) {
            for (auto& [name, atlas] : previous->second)
                atlas->dispose();
            s.sets.erase(previous);
        }
    }
    s.gameIdLoading = gameId;
    s.amoutAssetsLoad = 0;
    s.currentAmoutAssetsLoaded = 0;
    s.loading = true;
    // Copied into each completion: one that arrives after reset() finds another number in the
    // state and is dropped.
    const uint64_t generation = s.generation;
    for (const auto& [version, list] : entry->second) {
        for (const auto& name : list) {
            // Completions come from the loop, after this function has returned, so they see the
            // full total and not a partial one.
            ++s.amoutAssetsLoad;
            auto atlas = std::make_shared<TextureAtlas>();
            // Keeps the atlas alive while it loads, as its callbacks hold a plain pointer to it.
            s.inFlight[name] = atlas;
            atlas->initializeTextureAtlas(
                IMAGE_STORE_PATH, name,
                [generation](const std::string& atlasName, TextureAtlas* loaded) {
                    if (generation == state().generation)
                        onInitializeTextureAtlas(atlasName, loaded);
                });
        }
    }
    // A set without atlases is complete at once rather than never.
    if (s.amoutAssetsLoad == 0) setComplete();
}

void DynamicAssetsManager::onInitializeTextureAtlas(const std::string& atlasName,
                                                    TextureAtlas* atlas) {
    auto& s = state();
    auto it = s.inFlight.find(atlasName);
    if (it == s.inFlight.end()) return;
    // Holds the atlas until this function returns. A failed one is not filed, so it may be
    // destroyed here, inside its own completion call.
    auto held = std::move(it->second);
    s.inFlight.erase(it);
    // A missing or unreadable atlas (logged by the atlas) counts as done and is not filed.
    if (atlas) s.sets[s.gameIdLoading][atlasName] = std::move(held);
    ++s.currentAmoutAssetsLoaded;
    if (s.reports.updateStepProgressBar) {
        // The atlas just taken from inFlight was counted, so the total is at least 1. Four atlases
        // give four steps of 0.25.
        const double step = 1.0 / s.amoutAssetsLoad;
        runtime::guarded("updateStepProgressBar", [&] { s.reports.updateStepProgressBar(step); });
    }
    if (s.currentAmoutAssetsLoaded == s.amoutAssetsLoad) setComplete();
}

void DynamicAssetsManager::setComplete() {
    auto& s = state();
    // Cleared before the reports, so that a load requested from inside one starts instead of
    // queueing.
    s.loading = false;
    const uint64_t generation = s.generation;
    if (s.gameIdLoading == "0")
        report(s.reports.onInitializeResourceComplete, "onInitializeResourceComplete");
    else
        report(s.reports.finishLoadResources, "finishLoadResources");
    // The requests that came in meanwhile, in order; each reports for itself.
    while (generation == s.generation && !s.loading && !s.waiting.empty()) {
        std::string next = std::move(s.waiting.front());
        s.waiting.pop_front();
        loadResourceByGameID(next);
    }
}

void DynamicAssetsManager::reset() {
    auto& s = state();
    // Worked out before the state is wiped, which would put the number back to 0 and let old
    // completions match again.
    const uint64_t generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}

}  // namespace shell
