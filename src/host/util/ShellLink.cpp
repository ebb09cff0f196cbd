/*
 * Forwards the host's requests to the shell behind one static pointer, and answers with an empty
 * or false value when that pointer is null. The sound and vibration switches and the current music
 * channel are kept here as function statics, so they outlast a change of shell.
 */
#include "host/util/ShellLink.h"

#include <cmath>
#include <cstdint>

#include "runtime/core/Log.h"
#include "runtime/media/Sound.h"
#include "shell/IShellServices.h"

namespace host {

namespace {

// The shell keeps these on the device; until it says otherwise sound and vibration are on.
bool& soundSwitch() {
    static bool on = true;
    return on;
}
bool& shakeSwitch() {
    static bool on = true;
    return on;
}

}  // namespace

void ShellLink::playSoundClick() {
    runtime::sound::playNamed(runtime::sound::CLICK);
}

bool ShellLink::soundOn() {
    // Reads as off without a shell, although the stored switch starts as on.
    return shell() && soundSwitch();
}

void ShellLink::setSoundOn(bool on) {
    if (!shell()) return;
    soundSwitch() = on;
    // The volume is raised before the confirming sound, which would otherwise play at the muted
    // level; switching off plays nothing.
    runtime::sound::setMasterVolume(on ? 0.5 : 0);
    if (on) runtime::sound::playNamed(runtime::sound::SOUND_ON);
}

bool ShellLink::shakeOn() {
    return shell() && shakeSwitch();
}

void ShellLink::setShakeOn(bool on) {
    if (shell()) shakeSwitch() = on;
}

void ShellLink::viewBuild(const std::string& viewName) {
    // The shell reports page views to the analytics service (on phones only).
    if (auto* s = shell()) s->viewBuild(viewName);
}

void ShellLink::loadGame(int gameId) {
    // The hook comes first and replaces the shell entirely, so it works with no shell set.
    if (loadGameHook) {
        loadGameHook(gameId);
        return;
    }
    if (auto* s = shell()) return s->loadGame(gameId);
    runtime::log::warn("no shell to enter game " + std::to_string(gameId));
}

const char* ShellLink::notAvailableLabel() {
    return shell::IShellServices::GAME_NOT_AVAILABLE_LABEL;
}

double ShellLink::appScaleSize() {
    return 1;
}

double ShellLink::appScaleHeight() {
    return 1;
}

void ShellLink::endLoad() {}

void ShellLink::setCoin(double coin) {
    auto* s = shell();
    // NaN, infinite and negative amounts are dropped, leaving the shell's figure as it was; zero
    // passes.
    if (s && std::isfinite(coin) && coin >= 0) s->setCoin(coin);
}

std::vector<ShellLink::GameTile> ShellLink::gameTiles() {
    std::vector<GameTile> tiles;
    auto* s = shell();
    if (!s) return tiles;
    for (const auto& t : s->gameTiles())
        tiles.push_back({t.gameId, t.picture, t.isOpen, t.available});
    return tiles;
}

bool ShellLink::IsEnableNapGold() {
    auto* s = shell();
    return s && s->isEnableNapGold();
}

std::string ShellLink::getUniqueId() {
    auto* s = shell();
    return s ? s->getUniqueId() : "";
}

std::string ShellLink::getOSAndVersionInfo() {
    auto* s = shell();
    return s ? s->getOSAndVersionInfo() : "";
}

void ShellLink::showPopupUserInfo(double userId) {
    // Ids travel as numbers; only a whole one in range names a player.
    auto* s = shell();
    // The limit is 2^53, beyond which a double cannot hold every whole number. So 42 passes, while
    // 42.5, 0 and NaN are dropped, and the cast below always receives a value that fits.
    if (!s || !std::isfinite(userId) || userId <= 0 || userId > 9007199254740992.0 ||
        userId != std::floor(userId))
        return;
    s->showPopupUserInfo(static_cast<int64_t>(userId));
}

std::string ShellLink::backgroundMusic(int gameId) {
    auto* s = shell();
    return s ? s->backgroundMusic(gameId) : "";
}

namespace {

std::shared_ptr<runtime::SoundChannel>& musicChannel() {
    static std::shared_ptr<runtime::SoundChannel> channel;
    return channel;
}

}  // namespace

void ShellLink::playBackgroundMusic(const std::string& file) {
    if (file.empty() || !shell()) return;
    auto music = runtime::Sound::loadMusic(file);
    if (!music) return;
    // Stops the old music only once the new file has given a sound, so an empty name or a failed
    // load leaves the current music playing.
    stopBackgroundMusic();
    musicChannel() = music->play(-1);
}

void ShellLink::stopBackgroundMusic() {
    // Clearing the channel after the stop makes a second call harmless.
    if (auto& channel = musicChannel()) {
        channel->stop();
        channel.reset();
    }
}

}  // namespace host
