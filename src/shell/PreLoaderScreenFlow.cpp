// The three screens and the moves between them: slides, direct switches, leaving a game, the
// loading time-out and the back key.
#include <memory>

#include "kit/events/CustomEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/media/Sound.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "shell/PreLoader.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/ScrollingMessage.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/CompoTransferGoldFlexible.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/screens/support/GuideScreen.h"
#include "shell/screens/support/SupportPageScreen.h"

namespace shell {

namespace {

constexpr double kSlideSeconds = 0.5;

bool shown(const std::shared_ptr<runtime::DisplayObject>& object) {
    return object && object->visible() && object->parent();
}

bool within(const runtime::DisplayObject* object, const runtime::DisplayObject* ancestor) {
    for (auto* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

const std::shared_ptr<LoginScreen>& PreLoader::loginScreen() {
    if (!loginScreen_) {
        loginScreen_ = std::make_shared<LoginScreen>(*this);
        loginScreen_->setName("loginScreen");
    }
    return loginScreen_;
}

const std::shared_ptr<MenuGame>& PreLoader::menuGame() {
    if (!menuGame_) {
        menuGame_ = std::make_shared<MenuGame>(*this);
        menuGame_->setName("menuGame");
    }
    return menuGame_;
}

bool PreLoader::isGameLoaderCurrent() const {
    return gameLoaderView && currentScreen == gameLoaderView;
}

void PreLoader::stopBackgroundMusic(bool clear) {
    if (!backgroundMusicChannel) return;
    backgroundMusicChannel->stop();
    if (clear) backgroundMusicChannel.reset();
}

std::shared_ptr<runtime::DisplayObject> PreLoader::screenFor(int target) {
    switch (target) {
        case GO_TO_LOGIN_SCREEN:
            loginScreen()->show();
            return loginScreen();
        case GO_TO_MENU_GAME_SCREEN:
            menuGame()->show();
            stopBackgroundMusic(false);
            return menuGame();
        case GO_TO_WAITING_ROOM_SCREEN:
            if (gameLoaderView) gameLoaderView->setVisible(true);
            return gameLoaderView;
        default:
            return nullptr;
    }
}

void PreLoader::playSlideSound() {
    if (_soundOn) runtime::sound::playNamed(runtime::sound::SLIDE);
}

void PreLoader::playSlideScreenEffect(int target, bool forward) {
    playSlideSound();
    auto next = screenFor(target);
    nextScreen = next;
    if (!next) return;
    if (next->parent() != this) addChild(next);
    auto current = currentScreen;
    if (!current) return;

    const double w = fullScreenWidth();
    for (auto* screen : {current.get(), next.get()})
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(screen))
            c->setMouseChildren(false);
    std::weak_ptr<bool> alive = alive_;

    runtime::TweenOptions out;
    out.onComplete = [this, alive, current, forward] {
        if (alive.lock()) slideOutgoingEnd(current, forward);
    };
    if (forward) {
        next->setX(w);
        runtime::Tween::to(*current, kSlideSeconds, {{"x", -w}}, out);
        if (target == GO_TO_MENU_GAME_SCREEN && loginInfo) {
            // The nick names a registration only in the login that made the account.
            const std::string nick = loginInfo->isRegister ? loginInfo->nickName : "";
            auto& loop = runtime::Loop::current();
            loop.setTimeout(
                [this, alive, nick] {
                    if (!alive.lock() || !loginInfo) return;
                    showPopupGiveGoldLogin(
                        loginInfo->goldLogin, loginInfo->goldVipPoint, loginInfo->goldKhuyenMai,
                        loginInfo->goldRegister, loginInfo->goldKhuyenMaiEvent,
                        loginInfo->goldKhuyenMaiDangNhapHangNgay, loginInfo->message, nick, "",
                        loginInfo->messnotice, loginInfo->isLoginWithOpenID);
                },
                600);
            loop.setTimeout(
                [this, alive] {
                    if (alive.lock()) checkShowPopupAskUpdate();
                },
                1000);
            loginInfo->isRegister = false;
            if (isShowPopUpEvent) callWSOpenPopupKhuyenMai();
        }
    } else {
        next->setX(-w);
        runtime::Tween::to(*current, kSlideSeconds, {{"x", w}}, out);
    }
    runtime::TweenOptions in;
    in.onComplete = [this, alive, next] {
        if (alive.lock()) slideIncomingEnd(next);
    };
    runtime::Tween::to(*next, kSlideSeconds, {{"x", 0}}, in);
}

void PreLoader::slideOutgoingEnd(const std::shared_ptr<runtime::DisplayObject>& screen,
                                 bool forward) {
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(screen.get()))
        c->setMouseChildren(true);
    if (!forward) checkUserChoiNgayAndShowPopupCapNhatThongTin();
}

void PreLoader::slideIncomingEnd(const std::shared_ptr<runtime::DisplayObject>& screen) {
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(screen.get()))
        c->setMouseChildren(true);
    endLoad();
    // A later slide may have made this screen current already; it stays.
    if (currentScreen && currentScreen != screen) {
        currentScreen->setVisible(false);
        if (currentScreen->parent() == this) removeChild(currentScreen);
    }
    currentScreen = screen;
    if (currentScreen && currentScreen == menuGame_) {
        refeshGoldInLobby();
        if (loginInfo && PreloaderAPI::isMustRefeshAvatar) {
            menuGame_->myInfoMC()->showAvatar(urlGamePath.imagePath + loginInfo->avatarPath);
            PreloaderAPI::isMustRefeshAvatar = false;
        }
    }
    ThongBaoAdmin_mc();
}

void PreLoader::takeCurrentScreenAway() {
    removeAllChildren();
}

void PreLoader::gotoMenuGame() {
    stopBackgroundMusic(false);
    takeCurrentScreenAway();
    currentScreen = menuGame();
    menuGame_->show();
    addChild(menuGame_);
    if (isShowPopUpEvent) callWSOpenPopupKhuyenMai();
    std::weak_ptr<bool> alive = alive_;
    runtime::Loop::current().setTimeout(
        [this, alive] {
            if (alive.lock()) checkShowPopupAskUpdate();
        },
        1000);
    refeshGoldInLobby();
    collectGarbage();
}

void PreLoader::gotoLoginScreen() {
    takeCurrentScreenAway();
    currentScreen = loginScreen();
    loginScreen_->show();
    addChild(loginScreen_);
}

void PreLoader::onRemoveGame(runtime::Event& event) {
    std::string message;
    if (auto* custom = dynamic_cast<kit::DataEvent*>(&event))
        message = runtime::wire::textFromAny(custom->data(), "message");
    endPendingLoad();
    takeCurrentScreenAway();
    playSlideScreenEffect(GO_TO_MENU_GAME_SCREEN, false);
    if (!message.empty()) showNotify(message);
}

void PreLoader::onLoadingTimeOut(runtime::Event& event) {
    // The player gets the plain text; which overlay gave up is for the log.
    auto* source = dynamic_cast<runtime::DisplayObject*>(event.target());
    runtime::log::warn("a loading overlay timed out" +
                       (source ? " (" + source->name() + ")" : std::string()));
    showNotify(TextContentConstants::CANNOT_LOAD_WS);
    // Only a wait of the game host itself (its board list waiting for the server) takes the
    // player out of the game; an overlay of the shell over a table leaves the table as it is.
    if (isGameLoaderCurrent() && gameLoaderView->stage() && source &&
        within(source, gameLoaderView.get())) {
        kit::CustomEvent leave(kit::CustomEvent::REMOVE_GAME, {{"message", ""}}, true);
        dispatchEvent(leave);
    }
}

void PreLoader::agreeExitApp() {
    hideMask();
    if (exitApplication) exitApplication();
}

void PreLoader::dontAgreeExitApp() {
    hideMask();
}

void PreLoader::onKeyDown(runtime::KeyboardEvent& event) {
    if (event.keyCode != runtime::Keyboard::BACK) return;
    if (onBackOnAndroid()) event.preventDefault();
}

bool PreLoader::onBackOnAndroid() {
    if (loginInfo && loginInfo->isShowForcePassword) return true;

    if (shown(quenMatKhauScreen)) return quenMatKhauScreen->hide(), true;
    if (shown(napGoldScreen)) return napGoldScreen->hide(), true;
    if (shown(supportScreen)) return supportScreen->hide(), true;
    if (shown(guideScreen)) return guideScreen->hide(), true;
    if (shown(popUpEventWebView)) return popUpEventWebView->hide(), true;
    if (shown(popUpTransferGold)) return popUpTransferGold->hide(), true;
    if (shown(popUpSendMessageByWS)) return popUpSendMessageByWS->hide(), true;
    if (shown(compoFlexibleTransferGold)) return compoFlexibleTransferGold->hide(), true;
    if (shown(popupUserInfo)) return popupUserInfo->hide(), true;

    if (menuGame_ && shown(menuGame_) && menuGame_->getBackFromAndroidButton()) {
        if (auto board = menuGame_->compoThongBaoIfMade(); board && board->isBackInfoShown())
            board->onBackTo();
        return true;
    }
    if (currentScreen && currentScreen == loginScreen_ && currentScreen->visible()) return false;
    if (currentScreen && currentScreen == menuGame_ && currentScreen->visible()) {
        if (menuGame_->hideAllComponentsInMenuGame() > 0) {
            menuGame_->hideAllBackAndTitle();
        } else if (!menuGame_->isVisibleBackBtn()) {
            if (compoNotify_ && compoNotify_->visible() && compoNotify_->parent()) {
                compoNotify_->Hide();
                dontAgreeExitApp();
            } else {
                showMask();
                compoNotify()->ShowWithArgreeAndNoAgree(
                    TextContentConstants::EXIT_APP, [this] { agreeExitApp(); },
                    [this] { dontAgreeExitApp(); });
            }
        } else {
            menuGame_->onBackToLoginScreen();
        }
        return true;
    }
    if (isGameLoaderCurrent() && gameLoaderView->visible()) {
        gameLoader->onBack();
        return true;
    }
    if (webViewController && webViewController->isShowing()) webViewController->hide();
    return false;
}

}  // namespace shell
