/*
 * Runs the gold top-up screen, in which the current tab's type number is also the frame of the one
 * panel clip. The constructor builds everything once; show() then picks the tab set for the
 * platform and resets the state at each opening, and onTab moves between tabs. currentTab is the
 * shared state that steers the rest: it decides what the submit button does, whether Enter sends a
 * card and whether an arriving web page is still wanted. Replies come back later through
 * callbacks, which check a weak pointer to alive_ before touching the screen.
 */
#include "shell/screens/topup/NapGoldScreen.h"

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/screens/menu/GetLinkControler.h"
#include "shell/PreLoader.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/ShellForm.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/topup/BillingProductGrid.h"
#include "shell/screens/topup/InAppPurchaseManager.h"
#include "shell/screens/topup/NapGoldSMS.h"
#include "shell/screens/support/SupportFrame.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

using namespace runtime::wire;

// The type is passed straight to the panel's gotoAndStop, so it must match a frame number. No
// entry may use 0, which onTab reads as "name not found".
struct TabInfo {
    const char* name;
    int type;
    const char* label;
};
constexpr TabInfo kTabs[] = {{"btnNapGold", NapGoldScreen::TYPE_NAP_GOLD, "Thẻ cào"},
                             {"btnAppStore", NapGoldScreen::TYPE_NAP_APPSTORE, "App Store"},
                             {"btnNapSMS", NapGoldScreen::TYPE_NAP_SMS, "SMS"},
                             {"btnTygia", NapGoldScreen::TYPE_TY_GIA, "Tỷ giá"},
                             {"btnLichsu", NapGoldScreen::TYPE_LICH_SU, "Lịch sử"},
                             {"btnPlayStore", NapGoldScreen::TYPE_NAP_PLAYSTORE, "Google Play"}};

struct RadioInfo {
    const char* name;
    int value;
    const char* label;
};
// The value goes out as text in the card request, so choosing raViettel sends "2".
constexpr RadioInfo kRadios[] = {{"raMobi", NapGoldScreen::MOBI, "Mobifone"},
                                 {"raGate", NapGoldScreen::GATE, "Gate"},
                                 {"raViettel", NapGoldScreen::VIETTEL, "Viettel"},
                                 {"raVina", NapGoldScreen::VINA, "Vinaphone"}};

// A missing clip or label is passed over, because the tabs are looked up on layouts that need not
// hold all of them.
void setLabel(const std::shared_ptr<runtime::MovieClip>& clip, const char* text) {
    if (!clip) return;
    if (auto label = clip->getChildByName<runtime::TextField>("label")) label->setText(text);
}

}  // namespace

// Each switch counts on its own platform only: Android with closedOnIOS true and allOnAndroid true
// still gets All. So does a desktop, whatever the switches say.
NapGoldScreen::TabSet NapGoldScreen::tabSet(bool iOS, bool android, bool closedOnIOS,
                                            bool allOnAndroid) {
    if (iOS && closedOnIOS) return TabSet::AppStoreOnly;
    if (android && !allOnAndroid) return TabSet::PlayStoreOnly;
    return TabSet::All;
}

std::string NapGoldScreen::topUpPage(const std::string& link, int64_t userId,
                                     const runtime::Rectangle& port) {
    return StringUtils::formatString(
        link, {std::to_string(userId), numberText(port.width), numberText(port.height)});
}

NapGoldScreen::NapGoldScreen(PreLoader& preloader)
    : preloader_(preloader), sms_(std::make_unique<NapGoldSMS>(preloader)) {
    setName("napGoldScreen");
    // The fallback to 1 keeps the division for the title band from using a zero or negative scale.
    const double scale = preloader_.appScaleSize > 0 ? preloader_.appScaleSize : 1;
    // The purchase service is looked up at the tap and not captured, since initInAppPurchase runs
    // only near the end of this constructor.
    grid_ = std::make_unique<BillingProductGrid>(
        [this](const std::string& id) {
            if (preloader_.services().inAppPurchase)
                preloader_.services().inAppPurchase->purchaseProduct(id);
        },
        preloader_.urlGamePath.imagePath);
    viewPort = {preloader_.getScaleHorizontal(VIEW_PORT.x),
                preloader_.getScaleVertical(VIEW_PORT.y),
                preloader_.getScaleHorizontal(VIEW_PORT.width),
                preloader_.getScaleVertical(VIEW_PORT.height)};

    // 1. The carrier, on phones that offer the SMS tab.
    if ((PreLoader::isIOS() || PreLoader::isAndroid()) &&
        !(PreLoader::isIOS() && preloader_.IsCloseNapGoldForIOs()))
        sms_->detectMobilePrivoder();
    // 2 and 7. Background, close button, title.
    const double band = preloader_.getScaleVertical(TITLE_BAND) / scale;
    closeButton_ =
        SupportFrame::build(*this, preloader_, TextContentConstants::NAP_GOLD, band, scale, scale);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        preloader_.playSoundClick();
        hide();
    });
    // 4. The panel on its card frame: inputs empty, Mobifone chosen.
    panel_ = runtime::ClipLibrary::create("NapGold_mc");
    panel_->setName("NapGold_mc");
    // The card frame has to be entered before the lookups below, which use the text fields, the
    // radios and the button without a null check.
    panel_->gotoAndStop(TYPE_NAP_GOLD);
    panel_->setX(5);
    panel_->setY(band);
    addChild(panel_);
    field("txtSeria")->setText("");
    field("txtCode")->setText("");
    for (const RadioInfo& radio : kRadios) {
        auto clip = panel_->getChildByName<runtime::MovieClip>(radio.name);
        setLabel(clip, radio.label);
        clip->setButtonMode(true);
        clip->setMouseChildren(false);
        const int value = radio.value;
        clip->addEventListener(runtime::MouseEvent::CLICK,
                               [this, value](runtime::Event&) { onRadio(value); });
    }
    armRadios();
    // This button is the panel's own child and submits. The tab of the same name sits inside
    // Tabheader and is reached through tab().
    panel_->getChildByName("btnNapGold")
        ->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onSubmit(); });
    // Enter in the serial or the code sends the card, as the button does.
    ShellForm::submitOnEnter(*panel_, [this] {
        // currentTab is 0 until the first show(), so Enter does nothing before then.
        if (currentTab == TYPE_NAP_GOLD && !preloader_.isOpenNapGoldInWeb) onSubmit();
    });
    // 5. The tabs, labelled on every layout, listened to on the first.
    auto header = tabHeader();
    // The order matters: ending on layout 1 leaves its clips in place for the listenTab calls that
    // follow.
    for (int layout : {2, 1}) {
        header->gotoAndStop(layout);
        for (const TabInfo& t : kTabs)
            setLabel(tab(t.name), t.label);
    }
    // btnPlayStore is left out here and gets its listener in show(), which also covers clips that
    // exist only on layout 2.
    for (const char* name : {"btnNapGold", "btnAppStore", "btnNapSMS", "btnTygia", "btnLichsu"})
        listenTab(name);
    header->gotoAndStop(PreLoader::isIOS() ? 1 : 2);
    // 3. The inner loading sign, over everything, taking no presses.
    loading_ = runtime::ClipLibrary::create("Loading3_mc");
    loading_->setName("Loading3_mc");
    // Centred on the design grid: a sign 100 wide lands at x = 590.
    loading_->setX((1280 - loading_->width()) / 2);
    loading_->setY((720 - loading_->height()) / 2);
    loading_->setMouseEnabled(false);
    loading_->setMouseChildren(false);
    loading_->stop();
    loading_->setVisible(false);
    addChild(loading_);
    // 6. The store's wrapper.
    preloader_.initInAppPurchase();

    // The product pages follow the pointer and ease on every frame.
    addEventListener(runtime::DisplayEvent::ENTER_FRAME, [this](runtime::Event&) {
        const double now = runtime::Loop::current().now();
        // lastFrame_ starts at -1, so the first frame counts as 0 elapsed. Frames at 1000 and 1016
        // then give 0 and 16.
        const double elapsed = lastFrame_ < 0 ? 0 : now - lastFrame_;
        // Stored even while the screen is off the stage, so the first step after coming back is
        // not the whole time away.
        lastFrame_ = now;
        if (stage()) grid_->process(elapsed);
    });
}

// Defined here because the header only forward-declares NapGoldSMS and BillingProductGrid, and
// unique_ptr needs the complete types to delete them.
NapGoldScreen::~NapGoldScreen() = default;

// Looked up by name at each call, so callers get the instance the panel holds at that moment.
std::shared_ptr<runtime::MovieClip> NapGoldScreen::tabHeader() const {
    return panel_->getChildByName<runtime::MovieClip>("Tabheader");
}

// Gives null when the header's present layout lacks the tab, so set the layout before asking.
std::shared_ptr<runtime::MovieClip> NapGoldScreen::tab(const char* name) const {
    auto header = tabHeader();
    return header ? header->getChildByName<runtime::MovieClip>(name) : nullptr;
}

std::shared_ptr<runtime::TextField> NapGoldScreen::field(const char* name) const {
    return panel_->getChildByName<runtime::TextField>(name);
}

// Can be called repeatedly for the same tab, as show() does at each opening. The set of clips
// already served keeps one tap from running onTab several times.
void NapGoldScreen::listenTab(const char* name) {
    auto button = tab(name);
    if (!button || listened_.count(button.get())) return;
    listened_.insert(button.get());
    button->setButtonMode(true);
    button->setMouseChildren(false);
    button->addEventListener(runtime::MouseEvent::CLICK,
                             [this, id = std::string(name)](runtime::Event&) { onTab(id); });
}

void NapGoldScreen::show() {
    if (!panel_) return;
    sms_->clearScreenNapGoldSMS();
    hideLoading();
    if (preloader_.services().inAppPurchase) preloader_.services().inAppPurchase->getProductsInfo();
    auto header = tabHeader();
    switch (tabSet(PreLoader::isIOS(), PreLoader::isAndroid(), preloader_.IsCloseNapGoldForIOs(),
                   preloader_.IsOpenAllNapGoldAndroid())) {
        case TabSet::AppStoreOnly:
            header->setVisible(false);
            panel_->gotoAndStop(TYPE_NAP_APPSTORE);
            // Layout 3 must be set before btnAppStore is fetched, as the result is used unchecked.
            // With the header hidden the player cannot switch tabs, so currentTab is set directly
            // and onTab is not involved.
            header->gotoAndStop(3);
            tab("btnAppStore")->gotoAndStop(2);
            currentTab = TYPE_NAP_APPSTORE;
            break;
        case TabSet::PlayStoreOnly:
            header->gotoAndStop(2);
            for (const char* name : {"btnNapGold", "btnNapSMS", "btnTygia", "btnLichsu"})
                tab(name)->setVisible(false);
            // Needed for the onTab call below, which returns early when the tab is already
            // current. On a second opening currentTab could still be 6, and the products would not
            // be asked for again.
            currentTab = TYPE_NAP_GOLD;
            header->setVisible(true);
            if (auto store = tab("btnPlayStore")) {
                store->gotoAndStop(1);
                store->setVisible(true);
                listenTab("btnPlayStore");
                onTab("btnPlayStore");
            }
            break;
        case TabSet::All:
            // The offers are requested only for this set, the one that shows the SMS tab.
            sms_->callWSGetThongTinNapSMS(*this);
            header->gotoAndStop(PreLoader::isIOS() ? 1 : 2);
            for (const TabInfo& t : kTabs) {
                auto button = tab(t.name);
                if (!button) continue;
                // Frame 2 draws a tab as chosen and frame 1 as idle, so every opening starts with
                // the card tab chosen.
                button->gotoAndStop(t.type == TYPE_NAP_GOLD ? 2 : 1);
                button->setVisible(true);
                listenTab(t.name);
            }
            header->setVisible(true);
            currentTab = TYPE_NAP_GOLD;
            if (!preloader_.isOpenNapGoldInWeb) {
                panel_->gotoAndStop(TYPE_NAP_GOLD);
                armRadios();
            } else {
                // With the web top-up the panel stands on the SMS frame behind the page, while
                // currentTab stays TYPE_NAP_GOLD.
                panel_->gotoAndStop(TYPE_NAP_SMS);
                showTopUpPage();
            }
            break;
    }
    setVisible(true);
}

// The web view belongs to the preloader and is not a child of this screen, so it has to be hidden
// separately. The gold is refreshed because a purchase may have changed it.
void NapGoldScreen::hide() {
    if (auto* view = preloader_.webViewController.get(); view && view->isShowing()) view->hide();
    setVisible(false);
    preloader_.checkRefeshGoldInfo();
    grid_->close();
}

// Tapping btnTygia on the card tab finds type 4, moves the panel to frame 4, hides any web view
// and asks for the page. The highlight is redrawn even for a tap on the current tab, but nothing
// is reloaded then.
void NapGoldScreen::onTab(const std::string& name) {
    hideLoading();
    int type = 0;
    for (const TabInfo& t : kTabs) {
        auto button = tab(t.name);
        if (button) button->gotoAndStop(t.name == name ? 2 : 1);
        if (t.name == name) type = t.type;
    }
    if (type == 0 || type == currentTab) return;
    grid_->close();
    panel_->gotoAndStop(type);
    // Must come before the switch, where the card tab may open the web view again.
    if (auto* view = preloader_.webViewController.get(); view && view->isShowing()) view->hide();
    preloader_.playSoundClick();
    if (type == TYPE_NAP_SMS)
        sms_->setNapSMSInFor(*panel_);
    else
        sms_->clearScreenNapGoldSMS();
    // Set before the switch because loadURL drops a page unless currentTab is already the rate or
    // history tab.
    currentTab = type;
    switch (type) {
        case TYPE_NAP_GOLD:
            if (preloader_.isOpenNapGoldInWeb)
                showTopUpPage();
            else
                armRadios();  // the typed serial and code stay
            break;
        case TYPE_TY_GIA:
        case TYPE_LICH_SU: {
            showLoadingInside();
            // The weak pointer expires with the screen, so a late end does nothing. Tapping rates
            // and then history takes serials 1 and 2; the end of request 1 finds linkSerial_ at 2
            // and leaves the sign alone.
            std::weak_ptr<bool> alive = alive_;
            // Only the end of the last page asked for stops the sign.
            const int serial = ++linkSerial_;
            preloader_.getLinkController->callWSGetLink(
                type == TYPE_TY_GIA ? "TyGia" : "LichSuNapGold", [this, alive, serial] {
                    if (alive.lock() && serial == linkSerial_) hideLoading();
                });
            break;
        }
        case TYPE_NAP_PLAYSTORE:
            // Read again at each opening, so a path changed since construction takes effect.
            grid_->imagePath = preloader_.urlGamePath.imagePath;
            grid_->open(*panel_);
            showLoadingInside();
            preloader_.getBillingProduct(2);
            break;
        // The App Store and SMS tabs need nothing more: the frame change and setNapSMSInFor have
        // done their work.
        default:
            break;
    }
}

// Puts the picture and radioIndex back to Mobifone together, so the highlighted card type is the
// one sent.
void NapGoldScreen::armRadios() {
    for (const RadioInfo& radio : kRadios)
        if (auto clip = panel_->getChildByName<runtime::MovieClip>(radio.name))
            clip->gotoAndStop(radio.value == MOBI ? 2 : 1);
    radioIndex = MOBI;
}

void NapGoldScreen::onRadio(int value) {
    preloader_.playSoundClick();
    if (value == radioIndex) return;
    for (const RadioInfo& radio : kRadios) {
        auto clip = panel_->getChildByName<runtime::MovieClip>(radio.name);
        if (!clip) continue;
        if (radio.value == value)
            clip->gotoAndStop(2);
        else if (!preloader_.isOpenNapGoldInWeb)
            clip->gotoAndStop(1);
    }
    radioIndex = value;
}

// One button serves both the card form and the store frame, so currentTab decides between them.
// Without a purchase service a store tap only makes the sound.
void NapGoldScreen::onSubmit() {
    preloader_.playSoundClick();
    if (currentTab == TYPE_NAP_GOLD)
        submitCard();
    else if (preloader_.services().inAppPurchase)
        preloader_.services().inAppPurchase->purchaseProduct();
}

void NapGoldScreen::submitCard() {
    const std::string serial = field("txtSeria")->text();
    const std::string code = field("txtCode")->text();
    if (serial.empty() || code.empty()) {
        preloader_.showNotify(FILL_CARD);
        return;
    }
    // A card is credited to the signed-in player; nobody else can be named.
    if (!preloader_.loginInfo) {
        preloader_.showNotify(SIGN_IN_FIRST);
        return;
    }
    // The size is given in the screen's own units, hence the division: 1920 pixels at scaleX 1.5
    // make 1280.
    startLoad(0, 0, preloader_.fullScreenWidth() / scaleX(),
              preloader_.fullScreenHeight() / scaleY(), numChildren() - 1, CARD_TIME_OUT);
    std::weak_ptr<bool> alive = alive_;
    // The parameters go by position: user id, serial, code, card type. The loading cover is taken
    // off in the last callback, not in onCardReply.
    preloader_.callAction(
        "NAP_TIEN",
        {std::to_string(preloader_.loginInfo->userId), serial, code, std::to_string(radioIndex)},
        [this, alive](const nlohmann::json& reply) {
            if (alive.lock()) onCardReply(reply);
        },
        [this, alive] {
            if (alive.lock()) endLoad();
        });
}

// A reply without a status is ignored without a notice. The message is escaped so that markup in
// it shows as plain text. Any status other than 1 leaves the serial and code in place for
// correction.
void NapGoldScreen::onCardReply(const nlohmann::json& reply) {
    if (!at(reply, "status")) return;
    preloader_.showNotify(runtime::escapeHtmlText(textFromAny(reply, "message")));
    // A used card is not typed in again by mistake; the gold it brought shows at once.
    if (int64FromAny(reply, "status") == 1) {
        clearCard();
        preloader_.checkRefeshGoldInfo();
    }
}

// The fields are checked for null because this can run while the panel stands on another tab's
// frame, at sign-out or when a reply comes late.
void NapGoldScreen::clearCard() {
    if (auto f = field("txtSeria")) f->setText("");
    if (auto f = field("txtCode")) f->setText("");
}

void NapGoldScreen::showTopUpPage() {
    auto* view = preloader_.webViewController.get();
    if (!view) return;
    // Id 0 fills the link when nobody is signed in.
    const int64_t uid = preloader_.loginInfo ? preloader_.loginInfo->userId : 0;
    view->show(viewPort);
    view->loadURL(topUpPage(preloader_.urlGamePath.napgoldLink, uid, viewPort));
}

// The sign stops even when the page is dropped. If the player has gone back to the card tab before
// the page arrives, currentTab is 1 and the page is not shown.
void NapGoldScreen::loadURL(const std::string& url) {
    hideLoading();
    // A page is for the tab that asked for it, while the screen shows.
    if (!parent() || !visible() || (currentTab != TYPE_TY_GIA && currentTab != TYPE_LICH_SU))
        return;
    SupportFrame::showPage(preloader_, viewPort, url);
}

void NapGoldScreen::showLoadingInside() {
    loading_->setVisible(true);
    // Raised each time, since children added after construction would otherwise cover it.
    setChildIndex(loading_.get(), numChildren() - 1);
    loading_->gotoAndPlay(1);
}

void NapGoldScreen::hideLoading() {
    loading_->setVisible(false);
    loading_->stop();
}

// Works out the height left for the grid in design units. With a 720-high screen and a scale of 1,
// the panel sits at 115 and the grid gets 720 - 15 - 115 - 68 = 522.
void NapGoldScreen::buildBillingProduct(const nlohmann::json& list) {
    const double scale = preloader_.appScaleSize > 0 ? preloader_.appScaleSize : 1;
    const double height =
        (preloader_.fullScreenHeight() - preloader_.getScaleVertical(15)) / scale - panel_->y() -
        STRIP_HEIGHT;
    grid_->build(list, STRIP_WIDTH, height);
}

}  // namespace shell
