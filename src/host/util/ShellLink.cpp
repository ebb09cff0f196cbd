#include "host/util/ShellLink.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "runtime/core/Log.h"
#include "runtime/media/Sound.h"
#include "shell/PreLoader.h"
#include "shell/screens/menu/ItemGame.h"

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

shell::PreLoader* ShellLink::preLoader() {
    return shell::PreLoader::getInstance();
}

void ShellLink::playSoundClick() {
    runtime::sound::playNamed(runtime::sound::CLICK);
}

bool ShellLink::soundOn() {
    return preLoader() && soundSwitch();
}

void ShellLink::setSoundOn(bool on) {
    if (!preLoader()) return;
    soundSwitch() = on;
    runtime::sound::setMasterVolume(on ? 0.5 : 0);
    if (on) runtime::sound::playNamed(runtime::sound::SOUND_ON);
}

bool ShellLink::shakeOn() {
    return preLoader() && shakeSwitch();
}

void ShellLink::setShakeOn(bool on) {
    if (preLoader()) shakeSwitch() = on;
}

void ShellLink::viewBuild(const std::string& viewName) {
    // The shell reports page views to the analytics service (on phones only).
    if (auto* shell = preLoader()) shell->viewBuild(viewName);
}

void ShellLink::loadGame(int gameId) {
    if (loadGameHook) {
        loadGameHook(gameId);
        return;
    }
    if (auto* shell = preLoader()) return shell->loadGame(gameId);
    runtime::log::warn("no shell to enter game " + std::to_string(gameId));
}

const char* ShellLink::notAvailableLabel() {
    return shell::ItemGame::NOT_AVAILABLE;
}

double ShellLink::appScaleSize() {
    return 1;
}

double ShellLink::appScaleHeight() {
    return 1;
}

void ShellLink::endLoad() {}

void ShellLink::setCoin(double coin) {
    auto* shell = preLoader();
    if (shell && std::isfinite(coin) && coin >= 0) shell->setCoin(coin);
}

std::vector<ShellLink::GameTile> ShellLink::gameTiles() {
    std::vector<GameTile> tiles;
    auto* shell = preLoader();
    if (!shell) return tiles;
    for (const auto& t : shell->getTexturesOfGameIcon(shell->urlGamePath.GameIconPath()))
        tiles.push_back({t.gameId, t.imagePath, t.isOpen, t.available});
    return tiles;
}

bool ShellLink::IsEnableNapGold() {
    auto* shell = preLoader();
    return shell && shell->IsEnableNapGold();
}

std::string ShellLink::getUniqueId() {
    auto* shell = preLoader();
    return shell ? shell->getUniqueId() : "";
}

std::string ShellLink::getOSAndVersionInfo() {
    auto* shell = preLoader();
    return shell ? shell->api.getOSAndVersionInfo() : "";
}

void ShellLink::showPopupUserInfo(double userId) {
    // Ids travel as numbers; only a whole one in range names a player.
    auto* shell = preLoader();
    if (!shell || !std::isfinite(userId) || userId <= 0 || userId > 9007199254740992.0 ||
        userId != std::floor(userId))
        return;
    shell->showPopupUserInfo(static_cast<int64_t>(userId));
}

std::string ShellLink::backgroundMusic(int gameId) {
    auto* shell = preLoader();
    if (!shell) return "";
    try {
        return shell->urlGamePath.getBackgroundMusic(gameId);
    } catch (const std::out_of_range&) {
        return "";
    }
}

namespace {

std::shared_ptr<runtime::SoundChannel>& musicChannel() {
    static std::shared_ptr<runtime::SoundChannel> channel;
    return channel;
}

}  // namespace

void ShellLink::playBackgroundMusic(const std::string& file) {
    if (file.empty() || !preLoader()) return;
    auto music = runtime::Sound::loadMusic(file);
    if (!music) return;
    stopBackgroundMusic();
    musicChannel() = music->play(-1);
}

void ShellLink::stopBackgroundMusic() {
    if (auto& channel = musicChannel()) {
        channel->stop();
        channel.reset();
    }
}

}  // namespace host
