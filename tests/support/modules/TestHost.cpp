// A game host for the shell's tests, built as modules/GameLoader4: it implements the shell's
// side of the host contract and notes every call, so a test can read what the shell handed
// over ("calls", a JSON text). Like the real host it waits for its first parent, covers its
// board list with a 15000 ms overlay when a game is installed, and shows the game it is given.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/popups/CompoWithLoading.h"
#include "runtime/core/ModuleLoader.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/display/Stage.h"
#include "shell/IGameLoader.h"

namespace {

class TestHost : public kit::CompoWithLoading,
                 public shell::IGameLoader,
                 public runtime::NamedOperations {
  public:
    TestHost() {
        setName("gameLoader");
        addEventListener(runtime::DisplayEvent::ADDED, [this](runtime::Event& e) {
            if (e.target() != this || !parent()) return;
            note({{"call", "added"}, {"parent", parent()->name()}});
        });
        defineOperation("calls", [this] { return calls_.dump(); });
        defineOperation("holdsShell", [this] { return std::string(shell_ ? "true" : "false"); });
        defineOperation("reset", [this] {
            calls_ = nlohmann::json::array();
            endLoad();
            if (game_ && game_->parent() == this) removeChild(game_);
            game_.reset();
        });
    }

    // The test games' main objects are the sprites they show.
    void createResources(runtime::EventDispatcher& gameModule, const nlohmann::json& config,
                         const nlohmann::json& gameConfig) override {
        auto* shown = dynamic_cast<runtime::DisplayObject*>(&gameModule);
        auto game = shown ? shown->sharedSelf() : nullptr;
        note({{"call", "createResources"},
              {"game", game ? game->name() : ""},
              {"hostSettings", config.contains("config")},
              {"gameConfig", gameConfig}});
        if (game_ && game_->parent() == this) removeChild(game_);
        game_ = std::move(game);
        if (game_) addChild(game_);
        // The board list waits for the game server.
        const double w = stage() ? stage()->stageWidth() : 1280;
        const double h = stage() ? stage()->stageHeight() : 720;
        startLoad(0, 0, w, h, numChildren() - 1, 15000, 0.2);
    }
    void setWebConfig(const nlohmann::json& webConfig) override {
        note({{"call", "setWebConfig"}, {"webConfig", webConfig}});
    }
    // Kept, not noted: whether it is held is asked by name.
    void useShell(shell::IShellServices* shell) override { shell_ = shell; }
    void updateCoinUser() override { note({{"call", "updateCoinUser"}}); }
    void onBack() override { note({{"call", "onBack"}}); }
    void updateAvatar(const std::string& url) override {
        note({{"call", "updateAvatar"}, {"url", url}});
    }

  private:
    void note(nlohmann::json call) { calls_.push_back(std::move(call)); }

    nlohmann::json calls_ = nlohmann::json::array();
    shell::IShellServices* shell_ = nullptr;
    std::shared_ptr<runtime::DisplayObject> game_;
};

}  // namespace

VTOLA_MODULE_MAIN {
    // Kept for the rest of the run, like every module's main object.
    static auto* host = new std::shared_ptr<TestHost>(std::make_shared<TestHost>());
    return host->get();
}
