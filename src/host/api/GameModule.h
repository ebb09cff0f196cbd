#pragma once

#include <memory>
#include <utility>

#include "host/api/GameServices.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/ModuleLoader.h"

namespace runtime {
class DisplayObject;
}

namespace host {

// What a game module's entry returns: the maker of its main object (a display object that
// implements IGame), which the host calls with its services when it first installs the game.
class GameModule : public runtime::EventDispatcher {
  public:
    ~GameModule() override;
    virtual std::shared_ptr<runtime::DisplayObject> create(const GameServices& services) = 0;
};

template <class Game>
class GameModuleOf final : public GameModule {
  public:
    std::shared_ptr<runtime::DisplayObject> create(const GameServices& services) override {
        return std::make_shared<Game>(services);
    }
};

}  // namespace host

// The entry of a game module whose main object is Game (made from the host's services). The
// module keeps the maker for the run, as it is never unloaded.
#define VTOLA_GAME_MODULE(Game)                               \
    VTOLA_MODULE_MAIN {                                       \
        static auto* module = new host::GameModuleOf<Game>(); \
        return module;                                        \
    }
