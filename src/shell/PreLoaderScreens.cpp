// The shared mask, headers, screen removal and the screens and popups made on demand.
#include "kit/popups/CompoNotify.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/net/URLLoader.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/TextLine.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/CompoTransferGoldFlexible.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/screens/support/FeedBackScreen.h"
#include "shell/screens/support/GuideScreen.h"
#include "shell/screens/support/HotLineScreen.h"
#include "shell/screens/support/PopUpHotLineFeedBack.h"
#include "shell/screens/support/SupportPageScreen.h"
#include "shell/services/StringUtils.h"

namespace shell {

void PreLoader::raiseToTop(const std::shared_ptr<runtime::DisplayObject>& object) {
    if (object && object->parent() == this) setChildIndex(object.get(), numChildren() - 1);
}

void PreLoader::showAlert(const std::shared_ptr<NativeAlert>& alert) {
    // The device's own dialog stands above the whole shell, whatever the shell raises later.
    if (auto* s = stage())
        s->addChild(alert);
    else
        addChild(alert);
}

void PreLoader::showMask() {
    if (!mask_mc) {
        mask_mc = std::make_shared<runtime::Sprite>();
        mask_mc->setName("mask_mc");
        mask_mc->graphics().beginFill(0x000000, 0.6);
        mask_mc->graphics().drawRect(0, 0, 1280, 720);
        mask_mc->graphics().endFill();
        mask_mc->setCacheAsBitmap(true);
        mask_mc->setScaleX(appScaleSize);
        mask_mc->setScaleY(appScaleHeight);
        addChild(mask_mc);
    }
    mask_mc->setVisible(true);
    raiseToTop(mask_mc);
    if (menuGame_) menuGame_->compoFuntionInMenu()->isActiveScroll(false);
}

void PreLoader::hideMask() {
    if (mask_mc) mask_mc->setVisible(false);
    if (menuGame_) menuGame_->compoFuntionInMenu()->isActiveScroll(true);
}

bool PreLoader::isMaskShown() const {
    return mask_mc && mask_mc->visible() && mask_mc->parent();
}

std::shared_ptr<runtime::Sprite> PreLoader::createMask(uint32_t color, double alpha) const {
    auto mask = std::make_shared<runtime::Sprite>();
    mask->graphics().beginFill(color, alpha);
    mask->graphics().drawRect(0, 0, fullScreenWidth(), fullScreenHeight());
    mask->graphics().endFill();
    return mask;
}

void PreLoader::setToCenterPoint(runtime::DisplayObject& object) const {
    object.setX((fullScreenWidth() - object.width()) * 0.5);
    object.setY((fullScreenHeight() - object.height()) * 0.5);
}

std::shared_ptr<runtime::Sprite> PreLoader::createHeader(const std::string& title, double height,
                                                         double darkAlpha, bool withPattern,
                                                         double width) {
    if (width == 0) width = fullScreenWidth();
    auto header = std::make_shared<runtime::Sprite>();
    auto& g = header->graphics();
    if (withPattern) {
        if (backgroundDiamondBMD)
            g.beginBitmapFill(backgroundDiamondBMD, {}, true, true);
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
    field->setScaleX(appScaleSize);
    field->setScaleY(appScaleSize);
    field->setY(static_cast<int>((height - field->height()) / 2));
    field->setX((width - field->width()) * 0.5);
    field->setCacheAsBitmap(true);
    header->addChild(field);
    return header;
}

void PreLoader::removeAllChildren() {
    endLoad();
    if (!currentScreen) return;
    currentScreen->setVisible(false);
    if (currentScreen->parent() == this) removeChild(currentScreen);
}

void PreLoader::removeLoading() {
    if (currentScreen && currentScreen == menuGame_ && menuGame_->parent() == this)
        removeChild(menuGame_);
}

void PreLoader::showPopUpHotLineAndFeedBack() {
    if (!popUpHotLineFeedBack) {
        popUpHotLineFeedBack = std::make_shared<PopUpHotLineFeedBack>(*this);
        addChild(popUpHotLineFeedBack);
    }
    if (popUpHotLineFeedBack->visible()) {
        if (hotLineScreen) hotLineScreen->hide();
        popUpHotLineFeedBack->hide();
        return;
    }
    if (currentScreen && currentScreen == menuGame_) {
        popUpHotLineFeedBack->setX(fullScreenWidth() - popUpHotLineFeedBack->width());
        popUpHotLineFeedBack->setY(headerHeight);
    } else if (currentScreen && currentScreen == loginScreen_) {
        const auto& icon = loginScreen_->hotlineAndFeedbackIcon();
        popUpHotLineFeedBack->setX(icon->x());
        popUpHotLineFeedBack->setY(icon->y() - popUpHotLineFeedBack->height() +
                                   getScaleVertical(10));
    }
    popUpHotLineFeedBack->show();
    raiseToTop(popUpHotLineFeedBack);
}

void PreLoader::hidePopUpHotLineAndFeedBack() {
    if (popUpHotLineFeedBack) popUpHotLineFeedBack->hide();
    if (hotLineScreen) hotLineScreen->hide();
}

namespace {

// The screen of that field, made on first use, scaled and added on top of the shell.
template <class Screen>
Screen& madeOnce(PreLoader& shell, std::shared_ptr<Screen>& field, double sx, double sy) {
    if (!field) {
        field = std::make_shared<Screen>(shell);
        field->setScaleX(sx);
        field->setScaleY(sy);
        shell.addChild(field);
    }
    return *field;
}

}  // namespace

void PreLoader::showHotline() {
    madeOnce(*this, hotLineScreen, appScaleSize, appScaleSize);
    const double w = fullScreenWidth();
    if (currentScreen && currentScreen == menuGame_ && popUpHotLineFeedBack) {
        hotLineScreen->setX(w - popUpHotLineFeedBack->width() - hotLineScreen->width() +
                            getScaleHorizontal(2));
        hotLineScreen->setY(headerHeight);
    } else if (currentScreen && currentScreen == loginScreen_ && popUpHotLineFeedBack) {
        hotLineScreen->setX(popUpHotLineFeedBack->x() + popUpHotLineFeedBack->width());
        hotLineScreen->setY(popUpHotLineFeedBack->y() -
                            (hotLineScreen->height() - popUpHotLineFeedBack->height()));
    } else if (isGameLoaderCurrent()) {
        hotLineScreen->setX(getScaleHorizontal(400));
        hotLineScreen->setY(720 * appScaleSize - hotLineScreen->height() - getScaleVertical(10));
    }
    hotLineScreen->show();
    raiseToTop(hotLineScreen);
}

void PreLoader::showFeedBack() {
    madeOnce(*this, feedBackScreen, appScaleSize, appScaleSize).show();
}

void PreLoader::showGuideScreen() {
    madeOnce(*this, guideScreen, appScaleSize, appScaleHeight).show();
}

void PreLoader::showSupport() {
    // The nick goes into the address's query: encoded, so that a space, "&" or "#" in it stays
    // part of the name.
    const std::string who = loginInfo ? loginInfo->nickName : "visitor";
    madeOnce(*this, supportScreen, appScaleSize, appScaleSize)
        .load(
            StringUtils::formatString(urlGamePath.supportLink, {runtime::urlEncodeComponent(who)}));
    raiseToTop(supportScreen);
}

void PreLoader::showNapGold() {
    madeOnce(*this, napGoldScreen, appScaleSize, appScaleSize).show();
    raiseToTop(napGoldScreen);
}

void PreLoader::napGoldLoadURL(const std::string& address) {
    if (napGoldScreen) napGoldScreen->loadURL(address);
}

void PreLoader::showViNganHang() {
    madeOnce(*this, viNganHangScreen, appScaleSize, appScaleSize).show();
    raiseToTop(viNganHangScreen);
}

void PreLoader::showPopupAssInfo(int guildId) {
    menuGame()->showGuildCard(guildId);
}

void PreLoader::showPoupTransfer(const std::string& key) {
    if (isIOS() && IsCloseNapGoldForIOs()) {
        showNotify("This feature is not supported on IOS");
        return;
    }
    if (!popUpTransferGold) {
        popUpTransferGold = std::make_shared<CompoTransferGold>(*this);
        popUpTransferGold->setScaleX(appScaleSize);
        popUpTransferGold->setScaleY(appScaleSize);
        popUpTransferGold->registerTransferFunction(
            [this](int64_t receiver, double amount) { transferGold(receiver, amount); });
        popUpTransferGold->registerPlaySoundFunction([this] { playSoundClick(); });
        addChild(popUpTransferGold);
    }
    raiseToTop(popUpTransferGold);
    popUpTransferGold->show(key);
}

void PreLoader::showFlexiblePopUpTransferGold() {
    if (isIOS() && IsCloseNapGoldForIOs()) {
        showNotify("This function is not supported on IOs");
        return;
    }
    if (compoFlexibleTransferGold) {
        compoFlexibleTransferGold->show();
    } else {
        // A new panel shows itself once it is on the display.
        compoFlexibleTransferGold = std::make_shared<CompoTransferGoldFlexible>(*this);
        compoFlexibleTransferGold->setScaleX(appScaleSize);
        compoFlexibleTransferGold->setScaleY(appScaleSize);
        addChild(compoFlexibleTransferGold);
    }
    raiseToTop(compoFlexibleTransferGold);
}

void PreLoader::showPopUpSendMessageByWS(double uid, const std::string& nick) {
    if (!popUpSendMessageByWS) {
        popUpSendMessageByWS = std::make_shared<CompoSendMessageByWebService>(*this);
        popUpSendMessageByWS->setScaleX(appScaleSize);
        popUpSendMessageByWS->setScaleY(appScaleSize);
        popUpSendMessageByWS->playSoundClick = [this] { playSoundClick(); };
        addChild(popUpSendMessageByWS);
    }
    raiseToTop(popUpSendMessageByWS);
    popUpSendMessageByWS->show(uid, nick);
}

}  // namespace shell
