#include "shell/screens/login/GoogleController.h"

#include <random>

#include "runtime/core/Settings.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/WebView.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/widgets/CloseButton.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/accounts/OpenIDDomain.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

using runtime::urlEncodeComponent;
namespace wire = runtime::wire;

std::string setting(const char* key) {
    return runtime::Settings::current().text(std::string("google.") + key);
}

std::string freshState() {
    std::random_device random;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i)
        out += hex[random() % 16];
    return out;
}

// The value of a query field of an address, percent-decoded; "" when absent.
std::string queryValue(const std::string& url, const std::string& name) {
    const size_t q = url.find('?');
    if (q == std::string::npos) return "";
    const std::string query = url.substr(q + 1, url.find('#', q) - q - 1);
    size_t at = 0;
    while (at <= query.size()) {
        const size_t end = std::min(query.find('&', at), query.size());
        const std::string field = query.substr(at, end - at);
        if (field.rfind(name + "=", 0) == 0)
            return StringUtils::unescape(field.substr(name.size() + 1));
        at = end + 1;
    }
    return "";
}

}  // namespace

GoogleController::GoogleController(Host host)
    : host_(std::move(host)), view_(runtime::WebView::create()) {
    setName("GoogleController");
    if (!view_) {
        if (host_.showNotify) host_.showNotify(NOT_SUPPORTED);
        setVisible(false);
        return;
    }
    sheet_ = std::make_shared<runtime::Shape>();
    addChild(sheet_);
    closeButton_ = std::make_shared<runtime::Sprite>();
    auto face = CloseButton::make(0xE03131, false);
    face->setX(15);
    face->setY(15);
    closeButton_->addChild(face);
    closeButton_->setName("close_btn");
    addChild(closeButton_);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (host_.playSoundClick) host_.playSoundClick();
        hide();
    });
    view_->addEventListener(runtime::LocationChangeEvent::LOCATION_CHANGING,
                            [this](runtime::Event& e) { onLocationChanging(e); });
    view_->addEventListener(runtime::WebViewErrorEvent::ERROR,
                            [this](runtime::Event&) { onLoadError(); });
    setVisible(false);
}

GoogleController::~GoogleController() {
    if (loader_) loader_->close();
    if (view_) view_->setStage(nullptr);
}

std::string GoogleController::redirectUri() const {
    return setting("redirectOrigin") + "/oauth2callback";
}

void GoogleController::layout() {
    runtime::Stage* stage = this->stage();
    const double w = stage ? stage->stageWidth() : 1280, h = stage ? stage->stageHeight() : 720;
    const double sx = w / 1280, sy = h / 720;
    // Drawn in stage pixels wherever the controller sits.
    const runtime::Point origin = globalToLocal({0, 0});
    auto& g = sheet_->graphics();
    g.clear();
    g.beginFill(0xFFFFFF);
    g.drawRect(origin.x, origin.y, w, h);
    g.endFill();
    closeButton_->setScaleX(sx);
    closeButton_->setScaleY(sy);
    closeButton_->setX(origin.x + w - 90 * sx);
    closeButton_->setY(origin.y);
    view_->setViewPort({0, STRIP * sy, w, h - STRIP * sy});
}

void GoogleController::show() {
    setVisible(true);
    if (auto* parent = this->parent()) parent->setChildIndex(this, parent->numChildren() - 1);
    if (!view_) return;
    layout();
    if (runtime::Stage* stage = this->stage())
        view_->setStage(std::static_pointer_cast<runtime::Stage>(stage->sharedSelf()));
}

void GoogleController::hide() {
    setVisible(false);
    if (!view_) return;
    view_->stop();
    view_->setStage(nullptr);
}

void GoogleController::handleLogin() {
    if (!view_) {
        if (host_.showNotify) host_.showNotify(NOT_SUPPORTED);
        return;
    }
    show();
    state_ = freshState();
    // Every value percent-encoded; the two scopes are joined by an encoded space.
    const std::string scope = urlEncodeComponent(setting("scopeUrl") + "/auth/plus.login") + "+" +
                              urlEncodeComponent("email");
    view_->loadURL(setting("authUrl") + "/o/oauth2/auth?scope=" + scope +
                   "&state=" + urlEncodeComponent(state_) +
                   "&redirect_uri=" + urlEncodeComponent(redirectUri()) +
                   "&response_type=code&client_id=" + urlEncodeComponent(setting("clientId")) +
                   "&access_type=offline");
}

void GoogleController::onLocationChanging(runtime::Event& e) {
    auto* change = dynamic_cast<runtime::LocationChangeEvent*>(&e);
    const std::string origin = setting("redirectOrigin");
    if (!change || origin.empty() || change->location.rfind(origin, 0) != 0) return;
    const std::string location = change->location;
    hide();
    e.preventDefault();
    e.stopImmediatePropagation();
    if (host_.startLoad) host_.startLoad();
    if (state_.empty() || queryValue(location, "state") != state_) {
        // Not the answer to this attempt.
        if (host_.endLoad) host_.endLoad();
        return;
    }
    state_.clear();
    const size_t at = location.find("code=");
    std::string code;
    if (at != std::string::npos) {
        const size_t start = at + 5;
        code = StringUtils::unescape(location.substr(start, location.find('&', start) - start));
    }
    exchangeCode(code);
}

void GoogleController::onLoadError() {
    if (!visible()) return;
    hide();
    fail(PAGE_FAILED);
}

void GoogleController::fail(const std::string& notice) {
    if (host_.endLoad) host_.endLoad();
    if (host_.showNotify) host_.showNotify(notice);
}

void GoogleController::exchangeCode(const std::string& code) {
    runtime::URLRequest request;
    request.url = setting("tokenUrl") + "/o/oauth2/token";
    request.method = "POST";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.form = {{"code", code},
                    {"client_id", setting("clientId")},
                    {"client_secret", setting("clientSecret")},
                    {"redirect_uri", redirectUri()},
                    {"grant_type", "authorization_code"}};
    loader_ = std::make_shared<runtime::URLLoader>();
    std::weak_ptr<bool> alive = alive_;
    loader_->addEventListener(runtime::Event::COMPLETE, [this, alive](runtime::Event&) {
        if (!alive.expired()) onToken(loader_->data());
    });
    loader_->addEventListener(runtime::IOErrorEvent::IO_ERROR, [this, alive](runtime::Event&) {
        if (!alive.expired()) fail(LOGIN_FAILED);
    });
    loader_->load(request);
}

void GoogleController::onToken(const std::string& reply) {
    const auto json = wire::parse(reply);
    token_ = json ? wire::textOnly(*json, "access_token") : "";
    if (token_.empty()) return fail(LOGIN_FAILED);
    runtime::URLRequest request;
    request.url = setting("profileUrl") + "/plus/v1/people/me";
    request.headers = {{"Content-Type", "application/json"}};
    request.form = {{"access_token", token_}};
    auto loader = std::make_shared<runtime::URLLoader>();
    std::weak_ptr<bool> alive = alive_;
    runtime::URLLoader* raw = loader.get();
    loader->addEventListener(runtime::Event::COMPLETE, [this, alive, raw](runtime::Event&) {
        if (!alive.expired()) onProfile(raw->data());
    });
    loader->addEventListener(runtime::IOErrorEvent::IO_ERROR, [this, alive](runtime::Event&) {
        if (!alive.expired()) fail(LOGIN_FAILED);
    });
    loader->load(request);
    loader_ = loader;  // the token's loader goes only now: its event is still running
}

void GoogleController::onProfile(const std::string& reply) {
    const auto json = wire::parse(reply);
    email =
        json ? wire::textOnly(wire::element(wire::arrayOrEmpty(*json, "emails"), 0), "value") : "";
    if (email.empty()) return fail(LOGIN_FAILED);
    callWSToLogin(email);
}

void GoogleController::callWSToLogin(const std::string& mail) {
    PreLoader* shell = PreLoader::getInstance();
    const std::string templ = shell ? shell->webserviceInfo.loginOpenIdParams() : "";
    if (templ.empty()) return fail(LOGIN_FAILED);
    WsCommand command(
        templ, {StringUtils::encodeToByteString(mail), StringUtils::encodeToByteString(token_), "1",
                OpenIDDomain::GoogleDomain});
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(shell->webserviceInfo.wsPath())
        ->callWebService(command, [this, alive](const std::string& reply) {
            if (!alive.expired()) callBackLogin(reply);
        });
}

void GoogleController::callBackLogin(const std::string& reply) {
    if (host_.endLoad) host_.endLoad();
    const auto json = wire::parse(reply);
    if (!json) return;
    const int64_t status = wire::int64FromAny(*json, "status");
    PreLoader* shell = PreLoader::getInstance();
    if (status == 1 && shell) {
        const auto& data = wire::firstData(*json);
        LoginInfo info = LoginInfo::parse(data, "1", OpenIDDomain::GoogleDomain);
        info.birth = "";
        info.email = email;
        info.isShowForcePassword = false;
        info.isShowProtectAccount = false;
        shell->loginInfo = info;
        shell->setLoginToken(wire::textFromAny(data, "token"));
        InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(*shell->loginInfo);
        if (host_.loginOK) host_.loginOK();
    } else if (status == 0) {
        if (host_.showNickNamePopup) host_.showNickNamePopup(2, token_, "");
    } else if (status == WebServiceControler::STATUS_CLIENT_FAILURE) {
        // Our own failure (no answer, no connection): the player is told, not left waiting.
        if (host_.showNotify) host_.showNotify(wire::textFromAny(*json, "message"));
    }
}

void GoogleController::handleLogOut() {
    token_.clear();
    email.clear();
}

}  // namespace shell
