#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "shell/assets/TextureAtlas.h"

namespace shell {

// Which atlases are loaded: the shared set of game id "0", loaded once at start-up and kept, and
// at most one game's set besides it. Class-wide state only.
class DynamicAssetsManager {
  public:
    DynamicAssetsManager() = delete;

    using AtlasSet = std::map<std::string, std::shared_ptr<TextureAtlas>>;
    // Game id text -> version text -> atlas names.
    using NameLists = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

    static constexpr const char* IMAGE_STORE_PATH = "./images/";

    // What the shell's entry object hears: the shared set is complete, a game's set is ready,
    // and one atlas more has finished (step: 1 / the set's atlas count).
    struct Reports {
        std::function<void()> onInitializeResourceComplete;
        std::function<void()> finishLoadResources;
        std::function<void(double step)> updateStepProgressBar;
    };
    static void setReports(Reports reports);

    // Takes DynamicListResource and DynamicResourcePath of the game host's settings and loads
    // the shared set. Throws std::runtime_error, with a text fit to follow the start-up notice,
    // when the list is not an array, lacks the shared set "0", or has an entry without "data" or
    // an item without "Resource"; nothing is loaded then.
    static void initialize(const nlohmann::json& list = nullptr, const std::string& baseUrl = "");

    // Makes the set of that game id the loaded one (releasing the previous game's set, never the
    // shared one), then reports: at once when the id has no list or its set is the one loaded
    // last. A request while another set loads waits for it; every request gets one report.
    static void loadResourceByGameID(const std::string& gameId);

    static const AtlasSet* atlasesOf(const std::string& gameId);
    static const std::map<std::string, AtlasSet>& gameAtlasResourceDict() { return sets(); }
    static const NameLists& listNameDic() { return state().names; }
    static const std::string& gameIdLoading() { return state().gameIdLoading; }
    static const std::string& resourceURL() { return state().resourceURL; }
    static bool loading() { return state().loading; }
    // True the first time a lookup reports this miss, so each miss is logged once.
    static bool firstMiss(const std::string& key) { return state().misses.insert(key).second; }

    // Drops every list, set and report, and forgets loads in flight (tests; the program never
    // calls it).
    static void reset();

  private:
    struct State {
        nlohmann::json listResource;
        std::string resourceURL;
        NameLists names;
        std::map<std::string, AtlasSet> sets;
        std::string gameIdLoading = "0";
        int32_t amoutAssetsLoad = 0;
        int32_t currentAmoutAssetsLoaded = 0;
        bool loading = false;
        uint64_t generation = 0;  // moves on reset(), so old completions are ignored
        std::map<std::string, std::shared_ptr<TextureAtlas>> inFlight;
        std::deque<std::string> waiting;
        std::set<std::string> misses;
        Reports reports;
    };
    static State& state();
    static std::map<std::string, AtlasSet>& sets() { return state().sets; }

    static void onInitializeTextureAtlas(const std::string& atlasName, TextureAtlas* atlas);
    static void setComplete();
};

}  // namespace shell
