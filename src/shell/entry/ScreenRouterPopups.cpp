// The screen router's notices and alerts, the shared mask, headers, screen removal and the
// screens and popups made on demand.
#include "shell/entry/ScreenRouter.h"

#include "kit/popups/CompoNotify.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/net/URLLoader.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/login/InputNickName_Popup.h"
#include "shell/screens/login/InputPassword_Popup.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/login/PasswordRecoveryScreen.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/CompoTransferGoldFlexible.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/support/FeedBackScreen.h"
#include "shell/screens/support/GuideScreen.h"
#include "shell/screens/support/HotLineScreen.h"
#include "shell/screens/support/PopUpHotLineFeedBack.h"
#include "shell/screens/support/SupportPageScreen.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/services/StringUtils.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/ScrollingMessage.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

// The screen of that field, made on first use, scaled and added on top of the shell.
template <class Screen, class... Args>
Screen& madeOnce(PreLoader& shell, std::shared_ptr<Screen>& field, double sx, double sy,
                 Args&&... args) {
    if (!field) {
        field = std::make_shared<Screen>(shell, std::forward<Args>(args)...);
        field->setScaleX(sx);
        field->setScaleY(sy);
        shell.addChild(field);
    }
    return *field;
}

}  // namespace

ScreenRouter::~ScreenRouter() = default;

void ScreenRouter::raiseToTop(const std::shared_ptr<runtime::DisplayObject>& object) {
    if (object && object->parent() == &shell_)
        shell_.setChildIndex(object.get(), shell_.numChildren() - 1);
}

void ScreenRouter::showAlert(const std::shared_ptr<NativeAlert>& alert) {
    // The device's own dialog stands above the whole shell, whatever the shell raises later.
    if (auto* s = shell_.stage())
        s->addChild(alert);
    else
        shell_.addChild(alert);
}

void ScreenRouter::showMask() {
    if (!mask_mc) {
        mask_mc = std::make_shared<runtime::Sprite>();
        mask_mc->setName("mask_mc");
        mask_mc->graphics().beginFill(0x000000, 0.6);
        mask_mc->graphics().drawRect(0, 0, 1280, 720);
        mask_mc->graphics().endFill();
        mask_mc->setCacheAsBitmap(true);
        mask_mc->setScaleX(shell_.appScaleSize);
        mask_mc->setScaleY(shell_.appScaleHeight);
        shell_.addChild(mask_mc);
    }
    mask_mc->setVisible(true);
    raiseToTop(mask_mc);
    if (menuGame_) menuGame_->compoFuntionInMenu()->isActiveScroll(false);
}

void ScreenRouter::hideMask() {
    if (mask_mc) mask_mc->setVisible(false);
    if (menuGame_) menuGame_->compoFuntionInMenu()->isActiveScroll(true);
}

bool ScreenRouter::isMaskShown() const {
    return mask_mc && mask_mc->visible() && mask_mc->parent();
}

std::shared_ptr<runtime::Sprite> ScreenRouter::createMask(uint32_t color, double alpha) const {
    auto mask = std::make_shared<runtime::Sprite>();
    mask->graphics().beginFill(color, alpha);
    mask->graphics().drawRect(0, 0, shell_.fullScreenWidth(), shell_.fullScreenHeight());
    mask->graphics().endFill();
    return mask;
}

void ScreenRouter::setToCenterPoint(runtime::DisplayObject& object) const {
    object.setX((shell_.fullScreenWidth() - object.width()) * 0.5);
    object.setY((shell_.fullScreenHeight() - object.height()) * 0.5);
}

std::shared_ptr<runtime::Sprite> ScreenRouter::createHeader(const std::string& title, double height,
                                                            double darkAlpha, bool withPattern,
                                                            double width) {
    if (width == 0) width = shell_.fullScreenWidth();
    auto header = std::make_shared<runtime::Sprite>();
    auto& g = header->graphics();
    if (withPattern) {
        if (shell_.backgroundDiamondBMD)
            g.beginBitmapFill(shell_.backgroundDiamondBMD, {}, true, true);
        else
            g.beginFill(0x1F4E79);
        g.drawRect(0, 0, width, height);
        g.endFill();
        if (darkAlpha != 0) {
            g.beginFill(0x000000, darkAlpha);
            g.drawRect(0, 0, width, height);
            g.endFill();
        }
    }
    header->setMouseEnabled(false);
    auto field = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                  .size = 45,
                                                  .color = 0xFFFFFF,
                                                  .bold = true,
                                                  .align = runtime::TextFormatAlign::Center},
                              500, 55, false);
    field->setName("title");
    field->setText(title);
    field->setScaleX(shell_.appScaleSize);
    field->setScaleY(shell_.appScaleSize);
    field->setY(static_cast<int>((height - field->height()) / 2));
    field->setX((width - field->width()) * 0.5);
    field->setCacheAsBitmap(true);
    header->addChild(field);
    return header;
}

void ScreenRouter::removeAllChildren() {
    shell_.endLoad();
    if (!currentScreen) return;
    currentScreen->setVisible(false);
    if (currentScreen->parent() == &shell_) shell_.removeChild(currentScreen);
}

void ScreenRouter::removeLoading() {
    if (currentScreen && currentScreen == menuGame_ && menuGame_->parent() == &shell_)
        shell_.removeChild(menuGame_);
}

void ScreenRouter::showPopUpHotLineAndFeedBack() {
    if (!popUpHotLineFeedBack) {
        popUpHotLineFeedBack = std::make_shared<PopUpHotLineFeedBack>(
            shell_,
            PopUpHotLineFeedBack::Actions{[this] { showHotline(); }, [this] { showFeedBack(); },
                                          [this] { showGuideScreen(); }});
        shell_.addChild(popUpHotLineFeedBack);
    }
    if (popUpHotLineFeedBack->visible()) {
        if (hotLineScreen) hotLineScreen->hide();
        popUpHotLineFeedBack->hide();
        return;
    }
    if (currentScreen && currentScreen == menuGame_) {
        popUpHotLineFeedBack->setX(shell_.fullScreenWidth() - popUpHotLineFeedBack->width());
        popUpHotLineFeedBack->setY(shell_.headerHeight);
    } else if (currentScreen && currentScreen == loginScreen_) {
        const auto& icon = loginScreen_->hotlineAndFeedbackIcon();
        popUpHotLineFeedBack->setX(icon->x());
        popUpHotLineFeedBack->setY(icon->y() - popUpHotLineFeedBack->height() +
                                   shell_.getScaleVertical(10));
    }
    popUpHotLineFeedBack->show();
    raiseToTop(popUpHotLineFeedBack);
}

void ScreenRouter::hidePopUpHotLineAndFeedBack() {
    if (popUpHotLineFeedBack) popUpHotLineFeedBack->hide();
    if (hotLineScreen) hotLineScreen->hide();
}

void ScreenRouter::showHotline() {
    madeOnce(shell_, hotLineScreen, shell_.appScaleSize, shell_.appScaleSize,
             [this] { hidePopUpHotLineAndFeedBack(); });
    const double w = shell_.fullScreenWidth();
    if (currentScreen && currentScreen == menuGame_ && popUpHotLineFeedBack) {
        hotLineScreen->setX(w - popUpHotLineFeedBack->width() - hotLineScreen->width() +
                            shell_.getScaleHorizontal(2));
        hotLineScreen->setY(shell_.headerHeight);
    } else if (currentScreen && currentScreen == loginScreen_ && popUpHotLineFeedBack) {
        hotLineScreen->setX(popUpHotLineFeedBack->x() + popUpHotLineFeedBack->width());
        hotLineScreen->setY(popUpHotLineFeedBack->y() -
                            (hotLineScreen->height() - popUpHotLineFeedBack->height()));
    } else if (shell_.gameLoading().isGameLoaderCurrent()) {
        hotLineScreen->setX(shell_.getScaleHorizontal(400));
        hotLineScreen->setY(720 * shell_.appScaleSize - hotLineScreen->height() -
                            shell_.getScaleVertical(10));
    }
    hotLineScreen->show();
    raiseToTop(hotLineScreen);
}

void ScreenRouter::showFeedBack() {
    madeOnce(shell_, feedBackScreen, shell_.appScaleSize, shell_.appScaleSize).show();
}

void ScreenRouter::showGuideScreen() {
    madeOnce(shell_, guideScreen, shell_.appScaleSize, shell_.appScaleHeight).show();
}

void ScreenRouter::showSupport() {
    // The nick goes into the address's query: encoded, so that a space, "&" or "#" in it stays
    // part of the name.
    const std::string who = shell_.loginInfo ? shell_.loginInfo->nickName : "visitor";
    madeOnce(shell_, supportScreen, shell_.appScaleSize, shell_.appScaleSize)
        .load(StringUtils::formatString(shell_.urlGamePath.supportLink,
                                        {runtime::urlEncodeComponent(who)}));
    raiseToTop(supportScreen);
}

void ScreenRouter::showNapGold() {
    madeOnce(shell_, napGoldScreen, shell_.appScaleSize, shell_.appScaleSize).show();
    raiseToTop(napGoldScreen);
}

void ScreenRouter::napGoldLoadURL(const std::string& address) {
    if (napGoldScreen) napGoldScreen->loadURL(address);
}

void ScreenRouter::showViNganHang() {
    madeOnce(shell_, viNganHangScreen, shell_.appScaleSize, shell_.appScaleSize).show();
    raiseToTop(viNganHangScreen);
}

void ScreenRouter::showPopupAssInfo(int guildId) {
    menuGame()->showGuildCard(guildId);
}

void ScreenRouter::showPoupTransfer(const std::string& key) {
    if (shell_.isIOS() && shell_.IsCloseNapGoldForIOs()) {
        showNotify("This feature is not supported on IOS");
        return;
    }
    if (!popUpTransferGold) {
        popUpTransferGold = std::make_shared<CompoTransferGold>(shell_);
        popUpTransferGold->setScaleX(shell_.appScaleSize);
        popUpTransferGold->setScaleY(shell_.appScaleSize);
        popUpTransferGold->registerTransferFunction(
            [this](int64_t receiver, double amount) { shell_.transferGold(receiver, amount); });
        popUpTransferGold->registerPlaySoundFunction([this] { shell_.playSoundClick(); });
        shell_.addChild(popUpTransferGold);
    }
    raiseToTop(popUpTransferGold);
    popUpTransferGold->show(key);
}

void ScreenRouter::showFlexiblePopUpTransferGold() {
    if (shell_.isIOS() && shell_.IsCloseNapGoldForIOs()) {
        showNotify("This function is not supported on IOs");
        return;
    }
    if (compoFlexibleTransferGold) {
        compoFlexibleTransferGold->show();
    } else {
        // A new panel shows itself once it is on the display.
        compoFlexibleTransferGold = std::make_shared<CompoTransferGoldFlexible>(shell_);
        compoFlexibleTransferGold->setScaleX(shell_.appScaleSize);
        compoFlexibleTransferGold->setScaleY(shell_.appScaleSize);
        shell_.addChild(compoFlexibleTransferGold);
    }
    raiseToTop(compoFlexibleTransferGold);
}

void ScreenRouter::showPopUpSendMessageByWS(double uid, const std::string& nick) {
    if (!popUpSendMessageByWS) {
        popUpSendMessageByWS = std::make_shared<CompoSendMessageByWebService>(shell_);
        popUpSendMessageByWS->setScaleX(shell_.appScaleSize);
        popUpSendMessageByWS->setScaleY(shell_.appScaleSize);
        popUpSendMessageByWS->playSoundClick = [this] { shell_.playSoundClick(); };
        shell_.addChild(popUpSendMessageByWS);
    }
    raiseToTop(popUpSendMessageByWS);
    popUpSendMessageByWS->show(uid, nick);
}

std::shared_ptr<kit::CompoNotify> ScreenRouter::compoNotify() {
    if (!compoNotify_) {
        compoNotify_ = std::make_shared<kit::CompoNotify>();
        compoNotify_->setScaleX(shell_.appScaleSize);
        compoNotify_->setScaleY(shell_.appScaleSize);
        compoNotify_->setName("_compoNotify");
        compoNotify_->playSoundClick = [this] { shell_.playSoundClick(); };
        shell_.addChild(compoNotify_);
    }
    raiseToTop(compoNotify_);
    return compoNotify_;
}

void ScreenRouter::showNotify(const std::string& text) {
    if (text.empty()) return;
    if (shell_.onNotify) return shell_.onNotify(text);
    compoNotify()->Show(text);
}

void ScreenRouter::showNativeAlert(const std::string& message) {
    if (message.empty()) return;
    if (nativeAlert) nativeAlert->close();
    nativeAlert = std::make_shared<NativeAlert>(
        TextContentConstants::Tivon(), message, std::vector<NativeAlert::Button>{{"OK", nullptr}},
        shell_.fullScreenWidth(), shell_.fullScreenHeight());
    showAlert(nativeAlert);
}

void ScreenRouter::showMessageBoxConfirm(const std::string& text, std::function<void()> onAgree,
                                         std::function<void()> onLater, bool singleButton) {
    if (text.empty()) return;
    std::vector<NativeAlert::Button> buttons{{"Đồng Ý", std::move(onAgree)}};
    if (!singleButton) buttons.emplace_back("Để Sau", std::move(onLater));
    if (nativeAlert) nativeAlert->close();
    nativeAlert =
        std::make_shared<NativeAlert>(TextContentConstants::Tivon(), text, std::move(buttons),
                                      shell_.fullScreenWidth(), shell_.fullScreenHeight());
    showAlert(nativeAlert);
}

const std::shared_ptr<ScrollingMessage>& ScreenRouter::ThongBaoAdmin_mc() {
    if (!thongBaoAdmin_) {
        thongBaoAdmin_ = std::make_shared<ScrollingMessage>();
        thongBaoAdmin_->setName("ScrollingMessage");
        thongBaoAdmin_->setScaleX(shell_.appScaleSize);
        thongBaoAdmin_->setScaleY(shell_.appScaleSize);
        thongBaoAdmin_->setVisible(false);
        thongBaoAdmin_->setX(0);
        thongBaoAdmin_->setY(0);
    }
    shell_.addChild(thongBaoAdmin_);  // on top, whether it was a child or not
    return thongBaoAdmin_;
}

void ScreenRouter::onMouseUp(runtime::Event& event) {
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

void ScreenRouter::showQuenMatKhau() {
    madeOnce(shell_, quenMatKhauScreen, shell_.appScaleSize, shell_.appScaleSize).show();
    raiseToTop(quenMatKhauScreen);
}

void ScreenRouter::showPopupInputPassword() {
    madeOnce(shell_, _popUpInputPass, shell_.appScaleSize, shell_.appScaleSize);
    raiseToTop(_popUpInputPass);
    _popUpInputPass->show();
}

void ScreenRouter::hidePopupInputPassword() {
    if (_popUpInputPass) _popUpInputPass->hide();
}

void ScreenRouter::showInputNickName(std::shared_ptr<InputNickName_Popup>& popup, int platformID,
                                     const std::string& accessToken, const std::string& phone) {
    madeOnce(shell_, popup, shell_.appScaleSize, shell_.appScaleSize);
    raiseToTop(popup);
    popup->show(platformID, accessToken, phone);
}

std::shared_ptr<PopupWebView>& ScreenRouter::eventPopup() {
    if (!popUpEventWebView) {
        popUpEventWebView = std::make_shared<PopupWebView>(shell_.webPageHost());
        popUpEventWebView->setName("_popupEvent");
        popUpEventWebView->setScaleX(shell_.appScaleSize);
        popUpEventWebView->setScaleY(shell_.appScaleSize);
    }
    return popUpEventWebView;
}

PopupUserInfo& ScreenRouter::userCard() {
    return madeOnce(shell_, popupUserInfo, shell_.appScaleSize, shell_.appScaleHeight);
}

}  // namespace shell
