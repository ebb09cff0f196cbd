// The entry object itself and its start-up.
#include "shell/PreLoader.h"

#include <pugixml.hpp>

#include <cmath>
#include <random>
#include <stdexcept>

#include "kit/events/CustomEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/NativeApplication.h"
#include "runtime/core/Paths.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Sound.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/assets/PackagedPictures.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/ProgressBarControl.h"
#include "shell/webpages/WebPageHost.h"
#include "shell/platform/AndroidRC4.h"
#include "shell/keys/ResourceName.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/widgets/PopupController.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/InAppPurchaseManager.h"
#include "shell/screens/support/HotLineScreen.h"
#include "shell/screens/support/PopUpHotLineFeedBack.h"
#include "shell/assets/GlobalSounds.h"
#include "shell/services/ChannelHelper.h"
#include "shell/platform/GAHelper.h"
#include "shell/platform/PickImageHelper.h"
#include "shell/platform/PushNotifications.h"
#include "shell/services/StringUtils.h"
#include "sorv/SorvClient.h"

namespace shell {

namespace {

bool manufacturerHas(const char* text) {
    return runtime::DeviceInfo::current().manufacturer.find(text) != std::string::npos;
}

std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string cacheBuster() {
    static std::mt19937_64 engine{std::random_device{}()};
    return runtime::wire::numberText(std::uniform_real_distribution<double>(0, 1)(engine));
}

// The shell's background over the whole screen: the pattern, turned, or its colour.
void fillBackground(PreLoader& shell, const std::shared_ptr<runtime::BitmapData>& pattern) {
    auto& g = shell.graphics();
    g.clear();
    if (pattern) {
        g.beginBitmapFill(pattern, runtime::Matrix::rotationRadians(-2.38), true, true);
    } else {
        g.beginFill(0x173A5E);
    }
    g.drawRect(0, 0, shell.fullScreenWidth(), shell.fullScreenHeight());
    g.endFill();
}

// The application descriptor's versionNumber; nullopt without a readable descriptor.
std::optional<std::string> descriptorVersion() {
    pugi::xml_document doc;
    const auto file = runtime::paths::assetsDir() / "application.xml";
    if (!doc.load_file(file.c_str())) return std::nullopt;
    const auto node = doc.document_element().child("versionNumber");
    const std::string version = node.text().as_string();
    if (version.empty()) return std::nullopt;
    return version;
}

}  // namespace

PreLoader::PreLoader() : moduleLoader() {
    if (instance_)
        throw std::logic_error("PreLoader exists already: there is one for the whole run");
    instance_ = this;
    sorv::SorvClient::nativeCipher = &cipher_;
    setName("preLoader");
    installWebServiceHooks();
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
            init();
        });
}

PreLoader::~PreLoader() {
    appListeners_.removeAll();
    for (const auto* alert : {&startUpAlert_, &nativeAlert})
        if (*alert) (*alert)->close();
    PickImageHelper::showNotify = nullptr;
    if (instance_ == this) instance_ = nullptr;
    if (sorv::SorvClient::nativeCipher == &cipher_) sorv::SorvClient::nativeCipher = nullptr;
    WebServiceControler::getDeviceInfo = nullptr;
    WebServiceControler::getInfoReToken = nullptr;
    WebServiceControler::setLoginToken = nullptr;
    WebServiceControler::getUserLoginID = nullptr;
}

bool PreLoader::isMobile() {
    return isIOS() || isAndroid();
}

bool PreLoader::isIOS() {
    return manufacturerHas("iOS");
}

bool PreLoader::isAndroid() {
    return manufacturerHas("Android");
}

bool PreLoader::isTablet() {
    const auto& device = runtime::DeviceInfo::current();
    if (!(device.screenDPI > 0)) return false;
    const double w = device.screenResolutionX / device.screenDPI;
    const double h = device.screenResolutionY / device.screenDPI;
    return std::sqrt(w * w + h * h) > 6;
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

std::shared_ptr<kit::CompoNotify> PreLoader::compoNotify() {
    if (!compoNotify_) {
        compoNotify_ = std::make_shared<kit::CompoNotify>();
        compoNotify_->setScaleX(appScaleSize);
        compoNotify_->setScaleY(appScaleSize);
        compoNotify_->setName("_compoNotify");
        compoNotify_->playSoundClick = [this] { playSoundClick(); };
        addChild(compoNotify_);
    }
    raiseToTop(compoNotify_);
    return compoNotify_;
}

// ---- Start-up ----

void PreLoader::init() {
    started_ = true;
    if (auto version = descriptorVersion()) VERSION = *version;
    instance_ = this;
    sorv::SorvClient::nativeCipher = &cipher_;
    ChannelHelper::loadChannelConfig();
    loadConfig();
    initScreenSize();
    initSplashScreen();
    initBackground();
    initEvents();
    initShareObject();
    checkVersion();
    installWebServiceHooks();
    gaHelper().initCampaignID();
    popUpController = std::make_unique<PopupController>(PopupController::Shell{
        [this] { showMask(); }, [this] { hideMask(); }, [this] { return IsCloseNapGoldForIOs(); }});
    getLinkController = std::make_unique<GetLinkControler>(*this);
    webViewController = std::make_unique<WebViewController>(*this);
    DynamicAssetsManager::setReports({[this] { onInitializeResourceComplete(); },
                                      [this] { finishLoadResources(); },
                                      [this](double step) { updateStepProgressBar(step); }});
}

void PreLoader::loadConfig() {
    loadWebserviceConfig();
    loadHostSettings();
}

void PreLoader::loadHostSettings() {
    hostSettingsLoader_ = std::make_shared<runtime::URLLoader>();
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<runtime::URLLoader> loader = hostSettingsLoader_;
    hostSettingsLoader_->addEventListener(runtime::Event::COMPLETE,
                                          [this, alive, loader](runtime::Event&) {
                                              auto held = loader.lock();
                                              if (!alive.lock() || !held) return;
                                              const std::string text = held->data();
                                              hostSettingsLoader_.reset();
                                              onLoadedGLConfigFirst(text);
                                          });
    hostSettingsLoader_->addEventListener(
        runtime::IOErrorEvent::IO_ERROR, [this, alive](runtime::Event& e) {
            if (!alive.lock()) return;
            auto* error = dynamic_cast<runtime::IOErrorEvent*>(&e);
            hostSettingsLoader_.reset();
            showStartUpError(LOAD_DATA_PROBLEM,
                             "host settings download failed: " + (error ? error->text : ""));
        });
    runtime::URLRequest request;
    request.url = urlGamePath.gameLoaderConfigPathOnline + "?" + cacheBuster();
    hostSettingsLoader_->load(request);
}

void PreLoader::onLoadedGLConfigFirst(const std::string& text) {
    config = text;
    if (configObj.is_null()) {
        auto parsed = runtime::wire::parse(text);
        if (!parsed || !parsed->is_object()) {
            config.reset();
            showStartUpError(CANNOT_LOAD_WS, "the host settings are not a JSON object");
            return;
        }
        configObj = std::move(*parsed);
        onloadeDynamicResources();
    }
}

void PreLoader::onloadeDynamicResources() {
    try {
        const auto& settings = configObj.at("config");
        if (!settings.is_object() || !settings.contains("DynamicListResource"))
            throw std::runtime_error("the host settings hold no resource list");
        const auto& path = settings.contains("DynamicResourcePath") &&
                                   settings.at("DynamicResourcePath").is_string()
                               ? settings.at("DynamicResourcePath").get<std::string>()
                               : std::string();
        DynamicAssetsManager::initialize(settings.at("DynamicListResource"), path);
    } catch (const std::exception& e) {
        // Another download replaces this one on retry.
        configObj = nullptr;
        config.reset();
        showStartUpError(CANNOT_LOAD_WS,
                         std::string("the host settings are unusable: ") + e.what());
    }
}

void PreLoader::showStartUpError(const std::string& text, const std::string& detail,
                                 std::function<void()> retry) {
    endLoad();
    runtime::log::error("start-up: " + detail);
    if (!retry) retry = [this] { loadHostSettings(); };
    if (startUpAlert_) startUpAlert_->close();
    std::weak_ptr<bool> alive = alive_;
    startUpAlert_ =
        std::make_shared<NativeAlert>(TextContentConstants::Tivon(), text,
                                      std::vector<NativeAlert::Button>{{RETRY,
                                                                        [this, alive, retry] {
                                                                            if (!alive.lock())
                                                                                return;
                                                                            startUpAlert_.reset();
                                                                            retry();
                                                                        }}},
                                      fullScreenWidth(), fullScreenHeight());
    showAlert(startUpAlert_);
}

void PreLoader::initScreenSize() {
    headerHeight = getScaleHorizontal(80);
    if (auto* s = stage()) {
        s->setAlign("TL");
        s->setScaleMode("noScale");
    }
    appScaleSize = fullScreenWidth() / 1280;
    appScaleHeight = fullScreenHeight() / 720;
}

void PreLoader::initSplashScreen() {
    auto picture = PackagedPictures::get(PackagedPictures::SPLASH);
    if (!picture) return;
    splashScreen_mc = std::make_shared<runtime::Bitmap>(picture);
    splashScreen_mc->setName("splashScreen");
    splashScreen_mc->setSmoothing(true);
    const double w = fullScreenWidth(), h = fullScreenHeight();
    const double scale = w / picture->width();
    splashScreen_mc->setScaleX(scale);
    splashScreen_mc->setScaleY(scale);
    if (splashScreen_mc->height() < h) splashScreen_mc->setHeight(h);
    addChild(splashScreen_mc);
}

void PreLoader::initBackground() {
    backgroundBMD = PackagedPictures::get(PackagedPictures::BACKGROUND);
    backgroundDiamondBMD = PackagedPictures::get(PackagedPictures::BACKGROUND_DIAMOND);
    backgroundInCompoBMD = PackagedPictures::get(PackagedPictures::BACKGROUND_IN_COMPO);
    // Its colour until the login screen has had its first frame: the splash and then that
    // screen cover it whole, and the turned pattern's first drawing costs a frame its time.
    fillBackground(*this, nullptr);
}

void PreLoader::initEvents() {
    addEventListener(kit::CustomEvent::REMOVE_GAME, [this](runtime::Event& e) { onRemoveGame(e); });
    addEventListener(kit::CustomEvent::OPEN_POPUP_NAP_GOLD,
                     [this](runtime::Event&) { showNapGold(); });
    addEventListener(kit::CustomEvent::LOADING_TIME_OUT,
                     [this](runtime::Event& e) { onLoadingTimeOut(e); });
    addEventListener(runtime::MouseEvent::MOUSE_UP, [this](runtime::Event& e) { onMouseUp(e); });
    addEventListener(kit::CustomEvent::HOTLINE, [this](runtime::Event&) { showHotline(); });
    auto& app = runtime::NativeApplication::nativeApplication();
    appListeners_ += app.addEventListener<runtime::KeyboardEvent>(
        runtime::KeyboardEvent::KEY_DOWN, [this](runtime::KeyboardEvent& e) { onKeyDown(e); });
    appListeners_ += app.addEventListener(runtime::DisplayEvent::ACTIVATE, [this](runtime::Event&) {
        checkVersion();
        runtime::sound::setMasterVolume(_soundOn ? 0.5 : 0);
    });
    appListeners_ += app.addEventListener(runtime::DisplayEvent::DEACTIVATE, [](runtime::Event&) {
        runtime::sound::setMasterVolume(0);
    });
}

void PreLoader::onMouseUp(runtime::Event& event) {
    const bool popupOpen = popUpHotLineFeedBack && popUpHotLineFeedBack->visible();
    const bool listOpen = hotLineScreen && hotLineScreen->visible();
    if (!popupOpen && !listOpen) return;
    // A press on the popup or on what opens it is theirs to handle.
    for (auto* o = dynamic_cast<runtime::DisplayObject*>(event.target()); o; o = o->parent()) {
        if (o == popUpHotLineFeedBack.get() || o->name() == "btn_setting2" ||
            o->name() == "hotlineAndFeedbackIcon" || o->name() == "HotlineIcon")
            return;
    }
    if (popupOpen) popUpHotLineFeedBack->hide();
    if (listOpen) hotLineScreen->hide();
}

void PreLoader::initShareObject() {
    configSoundAndShakeSO = runtime::SharedObject::getLocal(ShareObjectKeys::SOUND_AND_SHAKE);
    const auto sound = configSoundAndShakeSO->get("soundOn");
    if (!sound) {
        setShakeOn(true);
        setSoundOn(true);
    } else {
        const auto shake = configSoundAndShakeSO->get("shakeOn");
        _shakeOn = shake && shake->is_boolean() ? shake->get<bool>() : true;
        _soundOn = sound->is_boolean() ? sound->get<bool>() : true;
    }
}

void PreLoader::installWebServiceHooks() {
    WebServiceControler::getDeviceInfo = [this] { return api.getDeviceInfo(); };
    WebServiceControler::getInfoReToken = [this] { return getInfoReToken(); };
    WebServiceControler::setLoginToken = [this](const std::string& token) { setLoginToken(token); };
    WebServiceControler::getUserLoginID = [this] { return getUserLoginID(); };
}

void PreLoader::onInitializeResourceComplete() {
    onHideSplashScreen();
}

void PreLoader::onHideSplashScreen() {
    endLoad();
    // Push notifications and the network watch exist on phones only.
    startDeviceServices();
    if (splashScreen_mc) {
        removeChild(splashScreen_mc);
        splashScreen_mc.reset();
    }
    if (progressBar) {
        if (progressBar->parent()) removeChild(progressBar);
        progressBar.reset();
    }
    currentScreen = loginScreen();
    addChild(currentScreen);
    // The game host is preloaded, and the background gets its pattern, after the login
    // screen's first frame: the player sees the screen first (a game entered before then loads
    // the host itself).
    std::weak_ptr<bool> alive = alive_;
    runtime::Loop& loop = runtime::Loop::current();
    loop.setTimeout(
        [this, alive] {
            if (!alive.lock()) return;
            fillBackground(*this, backgroundBMD);
            loadGameLoaderBackground();
        },
        1000.0 / loop.frameRate() + 1);
    autoLoginByInfoStoredOnClient();
}

void PreLoader::loadGameLoaderBackground() {
    if (gameLoader) return;
    const auto load = moduleLoader.load(urlGamePath.GameLoaderPath());
    // A failed preload is tried again when a game is entered.
    if (!load) {
        runtime::log::warn("the game host was not preloaded: " + load.error);
        return;
    }
    keepGameLoader(load);
}

bool PreLoader::keepGameLoader(const runtime::ModuleLoad& load) {
    if (gameLoader) return true;
    auto* view = dynamic_cast<runtime::DisplayObject*>(load.main);
    auto* host = dynamic_cast<IGameLoader*>(load.main);
    if (!view || !host) {
        runtime::log::error("the game host module's main object is not a displayed IGameLoader");
        return false;
    }
    gameLoaderView = view->sharedSelf();
    gameLoader = std::shared_ptr<IGameLoader>(gameLoaderView, host);
    // Being added once runs the host's own set-up with this object as its parent.
    addChild(gameLoaderView);
    if (gameLoaderView->parent() == this) removeChild(gameLoaderView);
    return true;
}

void PreLoader::autoLoginByInfoStoredOnClient() {
    auto stored = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    if (!stored) return;
    loginInfo = std::move(*stored);
    gotoMenuGame();
    showMask();
    loginScreen()->CallWebLogin(loginInfo->isLoginWithOpenID, loginInfo->openIDDomain);
}

void PreLoader::initProgressBar() {
    if (!progressBar) {
        progressBar = std::make_shared<ProgressBarControl>();
        addChild(progressBar);
    } else {
        raiseToTop(progressBar);
        progressBar->reset();
    }
}

void PreLoader::updateRatioProgressBar(double ratio) {
    if (progressBar) progressBar->updatePercent(ratio);
}

void PreLoader::updateStepProgressBar(double step) {
    if (progressBar) progressBar->updatePercentWithStep(step);
}

void PreLoader::stopUpdateRatioProgressBar() {
    if (progressBar) progressBar->stop();
}

void PreLoader::showLog(const std::string& text, bool) {
    // No on-screen debug area exists in the shell.
    runtime::log::debug(text);
}

// ---- Login token and the operations that wait for it ----

void PreLoader::setLoginToken(const std::string& token) {
    loginToken_ = token;
    InfoStoredOnClientManager::setTokenOpenID(token);
    if (!token.empty()) {
        callWSAfterHaveToKen();
        resendPendingDeposits();
    }
}

std::string PreLoader::getUserLoginID() const {
    if (!loginInfo || loginInfo->userId == -1) return "";
    return std::to_string(loginInfo->userId);
}

WsCommand PreLoader::getInfoReToken() const {
    if (!loginInfo) return {};
    if (loginInfo->isLoginWithOpenID == "1") {
        // Open-id accounts have no password here: they renew with the token stored on the device.
        const std::string stored = InfoStoredOnClientManager::getTokenOpenID();
        const std::string templ = webserviceInfo.renewTokenOpenIDParams();
        if (stored.empty() || templ.empty()) return {};
        return {templ, {std::to_string(loginInfo->userId), stored}};
    }
    const std::string templ = webserviceInfo.loginOpenIdParams();
    if (templ.empty()) return {};
    const std::string name = StringUtils::escape(InfoStoredOnClientManager::getNick());
    return {templ,
            {StringUtils::encodeToByteString(name),
             StringUtils::encodeToByteString(InfoStoredOnClientManager::getPass()),
             loginInfo->isLoginWithOpenID, loginInfo->openIDDomain}};
}

bool PreLoader::checkValidCallWS(const std::string& methodName) {
    if (!loginToken_.empty()) return true;
    if (std::find(listWSCallAfterLogin_.begin(), listWSCallAfterLogin_.end(), methodName) ==
        listWSCallAfterLogin_.end()) {
        listWSCallAfterLogin_.push_back(methodName);
    }
    return false;
}

void PreLoader::callWSAfterHaveToKen() {
    while (!listWSCallAfterLogin_.empty()) {
        const std::string name = listWSCallAfterLogin_.front();
        listWSCallAfterLogin_.erase(listWSCallAfterLogin_.begin());
        if (!hasOperation(name)) {
            runtime::log::warn("no shell operation named " + name + " waits for the token");
            continue;
        }
        callOperation(name);
    }
}

std::string PreLoader::getUniqueId() const {
    // Phones ask their device-id service; none answers in this build.
    return isMobile() ? idDevice : PreloaderAPI::DESKTOP_DEVICE_ID;
}

// ---- Web-service configuration ----

void PreLoader::loadWebserviceConfig() {
    if (!configHandlersRegistered_) {
        configHandlersRegistered_ = true;
        webserviceInfo.addEventListener(kit::CustomEvent::LOAD_CONFIG_WS,
                                        [this](runtime::Event&) { onLoadConfigWS(); });
        webserviceInfo.addEventListener(kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT,
                                        [this](runtime::Event&) { showNotify(LOAD_DATA_PROBLEM); });
    }
    webserviceInfo.init(urlGamePath.apiConfig + "?" + cacheBuster());
}

void PreLoader::onLoadConfigWS() {
    gaHelper().initAppsFlyer();
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(webserviceInfo.wsPath())
        ->callWebService(
            webserviceInfo.config(),
            [this, alive](const std::string& reply) {
                if (alive.lock()) onCompleteLoadWebConfig(reply);
            },
            // A failed "config" call shows nothing: the switches keep their values.
            [](const std::string&, const std::string&) {});
}

void PreLoader::onCompleteLoadWebConfig(const std::string& text) {
    using namespace runtime::wire;
    const auto reply = parse(text);
    if (text.empty() || !reply || numberFromAny(*reply, "status") != 1 ||
        !firstData(*reply).is_object()) {
        showNotify(CANNOT_LOAD_WS);
        return;
    }
    const auto& data = firstData(*reply);
    webserviceInfo.setPhoneNumber(textFromAny(data, "PhoneNumber"));
    webserviceInfo.setSupportLink(textFromAny(data, "SupportLink"));
    webserviceInfo.setIsOpenNapGold(switchOn(data, "IsOpenNapGold"));
    webserviceInfo.setGoogleAnalyticsId(textFromAny(data, "GoogleAnalyticsId"));
    webserviceInfo.setIsShowPopUpEvents(switchOn(data, "IsShowPopUpEvents"));
    if (!member(data, "HotLine").is_null())
        webserviceInfo.setHotline(splitAtComma(textFromAny(data, "HotLine")));
    webserviceInfo.setViber(textFromAny(data, "Viber"));
    messageRepeat = static_cast<int>(static_cast<int32_t>(int64FromAny(data, "MessageRepeat")));
    urlGamePath.MessagePopupBanBe = textFromAny(data, "MessagePopupBanBe");
    urlGamePath.supportText = textFromAny(data, "SupportText");

    urlGamePath.imagePath = webserviceInfo.imagePath();
    coTuongResourcePath = webserviceInfo.getCoTuongResource();

    isOnOrOffTask = switchOn(data, "IsOnOrOffTask");
    isOnOrOffGameKhac = switchOn(data, "IsOnOrOffGameKhac");
    isShowTournament = switchOn(data, "IsShowTournament");
    isOpenNapGoldInWeb = switchOn(data, "IsOpenNapGoldWeb");
    isOpenNapGold_ = webserviceInfo.isOpenNapGold();
    isCloseNapGoldForIOs_ = webserviceInfo.getIsCloseNapGoldIOs(VERSION);
    isActiveTichSao = webserviceInfo.isActiveTichSao();
    isActiveDoiSao = webserviceInfo.isActiveDoiSao();
    isShowPopUpEvent = webserviceInfo.isShowPopUpEvents();
    if (menuGame_) menuGame_->refeshButtonHaveConfig();
    gaHelper().sendGoogleAnalyticsInfo();
    gaHelper().accessAppsFlyer();
    sendpushwooshHWID();
    if (onConfigApplied) onConfigApplied();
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
