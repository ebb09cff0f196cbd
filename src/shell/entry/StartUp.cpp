// The entry object's start-up and the settings it loads.
#include "shell/entry/StartUp.h"

#include <pugixml.hpp>

#include <random>
#include <stdexcept>

#include "kit/events/CustomEvent.h"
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
#include "shell/PreLoader.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/assets/PackagedPictures.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/platform/GAHelper.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/services/ChannelHelper.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/PopupController.h"
#include "shell/widgets/ProgressBarControl.h"

namespace shell {

namespace {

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

StartUp::~StartUp() {
    removeAppListeners();
}

void StartUp::removeAppListeners() {
    appListeners_.removeAll();
}

void StartUp::init() {
    started_ = true;
    if (auto version = descriptorVersion()) shell_.VERSION = *version;
    shell_.registerInstance();
    ChannelHelper::loadChannelConfig(shell_.urlGamePath.channelConfigPath);
    loadConfig();
    initScreenSize();
    initSplashScreen();
    initBackground();
    initEvents();
    shell_.loginState().initShareObject();
    shell_.checkVersion();
    installWebServiceHooks();
    shell_.gaHelper().initCampaignID();
    shell_.popUpController = std::make_unique<PopupController>(
        PopupController::Shell{[this] { shell_.showMask(); }, [this] { shell_.hideMask(); },
                               [this] { return isCloseNapGoldForIOs_; }});
    shell_.getLinkController = std::make_unique<GetLinkControler>(shell_);
    shell_.webViewController = std::make_unique<WebViewController>(shell_);
    DynamicAssetsManager::setReports({[this] { onInitializeResourceComplete(); },
                                      [this] { shell_.finishLoadResources(); },
                                      [this](double step) { updateStepProgressBar(step); }});
}

void StartUp::loadConfig() {
    loadWebserviceConfig();
    loadHostSettings();
}

void StartUp::loadHostSettings() {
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
            showStartUpError(PreLoader::LOAD_DATA_PROBLEM,
                             "host settings download failed: " + (error ? error->text : ""));
        });
    runtime::URLRequest request;
    request.url = shell_.urlGamePath.gameLoaderConfigPathOnline + "?" + cacheBuster();
    hostSettingsLoader_->load(request);
}

void StartUp::onLoadedGLConfigFirst(const std::string& text) {
    shell_.config = text;
    if (shell_.configObj.is_null()) {
        auto parsed = runtime::wire::parse(text);
        if (!parsed || !parsed->is_object()) {
            shell_.config.reset();
            showStartUpError(PreLoader::CANNOT_LOAD_WS, "the host settings are not a JSON object");
            return;
        }
        shell_.configObj = std::move(*parsed);
        onloadeDynamicResources();
    }
}

void StartUp::onloadeDynamicResources() {
    try {
        const auto& settings = shell_.configObj.at("config");
        if (!settings.is_object() || !settings.contains("DynamicListResource"))
            throw std::runtime_error("the host settings hold no resource list");
        const auto& path = settings.contains("DynamicResourcePath") &&
                                   settings.at("DynamicResourcePath").is_string()
                               ? settings.at("DynamicResourcePath").get<std::string>()
                               : std::string();
        DynamicAssetsManager::initialize(settings.at("DynamicListResource"), path);
    } catch (const std::exception& e) {
        // Another download replaces this one on retry.
        shell_.configObj = nullptr;
        shell_.config.reset();
        showStartUpError(PreLoader::CANNOT_LOAD_WS,
                         std::string("the host settings are unusable: ") + e.what());
    }
}

void StartUp::showStartUpError(const std::string& text, const std::string& detail,
                               std::function<void()> retry) {
    shell_.endLoad();
    runtime::log::error("start-up: " + detail);
    if (!retry) retry = [this] { loadHostSettings(); };
    if (startUpAlert_) startUpAlert_->close();
    std::weak_ptr<bool> alive = alive_;
    startUpAlert_ =
        std::make_shared<NativeAlert>(TextContentConstants::Tivon(), text,
                                      std::vector<NativeAlert::Button>{{PreLoader::RETRY,
                                                                        [this, alive, retry] {
                                                                            if (!alive.lock())
                                                                                return;
                                                                            startUpAlert_.reset();
                                                                            retry();
                                                                        }}},
                                      shell_.fullScreenWidth(), shell_.fullScreenHeight());
    shell_.screens().showAlert(startUpAlert_);
}

void StartUp::initScreenSize() {
    shell_.headerHeight = shell_.getScaleHorizontal(80);
    if (auto* s = shell_.stage()) {
        s->setAlign("TL");
        s->setScaleMode("noScale");
    }
    shell_.appScaleSize = shell_.fullScreenWidth() / 1280;
    shell_.appScaleHeight = shell_.fullScreenHeight() / 720;
}

void StartUp::initSplashScreen() {
    auto picture = PackagedPictures::get(PackagedPictures::SPLASH);
    if (!picture) return;
    splashScreen_mc = std::make_shared<runtime::Bitmap>(picture);
    splashScreen_mc->setName("splashScreen");
    splashScreen_mc->setSmoothing(true);
    const double w = shell_.fullScreenWidth(), h = shell_.fullScreenHeight();
    const double scale = w / picture->width();
    splashScreen_mc->setScaleX(scale);
    splashScreen_mc->setScaleY(scale);
    if (splashScreen_mc->height() < h) splashScreen_mc->setHeight(h);
    shell_.addChild(splashScreen_mc);
}

void StartUp::initBackground() {
    shell_.backgroundBMD = PackagedPictures::get(PackagedPictures::BACKGROUND);
    shell_.backgroundDiamondBMD = PackagedPictures::get(PackagedPictures::BACKGROUND_DIAMOND);
    shell_.backgroundInCompoBMD = PackagedPictures::get(PackagedPictures::BACKGROUND_IN_COMPO);
    // Its colour until the login screen has had its first frame: the splash and then that
    // screen cover it whole, and the turned pattern's first drawing costs a frame its time.
    fillBackground(shell_, nullptr);
}

void StartUp::initEvents() {
    shell_.addEventListener(kit::CustomEvent::REMOVE_GAME,
                            [this](runtime::Event& e) { shell_.screens().onRemoveGame(e); });
    shell_.addEventListener(kit::CustomEvent::OPEN_POPUP_NAP_GOLD,
                            [this](runtime::Event&) { shell_.showNapGold(); });
    shell_.addEventListener(kit::CustomEvent::LOADING_TIME_OUT,
                            [this](runtime::Event& e) { shell_.screens().onLoadingTimeOut(e); });
    shell_.addEventListener(runtime::MouseEvent::MOUSE_UP,
                            [this](runtime::Event& e) { shell_.screens().onMouseUp(e); });
    shell_.addEventListener(kit::CustomEvent::HOTLINE,
                            [this](runtime::Event&) { shell_.showHotline(); });
    auto& app = runtime::NativeApplication::nativeApplication();
    appListeners_ += app.addEventListener<runtime::KeyboardEvent>(
        runtime::KeyboardEvent::KEY_DOWN,
        [this](runtime::KeyboardEvent& e) { shell_.onKeyDown(e); });
    appListeners_ += app.addEventListener(runtime::DisplayEvent::ACTIVATE, [this](runtime::Event&) {
        shell_.checkVersion();
        runtime::sound::setMasterVolume(shell_.soundOn() ? 0.5 : 0);
    });
    appListeners_ += app.addEventListener(runtime::DisplayEvent::DEACTIVATE, [](runtime::Event&) {
        runtime::sound::setMasterVolume(0);
    });
}

void StartUp::installWebServiceHooks() {
    WebServiceControler::getDeviceInfo = [this] { return shell_.api.getDeviceInfo(); };
    WebServiceControler::getInfoReToken = [this] { return shell_.getInfoReToken(); };
    WebServiceControler::setLoginToken = [this](const std::string& token) {
        shell_.setLoginToken(token);
    };
    WebServiceControler::getUserLoginID = [this] { return shell_.getUserLoginID(); };
}

void StartUp::onInitializeResourceComplete() {
    onHideSplashScreen();
}

void StartUp::onHideSplashScreen() {
    shell_.endLoad();
    // Push notifications and the network watch exist on phones only.
    shell_.services().startDeviceServices();
    if (splashScreen_mc) {
        shell_.removeChild(splashScreen_mc);
        splashScreen_mc.reset();
    }
    if (progressBar) {
        if (progressBar->parent()) shell_.removeChild(progressBar);
        progressBar.reset();
    }
    auto& screens = shell_.screens();
    screens.currentScreen = shell_.loginScreen();
    shell_.addChild(screens.currentScreen);
    // The game host is preloaded, and the background gets its pattern, after the login
    // screen's first frame: the player sees the screen first (a game entered before then loads
    // the host itself).
    std::weak_ptr<bool> alive = alive_;
    runtime::Loop& loop = runtime::Loop::current();
    loop.setTimeout(
        [this, alive] {
            if (!alive.lock()) return;
            fillBackground(shell_, shell_.backgroundBMD);
            shell_.gameLoading().loadGameLoaderBackground();
        },
        1000.0 / loop.frameRate() + 1);
    autoLoginByInfoStoredOnClient();
}

void StartUp::autoLoginByInfoStoredOnClient() {
    auto stored = InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    if (!stored) return;
    shell_.loginInfo = std::move(*stored);
    shell_.gotoMenuGame();
    shell_.showMask();
    shell_.loginScreen()->CallWebLogin(shell_.loginInfo->isLoginWithOpenID,
                                       shell_.loginInfo->openIDDomain);
}

void StartUp::initProgressBar() {
    if (!progressBar) {
        progressBar = std::make_shared<ProgressBarControl>([this] {
            return ProgressBarControl::Placement{
                shell_.appScaleSize, shell_.appScaleHeight, shell_.fullScreenWidth(),
                shell_.fullScreenHeight(), shell_.getScaleVertical(100)};
        });
        shell_.addChild(progressBar);
    } else {
        shell_.screens().raiseToTop(progressBar);
        progressBar->reset();
    }
}

void StartUp::updateRatioProgressBar(double ratio) {
    if (progressBar) progressBar->updatePercent(ratio);
}

void StartUp::updateStepProgressBar(double step) {
    if (progressBar) progressBar->updatePercentWithStep(step);
}

void StartUp::stopUpdateRatioProgressBar() {
    if (progressBar) progressBar->stop();
}

void StartUp::loadWebserviceConfig() {
    if (!configHandlersRegistered_) {
        configHandlersRegistered_ = true;
        shell_.webserviceInfo.addEventListener(kit::CustomEvent::LOAD_CONFIG_WS,
                                               [this](runtime::Event&) { onLoadConfigWS(); });
        shell_.webserviceInfo.addEventListener(
            kit::CustomEvent::REMOVE_GAME_BY_DISCONNECT,
            [this](runtime::Event&) { shell_.showNotify(PreLoader::LOAD_DATA_PROBLEM); });
    }
    shell_.webserviceInfo.init(shell_.urlGamePath.apiConfig + "?" + cacheBuster());
}

void StartUp::onLoadConfigWS() {
    shell_.gaHelper().initAppsFlyer();
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(shell_.webserviceInfo.wsPath())
        ->callWebService(
            shell_.webserviceInfo.config(),
            [this, alive](const std::string& reply) {
                if (alive.lock()) onCompleteLoadWebConfig(reply);
            },
            // A failed "config" call shows nothing: the switches keep their values.
            [](const std::string&, const std::string&) {});
}

void StartUp::onCompleteLoadWebConfig(const std::string& text) {
    using namespace runtime::wire;
    const auto reply = parse(text);
    if (text.empty() || !reply || numberFromAny(*reply, "status") != 1 ||
        !firstData(*reply).is_object()) {
        shell_.showNotify(PreLoader::CANNOT_LOAD_WS);
        return;
    }
    const auto& data = firstData(*reply);
    shell_.webserviceInfo.setPhoneNumber(textFromAny(data, "PhoneNumber"));
    shell_.webserviceInfo.setSupportLink(textFromAny(data, "SupportLink"));
    shell_.webserviceInfo.setIsOpenNapGold(switchOn(data, "IsOpenNapGold"));
    shell_.webserviceInfo.setGoogleAnalyticsId(textFromAny(data, "GoogleAnalyticsId"));
    shell_.webserviceInfo.setIsShowPopUpEvents(switchOn(data, "IsShowPopUpEvents"));
    if (!member(data, "HotLine").is_null())
        shell_.webserviceInfo.setHotline(splitAtComma(textFromAny(data, "HotLine")));
    shell_.webserviceInfo.setViber(textFromAny(data, "Viber"));
    shell_.messageRepeat =
        static_cast<int>(static_cast<int32_t>(int64FromAny(data, "MessageRepeat")));
    shell_.urlGamePath.MessagePopupBanBe = textFromAny(data, "MessagePopupBanBe");
    shell_.urlGamePath.supportText = textFromAny(data, "SupportText");

    shell_.urlGamePath.imagePath = shell_.webserviceInfo.imagePath();
    shell_.coTuongResourcePath = shell_.webserviceInfo.getCoTuongResource();

    shell_.isOnOrOffTask = switchOn(data, "IsOnOrOffTask");
    shell_.isOnOrOffGameKhac = switchOn(data, "IsOnOrOffGameKhac");
    shell_.isShowTournament = switchOn(data, "IsShowTournament");
    shell_.isOpenNapGoldInWeb = switchOn(data, "IsOpenNapGoldWeb");
    isOpenNapGold_ = shell_.webserviceInfo.isOpenNapGold();
    isCloseNapGoldForIOs_ = shell_.webserviceInfo.getIsCloseNapGoldIOs(shell_.VERSION);
    shell_.isActiveTichSao = shell_.webserviceInfo.isActiveTichSao();
    shell_.isActiveDoiSao = shell_.webserviceInfo.isActiveDoiSao();
    shell_.isShowPopUpEvent = shell_.webserviceInfo.isShowPopUpEvents();
    if (shell_.hasMenuGame()) shell_.menuGame()->refeshButtonHaveConfig();
    shell_.gaHelper().sendGoogleAnalyticsInfo();
    shell_.gaHelper().accessAppsFlyer();
    shell_.sendpushwooshHWID();
    if (shell_.onConfigApplied) shell_.onConfigApplied();
}

}  // namespace shell
