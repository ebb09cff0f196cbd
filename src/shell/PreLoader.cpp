// The entry object itself: its parts, the device facts and what it holds for them.
#include "shell/PreLoader.h"

#include <stdexcept>

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Sound.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/keys/ResourceName.h"
#include "shell/platform/AndroidRC4.h"
#include "shell/platform/PickImageHelper.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/PopupController.h"
#include "sorv/SorvClient.h"

namespace shell {

PreLoader::PreLoader() {
    if (instance_)
        throw std::logic_error("PreLoader exists already: there is one for the whole run");
    instance_ = this;
    startUp_ = std::make_unique<StartUp>(*this);
    gameLoading_ = std::make_unique<GameLoading>(*this);
    loginState_ = std::make_unique<LoginState>(*this);
    screens_ = std::make_unique<ScreenRouter>(*this);
    services_ = std::make_unique<ShellServices>(*this);
    sorv::SorvClient::nativeCipher = &cipher_;
    setName("preLoader");
    startUp_->installWebServiceHooks();
    // Operations reached by name: the notice popup centres itself through its parent, and the
    // token queue runs the operations that waited for a token.
    defineOperation("setToCenterPoint", [this](std::shared_ptr<runtime::DisplayObject> object) {
        if (object) setToCenterPoint(*object);
    });
    defineOperation("requestMessageUnread", [this] { requestMessageUnread(); });
    defineOperation("refeshGoldInLobby", [this] { refeshGoldInLobby(); });
    defineOperation("callWSOpenPopupKhuyenMai", [this] { callWSOpenPopupKhuyenMai(); });
    PickImageHelper::showNotify = [this](const std::string& text) { showNotify(text); };
    // The game host's notices reach the admin strip by this name, with the text alone.
    defineOperation("showMessageAdmin", [this](std::string text) { api.showMessageAdmin(text); });
    exitApplication = [] {
        if (auto* loop = runtime::Loop::currentOrNull()) loop->quit();
    };
    // The start-up runs once, when the object is first on a stage.
    auto waiting = std::make_shared<runtime::ListenerHandle>();
    *waiting =
        addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this, waiting](runtime::Event&) {
            waiting->remove();
            startUp_->init();
        });
}

PreLoader::~PreLoader() {
    startUp_->removeAppListeners();
    for (const auto& alert : {startUp_->startUpAlert(), screens_->nativeAlert})
        if (alert) alert->close();
    PickImageHelper::showNotify = nullptr;
    if (instance_ == this) instance_ = nullptr;
    if (sorv::SorvClient::nativeCipher == &cipher_) sorv::SorvClient::nativeCipher = nullptr;
    WebServiceControler::getDeviceInfo = nullptr;
    WebServiceControler::getInfoReToken = nullptr;
    WebServiceControler::setLoginToken = nullptr;
    WebServiceControler::getUserLoginID = nullptr;
    // The host may outlive the shell (its module keeps it): it lets go of the services first.
    if (const auto& host = gameLoading_->gameLoader) host->useShell(nullptr);
    services_.reset();
    screens_.reset();
    loginState_.reset();
    gameLoading_.reset();
    startUp_.reset();
}

void PreLoader::registerInstance() {
    instance_ = this;
    sorv::SorvClient::nativeCipher = &cipher_;
}

bool PreLoader::isMobileDevice() const {
    return AndroidRC4::isSupported();
}

std::string PreLoader::encryptRC4(std::string_view text, std::string_view key) const {
    return api.encryptRC4(std::string(text), std::string(key));
}

std::string PreLoader::decryptRC4(std::string_view text, std::string_view key) const {
    return api.decryptRC4(std::string(text), std::string(key));
}

double PreLoader::fullScreenWidth() const {
    auto* s = stage();
    return s ? s->fullScreenWidth() : appRealWidth;
}

double PreLoader::fullScreenHeight() const {
    auto* s = stage();
    return s ? s->fullScreenHeight() : appRealHeight;
}

void PreLoader::showLog(const std::string& text, bool) {
    // No on-screen debug area exists in the shell.
    runtime::log::debug(text);
}

void PreLoader::playSoundShowPopup() {
    runtime::sound::playNamed(runtime::sound::SHOW_POPUP);
}

void PreLoader::saveNickNameAndPass(const std::string& nick, const std::string& rawPass) {
    InfoStoredOnClientManager::saveNickNameAndPass(nick, rawPass);
}

void PreLoader::saveStateUpdateInformation(const std::string& birth) {
    InfoStoredOnClientManager::saveStateUpdateInformation(birth);
}

std::vector<PreLoader::GameIconTexture> PreLoader::getTexturesOfGameIcon(
    const std::vector<URLGamePath::GameIcon>& list) const {
    std::vector<GameIconTexture> out;
    out.reserve(list.size());
    for (const auto& tile : list)
        out.push_back(
            {tile.gameId,
             getBitmapDataTextureOfAtlas(tile.imagePath, 0, ResourceName::ATLAS_ICON_MENU),
             tile.isOpen, isGameAvailable(tile.gameId)});
    return out;
}

}  // namespace shell
