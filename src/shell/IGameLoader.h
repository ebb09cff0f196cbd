#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace runtime {
class EventDispatcher;
}

namespace shell {

class IShellServices;

// What the shell calls on the game host. The host module's main object (GameLoader) implements
// it; the shell finds it on the object the module's entry returns, so the shell never includes
// the host's own headers. That object is a runtime::DisplayObject made with std::make_shared
// (the shell shows it in its display tree and shares its ownership), and it runs its own set-up
// when it is first added to a parent: the shell adds and removes it once right after loading it.
class IGameLoader {
  public:
    virtual ~IGameLoader() = default;

    // What the host may use of the shell, handed over before the host is first added to a
    // parent, and null once the shell ends.
    virtual void useShell(IShellServices* shell) = 0;

    // Installs a game: `gameModule` is what the game module's entry returned (the host makes
    // the game from it), `config` the host settings object (its member "config" holds the
    // host's keys), `gameConfig` the game's parsed settings. The host shows its lobby.
    virtual void createResources(runtime::EventDispatcher& gameModule, const nlohmann::json& config,
                                 const nlohmann::json& gameConfig) = 0;
    // {userId, email, pass, gameId, serverAndPort}: the host connects to that game server.
    virtual void setWebConfig(const nlohmann::json& webConfig) = 0;
    // Asks the game server for the player's balance and shows it (after a top-up).
    virtual void updateCoinUser() = 0;
    // The device's back key while the host is the shell's visible screen.
    virtual void onBack() = 0;
    // The lobby shows this address as the player's avatar.
    virtual void updateAvatar(const std::string& url) = 0;
};

}  // namespace shell
