// A game module for the shell's tests: its main object is a drawn sprite named after the
// module (VTOLA_TEST_GAME), so a test sees which game the host was given.
#include <memory>

#include "runtime/core/ModuleLoader.h"
#include "runtime/display/Sprite.h"

VTOLA_MODULE_MAIN {
    static auto* game = new std::shared_ptr<runtime::Sprite>([] {
        auto sprite = std::make_shared<runtime::Sprite>();
        sprite->setName(VTOLA_TEST_GAME);
        sprite->graphics().beginFill(0x2E7D32);
        sprite->graphics().drawRect(100, 100, 400, 200);
        sprite->graphics().endFill();
        return sprite;
    }());
    return game->get();
}
