#include "shell/screens/login/FaceBookController.h"

#include <exception>

#include "runtime/core/Settings.h"
#include "runtime/net/WireValue.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/platform/FacebookExtension.h"
#include "shell/screens/login/AccountReply.h"
#include "shell/screens/login/InputNickName_Popup.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/accounts/OpenIDDomain.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

std::string outcome(bool success, bool cancelled, const std::string& error) {
    return std::string(success     ? "ok"
                       : cancelled ? "cancelled"
                                   : "failed") +
           (error.empty() ? "" : ": " + error);
}

}  // namespace

FaceBookController::FaceBookController(PreLoader& preloader) : preloader_(preloader) {
    setName("faceBook");
    auto& extension = FacebookExtension::getInstance();
    if (!extension.isSupported()) return;
    facebook = &extension;
    guarded("init", [&] { facebook->init(runtime::Settings::current().text("facebook.appId")); });
}

FaceBookController::~FaceBookController() = default;

template <class Call>
void FaceBookController::guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        preloader_.showLog(std::string("Facebook ") + what + ": " + e.what());
    }
}

void FaceBookController::handleLogin() {
    if (!facebook) return;
    std::weak_ptr<bool> alive = alive_;
    guarded("login", [&] {
        // Every login asks Facebook again.
        if (facebook->isSessionOpen()) facebook->closeSessionAndClearTokenInformation();
        facebook->openSessionWithReadPermissions(
            PERMISSIONS,
            [this, alive](bool success, bool cancelled, const std::string& error) {
                if (!alive.lock()) return;
                preloader_.showLog("Facebook login " + outcome(success, cancelled, error));
                if (!success) return;
                guarded("profile", [&] {
                    facebook->requestWithGraphPath("me", {{"fields", PROFILE_FIELDS}}, "GET",
                                                   [this, alive](const nlohmann::json& reply) {
                                                       if (alive.lock()) onProfile(reply);
                                                   });
                });
            },
            true);
    });
}

void FaceBookController::onProfile(const nlohmann::json& reply) {
    const std::string email = runtime::wire::textFromAny(reply, "email");
    emailFaceBook = email == "null" ? "" : email;
    callWSToLogin(emailFaceBook);
}

void FaceBookController::callWSToLogin(const std::string& email) {
    std::string token;
    guarded("token", [&] { token = facebook ? facebook->accessToken() : ""; });
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService(
            {preloader_.webserviceInfo.loginOpenIdParams(),
             {StringUtils::encodeToByteString(email), StringUtils::encodeToByteString(token), "1",
              OpenIDDomain::FaceBookDomain}},
            [this, alive](const std::string& reply) {
                if (alive.lock()) callBackLogin(reply);
            });
    AccountFlow::startLoad(preloader_);
}

void FaceBookController::callBackLogin(const std::string& text) {
    preloader_.endLoad();
    const auto reply = AccountReply::read(text);
    if (reply.status == WebServiceControler::STATUS_CLIENT_FAILURE)
        // No answer at all: no nick to ask for; the player is told.
        return preloader_.showNotify(reply.notice());
    if (!reply.ok()) {
        // The Facebook account has no portal nick yet.
        std::string token;
        guarded("token", [&] { token = facebook ? facebook->accessToken() : ""; });
        preloader_.showInputNickName(popUpInputNickName, OpenIDDomain::FaceBookID, token);
        return;
    }
    LoginScreen::loginSuccess(preloader_, reply.first, "1", OpenIDDomain::FaceBookDomain,
                              [this](LoginInfo& info) {
                                  info.email = emailFaceBook;
                                  info.isShowForcePassword = false;
                                  info.isShowProtectAccount = false;
                              });
}

void FaceBookController::handleLogOut() {
    if (!facebook) return;
    guarded("logout", [&] { facebook->closeSessionAndClearTokenInformation(); });
}

void FaceBookController::handleGetListFriendInstalledApp() {
    auto& menu = *preloader_.menuGame();
    if (!facebook) {
        if (menu.compoMFriend()) menu.compoMFriend()->endLoad();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    guarded("friends", [&] {
        if (!facebook->isSessionOpen())
            return menu.setFacebookFriendList(nlohmann::json::array(), false);
        facebook->reauthorizeSessionWithReadPermissions(
            PERMISSIONS, [this, alive](bool success, bool cancelled, const std::string& error) {
                if (!alive.lock()) return;
                preloader_.showLog("Facebook friends " + outcome(success, cancelled, error));
                auto& menu = *preloader_.menuGame();
                if (!success) return menu.setFacebookFriendList(nlohmann::json::array(), true);
                guarded("friends", [&] {
                    facebook->requestWithGraphPath(
                        "me/friends", {{"fields", "installed"}}, "GET",
                        [this, alive](const nlohmann::json& reply) {
                            if (!alive.lock()) return;
                            preloader_.menuGame()->setFacebookFriendList(
                                runtime::wire::arrayOrEmpty(reply, "data"), true);
                        });
                });
            });
    });
}

void FaceBookController::handleGetListFriend() {
    if (!facebook) return;
    std::weak_ptr<bool> alive = alive_;
    const auto invite = [this, alive](bool success, bool cancelled, const std::string& error) {
        if (!alive.lock()) return;
        preloader_.showLog("Facebook invitation " + outcome(success, cancelled, error));
        if (!success) return;
        guarded("invitation", [&] {
            facebook->dialog(
                "apprequests",
                {{"title", "APP REQUEST"},
                 {"message", "Chơi ngay tại " + runtime::Settings::current().text("portal.webUrl")},
                 {"filters", {{"app_non_users", true}}},
                 {"data", "Invite Friend Facebook by phone"}},
                [](const nlohmann::json&) {}, false);
        });
    };
    guarded("invitation", [&] {
        if (facebook->isSessionOpen())
            facebook->reauthorizeSessionWithReadPermissions(PERMISSIONS, invite);
        else
            facebook->openSessionWithReadPermissions(PERMISSIONS, invite, true);
    });
}

}  // namespace shell
