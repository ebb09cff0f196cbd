/*
 * Runs the life of the game host: construction claims the single instance, the first placement on
 * a stage builds the session, dialogs, screens and connection objects, and destruction takes them
 * down again. A game comes in through createResources and a server through setWebConfig, which
 * then connects; both are refused before the stage placement. goToLobbyScreen and goToGameScreen
 * swap the two screens, and currentScreen_ tells which one is up. Positions are scaled from a
 * design size to the stage, while sounds, pictures and tracking go out through the shell.
 */
#include "host/session/GameLoader.h"

#include <cstdint>

#include "host/api/CardsManager.h"
#include "host/api/GameModule.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/connection/GlobalListeners.h"
#include "host/jackpot/Jackpot.h"
#include "host/lobby/CompoListGame.h"
#include "host/lobby/HeaderLobbyInfo.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/LobbyScreen.h"
#include "host/root/ScreenViews.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/HostServices.h"
#include "host/social/CompoChat.h"
#include "host/util/DebugLogArea.h"
#include "host/util/ShellLink.h"
#include "kit/events/HeaderEvent.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Device.h"
#include "shell/IShellServices.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"

namespace host {

GameLoader::GameLoader()
    : services_(std::make_unique<HostServices>(*this)),
      sessionViews_(std::make_unique<ScreenViews>()) {
    // Only the first one is the host; a later one registers and initialises nothing.
    if (instance_) return;
    instance_ = this;
    // The destructor, stageChanged and useShell test this flag, so a spare instance neither
    // replaces nor clears the links that belong to the registered one.
    registered_ = true;
    CardsManager::drawFrom(services_.get());
    defineOperation("setToCenterPoint", [this](std::shared_ptr<runtime::DisplayObject> element) {
        if (element) setToCenterPoint(*element);
    });
}

GameLoader::~GameLoader() {
    if (!registered_) return;
    // The owned objects go before the registration: their clean-up may still ask for it.
    globalListeners.reset();
    // The session objects go in the reverse of the order in which initialise made them: listeners,
    // controller, game screen, lobby screen, dialogs and last the session itself.
    controller.reset();
    if (gameScreen && gameScreen->parent()) removeChild(gameScreen);
    if (lobbyScreen && lobbyScreen->parent()) removeChild(lobbyScreen);
    removeChildren();
    gameScreen.reset();
    lobbyScreen.reset();
    games_.clear();
    globalComponents.reset();
    global.reset();
    if (showsDebugLog_) sorv::SF::isShowLog = false;
    // The drawer and the shell are unlinked only if they are still this host's own; one put in by
    // somebody else in the meantime stays.
    if (CardsManager::art() == services_.get()) CardsManager::drawFrom(nullptr);
    if (ShellLink::shell() == shell_) ShellLink::use(nullptr);
    instance_ = nullptr;
}

void GameLoader::stageChanged(bool onStage) {
    // Leaving the stage and coming back builds nothing twice, because initialised_ stays set from
    // the first placement on.
    if (onStage && registered_ && !initialised_) initialise();
}

void GameLoader::initialise() {
    initialised_ = true;
    auto* stage = this->stage();
    // Held weakly, so the host does not keep the stage alive; surface() falls back on it while the
    // host is off the stage.
    firstStage_ = std::static_pointer_cast<runtime::Stage>(stage->sharedSelf());
    // The common factor for dialogs, taken from the width alone. It has to be set before a dialog
    // is built, since GlobalComponents scales by it. A stage of twice appRealWidth gives 2.
    appScaleSize = stage->stageWidth() / appRealWidth;
    headerHeight = getScaleHorizontal(80);

    sorv::SF::socket = &sorv::SorvClient::getInstance();
    sorv::SF::logView = std::make_shared<StageLog>(firstStage_);
    // Debug mode: the socket client's log shows over everything, at the bottom left.
    if (kDebugBuild && runtime::Settings::current().boolean(DEBUG_SETTING)) {
        showsDebugLog_ = true;
        sorv::SF::isShowLog = true;
        sorv::SF::setShowLogSize(0, 400, 250, 150);
    }
    stage->setFocus(nullptr);
    stage->setAlign("TL");

    global = std::make_unique<Global>();
    // The session gets a plain pointer; the views stay owned by this class.
    global->setViews(sessionViews_.get());
    globalComponents = std::make_unique<GlobalComponents>(*this);
    lobbyScreen = std::make_shared<LobbyScreen>(*this);
    gameScreen = std::make_shared<GameScreen>(*this);
    controller = std::make_unique<GameLoaderController>(*this);
    globalListeners = std::make_unique<GlobalListeners>(*this);
}

GameServices GameLoader::gameServices() const {
    return services_->services();
}

HostServices* GameLoader::services() const {
    return services_.get();
}

ServerRequests* GameLoader::requests() const {
    return controller.get();
}

ServerRequests::~ServerRequests() = default;

runtime::Stage* GameLoader::surface() const {
    // Null only when the host is off the stage and the first stage is gone, or was never set.
    if (auto* stage = this->stage()) return stage;
    return firstStage_.lock().get();
}

double GameLoader::surfaceWidth() const {
    auto* s = surface();
    return s ? s->stageWidth() : appRealWidth;
}

double GameLoader::surfaceHeight() const {
    auto* s = surface();
    return s ? s->stageHeight() : appRealHeight;
}

bool GameLoader::soundOn() const {
    return ShellLink::soundOn();
}

void GameLoader::setSoundOn(bool on) {
    ShellLink::setSoundOn(on);
}

bool GameLoader::shakeOn() const {
    return ShellLink::shakeOn();
}

void GameLoader::setShakeOn(bool on) {
    ShellLink::setShakeOn(on);
}

bool GameLoader::isIOS() const {
    // A search and not an equality test: any manufacturer text that contains "iOS", in just this
    // spelling, counts.
    return runtime::DeviceInfo::current().manufacturer.find("iOS") != std::string::npos;
}

// Turns a design position into one on the surface. On a surface twice as wide as the design 80
// becomes 160; with no surface at all surfaceWidth gives the design width, so the position comes
// back unscaled.
double GameLoader::getScaleHorizontal(double position) const {
    return position / appRealWidth * surfaceWidth();
}

double GameLoader::getScaleVertical(double position) const {
    return position / appRealHeight * surfaceHeight();
}

void GameLoader::setToCenterPoint(runtime::DisplayObject& element) const {
    setToCenterPoint(element, element.width(), element.height());
}

void GameLoader::setToCenterPoint(runtime::DisplayObject& element, double width,
                                  double height) const {
    auto* stage = this->stage();
    // Asks for the present stage and not for surface(), so an element is left where it is while
    // the host is off the stage.
    if (!stage) return;
    // Each difference cut to a 32-bit integer, then halved by a shift (which rounds down).
    const auto half = [](double difference) {
        const auto whole = static_cast<int32_t>(static_cast<int64_t>(difference));
        // The shift matters for an element larger than the screen: a difference of -5 gives -3,
        // where an integer division would give -2. A difference of 5 gives 2.
        return static_cast<double>(whole >> 1);
    };
    element.setX(half(stage->fullScreenWidth() - width));
    element.setY(half(stage->fullScreenHeight() - height));
}

// Makes a module's game once and keeps it in games_ under the module's address. The same module
// given again gets its old game back, set up with the new configurations.
void GameLoader::createResources(runtime::EventDispatcher& gameModule, const nlohmann::json& config,
                                 const nlohmann::json& gameConfig) {
    if (!initialised_) {
        runtime::log::error("the game host was given a game before it was placed on the stage");
        return;
    }
    auto made = games_.find(&gameModule);
    if (made == games_.end()) {
        auto* module = dynamic_cast<GameModule*>(&gameModule);
        if (!module) {
            runtime::log::error("the game host was given a module that makes no game");
            return;
        }
        auto game = module->create(gameServices());
        if (!game) {
            runtime::log::error("the game module made no game");
            return;
        }
        // Stored only after the module has really made a game, so a failed attempt leaves no empty
        // entry and a later call tries again.
        made = games_.emplace(&gameModule, std::move(game)).first;
    }
    createResources(made->second, config, gameConfig);
}

void GameLoader::createResources(std::shared_ptr<runtime::DisplayObject> game,
                                 const nlohmann::json& config, const nlohmann::json& gameConfig) {
    if (!initialised_) {
        runtime::log::error("the game host was given a game before it was placed on the stage");
        return;
    }
    // The configuration goes into the session first, because both the refresh of the dialogs and
    // the change to the lobby ask the session which game this is.
    global->updateConfig(config);
    refreshComponentsForNewGame();
    gameScreen->setGame(std::move(game), gameConfig);
    goToLobbyScreen();
    // Comes after goToLobbyScreen, so the list is already set up for the lobby when its loading
    // sign goes up. If the socket is open already, connect() ends the loading.
    lobbyScreen->listBoard->showLoading();
}

void GameLoader::setWebConfig(const nlohmann::json& webConfig) {
    if (!initialised_) {
        runtime::log::error("the game host was given a server before it was placed on the stage");
        return;
    }
    global->updateWebConfig(webConfig);
    lobbyScreen->headerLobbyInfo->setGameName(Global::GetGameName(global->gameID));
    // A later configuration replaces a connect that is still waiting.
    cancelPendingConnect();
    // A player changing games in the lobby is connected at once. Otherwise the connect waits 500
    // ms, and a further configuration within that time takes its place, so two quick calls lead to
    // one connect.
    if (global->isJoinAnotherGameInLobby) {
        connect();
    } else {
        std::weak_ptr<bool> alive = alive_;
        pendingConnect_ = runtime::Loop::current().setTimeout(
            [this, alive] {
                // The weak token expires with the host. A timer that fires later returns here
                // before it touches a member.
                if (!alive.lock()) return;
                pendingConnect_ = 0;
                connect();
            },
            500);
    }
    // Reset after either branch, so the immediate connect holds for one configuration only.
    global->isJoinAnotherGameInLobby = false;
}

void GameLoader::updateCoinUser() {
    if (controller) controller->sendRequestUpdateMyCoin();
}

void GameLoader::onBack() {
    if (isLobby()) {
        lobbyScreen->onBack();
    } else if (isGame()) {
        // The host changes no screen here; it sends the event and leaves the leaving to its
        // listeners. With neither screen up, onBack does nothing.
        dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr));
    }
}

void GameLoader::updateAvatar(const std::string& url) {
    if (lobbyScreen) lobbyScreen->updateAvatar(url);
}

void GameLoader::cancelPendingConnect() {
    // Zero means that no connect is waiting; the timer sets it back itself before it connects.
    if (!pendingConnect_) return;
    runtime::Loop::current().clearTimeout(pendingConnect_);
    pendingConnect_ = 0;
}

void GameLoader::connect() {
    auto& socket = sorv::SorvClient::getInstance();
    // Switched even when the socket is open already, since the new game may use another key than
    // the last one.
    socket.defaultSocket = global->socketKey;
    if (!socket.isConnected(global->socketKey)) {
        if (controller) controller->connecting();
        socket.connectSocket(global->socketKey, global->timeToDelayReconnect,
                             Global::numRepeatReconnect, 30000);
    } else {
        // No connecting takes place on this path, so the loading that createResources started has
        // to be ended here.
        lobbyScreen->listBoard->endLoad();
    }
}

// Hides screens and open dialogs alike, so the callers make their own screen visible only after
// this call. A dialog hidden here stays so until it is shown again.
void GameLoader::hideComponentNotUsed() {
    for (int i = 0; i < numChildren(); ++i)
        getChildAt(i)->setVisible(false);
}

void GameLoader::refreshComponentsForNewGame() {
    globalComponents->refreshComponents();
}

void GameLoader::onOpenChat() {
    auto chat = globalComponents->compoChat();
    if (!chat->visible())
        chat->Show();
    else
        chat->Hide();
}

void GameLoader::playSoundClick() {
    ShellLink::playSoundClick();
}

void GameLoader::googleTrack(const std::string& prefix) {
    // The game's name follows the prefix, so the lobby and the table of one game are counted as
    // two views.
    ShellLink::viewBuild(prefix + Global::GetGameName(global->gameID));
}

void GameLoader::playLobbyMusic() {
    ShellLink::playBackgroundMusic(ShellLink::backgroundMusic(global->gameID));
}

void GameLoader::goToLobbyScreen() {
    // Done at each call, even with the lobby up already; everything after the next line belongs to
    // a real change of screen.
    lobbyScreen->compoListGame->active();
    if (currentScreen_ == 1) return;
    global->inviteBetCoin = 0;
    if (global->isGameTaiXiu()) playLobbyMusic();
    if (global->isGameSam() || global->isGameTLMN()) gameScreen->jackPot()->hide();
    if (auto* stage = this->stage())
        stage->setFocus(std::static_pointer_cast<runtime::InteractiveObject>(sharedSelf()));
    hideComponentNotUsed();
    currentScreen_ = 1;
    lobbyScreen->setVisible(true);
    // Index 0 puts the screen beneath the dialogs, which are children of the host too.
    addChildAt(lobbyScreen, 0);
    lobbyScreen->compoBottomBarInGame()->setVisible(true);
    if (gameScreen->parent() == this) removeChild(gameScreen);
    // This getter can give null, whereas compoSetting() would build the dialog just to hide it.
    if (globalComponents->_compoSetting()) globalComponents->_compoSetting()->Hide();
    gameScreen->clearUI();
    global->stopTimerToUpdateTimePlay();
    auto chat = globalComponents->compoChat();
    chat->Hide();
    chat->clearContent();
    googleTrack("Looby-");
}

void GameLoader::goToGameScreen() {
    if (currentScreen_ == 2) return;
    if (global->isGameTaiXiu()) ShellLink::stopBackgroundMusic();
    hideComponentNotUsed();
    currentScreen_ = 2;
    gameScreen->setVisible(true);
    addChildAt(gameScreen, 0);
    // The lobby is made once, in initialise, so this same object stays held after destroy() and is
    // shown again by goToLobbyScreen.
    lobbyScreen->destroy();
    if (lobbyScreen->parent() == this) removeChild(lobbyScreen);
    gameScreen->refreshUI();
    auto chat = globalComponents->compoChat();
    chat->Hide();
    // Emptied on both changes of screen, so lines from the lobby do not turn up at the table, nor
    // the other way round.
    chat->clearContent();
    googleTrack("PlayGame-");
}

void GameLoader::useShell(shell::IShellServices* shell) {
    // A plain pointer that the host does not own: the shell has to stay alive until another one,
    // or null, is given here.
    shell_ = shell;
    if (registered_) ShellLink::use(shell);
}

// The pictures are the shell's: none while no shell is there.
void GameLoader::drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target,
                                    int gameId, const std::string& atlasName, int x, int y,
                                    int angleRotation) const {
    if (shell_) shell_->drawTextureOfAtlas(name, target, gameId, atlasName, x, y, angleRotation);
}

void GameLoader::drawBitmap(const std::string& name, runtime::DisplayObject* target, int gameId,
                            int x, int y) const {
    if (shell_) shell_->drawBitmap(name, target, gameId, x, y);
}

std::shared_ptr<runtime::BitmapData> GameLoader::getBitmapDataTextureOfAtlas(
    const std::string& name, int gameId, const std::string& atlasName) const {
    return shell_ ? shell_->getBitmapDataTextureOfAtlas(name, gameId, atlasName) : nullptr;
}

std::vector<std::string> GameLoader::getNamesOfAtlas(const std::string& atlasName,
                                                     const std::string& prefix, int gameId) const {
    return shell_ ? shell_->getNamesOfAtlas(atlasName, prefix, gameId)
                  : std::vector<std::string>();
}

std::optional<runtime::Rectangle> GameLoader::getRegionOfAtlas(const std::string& name,
                                                               const std::string& atlasName,
                                                               int gameId) const {
    return shell_ ? shell_->getRegionOfAtlas(name, atlasName, gameId) : std::nullopt;
}

std::shared_ptr<runtime::BitmapData> GameLoader::getBitmapDataOfAtlas(const std::string& atlasName,
                                                                      int gameId) const {
    return shell_ ? shell_->getBitmapDataOfAtlas(atlasName, gameId) : nullptr;
}

}  // namespace host
