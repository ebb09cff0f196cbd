// The entry object's web-service actions for the shell's screens and the game host (events
// page, player card, transfers, invitations, feedback, avatars, store purchases) and the
// addresses it hands to the device's mail, SMS and store applications.
#include <algorithm>

#include "kit/format/Format.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/widgets/PopupController.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/InAppPurchaseManager.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/webpages/PageCommand.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

using namespace runtime::wire;

// The server's message as the notice popup shows it.
std::string serverMessage(const nlohmann::json& reply) {
    return runtime::escapeHtmlText(textFromAny(reply, "message"));
}

// Status 1 is the one value read as success. With any other, callers take the refusal path and its
// server message.
bool succeeded(const nlohmann::json& reply) {
    return int64FromAny(reply, "status") == 1;
}

}  // namespace

// Time-out for the overlay that startActionLoad() puts up, kept longer than the request it covers.
// With the fallback of 15000 ms it is 2 * 15000 + 1000 = 31000 ms, so two full attempts fit and a
// second is left for the request's own failure to arrive first.
int PreLoader::actionLoadTimeOut() {
    const auto requestMs = runtime::Settings::current().integer("webService.timeoutMs", 15000);
    // A request may be sent twice (a renewed token), each within its own time-out.
    return static_cast<int>(2 * requestMs + 1000);
}

// Pair this with an endLoad(), usually by handing it to callAction() as endOverlay; the time-out
// is the last resort.
void PreLoader::startActionLoad() {
    startLoad(0, 0, fullScreenWidth(), fullScreenHeight(), numChildren() - 1,
              actionLoadTimeOut());
}

// Shared path for the web-service actions below: looks up the template for key, sends it with
// values and reports back through the callbacks. On each outcome endOverlay runs first, so notices
// and screen updates come after the loading overlay has been ended. A refusal by the server still
// goes to onReply, which has to test the status itself; onFailure means that no reply was
// obtained. The values are positional, so their order has to match the template.
std::weak_ptr<WebServiceControler> PreLoader::callAction(
    const std::string& key, std::vector<std::string> values,
    std::function<void(const nlohmann::json&)> onReply, std::function<void()> endOverlay,
    std::function<void()> onFailure, bool notify) {
    const std::string tmpl = webserviceInfo.apiTemplate(key);
    // Wrapped once because three paths need it and endOverlay may be empty; each callback keeps
    // its own copy.
    const auto ended = [endOverlay] {
        if (endOverlay) endOverlay();
    };
    // Without a template nothing is sent, and the failure callbacks run before this method
    // returns. A caller must therefore have its state ready before calling, and gets an empty
    // weak_ptr back.
    if (tmpl.empty()) {
        runtime::log::error("the web-service configuration has no template " + key);
        ended();
        if (notify) showNotify(CANNOT_LOAD_WS);
        if (onFailure) onFailure();
        return {};
    }
    // The callbacks capture a raw this, and a request can outlast the shell. Once alive_ is
    // released the lock fails and the callback returns before touching any member, skipping
    // endOverlay and the caller's handlers as well.
    std::weak_ptr<bool> alive = alive_;
    auto request = WebServiceControler::create(webserviceInfo.wsPath());
    request->callWebService(
        {tmpl, std::move(values)},
        [this, alive, ended, onReply = std::move(onReply)](const std::string& text) {
            if (!alive.lock()) return;
            ended();
            const auto parsed = parse(text);
            // Handlers can count on a JSON object. Text that does not parse, or parses to
            // something else such as the array [1,2], reaches them as {} and does not count as a
            // failed request.
            onReply(parsed && parsed->is_object() ? *parsed : nlohmann::json::object());
        },
        [this, alive, ended, notify, onFailure = std::move(onFailure)](const std::string&,
                                                                       const std::string&) {
            if (!alive.lock()) return;
            ended();
            if (notify) showNotify(CANNOT_LOAD_WS);
            if (onFailure) onFailure();
        });
    return request;
}

// ---- Events page ----

std::shared_ptr<PopupWebView>& PreLoader::eventPopup() {
    // Made here but not added to the shell; showPopUpEventWebView() does that once there is an
    // address to show. Until then the popup already serves to carry isOpenByClick.
    if (!popUpEventWebView) {
        popUpEventWebView = std::make_shared<PopupWebView>(webPageHost());
        popUpEventWebView->setName("_popupEvent");
        popUpEventWebView->setScaleX(appScaleSize);
        popUpEventWebView->setScaleY(appScaleSize);
    }
    return popUpEventWebView;
}

void PreLoader::callWSOpenPopupKhuyenMai(bool openedByClick) {
    // Remembered on the popup because the address arrives later, in
    // onCompleteCallWSOpenPopupKhuyenMai(), which is not told how the page was asked for.
    eventPopup()->isOpenByClick = openedByClick;
    if (!checkValidCallWS("callWSOpenPopupKhuyenMai")) return;
    startActionLoad();
    getLinkController->callWSGetLink("SuKien");
    isShowPopUpEvent = false;
}

void PreLoader::onCompleteCallWSOpenPopupKhuyenMai(const std::string& address) {
    // Stored before the call below, since the opened-by-click branch there reads this member and
    // not its argument.
    urlSuKienKhuyenMai = address;
    showPopUpEventWebView(address);
}

void PreLoader::showPopUpEventWebView(const std::string& url) {
    std::weak_ptr<bool> alive = alive_;
    // Set up ahead of the empty-address test, so the update question is checked a second later
    // even when there is no event page. The alive test guards against the shell going away within
    // that second.
    runtime::Loop::current().setTimeout(
        [this, alive] {
            if (alive.lock()) checkShowPopupAskUpdate();
        },
        1000);
    if (url.empty()) return;
    auto& popup = eventPopup();
    addChild(popup);  // on top, whether it was a child or not
    // A page the user clicked for opens at once, while an unasked one waits its turn in the popup
    // controller's queue. The flag is cleared on use, so the next unasked opening is queued again.
    if (popup->isOpenByClick) {
        popup->isOpenByClick = false;
        popup->show(urlSuKienKhuyenMai);
        return;
    }
    popUpController->pushPopupItem(popup, "show", {url});
}

// ---- Player card ----

void PreLoader::showPopupUserInfo(int64_t uid) {
    if (!loginInfo) return;
    if (!popupUserInfo) {
        popupUserInfo = std::make_shared<PopupUserInfo>(*this);
        popupUserInfo->setScaleX(appScaleSize);
        popupUserInfo->setScaleY(appScaleHeight);
        addChild(popupUserInfo);
    }
    // Called before the request goes out, so the card does not wait for the reply; show() then
    // fills it in. If the request fails, no show() follows.
    popupUserInfo->showEmpty();
    startActionLoad();
    // Held weakly so that a pending request does not keep the card alive; a reply for a card that
    // is gone is dropped.
    std::weak_ptr<PopupUserInfo> card = popupUserInfo;
    callAction(
        "USER_FROFILE", {std::to_string(loginInfo->userId), std::to_string(uid)},
        [card](const nlohmann::json& reply) {
            if (auto c = card.lock()) c->show(firstData(reply));
        },
        [this] { endLoad(); });
}

// ---- Gold ----

void PreLoader::sendTransferGold(const std::string& receiver, double amount, bool updateCoin,
                                 std::function<void()> endOverlay,
                                 std::function<void(bool ok)> done) {
    if (!loginInfo) return;
    const std::string device = getUniqueId();
    if (device.empty()) {
        // The server ties a transfer to the device; none is sent without its id.
        if (endOverlay) endOverlay();
        showNotify(NO_DEVICE_ID);
        return;
    }
    // done runs only once the server has answered, with ok false for a refusal. If the request
    // itself fails, only the overlay is ended.
    callAction(
        "TRANSFER_GOLD", {std::to_string(loginInfo->userId), receiver, numberText(amount), device},
        [this, updateCoin, done](const nlohmann::json& reply) {
            const bool ok = succeeded(reply);
            if (ok)
                showNotify(TRANSFER_OK);
            else
                showNotify(serverMessage(reply));
            const auto& first = firstData(reply);
            // The balance is replaced only when the reply carries one; without currentgold the
            // known balance stays as it is.
            if (updateCoin && first.is_object() && first.contains("currentgold"))
                setCoin(numberFromAny(first, "currentgold"));
            if (done) done(ok);
        },
        std::move(endOverlay));
}

void PreLoader::transferGold(int64_t receiverId, double amount) {
    transferFromPanel(receiverId, amount, true);
}

// Differs from transferGold() only in leaving the user's own balance untouched after the reply.
void PreLoader::transferGoldGuild(int64_t receiverId, double amount) {
    transferFromPanel(receiverId, amount, false);
}

// The panel is looked up again in each callback, as it may be gone by the time the reply comes.
// Any answer, accepted or refused, hides it; after a failed request it stays open with its loading
// ended.
void PreLoader::transferFromPanel(int64_t receiverId, double amount, bool updateCoin) {
    const auto endPanel = [this] {
        if (popUpTransferGold) popUpTransferGold->endLoad();
    };
    sendTransferGold(std::to_string(receiverId), amount, updateCoin, endPanel, [this](bool) {
        if (popUpTransferGold) popUpTransferGold->hide();
    });
}

// Takes the new total, not a difference. The session, the value stored on the device and the menu
// are updated together here, so change the balance through this method to keep them in step.
void PreLoader::setCoin(double coin) {
    if (!loginInfo) return;
    loginInfo->coin = coin;
    InfoStoredOnClientManager::setCoin(coin);
    if (menuGame_) menuGame_->refeshMyCoinAndName();
}

void PreLoader::checkRefeshGoldInfo() {
    // The order matters: the view is asked for its visibility only once the game loader is known
    // to be the current screen. If any of the three tests fails, the lobby's figure is refreshed
    // instead.
    if (isGameLoaderCurrent() && gameLoaderView->visible() && gameLoader)
        gameLoader->updateCoinUser();
    else
        refeshGoldInLobby();
}

// ---- Invitations and feedback ----

void PreLoader::sendAddFriend(int64_t uid) {
    if (!loginInfo) return;
    // The invitation text is built on the client, with the sender's nickname put into the message
    // pattern. No overlay is involved, hence the empty last argument.
    callAction("ADD_FRIEND",
               {std::to_string(loginInfo->userId), std::to_string(uid),
                StringUtils::formatString(TextContentConstants::ADD_FRIEND_MSG,
                                          {loginInfo->nickName})},
               [this](const nlohmann::json& reply) {
                   showNotify(succeeded(reply) ? ADD_FRIEND_OK : serverMessage(reply));
               },
               {});
}

void PreLoader::sendInviteAss(int64_t uid) {
    if (!loginInfo) return;
    // Works as sendAddFriend() does, but its pattern takes two values in this order: nickname,
    // then association name.
    callAction("INVITE_JOIN_ASS",
               {std::to_string(loginInfo->userId), std::to_string(uid),
                StringUtils::formatString(TextContentConstants::INVITE_ASS,
                                          {loginInfo->nickName, loginInfo->associationName})},
               [this](const nlohmann::json& reply) {
                   showNotify(succeeded(reply) ? INVITE_ASS_OK : serverMessage(reply));
               },
               {});
}

void PreLoader::sendFeedBack(const std::string& title, const std::string& content,
                             std::function<void(bool ok)> done) {
    // The login screen's form has nobody signed in: it goes as user 0.
    const int64_t uid = loginInfo ? loginInfo->userId : 0;
    // done is called on both paths, with the server's verdict on a reply and with false when none
    // came, so a form waiting on it is always released while the shell lives.
    callAction(
        "FEEDBACK", {std::to_string(uid), title, content},
        [this, done](const nlohmann::json& reply) {
            const bool ok = succeeded(reply);
            if (!ok) showNotify(serverMessage(reply));
            if (done) done(ok);
        },
        {},
        [done] {
            if (done) done(false);
        });
}

// ---- Avatars ----

void PreLoader::uploadUserAvatar(const std::string& bytes, const std::string& fileName) {
    if (!loginInfo) return;
    uploadAvatar("UPAVATAR", {std::to_string(loginInfo->userId), bytes, fileName},
                 &PreLoader::updateAllAvatar);
}

void PreLoader::uploadAssAvatar(const std::string& bytes, const std::string& fileName) {
    if (!loginInfo) return;
    uploadAvatar("UPAVATARASS",
                 {std::to_string(loginInfo->userId), std::to_string(loginInfo->associationId),
                  bytes, fileName},
                 &PreLoader::updateAllAvatarAss);
}

// Common part of both avatar uploads. The caller picks the member function that receives the new
// path, and it runs only after a reply with status 1; a refusal leaves the avatars as they were.
void PreLoader::uploadAvatar(const std::string& key, std::vector<std::string> values,
                             void (PreLoader::*update)(const std::string& path)) {
    startActionLoad();
    callAction(
        key, std::move(values),
        [this, update](const nlohmann::json& reply) {
            if (succeeded(reply))
                (this->*update)(textFromAny(firstData(reply), "avatarpath"));
            else
                showNotify(serverMessage(reply));
        },
        [this] { endLoad(); });
}

// ---- Store purchases ----

void PreLoader::initInAppPurchase() {
    // Safe to call repeatedly: the manager is made once, owned by the shell and then reused.
    if (!inAppPurchase) inAppPurchase = std::make_unique<InAppPurchaseManager>(*this);
}

void PreLoader::resendPendingDeposits() {
    if (!loginInfo) return;
    const auto pending = InAppPurchaseManager::pending();
    // The manager is made only if a stored purchase belongs to the signed-in user. With entries of
    // users 7 and 9, signing in as 9 goes on to resend, while signing in as 5 stops here.
    const bool mine = std::any_of(pending.begin(), pending.end(),
                                  [this](const auto& p) { return p.userId == loginInfo->userId; });
    if (!mine) return;
    initInAppPurchase();
    inAppPurchase->resendPending();
}

void PreLoader::getBillingProduct(int type) {
    if (!loginInfo) return;
    // The screen may be closed before the products arrive. The weak pointer then yields null and
    // the list is dropped, though a refusal is still shown as a notice.
    std::weak_ptr<NapGoldScreen> screen = napGoldScreen;
    callAction(
        "GET_BILLING_PRODUCTS", {std::to_string(loginInfo->userId), std::to_string(type)},
        [this, screen](const nlohmann::json& reply) {
            const auto s = screen.lock();
            if (succeeded(reply)) {
                if (s) s->buildBillingProduct(member(firstData(reply), "list"));
            } else {
                showNotify(serverMessage(reply));
            }
        },
        // Every end of the request ends the screen's wait on it.
        [screen] {
            if (const auto s = screen.lock()) s->hideLoading();
        });
}

void PreLoader::depositInAppAndroid(const std::string& packageName, const std::string& productId,
                                    const std::string& purchaseToken,
                                    std::function<void(bool credited)> done) {
    depositInApp("DEPOSIT_INAPP_ANDROID", packageName, productId, purchaseToken, std::move(done));
}

void PreLoader::depositInAppIOS(const std::string& packageName, const std::string& productId,
                                const std::string& purchaseToken,
                                std::function<void(bool credited)> done) {
    depositInApp("DEPOSIT_INAPP_IOS", packageName, productId, purchaseToken, std::move(done));
}

// Both stores share this path and differ only in the template key. done receives true only after
// the server has accepted the purchase and the balance is set; nobody signed in, a refusal and a
// failed request all give false.
void PreLoader::depositInApp(const char* key, const std::string& packageName,
                             const std::string& productId, const std::string& purchaseToken,
                             std::function<void(bool credited)> done) {
    if (!loginInfo) {
        if (done) done(false);
        return;
    }
    callAction(
        key, {std::to_string(loginInfo->userId), packageName, productId, purchaseToken},
        [this, done](const nlohmann::json& reply) {
            if (!succeeded(reply)) {
                // The purchase's owner tells the buyer that his gold is still to come.
                if (done)
                    done(false);
                else
                    showNotify(serverMessage(reply));
                return;
            }
            const auto& first = firstData(reply);
            // The two amounts have different uses: goldReal replaces the balance, gold appears
            // only in the notice. With gold 500 and goldReal 1500 the balance becomes 1500 and the
            // notice speaks of 500.
            setCoin(numberFromAny(first, "goldReal"));
            showNotify(DEPOSIT_OK + kit::Format::Coin(numberFromAny(first, "gold")) + "G ");
            if (done) done(true);
        },
        {},
        [done] {
            if (done) done(false);
        });
}

// ---- Mail, SMS, store and other addresses ----

void PreLoader::openOutside(const std::string& address) {
    OutsideOpener::open(address, [this](const std::string& text) { showNotify(text); });
}

void PreLoader::openMailWithContentAndWithoutReceiver(const std::string& subject,
                                                      const std::string& body) {
    // The recipient is left blank for the user to fill in. Subject and body are encoded
    // separately, because a raw & in the text would otherwise end its field: a subject of "A & B"
    // would be cut after "A ".
    openOutside("mailto:?subject=" + OutsideOpener::encodeComponent(subject) +
                "&body=" + OutsideOpener::encodeComponent(body));
}

void PreLoader::openSMSProgramWithContentAndWithoutNumber(const std::string& body) {
    // Tablets get a notice instead of an SMS address.
    if (isTablet()) return showNotify(NOT_ON_DEVICE);
    openOutside("sms:?body=" + OutsideOpener::encodeComponent(body));
}

void PreLoader::openSMSProgramWithContentAndNumber(const std::string& number,
                                                   const std::string& body) {
    openOutside("sms:" + OutsideOpener::encodeComponent(number) +
                "?body=" + OutsideOpener::encodeComponent(body));
}

void PreLoader::openStore(const std::string& url, const std::string& fallback) {
    // Unescaped before the tests, so that the address checked is exactly the one opened.
    const std::string first = StringUtils::unescape(url);
    const std::string second = StringUtils::unescape(fallback);
    // Only store pages: whatever asks, nothing else is opened through here.
    if (PageCommand::isStoreAddress(first) && OutsideOpener::canOpenURL(first))
        openOutside(first);
    else if (PageCommand::isStoreAddress(second))
        openOutside(second);
}

}  // namespace shell
