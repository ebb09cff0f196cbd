/*
 * Keeps one current screen on the shell and changes it by a direct switch or by a slide. A direct
 * switch replaces currentScreen at once, while a slide runs two tweens and replaces it only when
 * the incoming one ends. The login and menu screens are made on first use and then kept. The back
 * key works through the open popups first, then the menu, then a running game, using the same
 * pointers. Delayed callbacks hold a weak copy of alive_ and do nothing once the router is
 * destroyed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace runtime {
class DisplayObject;
class Event;
class KeyboardEvent;
class Sprite;
}  // namespace runtime

namespace kit {
class CompoNotify;
}

namespace shell {

// Forward declarations are enough here, because a shared_ptr needs the full type only where the
// object is made or used. Code that calls into one of these must include its own header.
class CompoSendMessageByWebService;
class CompoTransferGold;
class CompoTransferGoldFlexible;
class FeedBackScreen;
class GuideScreen;
class HotLineScreen;
class InputNickName_Popup;
class InputPassword_Popup;
class LoginScreen;
class MenuGame;
class NapGoldScreen;
class NativeAlert;
class PasswordRecoveryScreen;
class PopUpHotLineFeedBack;
class PopupUserInfo;
class PopupWebView;
class PreLoader;
class ScrollingMessage;
class SupportScreen;
class ViNganHangScreen;

// The entry object's screens: the three screens and the slides between them, the back key,
// the shared mask, the notices and alerts, and the screens and popups made on demand.
class ScreenRouter {
  public:
    // Only a reference is kept, so the shell must outlive the router.
    explicit ScreenRouter(PreLoader& shell) : shell_(shell) {}
    // Not copyable: callbacks capture this, and a copy would share alive_, keeping the token valid
    // after the router it guards is gone.
    ScreenRouter(const ScreenRouter&) = delete;
    ScreenRouter& operator=(const ScreenRouter&) = delete;
    ~ScreenRouter();

    // ---- The three screens and the slides ----
    std::shared_ptr<runtime::DisplayObject> currentScreen;
    // The target of the latest slide, written as the slide starts. It is null if that target had
    // no screen to show.
    std::shared_ptr<runtime::DisplayObject> nextScreen;
    // This getter and the next one create the screen when it is missing. They return a reference
    // to the member, not a copy.
    const std::shared_ptr<LoginScreen>& loginScreen();
    const std::shared_ptr<MenuGame>& menuGame();
    // Tests the pointer without making the screen.
    bool hasLoginScreen() const { return loginScreen_ != nullptr; }
    bool hasMenuGame() const { return menuGame_ != nullptr; }
    // The screens if made, else null: a part that only updates them does not make them.
    LoginScreen* loginScreenIfMade() const { return loginScreen_.get(); }
    MenuGame* menuGameIfMade() const { return menuGame_.get(); }
    void gotoMenuGame();
    void gotoLoginScreen();
    // The target is one of PreLoader's GO_TO_ constants. Forward brings the new screen in from the
    // right, backward from the left.
    void playSlideScreenEffect(int target, bool forward);
    // Clears the display but picks no successor, so the caller has to put up the next screen
    // itself.
    void takeCurrentScreenAway();
    void onRemoveGame(runtime::Event& event);
    void onLoadingTimeOut(runtime::Event& event);
    void agreeExitApp();
    void dontAgreeExitApp();
    void onKeyDown(runtime::KeyboardEvent& event);

    // ---- Notices, alerts, mask, header ----
    std::shared_ptr<kit::CompoNotify> compoNotify();
    // Reads the member only, so asking does not touch the notice box.
    bool hasCompoNotify() const { return compoNotify_ != nullptr; }
    void showNotify(const std::string& text);
    void showNativeAlert(const std::string& message);
    void showMessageBoxConfirm(const std::string& text, std::function<void()> onAgree,
                               std::function<void()> onLater, bool singleButton);
    void showAlert(const std::shared_ptr<NativeAlert>& alert);
    void raiseToTop(const std::shared_ptr<runtime::DisplayObject>& object);
    // The exit question raises the mask and each of its answers lowers it. A new caller needs the
    // same pairing on every way out.
    void showMask();
    void hideMask();
    bool isMaskShown() const;
    std::shared_ptr<runtime::Sprite> createMask(uint32_t color, double alpha) const;
    void setToCenterPoint(runtime::DisplayObject& object) const;
    std::shared_ptr<runtime::Sprite> createHeader(const std::string& title, double height,
                                                  double darkAlpha, bool withPattern, double width);
    void removeAllChildren();
    void removeLoading();
    const std::shared_ptr<ScrollingMessage>& ThongBaoAdmin_mc();

    // ---- Screens on demand ----
    void showPopUpHotLineAndFeedBack();
    void hidePopUpHotLineAndFeedBack();
    void showHotline();
    void showFeedBack();
    void showGuideScreen();
    void showSupport();
    void showNapGold();
    void napGoldLoadURL(const std::string& address);
    void showViNganHang();
    void showQuenMatKhau();
    void showPopupInputPassword();
    void hidePopupInputPassword();
    void showPopupAssInfo(int guildId);
    void showPoupTransfer(const std::string& key);
    void showFlexiblePopUpTransferGold();
    void showPopUpSendMessageByWS(double uid, const std::string& nick);
    void showInputNickName(std::shared_ptr<InputNickName_Popup>& popup, int platformID,
                           const std::string& accessToken, const std::string& phone);
    // The events page's popup, made on first use.
    std::shared_ptr<PopupWebView>& eventPopup();
    // The player card, made on first use, on the shell.
    PopupUserInfo& userCard();
    // A click outside the support popups closes them.
    void onMouseUp(runtime::Event& event);

    // These pointers are public and may be null. The back key treats one as open only if it is
    // set, visible and has a parent, so test all three before relying on it.
    std::shared_ptr<PopUpHotLineFeedBack> popUpHotLineFeedBack;
    std::shared_ptr<HotLineScreen> hotLineScreen;
    std::shared_ptr<FeedBackScreen> feedBackScreen;
    std::shared_ptr<GuideScreen> guideScreen;
    std::shared_ptr<SupportScreen> supportScreen;
    std::shared_ptr<NapGoldScreen> napGoldScreen;
    std::shared_ptr<ViNganHangScreen> viNganHangScreen;
    std::shared_ptr<PasswordRecoveryScreen> quenMatKhauScreen;
    std::shared_ptr<CompoTransferGold> popUpTransferGold;
    std::shared_ptr<CompoTransferGoldFlexible> compoFlexibleTransferGold;
    std::shared_ptr<CompoSendMessageByWebService> popUpSendMessageByWS;
    std::shared_ptr<InputPassword_Popup> _popUpInputPass;
    std::shared_ptr<PopupUserInfo> popupUserInfo;
    std::shared_ptr<PopupWebView> popUpEventWebView;
    std::shared_ptr<NativeAlert> nativeAlert;

  private:
    // The two ends of a slide. They are separate because each tween reports for its own screen,
    // and only the incoming one changes currentScreen.
    void slideOutgoingEnd(const std::shared_ptr<runtime::DisplayObject>& screen, bool forward);
    void slideIncomingEnd(const std::shared_ptr<runtime::DisplayObject>& screen);
    // Also shows the screen it returns; null means there is nothing to slide to.
    std::shared_ptr<runtime::DisplayObject> screenFor(int target);
    void playSlideSound();
    // True means the key was used and the platform must not act on it.
    bool onBackOnAndroid();

    PreLoader& shell_;
    std::shared_ptr<kit::CompoNotify> compoNotify_;
    // Null until loginScreen() first runs. Leaving the screen detaches it from the shell but does
    // not release it here.
    std::shared_ptr<LoginScreen> loginScreen_;
    std::shared_ptr<MenuGame> menuGame_;
    std::shared_ptr<runtime::Sprite> mask_mc;
    std::shared_ptr<ScrollingMessage> thongBaoAdmin_;
    // The only strong reference to the token, so it expires with the router. Callbacks must
    // capture it as a weak_ptr; a strong copy would make the test pass after destruction.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
