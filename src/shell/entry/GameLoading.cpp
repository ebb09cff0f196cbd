// Game loading: the game host module, and the chain of an entry into a game.
#include "shell/entry/GameLoading.h"

#include <stdexcept>

#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"
#include "runtime/media/Sound.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/ciphers/DecryptConfig.h"

namespace shell {

GameLoading::~GameLoading() = default;

void GameLoading::loadGameLoaderBackground() {
    if (gameLoader) return;
    // The load gives its result directly, so a failure is known here; gameLoader then stays null,
    // which is what makes loadGameHost load the module again.
    const auto load = moduleLoader.load(shell_.urlGamePath.GameLoaderPath());
    // A failed preload is tried again when a game is entered.
    if (!load) {
        runtime::log::warn("the game host was not preloaded: " + load.error);
        return;
    }
    keepGameLoader(load);
}

// Takes the module's main object as the one host and returns whether a host is now in place. A
// second call keeps the first host and ignores its argument.
bool GameLoading::keepGameLoader(const runtime::ModuleLoad& load) {
    if (gameLoader) return true;
    auto* view = dynamic_cast<runtime::DisplayObject*>(load.main);
    auto* host = dynamic_cast<IGameLoader*>(load.main);
    if (!view || !host) {
        runtime::log::error("the game host module's main object is not a displayed IGameLoader");
        return false;
    }
    gameLoaderView = view->sharedSelf();
    // Shares ownership with gameLoaderView but points at the object's IGameLoader side, so both
    // pointers count references to one object and neither can outlive it.
    gameLoader = std::shared_ptr<IGameLoader>(gameLoaderView, host);
    // The services are handed over before addChild, because being added starts the host's set-up,
    // which could already need them.
    gameLoader->useShell(&shell_.services());
    // Being added once runs the host's own set-up with this object as its parent.
    shell_.addChild(gameLoaderView);
    // The set-up may have moved the view elsewhere, so it is taken out only if this object is
    // still its parent.
    if (gameLoaderView->parent() == &shell_) shell_.removeChild(gameLoaderView);
    return true;
}

bool GameLoading::isGameLoaderCurrent() const {
    return gameLoaderView && shell_.screens().currentScreen == gameLoaderView;
}

// With clear false the stopped channel is kept; with true it is released, and a further call finds
// nothing to stop.
void GameLoading::stopBackgroundMusic(bool clear) {
    if (!backgroundMusicChannel) return;
    backgroundMusicChannel->stop();
    if (clear) backgroundMusicChannel.reset();
}

void GameLoading::loadPackagedText(const std::string& name,
                                   std::function<void(const std::string&)> onText,
                                   std::function<void(const std::string&)> onError) {
    auto loader = std::make_shared<runtime::URLLoader>();
    // This list is what keeps the loader alive after the function returns. The listeners hold a
    // raw pointer, since a shared one stored in the loader's own listeners would make it own
    // itself.
    textLoaders_.push_back(loader);
    auto* raw = loader.get();
    const auto done = [this, raw] {
        std::erase_if(textLoaders_, [raw](const auto& l) { return l.get() == raw; });
    };
    // The loader goes at its end; what follows runs on copies.
    loader->addEventListener(runtime::Event::COMPLETE, [=](runtime::Event&) {
        // Text and callback are copied to locals before done(), which may destroy the loader and
        // this closure with it.
        const std::string text = raw->data();
        const auto next = onText;
        done();
        next(text);
    });
    loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, [=](runtime::Event& e) {
        auto* error = dynamic_cast<runtime::IOErrorEvent*>(&e);
        const std::string why = error ? error->text : "";
        const auto next = onError;
        done();
        next(why);
    });
    runtime::URLRequest request;
    request.url = name;
    loader->load(request);
}

// The id must be in the table, and both the host and the game must be either loaded already or
// present as a module. The configuration text is not looked at, so a true answer can still end in
// failLoadGame.
bool GameLoading::isGameAvailable(int id) const {
    return shell_.urlGamePath.hasGame(id) &&
           (gameLoader || moduleLoader.exists(shell_.urlGamePath.GameLoaderPath())) &&
           (gameDic.count(id) || moduleLoader.exists(shell_.urlGamePath.getGamePath(id)));
}

// The entry's gatekeeper: each check that refuses returns before the id and ticket change, so a
// refused press leaves a running entry untouched. The click sounds first and is heard even then.
void GameLoading::loadGame(int id) {
    shell_.playSoundClick();
    if (shell_.loginInfo && shell_.loginInfo->isShowForcePassword) return;
    if (mustUpgradeVersion) return;
    // Said at once: no loading bar for a game that cannot come (an id the table lacks is
    // nobody's game and goes on to be dropped quietly).
    if (shell_.urlGamePath.hasGame(id) && !isGameAvailable(id)) {
        runtime::log::info("game " + std::to_string(id) +
                           " is not entered: its module is not there");
        return shell_.showNotify(PreLoader::GAME_NOT_AVAILABLE);
    }
    if (loadingGameId_) {
        runtime::log::info("game " + std::to_string(id) + " is not entered: game " +
                           std::to_string(*loadingGameId_) + " is still being entered");
        return;
    }
    shell_.gameId = id;
    loadingGameId_ = id;
    // A fresh ticket tells two entries into the same game apart. Entering game 7 with ticket 3,
    // leaving (4) and entering 7 again (5) makes a late callback holding 7 and 3 stale although
    // its id matches.
    ++loadTicket_;
    startLoadGame();
}

// Both must match: the id is empty once an entry has ended, and the ticket separates repeated
// entries with one id.
bool GameLoading::isCurrentLoad(int id, uint64_t ticket) const {
    return loadingGameId_ == id && loadTicket_ == ticket;
}

void GameLoading::endPendingLoad() {
    if (!loadingGameId_) return;
    runtime::log::info("the entry into game " + std::to_string(*loadingGameId_) +
                       " ends: the player left");
    loadingGameId_.reset();
    // Moving the ticket on here makes callbacks of the left entry stale at once, without waiting
    // for the next loadGame.
    ++loadTicket_;
}

void GameLoading::failLoadGame(int id, const std::string& detail) {
    runtime::log::error("game " + std::to_string(id) + " cannot be entered: " + detail);
    // Clearing the id lets the player try again; otherwise loadGame would refuse each later entry
    // as still under way.
    if (loadingGameId_ == id) loadingGameId_.reset();
    shell_.showNotify(PreLoader::LOAD_DATA_PROBLEM);
}

// First step of the chain: host settings, game configuration, host module, game module, atlases,
// then the server address. The settings are read once; with shell_.config set, the chain goes
// straight to the game's configuration.
void GameLoading::startLoadGame() {
    const int id = *loadingGameId_;
    const uint64_t ticket = loadTicket_;
    if (shell_.config) return loadGameConfig(id);
    loadPackagedText(
        shell_.urlGamePath.GameLoaderConfigPath(),
        [this, id, ticket](const std::string& text) {
            if (!isCurrentLoad(id, ticket)) return;
            const std::string plain = DecryptConfig::decryptData(text);
            auto parsed = runtime::wire::parse(plain);
            // A settings object already in place is kept, and the text then need not parse; it
            // matters only when configObj is still null.
            if (shell_.configObj.is_null()) {
                if (!parsed || !parsed->is_object())
                    return failLoadGame(id, "the packaged host settings are not JSON");
                shell_.configObj = std::move(*parsed);
            }
            if (!shell_.config) shell_.config = plain;
            loadGameConfig(id);
        },
        [this, id, ticket](const std::string& why) {
            if (isCurrentLoad(id, ticket))
                failLoadGame(id, "the packaged host settings cannot be read: " + why);
        });
}

void GameLoading::loadGameConfig(int id) {
    // A text fetched by an earlier entry is used again, so the packaged file is not read twice.
    if (gameConfigDic.count(id)) return loadGameHost(id);
    std::string path;
    try {
        path = shell_.urlGamePath.getGameConfigPath(id);
    } catch (const std::out_of_range&) {
        // Not a game of the table: nothing to load, nothing to tell the player.
        runtime::log::warn("no game with id " + std::to_string(id));
        // Ends the entry without a notice; with the id left set, the next loadGame would be
        // refused.
        loadingGameId_.reset();
        return;
    }
    const uint64_t ticket = loadTicket_;
    loadPackagedText(
        path,
        [this, id, ticket](const std::string& text) {
            // Filed before the ticket check: the text belongs to this id whether or not the player
            // stayed, and spares the next entry the read.
            gameConfigDic.emplace(id, DecryptConfig::decryptData(text));
            if (isCurrentLoad(id, ticket)) loadGameHost(id);
        },
        [this, id, ticket, path](const std::string& why) {
            if (isCurrentLoad(id, ticket)) failLoadGame(id, path + " cannot be read: " + why);
        });
}

// The host is normally there from the background load; this covers a preload that failed or has
// not run. Both modules load within the call, so no ticket check is needed between these steps.
void GameLoading::loadGameHost(int id) {
    if (!gameLoader) {
        const auto load = moduleLoader.load(shell_.urlGamePath.GameLoaderPath());
        if (!load) return failLoadGame(id, "the game host module: " + load.error);
        if (!keepGameLoader(load)) return failLoadGame(id, "the game host module is unusable");
    }
    loadGameModule(id);
}

void GameLoading::loadGameModule(int id) {
    // A module loaded by an earlier entry is used again through its main object.
    if (!gameDic.count(id)) {
        const std::string& name = shell_.urlGamePath.getGamePath(id);
        const auto load = moduleLoader.load(name);
        if (!load) return failLoadGame(id, "the game module " + name + ": " + load.error);
        // The module keeps its main object for the run; the host makes the game from it.
        gameDic.emplace(id, load.main);
    }
    loadGameAtlases(id);
}

void GameLoading::loadGameAtlases(int id) {
    if (gameDic.count(id) && gameLoader && shell_.config) {
        // Counted and stamped before the request, so a finish reported during the call itself
        // would already find its entry.
        ++atlasSetsPending_;
        atlasTicket_ = loadTicket_;
        DynamicAssetsManager::loadResourceByGameID(std::to_string(id));
    }
}

// Called as an atlas set finishes; takes the chain on once the current entry's set is in.
void GameLoading::finishLoadResources() {
    // Stops at 0, so a finish that no entry asked for does not spoil the count.
    if (atlasSetsPending_ > 0) --atlasSetsPending_;
    // The set of an entry the player left may finish first: the entry under way goes on with
    // its own set only.
    if (!loadingGameId_ || atlasTicket_ != loadTicket_ || atlasSetsPending_ > 0) return;
    const int id = *loadingGameId_;
    shell_.endLoad();
    auto gameConfig = runtime::wire::parse(gameConfigDic[id]);
    if (!gameConfig) return failLoadGame(id, "its configuration text is not JSON");
    // A host already on screen is kept there, without a second slide.
    if (!isGameLoaderCurrent())
        shell_.screens().playSlideScreenEffect(PreLoader::GO_TO_WAITING_ROOM_SCREEN, true);
    gameLoader->createResources(*gameDic[id], shell_.configObj, *gameConfig);
    // An address learned in an earlier entry or reply skips the web service.
    if (auto address = getServerAndPort(id))
        gotoGame(*address);
    else
        callRoomGame(id);
}

std::optional<std::string> GameLoading::getServerAndPort(int id) const {
    const auto it = serverPortDict.find(id);
    if (it == serverPortDict.end()) return std::nullopt;
    return it->second;
}

void GameLoading::callRoomGame(int id) {
    const std::string uid =
        shell_.loginInfo ? std::to_string(shell_.loginInfo->userId) : shell_.getUserLoginID();
    // The reply may come after this object is gone. The weak pointer expires with alive_, so the
    // callback tests it before touching a member.
    std::weak_ptr<bool> alive = alive_;
    const uint64_t ticket = loadTicket_;
    WebServiceControler::create(shell_.webserviceInfo.wsPath())
        ->callWebService(
            {shell_.webserviceInfo.roomGameParams(), {uid, std::to_string(id)}},
            [this, alive, id, ticket](const std::string& text) {
                if (!alive.lock()) return;
                using namespace runtime::wire;
                const auto reply = parse(text);
                const auto& first = reply ? firstData(*reply) : nlohmann::json();
                const std::string address = first.is_object() ? textFromAny(first, "serverid") : "";
                // Kept even after a leave, so the next entry into this game can skip the call.
                if (!address.empty()) serverPortDict[id] = address;
                // After a leave the reply only tells where the game is.
                if (!isCurrentLoad(id, ticket)) return;
                // The server's text, shown as text.
                const std::string message =
                    runtime::escapeHtmlText(reply ? textFromAny(*reply, "message") : "");
                if (!reply || int64FromAny(*reply, "status") == 0) shell_.showNotify(message);
                if (address.empty()) {
                    // The lobby's own wait ends the stay (loading time-out).
                    loadingGameId_.reset();
                    shell_.showNotify(message);
                    return;
                }
                gotoGame(address);
            });
}

void GameLoading::gotoGame(const std::string& serverAndPort) {
    if (!gameLoader) return;
    shell_.endLoad();
    // Without an entry under way the shell's last chosen game is taken.
    const int id = loadingGameId_.value_or(shell_.gameId);
    // The entry counts as finished from here, and loadGame accepts another.
    loadingGameId_.reset();
    // Without a login the host gets userId -1 and empty texts.
    nlohmann::json webConfig = {
        {"userId", shell_.loginInfo ? shell_.loginInfo->userId : -1},
        {"email", shell_.loginInfo ? shell_.loginInfo->email : ""},
        {"pass", shell_.loginInfo ? shell_.loginInfo->pass : ""},
        {"gameId", id},
        {"serverAndPort", serverAndPort},
    };
    gameLoader->setWebConfig(webConfig);
    if (id == taiXiuId) {
        backgroundMusic = runtime::Sound::loadMusic(
            (runtime::paths::assetsDir() / shell_.urlGamePath.getBackgroundMusic(id)).string());
        // A file that cannot be loaded leaves the game without music; the session has already been
        // handed over.
        if (backgroundMusic) backgroundMusicChannel = backgroundMusic->play();
    } else {
        stopBackgroundMusic(true);
    }
}

void GameLoading::showLoadingWaiting() {
    shell_.startLoad(0, 0, shell_.fullScreenWidth(), shell_.fullScreenHeight(),
                     shell_.numChildren() - 1, 0, 0.2, true);
}

}  // namespace shell
