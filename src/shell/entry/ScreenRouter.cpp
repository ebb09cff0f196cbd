// The screen router's three screens and the moves between them: slides, direct switches, leaving a
// game, the loading time-out and the back key.
#include <memory>

#include "kit/events/CustomEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/media/Sound.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "shell/entry/ScreenRouter.h"

#include "shell/PreLoader.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/CompoTransferGoldFlexible.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/support/GuideScreen.h"
#include "shell/screens/support/SupportPageScreen.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/ScrollingMessage.h"

namespace shell {

namespace {

// Both tweens of a slide use this one length, so the outgoing and incoming screens move as a pair,
// edge against edge.
constexpr double kSlideSeconds = 0.5;

// Null, hidden and detached objects all count as not shown. Only the object's own flag and direct
// parent are tested, so a hidden ancestor makes no difference.
bool shown(const std::shared_ptr<runtime::DisplayObject>& object) {
    return object && object->visible() && object->parent();
}

// The walk starts at the object itself, so an object counts as within itself. A null object gives
// false.
bool within(const runtime::DisplayObject* object, const runtime::DisplayObject* ancestor) {
    for (auto* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// Made on the first call and kept, so later visits find the same screen object. Callers that must
// not create it use loginScreenIfMade() or hasLoginScreen().
const std::shared_ptr<LoginScreen>& ScreenRouter::loginScreen() {
    if (!loginScreen_) {
        loginScreen_ = std::make_shared<LoginScreen>(shell_);
        loginScreen_->setName("loginScreen");
    }
    return loginScreen_;
}

const std::shared_ptr<MenuGame>& ScreenRouter::menuGame() {
    if (!menuGame_) {
        menuGame_ = std::make_shared<MenuGame>(shell_);
        menuGame_->setName("menuGame");
    }
    return menuGame_;
}

// More than a lookup: the chosen screen is also made if needed and shown, so call it only when the
// move is really wanted. An unknown target gives null.
std::shared_ptr<runtime::DisplayObject> ScreenRouter::screenFor(int target) {
    switch (target) {
        case PreLoader::GO_TO_LOGIN_SCREEN:
            loginScreen()->show();
            return loginScreen();
        case PreLoader::GO_TO_MENU_GAME_SCREEN:
            menuGame()->show();
            shell_.gameLoading().stopBackgroundMusic(false);
            return menuGame();
        case PreLoader::GO_TO_WAITING_ROOM_SCREEN:
            // The game view exists only once a game loader has made it; until then the null goes
            // back and the slide stops before any tween.
            if (shell_.gameLoading().gameLoaderView)
                shell_.gameLoading().gameLoaderView->setVisible(true);
            return shell_.gameLoading().gameLoaderView;
        default:
            return nullptr;
    }
}

void ScreenRouter::playSlideSound() {
    if (shell_.soundOn()) runtime::sound::playNamed(runtime::sound::SLIDE);
}

// Starts a slide but does not finish it: currentScreen stays the old screen until slideIncomingEnd
// runs. The sound plays and nextScreen is overwritten even when the target has no screen.
void ScreenRouter::playSlideScreenEffect(int target, bool forward) {
    playSlideSound();
    auto next = screenFor(target);
    nextScreen = next;
    if (!next) return;
    if (next->parent() != &shell_) shell_.addChild(next);
    auto current = currentScreen;
    if (!current) return;

    const double w = shell_.fullScreenWidth();
    // Clicks on the children of both screens are blocked while they move. Each end handler gives
    // them back to its own screen, so both handlers must run for both screens to respond again.
    for (auto* screen : {current.get(), next.get()})
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(screen))
            c->setMouseChildren(false);
    // Tweens and timers can fire after the router is gone. Each callback tests this token before
    // it touches the captured pointer.
    std::weak_ptr<bool> alive = alive_;

    runtime::TweenOptions out;
    // The outgoing screen is captured by value, because currentScreen may already name another
    // screen when the tween ends. The copy also keeps the object alive until then.
    out.onComplete = [this, alive, current, forward] {
        if (alive.lock()) slideOutgoingEnd(current, forward);
    };
    if (forward) {
        // Forward moves everything left. With a width of 800, the next screen goes from 800 to 0
        // while the current one goes to -800.
        next->setX(w);
        runtime::Tween::to(*current, kSlideSeconds, {{"x", -w}}, out);
        if (target == PreLoader::GO_TO_MENU_GAME_SCREEN && shell_.loginInfo) {
            // The nick names a registration only in the login that made the account.
            const std::string nick = shell_.loginInfo->isRegister ? shell_.loginInfo->nickName : "";
            auto& loop = runtime::Loop::current();
            loop.setTimeout(
                [this, alive, nick] {
                    // The login data is tested again because it may have been dropped during the
                    // delay. Except for the nick, the values are read now and not when the slide
                    // began.
                    if (!alive.lock() || !shell_.loginInfo) return;
                    shell_.showPopupGiveGoldLogin(
                        shell_.loginInfo->goldLogin, shell_.loginInfo->goldVipPoint,
                        shell_.loginInfo->goldKhuyenMai, shell_.loginInfo->goldRegister,
                        shell_.loginInfo->goldKhuyenMaiEvent,
                        shell_.loginInfo->goldKhuyenMaiDangNhapHangNgay, shell_.loginInfo->message,
                        nick, "", shell_.loginInfo->messnotice,
                        shell_.loginInfo->isLoginWithOpenID);
                },
                600);
            loop.setTimeout(
                [this, alive] {
                    if (alive.lock()) shell_.checkShowPopupAskUpdate();
                },
                1000);
            // The nick was copied into the timer's callback above, so clearing the flag here does
            // not empty it. The next forward slide to the menu then passes an empty nick.
            shell_.loginInfo->isRegister = false;
            if (shell_.isShowPopUpEvent) shell_.callWSOpenPopupKhuyenMai();
        }
    } else {
        // Backward is the mirror image: with a width of 800, the next screen comes from -800 and
        // the current one leaves to 800. None of the login popups are queued on this path.
        next->setX(-w);
        runtime::Tween::to(*current, kSlideSeconds, {{"x", w}}, out);
    }
    runtime::TweenOptions in;
    in.onComplete = [this, alive, next] {
        if (alive.lock()) slideIncomingEnd(next);
    };
    runtime::Tween::to(*next, kSlideSeconds, {{"x", 0}}, in);
}

// Works on the screen it was handed, not on currentScreen, so it does not matter which of the two
// tweens reports its end first.
void ScreenRouter::slideOutgoingEnd(const std::shared_ptr<runtime::DisplayObject>& screen,
                                    bool forward) {
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(screen.get()))
        c->setMouseChildren(true);
    if (!forward) shell_.checkUserChoiNgayAndShowPopupCapNhatThongTin();
}

// The point where a slide takes effect: the old screen is hidden and detached, and currentScreen
// moves on to the new one.
void ScreenRouter::slideIncomingEnd(const std::shared_ptr<runtime::DisplayObject>& screen) {
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(screen.get()))
        c->setMouseChildren(true);
    shell_.endLoad();
    // A later slide may have made this screen current already; it stays.
    if (currentScreen && currentScreen != screen) {
        currentScreen->setVisible(false);
        if (currentScreen->parent() == &shell_) shell_.removeChild(currentScreen);
    }
    currentScreen = screen;
    // The null test matters: with no current screen and no menu made, the two pointers would
    // compare equal.
    if (currentScreen && currentScreen == menuGame_) {
        shell_.refeshGoldInLobby();
        // The avatar is reloaded once per request. Without login data the flag stays set, so a
        // later arrival at the menu can still do it.
        if (shell_.loginInfo && PreloaderAPI::isMustRefeshAvatar) {
            menuGame_->myInfoMC()->showAvatar(shell_.urlGamePath.imagePath +
                                              shell_.loginInfo->avatarPath);
            PreloaderAPI::isMustRefeshAvatar = false;
        }
    }
    ThongBaoAdmin_mc();
}

void ScreenRouter::takeCurrentScreenAway() {
    removeAllChildren();
}

// Switches without a slide, so currentScreen is set at once and the work slideIncomingEnd does for
// the menu, such as the gold refresh, is repeated here.
void ScreenRouter::gotoMenuGame() {
    shell_.gameLoading().stopBackgroundMusic(false);
    takeCurrentScreenAway();
    // The call to menuGame() makes the screen if needed, which is why menuGame_ can be used
    // directly below.
    currentScreen = menuGame();
    menuGame_->show();
    shell_.addChild(menuGame_);
    if (shell_.isShowPopUpEvent) shell_.callWSOpenPopupKhuyenMai();
    std::weak_ptr<bool> alive = alive_;
    runtime::Loop::current().setTimeout(
        [this, alive] {
            if (alive.lock()) shell_.checkShowPopupAskUpdate();
        },
        1000);
    shell_.refeshGoldInLobby();
    shell_.collectGarbage();
}

void ScreenRouter::gotoLoginScreen() {
    takeCurrentScreenAway();
    currentScreen = loginScreen();
    loginScreen_->show();
    shell_.addChild(loginScreen_);
}

// The message is read before anything is torn down. An event that is not a DataEvent leaves it
// empty, and then no notice appears.
void ScreenRouter::onRemoveGame(runtime::Event& event) {
    std::string message;
    if (auto* custom = dynamic_cast<kit::DataEvent*>(&event))
        message = runtime::wire::textFromAny(custom->data(), "message");
    shell_.gameLoading().endPendingLoad();
    takeCurrentScreenAway();
    playSlideScreenEffect(PreLoader::GO_TO_MENU_GAME_SCREEN, false);
    if (!message.empty()) showNotify(message);
}

// The event's target may not be a display object. The log line then has no name in it, and the
// game is not left.
void ScreenRouter::onLoadingTimeOut(runtime::Event& event) {
    // The player gets the plain text; which overlay gave up is for the log.
    auto* source = dynamic_cast<runtime::DisplayObject*>(event.target());
    runtime::log::warn("a loading overlay timed out" +
                       (source ? " (" + source->name() + ")" : std::string()));
    showNotify(TextContentConstants::CANNOT_LOAD_WS);
    // Only a wait of the game host itself (its board list waiting for the server) takes the
    // player out of the game; an overlay of the shell over a table leaves the table as it is.
    if (shell_.gameLoading().isGameLoaderCurrent() &&
        shell_.gameLoading().gameLoaderView->stage() && source &&
        within(source, shell_.gameLoading().gameLoaderView.get())) {
        // The notice is already up, so the message is empty; onRemoveGame shows a notice only for
        // a non-empty one.
        kit::CustomEvent leave(kit::CustomEvent::REMOVE_GAME, {{"message", ""}}, true);
        shell_.dispatchEvent(leave);
    }
}

// The exit hook is optional. Where none is set, agreeing only takes the mask away.
void ScreenRouter::agreeExitApp() {
    hideMask();
    if (shell_.exitApplication) shell_.exitApplication();
}

void ScreenRouter::dontAgreeExitApp() {
    hideMask();
}

// The platform's own back action is suppressed only when onBackOnAndroid reports the key as used.
void ScreenRouter::onKeyDown(runtime::KeyboardEvent& event) {
    if (event.keyCode != runtime::Keyboard::BACK) return;
    if (onBackOnAndroid()) event.preventDefault();
}

// Returns true when the key was used up. The checks run in a fixed order and the first match ends
// the call, so one press closes one thing. A forced password change swallows the key before
// anything can close.
bool ScreenRouter::onBackOnAndroid() {
    if (shell_.loginInfo && shell_.loginInfo->isShowForcePassword) return true;

    // The comma runs hide() and then returns true. With the guide and the gold transfer both open,
    // the first press closes the guide and the second the transfer.
    if (shown(quenMatKhauScreen)) return quenMatKhauScreen->hide(), true;
    if (shown(napGoldScreen)) return napGoldScreen->hide(), true;
    if (shown(supportScreen)) return supportScreen->hide(), true;
    if (shown(guideScreen)) return guideScreen->hide(), true;
    if (shown(popUpEventWebView)) return popUpEventWebView->hide(), true;
    if (shown(popUpTransferGold)) return popUpTransferGold->hide(), true;
    if (shown(popUpSendMessageByWS)) return popUpSendMessageByWS->hide(), true;
    if (shown(compoFlexibleTransferGold)) return compoFlexibleTransferGold->hide(), true;
    if (shown(popupUserInfo)) return popupUserInfo->hide(), true;

    // The menu claims the key here even when its board has no page to go back from.
    if (menuGame_ && shown(menuGame_) && menuGame_->getBackFromAndroidButton()) {
        if (auto board = menuGame_->compoThongBaoIfMade(); board && board->isBackInfoShown())
            board->onBackTo();
        return true;
    }
    // On the login screen the key is left to the platform.
    if (currentScreen && currentScreen == loginScreen_ && currentScreen->visible()) return false;
    if (currentScreen && currentScreen == menuGame_ && currentScreen->visible()) {
        // This call closes the open parts as well as counting them, so the later branches run only
        // when nothing was open.
        if (menuGame_->hideAllComponentsInMenuGame() > 0) {
            menuGame_->hideAllBackAndTitle();
        } else if (!menuGame_->isVisibleBackBtn()) {
            // A second press answers the exit question with no. Any notice in this shared box
            // counts, so a press closes that too instead of asking over it.
            if (compoNotify_ && compoNotify_->visible() && compoNotify_->parent()) {
                compoNotify_->Hide();
                dontAgreeExitApp();
            } else {
                // Both answers go through handlers that call hideMask(), which pairs with this.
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
    // isGameLoaderCurrent() has to come first, as the view is used without a null test. Inside a
    // game, the loader decides what back means.
    if (shell_.gameLoading().isGameLoaderCurrent() &&
        shell_.gameLoading().gameLoaderView->visible()) {
        shell_.gameLoading().gameLoader->onBack();
        return true;
    }
    if (shell_.webViewController && shell_.webViewController->isShowing())
        shell_.webViewController->hide();
    return false;
}

}  // namespace shell
